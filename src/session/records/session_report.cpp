/*
 * Writes and reads one settings section that follows a session from registration to its end. A
 * start fills in the date, begin, mode and programme and empties the notes and figures of an
 * earlier session; the end adds the figures, and a one-minute extension empties them again. Notes
 * on single attempts go through NoteQuietly, while the other writers let a FileError out. The
 * reopened mark links separate calls: it is set when an archived drawing comes back, and the next
 * recorded test uses it up.
 */
#include "session/records/session_report.h"

#include <charconv>
#include <sstream>

#include "model/file_error.h"
#include "session/run/session_clock.h"
#include "session/run/settings.h"

namespace epure {

using namespace report_keys;

namespace {

// The whole text must be a number: from_chars stops at the first character it cannot use, so "12a"
// leaves `at` short of the end and gives nullopt. An empty text, a leading space or plus sign and
// a value too large for int give nullopt too, but "-3" passes.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end || text.empty()) return std::nullopt;
  return value;
}

// An absent key and a text that is no number both come out as nullopt, so callers cannot tell them
// apart.
std::optional<int> ReadNumber(const SettingsStore& settings, const char* key) {
  const std::optional<std::string> text = settings.Read(kSection, key);
  return text ? Number(*text) : std::nullopt;
}

// Splits at commas and drops each item that is no positive number: "3,,0,x,7" gives 3 and 7.
std::vector<int> ReadAttemptList(const SettingsStore& settings, const char* key) {
  std::vector<int> attempts;
  std::stringstream list(settings.ReadString(kSection, key, ""));
  for (std::string item; std::getline(list, item, ',');) {
    const std::optional<int> attempt = Number(item);
    if (attempt && *attempt > 0) attempts.push_back(*attempt);
  }
  return attempts;
}

std::string TaskMark(int section, int task) { return std::to_string(section) + "_" + std::to_string(task); }

// Swallows FileError alone; other exceptions still leave. When `write` makes several writes, the
// first that fails skips the rest.
template <typename Write>
void NoteQuietly(Write write) {
  try {
    write();
  } catch (const FileError&) {
  }
}

// "3" with attempt 7 becomes "3,7"; an empty list gets no leading comma. A number already listed
// is added again.
void AddToAttemptList(SettingsStore& settings, const char* key, int attempt) {
  const std::string list = settings.ReadString(kSection, key, "");
  settings.Write(kSection, key, (list.empty() ? "" : list + ",") + std::to_string(attempt));
}

}  // namespace

void RecordSessionStart(SettingsStore& settings, const QDate& today, bool automatic,
                        const std::array<std::uint8_t, 5>& programme) {
  settings.Write(kSection, kDate, today.toString(Qt::ISODate).toStdString());
  settings.Write(kSection, kBegin, ReadClockBegin(settings).value_or(""));
  settings.Write(kSection, kMode, automatic ? kTestMode : kListMode);
  std::string counts;
  int sum = 0;
  // A programme of 2, 1, 0, 0, 3 gives the text "2,1,0,0,3" and the sum 6. std::to_string takes
  // the uint8_t as an int, so digits are written and not a raw character.
  for (const std::uint8_t count : programme) {
    if (!counts.empty()) counts += ',';
    counts += std::to_string(count);
    sum += count;
  }
  settings.Write(kSection, kProgramme, automatic ? counts : "");
  // List mode has no programme to add up, so the count stays 0 until RecordRequiredTasks stores
  // the chosen one.
  settings.Write(kSection, kTasks, std::to_string(automatic ? sum : 0));
  for (const char* key : {kAbandoned, kCorrected, kReopened}) settings.Write(kSection, key, "");
  ReopenSessionReport(settings);
}

void ExtendSessionReopeningReport(SharedState& state, SettingsStore& settings, const TimeSource& time) {
  // The clock goes first: if moving it throws, the recorded end and figures stay as they were.
  ExtendSessionByOneMinute(state, settings, time);
  ReopenSessionReport(settings);
}

