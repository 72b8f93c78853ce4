/*
 * Turns one collected folder into a Workstation, or into the reason it cannot be used.
 * ReadWorkstation takes the attempts from result.dat and the student and session from velkar.ini,
 * and compares the two by the attempt count and by the times in the picture names. A contradiction
 * there skips the folder, while smaller gaps, such as a missing picture or an impossible variant,
 * become warnings. ApplyAttemptNotes runs last, because the session's notes refer to attempts by
 * their place in the complete list.
 */
#include "cli/report/report_read.h"

#include <algorithm>
#include <sstream>
#include <system_error>
#include <vector>

#include "model/file_error.h"
#include "session/path_case.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/session_clock.h"
#include "session/run/settings.h"
#include "session/store/store_variant.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

constexpr int kSecondsPerDay = 24 * 60 * 60;
// An attempt may be recorded a little after the end: the test that was open
// when the time ran out still records it.
constexpr int kLateAttemptSeconds = 10 * 60;

// The C++ remainder of a negative number is not positive, hence the added day: from 23:30 to 0:30
// is 1800 - 84600 = -82800, which becomes 3600 seconds.
int WrapDay(int seconds) { return ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay; }

// The folder that holds velkar.ini and result.dat: HOME/USER_RESULT, or the
// folder itself when it was collected without its home.
std::optional<fs::path> UserResultOf(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  const fs::path inside = ResolvePathIgnoringCase(folder / "USER_RESULT");
  if (fs::is_directory(inside, ec)) return inside;
  return folder;
}

// "2_7_9_05_00.jpg" was saved at 9:05:00.
std::optional<int> PictureTime(const std::string& name) {
  const std::string stem = fs::u8path(name).stem().u8string();
  std::vector<std::string> parts;
  std::stringstream in(stem);
  for (std::string part; std::getline(in, part, '_');) parts.push_back(part);
  // A name of another shape gives no time, so its attempt is neither dated nor held against the
  // session's hours.
  if (parts.size() != 5) return std::nullopt;
  return ParseTimeOfDay(parts[2] + ":" + parts[3] + ":" + parts[4]);
}

WorkstationReading Skip(std::string reason) { return {std::nullopt, std::move(reason)}; }

// The session's notes on its attempts. A note that names no record, or
// calls a right answer given up, is left out: the results file decides.
void ApplyAttemptNotes(std::vector<Attempt>& attempts, const SessionReport& session) {
  // Notes count the attempts from 1, the vector from 0.
  const auto noted = [&](int number) -> Attempt* {
    return number >= 1 && number <= static_cast<int>(attempts.size()) ? &attempts[number - 1] : nullptr;
  };
  // Has to precede the search for corrections below, which passes over attempts given up.
  for (const int number : session.abandoned)
    if (Attempt* attempt = noted(number); attempt && !attempt->right) attempt->abandoned = true;
  for (const int number : session.corrected)
    if (Attempt* attempt = noted(number)) attempt->fromArchive = true;
  // The archive keeps a task's latest wrong drawing, so that is the one a correction starts from.
  for (std::size_t k = 0; k < attempts.size(); ++k) {
    if (!attempts[k].fromArchive || attempts[k].abandoned) continue;
    // Goes back to the nearest wrong attempt of the same task. With wrong attempts at 0 and 1 and
    // a correction at 2, attempt 2 gets corrects = 1 and attempt 1 lists 2 in correctedBy; if 2 is
    // wrong as well, a correction at 3 starts from 2. When none is found, `corrects` is left as it
    // was.
    for (std::size_t j = k; j-- > 0;) {
      const Attempt& earlier = attempts[j];
      if (earlier.section != attempts[k].section || earlier.task != attempts[k].task) continue;
      if (earlier.right || earlier.abandoned) continue;
      attempts[k].corrects = j;
      attempts[j].correctedBy.push_back(k);
      break;
    }
  }
}

}  // namespace

