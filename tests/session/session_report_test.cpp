// The [Report] section keeps what a class report needs: the session's date and real begin, the tasks
// required, at its end the figures and the grade the results window shows, and which attempts were given up
// or corrected; other keys stay untouched.
#include "session/records/session_report.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/file_error.h"
#include "model/home.h"
#include "session/records/results.h"
#include "session/run/session_clock.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::MemorySettings;
using testing::TempDir;

// A session is played through with a clock that stands still until a test moves it, and the Report
// keys are then compared with what was passed in. The fixture starts the session clock first,
// because the recorded begin is taken from there. Starting a report clears the figures of the last
// one, attempts go to the results file, and ending the report reads that file to work out the
// figures. Notes on reopened, tested and abandoned attempts travel between calls through the
// settings alone.
struct FixedTime : TimeSource {
  QTime now;
  QTime Now() const override { return now; }
};

class SessionReportTest : public ::testing::Test {
 protected:
  // The folders must exist before the results file is created in them, and the time must be set
  // before the clock starts, since 10:00:00 is the begin the tests expect.
  SessionReportTest() : home(dir.path()) {
    home.CreateFolders();
    CreateEmptyResults(home.Results());
    time.now = QTime(10, 0, 0);
    StartSessionClock(settings, time, "45", "ИС-21", "Иванов");
  }
  void Attempts(const std::vector<bool>& rights) {
    for (bool right : rights) AppendResult(home.Results(), {1, 2, right, "x.jpg"});
  }
  // The marker sets a missing key apart from one that is present but empty, as Programme is in
  // list mode.
  std::string Value(const std::string& key) { return settings.Read("Report", key).value_or("<absent>"); }

  // Must stay above home, which is built from its path.
  TempDir dir;
  HomeFolder home;
  MemorySettings settings;
  FixedTime time;
};

TEST_F(SessionReportTest, StartRecordsTheDayTheBeginAndTheMode) {
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  EXPECT_EQ(Value("Date"), "2026-12-15");
  EXPECT_EQ(Value("Begin"), "10:00:00");
  EXPECT_EQ(Value("Mode"), "list");
  EXPECT_EQ(Value("Programme"), "");
  EXPECT_EQ(Value("Tasks"), "0");
  const SessionReport report = ReadSessionReport(settings);
  // Grade and attempts are optional and stay empty until the session ends, so no attempts yet is
  // not the same as a count of 0.
  EXPECT_FALSE(report.grade);
  EXPECT_FALSE(report.attempts);
  EXPECT_EQ(report.tasks, 0);
}

TEST_F(SessionReportTest, AutomaticModeRecordsTheProgrammeAndItsSum) {
  RecordSessionStart(settings, QDate(2026, 12, 15), true, {2, 1, 0, 0, 3});
  EXPECT_EQ(Value("Mode"), "test");
  // The counts are written in section order, and their sum 2 + 1 + 0 + 0 + 3 gives the 6 tasks.
  EXPECT_EQ(Value("Programme"), "2,1,0,0,3");
  EXPECT_EQ(Value("Tasks"), "6");
}

TEST_F(SessionReportTest, EndRecordsTheGradeTheResultsWindowShows) {
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  RecordRequiredTasks(settings, 6);
  Attempts({true, true, true, false, false});
  RecordSessionEnd(settings, home, 6, QTime(10, 31, 5));
  EXPECT_EQ(Value("End"), "10:31:05");
  EXPECT_EQ(Value("Tasks"), "6");
  EXPECT_EQ(Value("Attempts"), "5");
  EXPECT_EQ(Value("Right"), "3");
  EXPECT_EQ(Value("Grade"), "4");  // round(30 / 7)
  // The arguments are attempts, right answers and required tasks. Both ways of reaching the grade
  // must agree, or the report and the results window would differ.
  EXPECT_EQ(FiguresOf(ReadResults(home.Results()), 6).grade, ComputeGrade(5, 3, 6));
}

// Zero attempts against zero required tasks still end in a written grade of 0.
TEST_F(SessionReportTest, NoAttemptsGradeZero) {
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  RecordSessionEnd(settings, home, 0, QTime(10, 1, 0));
  EXPECT_EQ(Value("Attempts"), "0");
  EXPECT_EQ(Value("Grade"), "0");
}

TEST_F(SessionReportTest, TheProgramsOwnKeysStayAsTheyAre) {
  // Copied after the constructor ran, so it holds the keys of the session clock.
  const auto before = settings.values;
  RecordSessionStart(settings, QDate(2026, 12, 15), true, {1, 0, 0, 0, 0});
  Attempts({true});
  RecordSessionEnd(settings, home, 1, QTime(10, 5, 0));
  for (const auto& [key, value] : before) EXPECT_EQ(settings.values[key], value) << key;
  for (const auto& [key, value] : settings.values)
    if (!before.count(key)) {
      // Searching backwards from position 0 can match only at the start, so this tests for the
      // prefix.
      EXPECT_EQ(key.rfind("Report/", 0), 0u) << key;
    }
}

TEST_F(SessionReportTest, ANewSessionEmptiesTheLastOnesFigures) {
  RecordSessionStart(settings, QDate(2026, 12, 14), false, {});
  Attempts({true});
  RecordSessionEnd(settings, home, 1, QTime(10, 5, 0));
  // The second start has to remove End and the figures, or an unfinished session would show the
  // grade of the one before it.
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  const SessionReport report = ReadSessionReport(settings);
  EXPECT_EQ(report.date, "2026-12-15");
  EXPECT_EQ(report.end, "");
  EXPECT_FALSE(report.attempts);
  EXPECT_FALSE(report.right);
  EXPECT_FALSE(report.grade);
}

