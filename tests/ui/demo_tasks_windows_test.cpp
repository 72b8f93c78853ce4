// The demo tasks answered by link-line constructions are solved through the tool windows as a student does
// it — menus, clicks on the drawing, names from the picker — and the point built passes the solution test.
#include "demo_store_fixture.h"
#include "tools/tool_number.h"

namespace epure::testing {
namespace {

class DemoTasksThroughWindows : public DemoStoreWindowTest {
 protected:
  // The point is offered to the solution test, which accepts it.
  void ExpectSolved(const std::string& base) {
    CloseToolWindows(context);
    const std::vector<std::string> candidates = ListCandidates(context.model.ReadSessionDrawing());
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), base), candidates.end());
    EXPECT_TRUE(AnswerPasses(base));
  }
};

TEST_F(DemoTasksThroughWindows, B5PointOnAPlaneOfTwoParallelLines) {
  Load(2, 5);
  Menu(kHorizontalMenu, "1");
  Point("E\"");
  Line("A\"", "B\"");
  Name("1", "1\"");
  Point("E\"");
  Line("C\"", "D\"");
  Name("2", "2\"");
  Menu(kVerticalMenu, "1");
  Point("1\"");
  Line("A'", "B'");
  Name("1", "1'");
  Point("2\"");
  Line("C'", "D'");
  Name("2", "2'");
  OpenToolWindow(context, kLineTool);
  Point("1'");
  Point("2'");
  ASSERT_EQ(context.model.ReadSessionDrawing().lineCount, 5);
  Menu(kVerticalMenu, "1");
  Point("E\"");
  Line("1'", "2'");
  Name("E", "E'");
  ExpectSolved("E");
}

TEST_F(DemoTasksThroughWindows, B6PointOnAVerticalCylinder) {
  Load(2, 6);
  Menu(kVerticalMenu, "2");
  Point("E\"");
  Circle("R1'");
  Name("E", "E'");
  Name("1", "1'");
  ExpectSolved("E");
}

TEST_F(DemoTasksThroughWindows, D4LineCrossingAHorizontalPlaneOfLevel) {
  Load(4, 4);
  Menu(kHorizontalMenu, "1");
  Point("C\"");
  Line("A\"", "B\"");
  Name("E", "E\"");
  Menu(kVerticalMenu, "1");
  Point("E\"");
  Line("A'", "B'");
  Name("E", "E'");
  ExpectSolved("E");
}

TEST_F(DemoTasksThroughWindows, D5LineCrossingAFrontalPlaneOfLevel) {
  Load(4, 5);
  Menu(kHorizontalMenu, "1");
  Point("C'");
  Line("A'", "B'");
  Name("E", "E'");
  Menu(kVerticalMenu, "1");
  Point("E'");
  Line("A\"", "B\"");
  Name("E", "E\"");
  ExpectSolved("E");
}

}  // namespace
}  // namespace epure::testing