std::optional<std::string> PictureFileName(const std::string& storedPath) {
  // Both kinds of slash part the path whatever the platform, so "C:\IMAGES\a.jpg" gives "a.jpg".
  const std::size_t slash = storedPath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? storedPath : storedPath.substr(slash + 1);
  // On Windows a colon would name a drive or a stream, and a zero byte would end the name early in
  // system calls.
  if (name.empty() || name == "." || name == ".." || name.find(':') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return std::nullopt;
  return name;
}

WorkstationReading ReadWorkstation(const fs::path& folder) {
  const std::optional<fs::path> userResult = UserResultOf(folder);
  if (!userResult) return Skip("папка не найдена");
  const fs::path settingsFile = ResolvePathIgnoringCase(*userResult / "velkar.ini");
  const fs::path resultsFile = ResolvePathIgnoringCase(*userResult / "result.dat");
  std::error_code ec;
  if (!fs::is_regular_file(settingsFile, ec)) return Skip("нет файла настроек USER_RESULT/velkar.ini");
  if (!fs::is_regular_file(resultsFile, ec)) return Skip("нет файла результатов USER_RESULT/result.dat");

  std::vector<ResultRecord> records;
  try {
    records = ReadResults(resultsFile);
  } catch (const FileError& error) {
    return Skip(std::string("файл результатов повреждён: ") + error.what());
  }
  const IniSettings settings(settingsFile);
  const SessionReport session = ReadSessionReport(settings);
  const Student student = ReadStudent(settings);
  const std::string& surname = student.surname;
  if (surname.empty() || session.date.empty() || session.begin.empty())
    return Skip("в настройках нет записи о начале сеанса: регистрация не проходила");
  // Without a recorded count this test is passed over, and the picture times below remain as the
  // check.
  if (session.attempts && *session.attempts != static_cast<int>(records.size()))
    return Skip("результаты не от сеанса из настроек: при его завершении записано попыток " +
                std::to_string(*session.attempts) + ", в файле результатов " +
                std::to_string(records.size()));

  Workstation station;
  station.folder = folder;
  station.userResult = *userResult;
  station.computer = ReadWorkstationNumber(settings);
  station.group = student.group;
  station.surname = surname;
  station.date = session.date;
  station.begin = session.begin;
  station.finished = !session.end.empty();
  station.end = session.end;
  station.mode = session.mode;
  station.programme = session.programme;
  if (session.variant && *session.variant >= 1 && *session.variant <= kMaxVariants) {
    station.variant = session.variant;
  } else if (session.variant) {
    station.warnings.push_back("в настройках записан вариант " + std::to_string(*session.variant) +
                               ", которого не бывает: вариант не показан");
  }
  station.tasks = session.tasks.value_or(0);
  const SessionFigures figures = FiguresOf(records, station.tasks);
  station.right = figures.right;
  // The recorded grade wins over the computed one; an unfinished session is given none here.
  if (station.finished) station.grade = session.grade.value_or(figures.grade);

  // A session still running, or killed, has only its planned end.
  const std::string plannedEnd = ReadClockEnd(settings).value_or("");
  const std::string lastEndText = station.finished ? session.end : plannedEnd;
  const std::optional<int> begin = ParseTimeOfDay(session.begin);
  const std::optional<int> end = ParseTimeOfDay(lastEndText);
  const std::optional<int> lastEnd = ParseTimeOfDay(plannedEnd);
  // The longer of the spans to the recorded and to the planned end counts, so an early finish does
  // not narrow the window. A session begun at 9:00, ended at 9:40 and planned until 10:00 has 3600
  // seconds, and with kLateAttemptSeconds an attempt is accepted up to 10:10.
  int sessionLength = 0;
  if (begin && end) sessionLength = WrapDay(*end - *begin);
  if (begin && lastEnd) sessionLength = std::max(sessionLength, WrapDay(*lastEnd - *begin));

  const fs::path images = ResolvePathIgnoringCase(*userResult / "IMAGES");
  for (const ResultRecord& record : records) {
    Attempt attempt;
    attempt.section = record.section;
    attempt.task = record.task;
    attempt.right = record.right;
    // Guards the array index: a record with a section out of range stays among the attempts but is
    // not counted by section.
    if (record.section >= 1 && record.section <= kSections) {
      ++station.sectionAttempts[record.section - 1];
      station.sectionRight[record.section - 1] += record.right;
    }
    const std::optional<std::string> name = PictureFileName(record.imagePath);
    if (name) {
      attempt.pictureName = *name;
      if (const std::optional<int> time = PictureTime(*name)) {
        attempt.time = TimeOfDayText(*time);
        // An attempt from before the beginning wraps to nearly a day and fails too: 8:55 in a
        // session begun at 9:00 is -300, so 86100 seconds. A single such attempt rejects the whole
        // folder.
        if (begin && WrapDay(*time - *begin) > sessionLength + kLateAttemptSeconds)
          return Skip("результаты не от сеанса из настроек: попытка в " + attempt.time +
                      " вне времени сеанса " + session.begin + "–" + lastEndText);
      }
      const fs::path candidate = ResolvePathIgnoringCase(images / fs::u8path(*name));
      // A link could point anywhere outside the collected folder.
      if (fs::is_regular_file(fs::symlink_status(candidate, ec))) attempt.picture = candidate;
    }
    // The attempt is not in the list yet, hence the + 1 that gives its number from 1.
    if (attempt.picture.empty())
      station.warnings.push_back("нет рисунка попытки " + std::to_string(station.attempts.size() + 1) + " (" +
                                 (name ? *name : record.imagePath) + ")");
    station.attempts.push_back(std::move(attempt));
  }
  ApplyAttemptNotes(station.attempts, session);
  return {std::move(station), {}};
}

}  // namespace epure::report