TEST_F(SessionReportTest, TheExtensionReopensTheSessionButKeepsItsBegin) {
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  Attempts({true});
  RecordSessionEnd(settings, home, 1, QTime(10, 45, 1));
  SharedState state;
  time.now = QTime(10, 46, 0);
  ExtendSessionReopeningReport(state, settings, time);
  // The clock restarts at the time of the extension, while the report keeps the first begin. End
  // and the figures go, as the session is running again.
  EXPECT_EQ(settings.values["Clock/Begin"], "10:46:00");
  const SessionReport report = ReadSessionReport(settings);
  EXPECT_EQ(report.begin, "10:00:00");
  EXPECT_EQ(report.end, "");
  EXPECT_FALSE(report.attempts);
  EXPECT_FALSE(report.grade);
}

TEST_F(SessionReportTest, RequiredTasksAreWrittenOnlyWhenTheyChange) {
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  // "06" has the value 6 but another spelling, so a needless write would show as "6".
  settings.values["Report/Tasks"] = "06";
  RecordRequiredTasks(settings, 6);
  EXPECT_EQ(Value("Tasks"), "06");
  RecordRequiredTasks(settings, 7);
  EXPECT_EQ(Value("Tasks"), "7");
}

TEST_F(SessionReportTest, EndFailsClearlyWithABrokenResultsFile) {
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  // The stream is a temporary that closes at the end of the statement, so the damaged contents are
  // on disk before the next call reads them.
  std::ofstream(home.Results(), std::ios::binary) << "short";
  EXPECT_THROW(RecordSessionEnd(settings, home, 6, QTime(10, 5, 0)), FileError);
}

// Reopening leaves a mark for one section and task, and the next test uses it up. Attempt 3
// matches the mark and is a correction; 4 finds none. A fresh start wipes the mark before 5, and
// before 6 the mark is for task 1 of section 1, not task 7 of section 2.
TEST_F(SessionReportTest, ATestIsACorrectionOnlyOnTheReopenedDrawingOfItsTask) {
  RecordSessionStart(settings, QDate(2026, 12, 15), false, {});
  RecordArchivedDrawingReopened(settings, 2, 7);
  RecordTestedAttempt(settings, 3, 2, 7);
  RecordTestedAttempt(settings, 4, 2, 7);  // the next test starts from the drawing the last one left
  RecordArchivedDrawingReopened(settings, 2, 7);
  RecordFreshTaskStart(settings);
  RecordTestedAttempt(settings, 5, 2, 7);
  RecordArchivedDrawingReopened(settings, 1, 1);
  RecordTestedAttempt(settings, 6, 2, 7);
  RecordAbandonedAttempt(settings, 7);
  RecordAbandonedAttempt(settings, 9);
  const SessionReport report = ReadSessionReport(settings);
  EXPECT_EQ(report.corrected, std::vector<int>{3});
  EXPECT_EQ(report.abandoned, (std::vector<int>{7, 9}));

  // The mark is left pending on purpose: a new session must drop it together with both lists, so
  // attempt 1 is not a correction.
  RecordArchivedDrawingReopened(settings, 2, 7);
  RecordSessionStart(settings, QDate(2026, 12, 16), false, {});
  RecordTestedAttempt(settings, 1, 2, 7);
  EXPECT_TRUE(ReadSessionReport(settings).corrected.empty());
  EXPECT_TRUE(ReadSessionReport(settings).abandoned.empty());
}

TEST_F(SessionReportTest, AttemptListsKeepOnlyPositiveWholeNumbers) {
  // Kept are 3, 7 and 4. A letter, an empty item, a negative number, zero, a leading space, a
  // value too large for int and a fraction are each skipped without losing what follows.
  settings.values["Report/Abandoned"] = "3,x,,-1,0,7, 8,99999999999,2.5,4";
  EXPECT_EQ(ReadSessionReport(settings).abandoned, (std::vector<int>{3, 7, 4}));
}

// A settings file that takes no more writes.
class SettingsRefusingWrites : public MemorySettings {
 public:
  // Only writing fails; reading still goes to the values kept in memory.
  void Write(const std::string&, const std::string&, const std::string&) override {
    throw FileError("velkar.ini: нет места на диске");
  }
};

TEST_F(SessionReportTest, ANoteThatCannotBeWrittenDoesNotStopTheAttempt) {
  SettingsRefusingWrites full;
  // A mark is in place, so the calls that use it up or wipe it have something to change.
  full.values["Report/Reopened"] = "2_7";
  EXPECT_NO_THROW(RecordAbandonedAttempt(full, 1));
  EXPECT_NO_THROW(RecordArchivedDrawingReopened(full, 2, 7));
  EXPECT_NO_THROW(RecordFreshTaskStart(full));
  EXPECT_NO_THROW(RecordTestedAttempt(full, 2, 2, 7));
  // The start of a report is no mere note: its failure reaches the caller.
  EXPECT_THROW(RecordSessionStart(full, QDate(2026, 12, 15), false, {}), FileError);
}

}  // namespace
}  // namespace epure
