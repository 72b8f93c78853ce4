// The teacher's solution files are read only when whole and belonging to their task: a damaged, foreign
// or incomplete solution is refused with the file named, and the student then gets no diagnosis rather
// than a wrong one.
#include <gtest/gtest.h>

#include "fixtures/road/store_builder.h"
#include "model/cp1251.h"
#include "model/file_error.h"
#include "session/run/session_diagnosis.h"
#include "session/run/settings.h"
#include "session/store/task_store.h"
#include "session/store/teacher_solution.h"
#include "support/case_names.h"
#include "support/file_bytes.h"
#include "support/session_home.h"
#include "support/solution_fixture.h"

namespace epure {
namespace {

// Checks the solution files in layers, from the text of the steps to a session that asks for a
// diagnosis. The first tests encode and decode the steps as strings, then compare a solution with
// its task in memory. The next group writes solutions into a temporary store and reads them back,
// where an absent solution gives an empty result and a damaged one throws an error that names the
// file. The session tests put a task, its solution and an attempt in place; there any such failure
// ends as no diagnosis at all.
EPURE_PRINT_CASES_BY_NAME();

using testing::AttemptOnSampleTask;
using testing::MakePoint;
using testing::SampleTaskSolution;
using testing::TempDir;

// Built anew on each call, so a test may change its copy freely. The empty last member means the
// solution comes without statements.
TaskSolution SampleFiles() {
  return {SampleTaskSolution().solution, SampleTaskSolution().steps, std::nullopt};
}

// The first line names the task, and each line after it is a point name, a tab and a statement in
// code page 1251. The tab stays even when the statement is empty, as for "Б'": a line without it
// is refused.
TEST(SolutionStepsText, RoundTripsInCodePage1251) {
  const std::vector<SolutionStep> steps = {
      {ElementName::FromText("1\""), "пересечение прямых A\"B\" и C\"D\""},
      {ElementName::FromText("Б'"), ""}};
  const std::string text = EncodeSolutionSteps("C4", steps);
  EXPECT_EQ(text, "C4\r\n1\"\t" + Utf8ToCp1251("пересечение прямых A\"B\" и C\"D\"") + "\r\n" +
                      Utf8ToCp1251("Б'") + "\t\r\n");
  const std::vector<SolutionStep> back = DecodeSolutionSteps(text, "C4", "шаги");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].point, steps[0].point);
  EXPECT_EQ(back[0].statement, steps[0].statement);
  EXPECT_EQ(back[1].point.text(), "Б'");
}

// Files edited by hand may use bare line feeds and leave the last line open, though encoding
// writes CRLF after each line.
TEST(SolutionStepsText, LineFeedsAloneAndNoLastLineEndAreRead) {
  const std::vector<SolutionStep> back = DecodeSolutionSteps("A6\nC\"\tx\nC'\ty", "A6", "шаги");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].point.text(), "C'");
  EXPECT_EQ(back[1].statement, "y");
}

// The last member is a fragment the refusal must contain, so that a row cannot pass by being
// refused for some other reason.
struct DamagedSteps {
  const char* name;
  std::string text;
  const char* says;
};

// Gives each point its own short name, P0' to P40' for 41 lines, so that neither the check for
// duplicates nor the limit on name length can refuse the text before the count does.
std::string ManyLines(int count) {
  std::string text = "A6\r\n";
  for (int i = 0; i < count; ++i) text += "P" + std::to_string(i) + "'\tx\r\n";
  return text;
}

const DamagedSteps kDamagedSteps[] = {
    {"empty", "", "пуст"},
    {"another task", "B6\r\nC'\tx\r\n", "B6"},
    {"a line without a tab", "A6\r\nC' x\r\n", "строка 2"},
    {"an empty name", "A6\r\n\tx\r\n", "строка 2"},
    {"a name of six bytes", "A6\r\nC'\tx\r\nABCDE'\tx\r\n", "строка 3"},
    {"a statement too long", "A6\r\nC'\t" + std::string(201, 'x') + "\r\n", "строка 2"},
    {"a control character", "A6\r\nC'\tx\x01y\r\n", "строка 2"},
    {"a blank line", "A6\r\n\r\nC'\tx\r\n", "строка 2"},
    {"a point named twice", "A6\r\nC'\tx\r\nC'\ty\r\n", "дважды"},
    {"more points than a drawing holds", ManyLines(41), "больше 40"},
    {"too large", "A6\r\n" + std::string(16384, 'x'), "больше 16384"},
};

