// diagnose takes the store as deployed: it finds the variant whose given part the drawing holds and refuses,
// naming the file, a drawing of another task or of another variant.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/drawing_record.h"
#include "support/case_names.h"
#include "support/demo_store.h"
#include "support/run_cli.h"
#include "support/test_home.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;

struct TaskOfVariant {
  int section = 0;
  int task = 0;
  int variant = 0;  // 0: the deployed folder with its variant folders inside
};

struct DiagnoseCase {
  std::string name;
  TaskOfVariant store;    // the folder given and the task asked for
  TaskOfVariant drawing;  // whose solution, less its last point, the student's drawing is
  int status = 0;
  std::vector<std::string> out;  // what stdout holds, in this order
  std::string err;               // what stderr holds besides the drawing's file name; empty for success
};

const DiagnoseCase kDiagnoseCases[] = {
    {"the deployed folder finds the drawing's variant",
     {1, 6, 0},
     {1, 6, 3},
     0,
     {"вариант 3: «", "variant-3»\nпостроена точка C\"", "не построена точка C'"},
     ""},
    {"a variant folder is a store of its own",
     {1, 6, 3},
     {1, 6, 3},
     0,
     {"построена точка C\"", "не построена точка C'"},
     ""},
    {"another task's drawing is refused in every variant",
     {4, 4, 0},
     {2, 6, 1},
     1,
     {},
     "не чертёж задачи D4: его условие не совпадает с условием задачи ни в одном варианте (проверены "
     "варианты: variant-1, variant-2"},
    {"another variant's drawing is refused",
     {1, 6, 2},
     {1, 6, 3},
     1,
     {},
     "не чертёж задачи A6: его условие не совпадает с условием задачи\n"},
};

class DiagnoseCall : public testing::WithDemoStore<::testing::TestWithParam<DiagnoseCase>> {
 protected:
  fs::path Folder(int variant) {
    return variant > 0 ? testing::DemoVariant(DemoStore(), variant) : DemoStore();
  }

  fs::path Attempt(const TaskOfVariant& of) {
    const fs::path solution = Folder(of.variant) / "SOLUTION_files" /
                              ("Razdel_" + std::to_string(of.section)) /
                              (std::string(1, "ABCDE"[of.section - 1]) + std::to_string(of.task) + ".vlk");
    DrawingRecord attempt = ReadDrawingFile(solution);
    attempt.pointCount = static_cast<std::uint8_t>(attempt.pointCount - 1);
    const fs::path file = own_.path() / "attempt.vlk";
    WriteDrawingFile(file, attempt);
    return file;
  }

  testing::TempDir own_;
};

TEST_P(DiagnoseCall, AnswersAsTheTableSays) {
  const DiagnoseCase& c = GetParam();
  const fs::path attempt = Attempt(c.drawing);
  const testing::CliRun run =
      testing::RunTasksTool({"diagnose", Folder(c.store.variant).string(), std::to_string(c.store.section),
                             std::to_string(c.store.task), attempt.string()},
                            (own_.path() / "stderr.txt").string());
  EXPECT_EQ(run.status, c.status) << run.out << run.err;
  std::size_t from = 0;
  for (const std::string& part : c.out) {
    const std::size_t at = run.out.find(part, from);
    EXPECT_NE(at, std::string::npos) << "«" << part << "» in:\n" << run.out;
    from = at == std::string::npos ? from : at + part.size();
  }
  if (c.err.empty()) {
    EXPECT_TRUE(run.err.empty()) << run.err;
    return;
  }
  EXPECT_TRUE(run.out.empty()) << "a refused drawing gets no steps:\n" << run.out;
  EXPECT_NE(run.err.find("чертёж «" + attempt.string() + "» — "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Table, DiagnoseCall, ::testing::ValuesIn(kDiagnoseCases),
                         [](const ::testing::TestParamInfo<DiagnoseCase>& info) {
                           return testing::CaseName(info.param.name);
                         });

}  // namespace
}  // namespace epure
