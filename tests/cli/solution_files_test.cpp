// epure-tasks keeps the teacher's solution of every task that has one beside the store, its check names a
// solution file that is damaged, incomplete or another task's, and diagnose lists an attempt's steps.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "model/drawing_record.h"
#include "session/store/teacher_solution.h"
#include "support/case_names.h"
#include "support/demo_store.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/test_home.h"
#include "tasks/construction_statements.h"
#include "tasks/solution_steps.h"
#include "tasks/task_source.h"

namespace epure {
namespace {

// Runs the epure-tasks tool on the first variant folder of a shared demo store, or on a private
// copy of it, and compares exit status and text with what is expected. SolutionStore supplies the
// paths, the copy and the tool call, and BrokenSolution adds a table of faults applied to the copy
// before `check` runs. The shared store is only read here, so a test that changes store files has
// to call Copy() first. The two ConstructionWords tests need neither tool nor store: they call the
// functions that word a construction directly.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::CliRun;
using testing::TempDir;

// Covers section 1 alone, so the tests built on it use tasks A1, A6 and A7. `store` must be the
// folder that directly holds SOLUTION_files; for a lesson with variants that is a variant folder,
// not the root.
fs::path SolutionsOf(const fs::path& store) { return store / "SOLUTION_files" / "Razdel_1"; }

// The demo store built once; each test breaks a copy of its own.
class SolutionStore : public testing::WithDemoStore<> {
 protected:
  // The demo lesson has variants; the first variant folder is a whole store.
  static fs::path Demo() { return testing::DemoVariant(DemoStore(), 1); }

  // The copy is made on the first call and reused afterwards, so a second call in the same test
  // returns the folder with the changes already made to it, not a fresh one.
  fs::path Copy() {
    const fs::path copy = own_.path() / "TASKS";
    if (!fs::exists(copy)) fs::copy(Demo(), copy, fs::copy_options::recursive);
    return copy;
  }

  // The stderr file lies beside TASKS, not inside it, so the tool's messages do not become a file
  // of the store under check.
  CliRun Tool(const std::vector<std::string>& args) {
    return testing::RunTasksTool(args, (own_.path() / "stderr.txt").string());
  }

  // Task A6 (a segment C" on A"B", then C' by a link line) with what `points` of its solution built.
  fs::path AttemptOnA6(int points) {
    DrawingRecord attempt = ReadDrawingFile(SolutionsOf(Demo()) / "A6.vlk");
    // The two built points stand last in the record, so a smaller count cuts them off from the
    // end: 1 keeps C" and drops C', 2 leaves the solution whole. `points` must stay within 0..2.
    // The sum is an int, hence the cast back to the width of the count.
    attempt.pointCount = static_cast<std::uint8_t>(attempt.pointCount - 2 + points);
    // One name serves all attempts of a test, so a second call overwrites the first attempt; run
    // the tool on one before asking for the next.
    const fs::path file = own_.path() / "attempt.vlk";
    WriteDrawingFile(file, attempt);
    return file;
  }

  TempDir own_;
};

TEST_F(SolutionStore, HoldsTheSolutionOfEachTaskThatHasOneWithItsSteps) {
  EXPECT_FALSE(fs::exists(SolutionsOf(Demo()) / "A1.vlk")) << "A1 has no solution";
  // The solution is looked up in the variant folder, while DemoDrawingFile starts from the root of
  // the demo store. The task's own drawing goes in as well, so the reader has the given part to
  // set against the solution.
  const auto a6 =
      ReadTaskSolution(Demo(), 1, 6, ReadDrawingFile(testing::DemoDrawingFile(DemoStore(), 1, 6)));
  ASSERT_TRUE(a6.has_value());
  // Stops the test here on a wrong count, because the lines below index the steps.
  ASSERT_EQ(a6->steps.size(), 2u);
  EXPECT_EQ(a6->steps[0].point.text(), "C\"");
  EXPECT_EQ(a6->steps[0].statement, "отрезок длиной 40 мм от A\" в сторону B\"");
  EXPECT_EQ(a6->steps[1].point.text(), "C'");
  EXPECT_EQ(a6->steps[1].statement, "пересечение линии связи от C\" с прямой A'B'");
  const auto a7 =
      ReadTaskSolution(Demo(), 1, 7, ReadDrawingFile(testing::DemoDrawingFile(DemoStore(), 1, 7)));
  ASSERT_TRUE(a7.has_value());
  ASSERT_EQ(a7->steps.size(), 3u);
  EXPECT_EQ(a7->steps[0].statement, "прямая через A' под углом 30° к прямой A'B'");
  // Only the .vlk files are counted, since a solution also has a .txt with its steps and would
  // otherwise count twice. The comparison adds 0 or 1 per entry.
  int solutions = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Demo() / "SOLUTION_files"))
    solutions += entry.path().extension() == ".vlk";
  // A lower bound, so that new demo solutions do not break the test.
  EXPECT_GE(solutions, 9);
}

