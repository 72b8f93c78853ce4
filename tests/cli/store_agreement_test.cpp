// A store that `build` writes passes its own `check`, and `check` with the sources names every way the
// store differs from them, once per difference.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/test_home.h"

namespace epure {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WriteBytes;

// Writes task sources into a temporary folder, builds a store from them and checks that store
// alone or against the sources. Source() can replace a file after Build(), which is how the tests
// make the two disagree: the store keeps the old text until the next build. Sources, store and
// stderr file share one folder per test, and the paths in the expected messages are made from the
// same helpers that are passed to the tool. Build() has to come after the first Source() calls,
// and one test skips it to lay out an empty store by hand.
class StoreAgreement : public ::testing::Test {
 protected:
  testing::CliRun Cli(const std::vector<std::string>& args) {
    return testing::RunTasksTool(args, (dir_.path() / "stderr.txt").string());
  }
  fs::path Sources() const { return dir_.path() / "src"; }
  fs::path Store() const { return dir_.path() / "TASKS"; }
  void Source(const std::string& name, const std::string& text) { WriteBytes(Sources() / name, text); }
  testing::CliRun Build() { return Cli({"build", Sources().string(), Store().string()}); }

  TempDir dir_;
};

TEST_F(StoreAgreement, SourcesOfSomeSectionsOnlyGiveAStoreThatPassesItsCheck) {
  Source("a1.task", "section 1\ntask 1\ncondition Найдите A.\npoint A 30 20 40\nanswer 30 20 40\n");
  Source("c1.task", "section 3\ntask 1\ncondition Найдите B.\npoint B 60 20 40\nanswer 60 20 40\n");
  ASSERT_EQ(Build().status, 0);
  const testing::CliRun check = Cli({"check", Store().string()});
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_NE(check.out.find("Хранилище в порядке, задач: 2."), std::string::npos) << check.out;
  // The sections left out cause a warning each, which does not change the exit status of 0.
  for (const int section : {2, 4, 5})
    EXPECT_NE(check.out.find("предупреждение: в разделе " + std::to_string(section) + " нет задач"),
              std::string::npos)
        << check.out;
  EXPECT_EQ(check.out.find("в разделе 1 нет задач"), std::string::npos) << check.out;
  // The sources lack the same sections, so comparing with them finds no difference either.
  EXPECT_EQ(Cli({"check", Store().string(), Sources().string()}).status, 0);
}

// Counts how often a piece occurs, to tell "named once" from "named at all". The search resumes
// one byte further on, so overlapping matches would count separately.
std::size_t CountOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Sources edited after the build: a given point and a literal answer of a plain task, the condition of a
// task with variants, the value of a length answer.
TEST_F(StoreAgreement, WithTheSourcesEveryDifferenceIsNamedOnceWithItsFolders) {
  Source("a1.task",
         "section 1\ntask 1\ncondition Найдите A.\npoint A 30 20 40\npoint B 60 10 10\nanswer 30 20 40\n");
  Source(
      "a2.task",
      "section 1\ntask 2\nvariants 3\ncondition На высоте {K.z} мм.\npoint K 100..120 20 30..40\nanswer K\n");
  Source("b1.task", "section 2\ntask 1\ncondition Длина.\npoint A 30 20 40\nanswer length 25\n");
  ASSERT_EQ(Build().status, 0);
  // A baseline: before any edit the comparison is clean, so the errors found later come from the
  // edits.
  const testing::CliRun fresh = Cli({"check", Store().string(), Sources().string()});
  EXPECT_EQ(fresh.status, 0) << fresh.out;

  // Two edits in one task: the x of B goes from 60 to 61 and the y of the answer from 20 to 21.
  // They must give two messages, one about the drawing and one about the answer.
  Source("a1.task",
         "section 1\ntask 1\ncondition Найдите A.\npoint A 30 20 40\npoint B 61 10 10\nanswer 30 21 40\n");
  Source("a2.task",
         "section 1\ntask 2\nvariants 3\ncondition Точка K на высоте {K.z} мм.\npoint K 100..120 20 30..40\n"
         "answer K\n");
  Source("b1.task", "section 2\ntask 1\ncondition Длина.\npoint A 30 20 40\nanswer length 26\n");
  // Without the sources the check has nothing to compare with, so the edits stay invisible to it.
  EXPECT_EQ(Cli({"check", Store().string()}).status, 0) << "the store alone is still sound";
  const testing::CliRun check = Cli({"check", Store().string(), Sources().string()});
  EXPECT_EQ(check.status, 1) << check.out;
  const std::string a1 = (Sources() / "a1.task").string();
  // The same difference in all variant folders is folded into one line with a range. The drawing
  // shows B" by x and z, hence 60 10 against 61 10.
  EXPECT_NE(check.out.find(a1 + ": variant-1 … variant-3: задача A1: чертёж в хранилище другой: в хранилище "
                                "«point B\" 60 10», по файлу задачи «point B\" 61 10»\n"),
            std::string::npos)
      << check.out;
  // The 6 after the path is the line of the answer in the edited source.
  EXPECT_NE(check.out.find(a1 + ":6: variant-1 … variant-3: задача A1: в хранилище ответ 30 20 40, а в файле "
                                "задачи 30 21 40\n"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(CountOf(check.out, "задача A1:"), 2u) << check.out;
  // This one is not folded: the height in the condition is filled in for each variant, so each
  // folder gets its own line.
  EXPECT_EQ(CountOf(check.out, "задача A2: условие в хранилище другое: «На высоте"), 3u) << check.out;
  for (const int folder : {1, 2, 3})
    EXPECT_NE(check.out.find("a2.task:4: variant-" + std::to_string(folder) + ": задача A2: условие"),
              std::string::npos)
        << check.out;
  EXPECT_EQ(CountOf(check.out, "b1.task:5: variant-1 … variant-3: задача B1: "), 1u) << check.out;
  EXPECT_EQ(CountOf(check.out, "задача B1:"), 1u) << check.out;
  // Two for A1, three for A2 and one for B1 make the total of 6.
  EXPECT_NE(check.out.find("Найдено ошибок: 6."), std::string::npos) << check.out;
}

TEST_F(StoreAgreement, ATaskOfTheSourcesMissingFromTheStoreIsNamed) {
  Source("a1.task", "section 1\ntask 1\ncondition Найдите A.\npoint A 30 20 40\nanswer 30 20 40\n");
  ASSERT_EQ(Build().status, 0);
  // Added after the build, so the store cannot contain it. The message names the file without a
  // line, as the whole task is absent.
  Source("a2.task", "section 1\ntask 2\ncondition Найдите B.\npoint B 60 20 40\nanswer 60 20 40\n");
  const testing::CliRun check = Cli({"check", Store().string(), Sources().string()});
  EXPECT_EQ(check.status, 1) << check.out;
  EXPECT_NE(check.out.find((Sources() / "a2.task").string() + ": задача A2: её нет в хранилище\n"),
            std::string::npos)
      << check.out;
}

// An empty section only earns a warning, but a store with no task in any section is an error. The
// answer file is created empty so that the folder looks like a store.
TEST_F(StoreAgreement, AStoreWithoutAnyTaskFailsItsCheck) {
  fs::create_directories(Store() / "ANSWER_files");
  WriteBytes(Store() / "ANSWER_files" / "answer.dat", "");
  const testing::CliRun check = Cli({"check", Store().string()});
  EXPECT_EQ(check.status, 1) << check.out;
  EXPECT_NE(check.out.find("в хранилище нет ни одной задачи"), std::string::npos) << check.out;
}

}  // namespace
}  // namespace epure
