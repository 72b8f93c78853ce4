// With the store, the class page shows the teacher's solution of each task the class tried as an epure and in
// space, drawn from the workstation's own variant; without the store, or for a task without a solution,
// nothing.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "cli/class_report_fixture.h"
#include "support/demo_store.h"

namespace epure {
namespace {

namespace fs = std::filesystem;
using testing::Station;

using SpaceReportOnDemoLesson = testing::WithDemoStore<testing::ClassReportTest>;

TEST_F(SpaceReportOnDemoLesson, ShowsEachSolutionInSpaceBesideItsEpure) {
  Station station(dir.path() / "ws", "3", "ИС-21", "Лебедев");
  station.UseVariant(3);
  station.Attempt(1, 1, true, "10_05_00");  // A1 has no solution
  station.Attempt(1, 6, true, "10_10_00");  // A6 has one
  const auto run = Report({station.Path()}, {"--store", DemoStore().u8string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string index = Index();
  EXPECT_NE(index.find("<h2>Решения в пространстве</h2>"), std::string::npos) << index;
  EXPECT_NE(index.find("<img src=\"solutions/space/A6-3-epure.png\""), std::string::npos) << index;
  EXPECT_NE(index.find("<img src=\"solutions/space/A6-3-space.png\""), std::string::npos) << index;
  EXPECT_NE(index.find("Задача A6, вариант 3: в пространстве"), std::string::npos) << index;
  EXPECT_EQ(index.find("solutions/space/A1"), std::string::npos) << "A1 keeps no solution";
  QImage epure, space;
  ASSERT_TRUE(
      epure.load(QString::fromStdString((out() / "solutions/space/A6-3-epure.png").u8string()), "PNG"));
  ASSERT_TRUE(
      space.load(QString::fromStdString((out() / "solutions/space/A6-3-space.png").u8string()), "PNG"));
  EXPECT_EQ(epure.size(), QSize(545, 500));
  EXPECT_EQ(space.size(), epure.size());
  EXPECT_NE(space, epure);
}

TEST_F(SpaceReportOnDemoLesson, WithoutTheStoreHasNoSolutionsInSpace) {
  Station station(dir.path() / "ws", "3", "ИС-21", "Лебедев");
  station.UseVariant(3);
  station.Attempt(1, 6, true, "10_10_00");
  const auto run = Report({station.Path()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Index().find("Решения в пространстве"), std::string::npos);
  EXPECT_FALSE(fs::exists(out() / "solutions" / "space"));
}

}  // namespace
}  // namespace epure