void ReopenSessionReport(SettingsStore& settings) {
  for (const char* key : {kEnd, kAttempts, kRight, kGrade}) settings.Write(kSection, key, "");
}

void RecordRequiredTasks(SettingsStore& settings, int required) {
  // An absent or unreadable count is nullopt, which differs from every int, so it is written as
  // well.
  if (ReadNumber(settings, kTasks) != required) settings.WriteInteger(kSection, kTasks, required);
}

SessionFigures FiguresOf(const std::vector<ResultRecord>& records, int required) {
  SessionFigures figures;
  figures.attempts = static_cast<int>(records.size());
  figures.right = CountRight(records);
  figures.grade = figures.attempts > 0 ? ComputeGrade(figures.attempts, figures.right, required) : 0;
  return figures;
}

void RecordSessionEnd(SettingsStore& settings, const HomeFolder& home, int required, const QTime& now) {
  // The results file is read before the first key is written, so a file that cannot be read leaves
  // the section unchanged.
  RecordSessionEnd(settings, FiguresOf(ReadResults(home.Results()), required), required, now);
}

void RecordSessionEnd(SettingsStore& settings, const SessionFigures& figures, int required,
                      const QTime& now) {
  settings.Write(kSection, kEnd, TimeOfDayText(now.msecsSinceStartOfDay() / 1000));
  RecordRequiredTasks(settings, required);
  settings.WriteInteger(kSection, kAttempts, figures.attempts);
  settings.WriteInteger(kSection, kRight, figures.right);
  settings.WriteInteger(kSection, kGrade, figures.grade);
}

void RecordStoreVariant(SettingsStore& settings, int variant) {
  // Zero and negative numbers become nullopt, the same value ReadNumber gives for an emptied key,
  // so one comparison covers "no variant" on both sides and spares a needless write.
  const std::optional<int> wanted = variant > 0 ? std::optional<int>(variant) : std::nullopt;
  if (ReadNumber(settings, kVariant) == wanted) return;
  settings.Write(kSection, kVariant, wanted ? std::to_string(*wanted) : "");
}

void RecordAbandonedAttempt(SettingsStore& settings, int attempt) {
  NoteQuietly([&] { AddToAttemptList(settings, kAbandoned, attempt); });
}

void RecordArchivedDrawingReopened(SettingsStore& settings, int section, int task) {
  NoteQuietly([&] { settings.Write(kSection, kReopened, TaskMark(section, task)); });
}

void RecordFreshTaskStart(SettingsStore& settings) {
  NoteQuietly([&] {
    if (!settings.ReadString(kSection, kReopened, "").empty()) settings.Write(kSection, kReopened, "");
  });
}

void RecordTestedAttempt(SettingsStore& settings, int attempt, int section, int task) {
  NoteQuietly([&] {
    const std::string reopened = settings.ReadString(kSection, kReopened, "");
    if (reopened.empty()) return;
    // With the mark "2_7", a test of section 2, task 7 is listed as a correction, and a test of
    // another task is not.
    if (reopened == TaskMark(section, task)) AddToAttemptList(settings, kCorrected, attempt);
    // The mark is cleared whether or not it matched, so one reopening counts for one test at most.
    settings.Write(kSection, kReopened, "");
  });
}

SessionReport ReadSessionReport(const SettingsStore& settings) {
  SessionReport report;
  report.date = settings.ReadString(kSection, kDate, "");
  report.begin = settings.ReadString(kSection, kBegin, "");
  report.mode = settings.ReadString(kSection, kMode, "");
  report.programme = settings.ReadString(kSection, kProgramme, "");
  report.end = settings.ReadString(kSection, kEnd, "");
  report.tasks = ReadNumber(settings, kTasks);
  report.attempts = ReadNumber(settings, kAttempts);
  report.right = ReadNumber(settings, kRight);
  report.grade = ReadNumber(settings, kGrade);
  report.variant = ReadNumber(settings, kVariant);
  report.abandoned = ReadAttemptList(settings, kAbandoned);
  report.corrected = ReadAttemptList(settings, kCorrected);
  return report;
}

}  // namespace epure