// Solutions are optional as a whole: with the folder gone the check still exits 0, whereas losing
// one file of a pair is an error (see "steps missing" and "drawing missing" in the table below).
TEST_F(SolutionStore, AStoreWithoutSolutionsPassesTheCheck) {
  const fs::path copy = Copy();
  fs::remove_all(copy / "SOLUTION_files");
  const CliRun run = Tool({"check", copy.string()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
}

TEST_F(SolutionStore, ARebuildDropsSolutionsOfTasksThatLostTheirs) {
  const fs::path copy = Copy();
  // Plants a leftover: A1 has no solution in the sources, so only a build that clears old files
  // can make this one disappear.
  testing::WriteBytes(SolutionsOf(copy) / "A1.vlk", testing::ReadBytes(SolutionsOf(copy) / "A6.vlk"));
  const CliRun run = Tool({"build", (fs::path(EPURE_SOURCE_DIR) / "data" / "tasks").string(), copy.string()});
  // A failed build would leave the folders in an unknown state and make the file checks below
  // meaningless.
  ASSERT_EQ(run.status, 0) << run.err;
  // The copy was a plain store with its solutions at the top, so the leftover must be gone from
  // the old place as well as absent from the new variant folder.
  EXPECT_FALSE(fs::exists(SolutionsOf(copy) / "A1.vlk"));
  // The lesson has variants, so the rebuilt solutions lie in each variant folder.
  EXPECT_TRUE(fs::exists(SolutionsOf(testing::DemoVariant(copy, 1)) / "A6.vlk"));
  EXPECT_FALSE(fs::exists(SolutionsOf(testing::DemoVariant(copy, 1)) / "A1.vlk"));
}

// One way to spoil the solutions folder and the report it must cause. `breakIt` gets the section's
// solutions folder inside the test's copy, and `file` is a name relative to that same folder.
struct SolutionFault {
  const char* name;
  std::function<void(const fs::path& solutions)> breakIt;
  const char* file;     // the file the check must name
  const char* message;  // a piece of its line
};

// Without overwrite_existing, copy_file fails when the target is there, and most cases here
// replace an existing A6 file.
void CopyOver(const fs::path& from, const fs::path& to) {
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// A steps file holds the task's name, then one line per point with a tab between point and
// statement, all ending in CRLF. "steps of other points" keeps that form and both names of A6 but
// lists C' before C", so the order alone is wrong and the drawing is blamed. Which file is named
// depends on the fault: a missing steps file is reported under its own absent name, a missing
// drawing under the A6.txt that is left.
const SolutionFault kSolutionFaults[] = {
    {"damaged drawing",
     [](const fs::path& s) { testing::WriteBytes(s / "A6.vlk", std::string(300, '\x7f')); }, "A6.vlk",
     "повреждён"},
    {"another tasks files",
     [](const fs::path& s) {
       // Both files are replaced, so they agree with each other and only the task name inside the
       // steps betrays them. The next case replaces the drawing alone, and then the drawing is
       // named.
       CopyOver(s / "A7.vlk", s / "A6.vlk");
       CopyOver(s / "A7.txt", s / "A6.txt");
     },
     "A6.txt", "шаги задачи «A7»"},
    {"another tasks drawing", [](const fs::path& s) { CopyOver(s / "A7.vlk", s / "A6.vlk"); }, "A6.vlk",
     "другой задачи"},
    {"steps of other points",
     [](const fs::path& s) { testing::WriteBytes(s / "A6.txt", "A6\r\nC'\tx\r\nC\"\ty\r\n"); }, "A6.vlk",
     "не те точки"},
    {"damaged steps", [](const fs::path& s) { testing::WriteBytes(s / "A6.txt", "A6\r\nno tab\r\n"); },
     "A6.txt", "повреждён"},
    {"steps missing", [](const fs::path& s) { fs::remove(s / "A6.txt"); }, "A6.txt", "нет файла шагов"},
    {"drawing missing", [](const fs::path& s) { fs::remove(s / "A6.vlk"); }, "A6.txt", "без чертежа решения"},
    {"a task that is not there",
     [](const fs::path& s) {
       // The pair is copied whole so that the absent task 99 is the only thing wrong; a lone
       // drawing would also lack its steps.
       CopyOver(s / "A6.vlk", s / "A99.vlk");
       CopyOver(s / "A6.txt", s / "A99.txt");
     },
     "A99.vlk", "которой нет"},
    {"a file named otherwise", [](const fs::path& s) { CopyOver(s / "A6.vlk", s / "B6.vlk"); }, "B6.vlk",
     "неправильное имя"},
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which SolutionStore
// already brings.
class BrokenSolution : public SolutionStore, public ::testing::WithParamInterface<SolutionFault> {};

TEST_P(BrokenSolution, IsNamedByTheCheck) {
  const fs::path copy = Copy();
  GetParam().breakIt(SolutionsOf(copy));
  const CliRun run = Tool({"check", copy.string()});
  EXPECT_EQ(run.status, 1) << run.out;
  // Built from the same path that was passed to the tool, so that the text matches the start of
  // the reported line.
  const std::string file = (SolutionsOf(copy) / GetParam().file).string();
  bool named = false;
  // Goes line by line because name and message must stand together; a search of the whole output
  // would also accept the file from one line and the message from another.
  for (std::size_t start = 0; start < run.out.size();) {
    const std::size_t end = run.out.find('\n', start);
    const std::string line = run.out.substr(start, end - start);
    // rfind with position 0 can match at the start only, so it serves as a "starts with" test.
    named = named || (line.rfind(file + ": ", 0) == 0 && line.find(GetParam().message) != std::string::npos);
    // After a last line without a newline `end` is npos, and npos + 1 would wrap to 0 and start
    // the loop over; jumping to the size ends it.
    start = end == std::string::npos ? run.out.size() : end + 1;
  }
  EXPECT_TRUE(named) << "no line for " << file << " with «" << GetParam().message << "» in:\n" << run.out;
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenSolution, ::testing::ValuesIn(kSolutionFaults),
                         [](const ::testing::TestParamInfo<SolutionFault>& info) {
                           return testing::CaseName(info.param.name);
                         });

TEST_F(SolutionStore, DiagnoseListsEverySolutionPointOfTheAttempt) {
  // With one of two points built the exit status is still 0: an unfinished attempt is a result of
  // diagnose, not a failure.
  const CliRun run = Tool({"diagnose", Demo().string(), "1", "6", AttemptOnA6(1).string()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "построена точка C\" — отрезок длиной 40 мм от A\" в сторону B\"\n"
            "не построена точка C' — пересечение линии связи от C\" с прямой A'B'\n");
  const CliRun whole = Tool({"diagnose", Demo().string(), "1", "6", AttemptOnA6(2).string()});
  EXPECT_EQ(whole.status, 0) << whole.err;
  EXPECT_EQ(whole.out.find("не построена"), std::string::npos) << whole.out;
}

// A file that cannot be used gives exit 1 and its path on stderr, whether it is the attempt or the
// stored solution. Words that make no sense give exit 2.
TEST_F(SolutionStore, DiagnoseNamesTheFileItCannotUse) {
  const fs::path missing = own_.path() / "missing.vlk";
  CliRun run = Tool({"diagnose", Demo().string(), "1", "6", missing.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
  const fs::path damaged = own_.path() / "damaged.vlk";
  testing::WriteBytes(damaged, "not a drawing");
  run = Tool({"diagnose", Demo().string(), "1", "6", damaged.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(damaged.string()), std::string::npos) << run.err;
  // The attempt is readable here, so the blame falls on the solution A1 does not have, named by
  // the path where it would lie.
  run = Tool({"diagnose", Demo().string(), "1", "1", AttemptOnA6(1).string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find((SolutionsOf(Demo()) / "A1.vlk").string()), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
  const fs::path copy = Copy();
  CopyOver(SolutionsOf(copy) / "A7.vlk", SolutionsOf(copy) / "A6.vlk");
  run = Tool({"diagnose", copy.string(), "1", "6", AttemptOnA6(1).string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find((SolutionsOf(copy) / "A6.vlk").string()), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << "a foreign solution gives no steps";
  // The attempt path is still the missing one, yet the status is 2 and not 1: a bad section or
  // task number outweighs an unreadable file.
  EXPECT_EQ(Tool({"diagnose", Demo().string(), "6", "1", missing.string()}).status, 2);
  EXPECT_EQ(Tool({"diagnose", Demo().string(), "1", "x", missing.string()}).status, 2);
  EXPECT_EQ(Tool({"diagnose", Demo().string(), "1", "6"}).status, 2);
}

TEST(ConstructionWords, EveryStatementThatBuildsAPointSaysWhatItBuilds) {
  for (const tasks::StatementDef& def : tasks::ConstructionStatements()) {
    // Fills the statement with made-up words W1, W2 and so on, as many as its definition asks for,
    // so a statement added to the table is tested without a change here.
    tasks::SourceConstruction statement{std::string(def.keyword), {}, 1};
    for (std::size_t i = 0; i < tasks::WordCount(def); ++i)
      statement.words.push_back("W" + std::to_string(i + 1));
    const std::string words = tasks::DescribeConstruction(statement);
    // A measuring statement builds no point, so it must have no description.
    if (def.measures) {
      EXPECT_TRUE(words.empty()) << def.keyword;
      continue;
    }
    EXPECT_FALSE(words.empty()) << def.keyword;
    EXPECT_EQ(words.find('%'), std::string::npos) << def.keyword << ": " << words;
    // W1 is the new point, which the step list prints before the description. The search relies on
    // statements having fewer than ten words, since W10 contains W1 too.
    EXPECT_EQ(words.find("W1"), std::string::npos) << def.keyword << " names its new point: " << words;
  }
}

TEST(ConstructionWords, SolutionStepsFollowTheDrawingAndNameThePointsGivenByCoordinates) {
  const tasks::TaskSource task = tasks::ParseTaskText("t.task",
                                                      "section 1\ntask 1\ncondition Найдите K.\n"
                                                      "point A 200 30 20\npoint B 80 30 100\n"
                                                      "line A\" B\"\nline A' B'\nsolution\n"
                                                      "point K 150.5 40 60\n"
                                                      "segment C\" A\" B\" 12.5\nanswer K\n");
  // Assembled by hand with names and condition flags only; the coordinates in the expected texts
  // come from the source text, not from these points.
  DrawingRecord full = EmptyDrawing();
  // The name goes into the first free slot, and the count moves on only with the flag, so both
  // lines write the same point.
  const auto add = [&full](const char* name, bool given) {
    full.points[full.pointCount].name = ElementName::FromText(name);
    full.points[full.pointCount++].condition = given;
  };
  add("A\"", true);
  add("K\"", false);
  add("K'", false);
  add("C\"", false);
  const std::vector<SolutionStep> steps = tasks::DescribeSolutionSteps(task, full);
  // Four points give three steps because A" is part of the condition. The one statement for K
  // yields two steps, one per projection: K" shows x and z, K' shows x and y, with a decimal
  // comma.
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].statement, "по координатам x = 150,5, z = 60");
  EXPECT_EQ(steps[1].statement, "по координатам x = 150,5, y = 40");
  EXPECT_EQ(steps[2].statement, "отрезок длиной 12,5 мм от A\" в сторону B\"");
}

}  // namespace
}  // namespace epure