class DamagedStepsText : public ::testing::TestWithParam<DamagedSteps> {};

TEST_P(DamagedStepsText, IsRefusedNamingTheFile) {
  try {
    // The third argument is the label that messages use for the file. Decoding itself sees only
    // text, so the caller has to supply it.
    DecodeSolutionSteps(GetParam().text, "A6", "«A6.txt»");
    FAIL() << "accepted";
  } catch (const FileFormatError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("«A6.txt»"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedStepsText, ::testing::ValuesIn(kDamagedSteps),
                         [](const ::testing::TestParamInfo<DamagedSteps>& info) {
                           return testing::CaseName(info.param.name);
                         });

TEST(SolutionBelonging, TheSolutionOfTheTaskBelongs) {
  EXPECT_TRUE(SolutionMismatches(SampleFiles(), SampleTaskSolution().task).empty());
}

// A solution belongs to a task only if it contains the same condition. Moving one given point by
// 10, or dropping one given line, is enough for a mismatch, and each gives one problem.
TEST(SolutionBelonging, AnotherTasksSolutionIsTold) {
  DrawingRecord otherTask = SampleTaskSolution().task;
  otherTask.points[1].x += ToFixed(10);
  const std::vector<std::string> problems = SolutionMismatches(SampleFiles(), otherTask);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("другой задачи"), std::string::npos);
  DrawingRecord fewer = SampleTaskSolution().task;
  --fewer.lineCount;
  EXPECT_EQ(SolutionMismatches(SampleFiles(), fewer).size(), 1u);
}

// The steps must name the built points one for one and in the order of the drawing. A step too few
// is a mismatch, and so are two steps that changed places although the names are all there.
TEST(SolutionBelonging, StepsThatDoNotNameTheBuiltPointsAreTold) {
  TaskSolution missing = SampleFiles();
  missing.steps.pop_back();
  EXPECT_EQ(SolutionMismatches(missing, SampleTaskSolution().task).size(), 1u);
  TaskSolution swapped = SampleFiles();
  std::swap(swapped.steps[0], swapped.steps[1]);
  EXPECT_EQ(SolutionMismatches(swapped, SampleTaskSolution().task).size(), 1u);
}

// The paths spell out what section 1, task 6 becomes on disk: a folder for the section and two
// files that share the name A6. They are derived from the store path, which must therefore be
// declared before them.
class SolutionFiles : public ::testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path store = dir.path();
  std::filesystem::path drawing = store / "SOLUTION_files" / "Razdel_1" / "A6.vlk";
  std::filesystem::path steps = store / "SOLUTION_files" / "Razdel_1" / "A6.txt";

  // Looks for the whole path in the message, since a solution is made of several files and the
  // reader must learn which one to repair.
  void ExpectRefusalNaming(const std::filesystem::path& file) {
    try {
      ReadTaskSolution(store, 1, 6, SampleTaskSolution().task);
      ADD_FAILURE() << "read";
    } catch (const FileError& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
};

// No solution is a normal state, not an error. This holds for a store with no solutions folder and
// for one that has only another task's files.
TEST_F(SolutionFiles, AStoreWithoutSolutionsHasNone) {
  EXPECT_FALSE(ReadTaskSolution(store, 1, 6, SampleTaskSolution().task).has_value());
  WriteTaskSolution(store, 1, 5, SampleFiles());
  EXPECT_FALSE(ReadTaskSolution(store, 1, 6, SampleTaskSolution().task).has_value());
}

TEST_F(SolutionFiles, WrittenSolutionReadsBack) {
  WriteTaskSolution(store, 1, 6, SampleFiles());
  EXPECT_EQ(testing::ReadBytes(drawing).size(), layout::kDrawingRecordSize);
  const auto read = ReadTaskSolution(store, 1, 6, SampleTaskSolution().task);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->steps.size(), 3u);
  EXPECT_EQ(read->drawing.pointCount, SampleTaskSolution().solution.pointCount);
}

TEST_F(SolutionFiles, FolderNamesInAnotherCaseAreFound) {
  WriteTaskSolution(store, 1, 6, SampleFiles());
  // On a file system that distinguishes case the plain path no longer exists, so the reader has to
  // find the folder by comparing names without regard to case.
  std::filesystem::rename(store / "SOLUTION_files", store / "solution_FILES");
  EXPECT_TRUE(ReadTaskSolution(store, 1, 6, SampleTaskSolution().task).has_value());
}

// Half a pair is not the same as no solution: once the drawing is there, missing steps are an
// error.
TEST_F(SolutionFiles, ADrawingWithoutItsStepsIsRefusedNamingTheSteps) {
  WriteTaskSolution(store, 1, 6, SampleFiles());
  std::filesystem::remove(steps);
  ExpectRefusalNaming(steps);
}

TEST_F(SolutionFiles, ADamagedDrawingIsRefusedNamingIt) {
  WriteTaskSolution(store, 1, 6, SampleFiles());
  // The steps stay whole, so the message has to point at the drawing.
  testing::WriteBytes(drawing, std::string(100, '\0'));
  ExpectRefusalNaming(drawing);
}

TEST_F(SolutionFiles, AnotherTasksFilesAreRefusedNamingThem) {
  WriteTaskSolution(store, 1, 7, SampleFiles());
  // Only the file names change. The first line inside the steps still says A7, and that is what
  // gives the files away.
  std::filesystem::rename(store / "SOLUTION_files" / "Razdel_1" / "A7.vlk", drawing);
  std::filesystem::rename(store / "SOLUTION_files" / "Razdel_1" / "A7.txt", steps);
  ExpectRefusalNaming(steps);
  // Now the steps carry the right task name, and the task itself differs by one moved point. Only
  // the comparison of the drawings can notice this, so the drawing is the file named.
  WriteTaskSolution(store, 1, 6, SampleFiles());
  DrawingRecord otherTask = SampleTaskSolution().task;
  otherTask.points[0].y += ToFixed(4);
  try {
    ReadTaskSolution(store, 1, 6, otherTask);
    ADD_FAILURE() << "read";
  } catch (const FileFormatError& error) {
    EXPECT_NE(std::string(error.what()).find(drawing.string()), std::string::npos) << error.what();
  }
}

// A task of the store on the screen, with the teacher's solution beside it.
class SessionAttempt : public ::testing::Test {
 protected:
  testing::SessionHome t;
  testing::StoreBuilder builder{t.dir.path() / "store"};

  // The order matters: the index is built after both tasks are in the store and DataPath points to
  // it. The current task is then section 1, task 2, at index 1, counted from zero. The attempt on
  // the screen contains one built point, 1'.
  SessionAttempt() {
    builder.AddTask(1, "A1.vlk");
    WriteDrawingFile(builder.AddTask(1, "A2.vlk"), SampleTaskSolution().task);
    t.state.DataPath = builder.DataPath();
    BuildTaskIndex(t.home, t.state);
    WriteCurrentTask(t.settings, 1, 2, 1);
    WriteTaskSolution(builder.Root(), 1, 2, SampleFiles());
    WriteDrawingFile(t.home.SessionDrawing(), AttemptOnSampleTask({MakePoint("1'", 300, 350)}));
  }

  void TurnOn() { t.settings.Write("Test", "Explain", "1"); }
  // By place: this layer runs no statements.
  std::optional<AttemptDiagnosis> Diagnose() {
    return DiagnoseSessionAttempt(t.Services(),
                                  [this](const TaskSolution& solution, const DrawingRecord& attempt) {
                                    // Keeps a copy for the test to look at after the call. If the
                                    // judge is not called, the value from an earlier call stays.
                                    judged = solution;
                                    return DiagnoseAttempt(solution.drawing, solution.steps, attempt);
                                  });
  }
  std::optional<TaskSolution> judged;  // what the judge was given
};

// An absent setting and a stored "0" both leave the diagnosis off, even though a good solution is
// in place.
TEST_F(SessionAttempt, IsDiagnosedOnlyWhenTheTeacherTurnedItOn) {
  EXPECT_FALSE(ReadExplainMistakes(t.settings));
  EXPECT_FALSE(Diagnose().has_value());
  t.settings.Write("Test", "Explain", "0");
  EXPECT_FALSE(Diagnose().has_value());
  TurnOn();
  EXPECT_TRUE(ReadExplainMistakes(t.settings));
  const auto diagnosis = Diagnose();
  ASSERT_TRUE(diagnosis.has_value());
  // The attempt has only the second of the three built points, so the first missing step is number
  // 0, points[1] is built and points[2] is not.
  EXPECT_EQ(diagnosis->firstMissing, 0);
  EXPECT_TRUE(diagnosis->points[1].built);
  EXPECT_FALSE(diagnosis->points[2].built);
}

// A diagnosis only reads: the drawing file must be the same byte for byte, and no error may be
// reported to the student.
TEST_F(SessionAttempt, LeavesTheAttemptAsItWas) {
  TurnOn();
  const std::string before = testing::ReadBytes(t.home.SessionDrawing());
  ASSERT_TRUE(Diagnose().has_value());
  EXPECT_EQ(testing::ReadBytes(t.home.SessionDrawing()), before);
  EXPECT_TRUE(t.errors.codes.empty());
}

TEST_F(SessionAttempt, GivesNoDiagnosisFromAMissingDamagedOrForeignSolution) {
  TurnOn();
  const std::filesystem::path steps = SolutionStepsFile(builder.Root(), 1, 2);
  const std::string good = testing::ReadBytes(steps);
  // The task name is right but the second line has no tab, so the steps are refused.
  testing::WriteBytes(steps, "A2\r\nbroken\r\n");
  EXPECT_FALSE(Diagnose().has_value());
  // With the good bytes back the diagnosis returns, which shows that the damaged text alone had
  // stopped it.
  testing::WriteBytes(steps, good);
  ASSERT_TRUE(Diagnose().has_value());
  WriteCurrentTask(t.settings, 1, 1, 0);  // the other task, whose drawing the solution does not fit
  // These files are written for task 1 and carry its name, so only the comparison with the drawing
  // of that task can refuse them.
  WriteTaskSolution(builder.Root(), 1, 1, SampleFiles());
  EXPECT_FALSE(Diagnose().has_value());
  WriteCurrentTask(t.settings, 1, 2, 0);  // an index that names another task
  EXPECT_FALSE(Diagnose().has_value());
  std::filesystem::remove_all(builder.Root() / "SOLUTION_files");
  // Back to the task and index that worked before, so the removed folder is the only reason left
  // for having no diagnosis.
  WriteCurrentTask(t.settings, 1, 2, 1);
  EXPECT_FALSE(Diagnose().has_value());
}

// In memory the statements have bare line feeds and no task name. The file adds the line "A2" and
// CRLF ends, and reading takes both away again, so the judge receives exactly the text that was
// written.
TEST_F(SessionAttempt, HandsTheJudgeTheSolutionWithItsStatements) {
  TurnOn();
  ASSERT_TRUE(Diagnose().has_value());
  EXPECT_FALSE(judged->statements.has_value());  // an old store: the judge compares places
  TaskSolution withStatements = SampleFiles();
  withStatements.statements = "perpendicular 1' B' A' B' 300 350\nanswer K\n";
  WriteTaskSolution(builder.Root(), 1, 2, withStatements);
  ASSERT_TRUE(Diagnose().has_value());
  EXPECT_EQ(judged->statements, withStatements.statements);
  EXPECT_EQ(testing::ReadBytes(SolutionStatementsFile(builder.Root(), 1, 2)),
            "A2\r\nperpendicular 1' B' A' B' 300 350\r\nanswer K\r\n");
}

// Each text breaks one rule: another task's name, a byte outside ASCII in a point name, a control
// character. The drawing and the steps remain good, yet the whole solution is refused. Statements
// may be absent, but damaged ones do not lead to a comparison by place.
TEST_F(SessionAttempt, GivesNoDiagnosisFromADamagedStatementsFile) {
  TurnOn();
  for (const std::string bytes : {"A3\r\nline A' B'\r\n", "A2\r\nline A\xC0' B'\r\n", "A2\r\nline\x01\r\n"}) {
    testing::WriteBytes(SolutionDir(builder.Root(), 1) / "A2.stm", bytes);
    EXPECT_FALSE(Diagnose().has_value()) << bytes;
    try {
      ReadTaskSolution(builder.Root(), 1, 2, SampleTaskSolution().task);
      ADD_FAILURE() << "read " << bytes;
    } catch (const FileFormatError& error) {
      EXPECT_NE(std::string(error.what()).find("A2.stm"), std::string::npos) << error.what();
    }
  }
}

// The solution drawing here is the task itself, with no steps to match. There is no step to name
// as missing, so the result is empty rather than a diagnosis without points.
TEST_F(SessionAttempt, ASolutionThatBuildsNoPointNamesNoStep) {
  TurnOn();
  WriteTaskSolution(builder.Root(), 1, 2, {SampleTaskSolution().task, {}, std::nullopt});
  EXPECT_FALSE(Diagnose().has_value());
}

}  // namespace
}  // namespace epure
