#pragma once
// The [Report] section of the settings file: what a teacher's class report
// needs beyond the keys the program keeps for itself. The session's date and
// real begin (Clock/Begin is moved by the one-minute extension), the run
// mode and programme, the number of tasks required, at the session's end
// the figures and the grade the results window showed, and which attempts
// were a task given up or a drawing reopened from the archive (the results
// file records both as it records any other attempt).
#include <QDate>
#include <QTime>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/home.h"
#include "model/settings_store.h"
#include "session/records/results.h"
#include "session/run/session_clock.h"

namespace epure {

namespace report_keys {
inline constexpr const char* kSection = "Report";
inline constexpr const char* kDate = "Date";            // "2026-12-15", the day the session began
inline constexpr const char* kBegin = "Begin";          // time of day, as Clock/Begin at registration
inline constexpr const char* kMode = "Mode";            // "list" or "test"
inline constexpr const char* kProgramme = "Programme";  // "2,1,0,0,3", automatic mode only
inline constexpr const char* kTasks = "Tasks";          // tasks required in the session
inline constexpr const char* kEnd = "End";              // time of day the session ended
inline constexpr const char* kAttempts = "Attempts";
inline constexpr const char* kRight = "Right";
inline constexpr const char* kGrade = "Grade";
inline constexpr const char* kVariant = "Variant";  // the store's variant folder used; absent: none
// Attempts by their number in the results file, from 1: "3,7".
inline constexpr const char* kAbandoned = "Abandoned";  // tasks given up (automatic mode)
inline constexpr const char* kCorrected = "Corrected";  // tested on a drawing reopened from the archive
inline constexpr const char* kReopened = "Reopened";    // "2_7": the archived drawing now being corrected
inline constexpr const char* kListMode = "list";
inline constexpr const char* kTestMode = "test";
}  // namespace report_keys

// At registration, after Clock/Begin is written: the date, the begin copied
// from Clock/Begin, the mode, the programme and its task count; the figures
// of an earlier session's end are emptied.
void RecordSessionStart(SettingsStore& settings, const QDate& today, bool automatic,
                        const std::array<std::uint8_t, 5>& programme);

// When the number of tasks is chosen (or follows from the programme); the
// key is written only when it changes.
void RecordRequiredTasks(SettingsStore& settings, int required);

// The figures and the grade the results window shows for `records`.
struct SessionFigures {
  int attempts = 0;
  int right = 0;
  int grade = 0;
};
SessionFigures FiguresOf(const std::vector<ResultRecord>& records, int required);

// The session goes on after its end was recorded (the one-minute
// extension): End, Attempts, Right and Grade are emptied.
void ReopenSessionReport(SettingsStore& settings);

// The one-minute extension as the student takes it: the clock's new end
// (ExtendSessionByOneMinute), and the report's end emptied.
void ExtendSessionReopeningReport(SharedState& state, SettingsStore& settings, const TimeSource& time);

// When the session ends (time over, tasks exhausted, or the student leaves):
// End, Tasks, Attempts, Right and Grade. The first form takes the figures
// from the session's results file. Throws FileError when the results file or
// the settings cannot be used.
void RecordSessionEnd(SettingsStore& settings, const HomeFolder& home, int required, const QTime& now);
void RecordSessionEnd(SettingsStore& settings, const SessionFigures& figures, int required, const QTime& now);

// When the session's task store is chosen: the variant folder's number, or
// no variant (0), which empties a variant an earlier session recorded.
void RecordStoreVariant(SettingsStore& settings, int variant);
// The notes on single attempts. They come after the attempt's record is
// written and never throw: a settings file that cannot take a note leaves
// the attempt recorded, and the report then shows it as a wrong answer.
//
// A task given up in automatic mode: `attempt` is its record's number.
void RecordAbandonedAttempt(SettingsStore& settings, int attempt);
// An archived drawing of `section`, `task` is on the drawing again.
void RecordArchivedDrawingReopened(SettingsStore& settings, int section, int task);
// A task is started afresh: no archived drawing is being corrected.
void RecordFreshTaskStart(SettingsStore& settings);
// A solution test recorded as `attempt`: it was a correction when the
// archived drawing of the same task was reopened for it.
void RecordTestedAttempt(SettingsStore& settings, int attempt, int section, int task);

// The section as stored; an empty or absent key is std::nullopt / "".
struct SessionReport {
  std::string date;
  std::string begin;
  std::string mode;
  std::string programme;
  std::string end;
  std::optional<int> tasks;
  std::optional<int> attempts;
  std::optional<int> right;
  std::optional<int> grade;
  std::optional<int> variant;  // the variant of the data path the tasks came from
  std::vector<int> abandoned;  // attempt numbers; what is no positive number is left out
  std::vector<int> corrected;
};
SessionReport ReadSessionReport(const SettingsStore& settings);

}  // namespace epure
