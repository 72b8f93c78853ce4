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
  for (const int section : {2, 4, 5})
    EXPECT_NE(check.out.find("предупреждение: в разделе " + std::to_string(section) + " нет задач"),
              std::string::npos)
        << check.out;
  EXPECT_EQ(check.out.find("в разделе 1 нет задач"), std::string::npos) << check.out;
  EXPECT_EQ(Cli({"check", Store().string(), Sources().string()}).status, 0);
}

TEST_F(StoreAgreement, AStoreWithoutAnyTaskFailsItsCheck) {
  fs::create_directories(Store() / "ANSWER_files");
  WriteBytes(Store() / "ANSWER_files" / "answer.dat", "");
  const testing::CliRun check = Cli({"check", Store().string()});
  EXPECT_EQ(check.status, 1) << check.out;
  EXPECT_NE(check.out.find("в хранилище нет ни одной задачи"), std::string::npos) << check.out;
}

}  // namespace
}  // namespace epure
