// The link-line tools add the crossing(s) of an invisible vertical or horizontal line with a line or circle:
// names from the crossed projection (vertical) or the point's own (horizontal), error 10 across projections,
// nothing for no crossing, one point for a tangent, and a refused second point keeps the first.
#include "model/elements.h"
#include "model/projection.h"
#include "support/case_names.h"
#include "tool_fixture.h"
#include "tools/link_cross_tools.h"
#include "tools/tool_number.h"
#include "tools/tool_table.h"

namespace epure::testing {
namespace {

// Runs the link-line tools against a small drawing whose line and circle both lie in the
// horizontal projection, and checks the added points in counts, 10000 to the pixel. A run picks a
// point, then the line or circle, then gives one name for a line or two for a circle; only after
// the last name is the result in the drawing and the tool back at step 1. Expected errors are
// compared as whole lists, so setup has to leave the list empty. The last tests cover the return
// to the menu and the menu's keys.
EPURE_PRINT_CASES_BY_NAME();

class LinkCrossToolTest : public ToolTest {
 protected:
  // Leaves four points in slots 0 to 3, so a test's own points start at slot 4. The line runs from
  // (100, 300) to (400, 400), and the circle has its centre at (200, 350) and a radius of 30
  // pixels. Tests that add more elements clear the error list again before starting their tool.
  LinkCrossToolTest() {
    GivenPoint("A\"", 300, 100);
    GivenPoint("B'", 100, 300);
    GivenPoint("C'", 400, 400);
    GivenLine("B'", 100, 300, "C'", 400, 400);
    GivenPoint("O'", 200, 350);
    home.model.AddCircle(true, ElementName::FromText("R1'"), ElementName::FromText("O'"), ToFixed(200),
                         ToFixed(350), ToFixed(30), ToFixed(240), ToFixed(350), 0, 1);
    home.errors.codes.clear();
  }

  // New points are appended, so the highest used slot holds the latest one. When an addition is
  // refused this returns the point before it, which is why callers check the name as well as the
  // position.
  PointRec Last() { return Drawing().points[Drawing().pointCount - 1]; }
};

TEST_F(LinkCrossToolTest, VerticalLinkLineCarriesAFrontalPointToAHorizontalLine) {
  VerticalCrossTool tool{services};
  tool.Start();
  Pick(tool, 300, 100);
  EXPECT_EQ(view.prompt, "Укажите прямую: ");
  // Only selects the line: the crossing takes its x from the picked point at 300, not from this
  // click at 250.
  Pick(tool, 250, 350);
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите имя новой точки: ");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  EXPECT_TRUE(view.readOnly);
  EXPECT_TRUE(view.buttonVisible);
  EXPECT_FALSE(view.timerRunning);
  ChooseName(tool, "A'");
  // False asks for horizontal names: the picked point is frontal, but the new one belongs to the
  // projection of the crossed line.
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{false});
  Type(tool, "\n");
  // t = round(10000 · 2000000 / 3000000) = 6667; y = 3000000 + 1000000 · 6667 / 10000.
  ASSERT_EQ(Drawing().pointCount, 5);
  EXPECT_EQ(Last().name.str(), "A'");
  EXPECT_EQ(Last().x, 3000000);
  // An unrounded t would give 3666667; the 33 counts of difference show that t is rounded to four
  // decimals before it scales the line.
  EXPECT_EQ(Last().y, 3666700);
  EXPECT_EQ(Last().labelX, 3050000);
  EXPECT_EQ(Last().labelY, 3666700);
  EXPECT_EQ(Last().condition, 0);
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите точку: ");
  EXPECT_FALSE(view.readOnly);
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_TRUE(view.timerRunning);
  EXPECT_TRUE(home.state.PickPending);
}

// The point's x of 50 lies left of the line's first end at 100, so t is negative and the crossing
// falls on the extension: 3000000 − 1000000 · 1667 / 10000 = 2833300.
TEST_F(LinkCrossToolTest, VerticalLinkLineCrossesBeyondTheSegment) {
  GivenPoint("D\"", 50, 200);
  home.errors.codes.clear();
  VerticalCrossTool tool{services};
  tool.Start();
  Pick(tool, 50, 200);
  Pick(tool, 250, 350);
  Name(tool, "D'");
  // t = round(10000 · (500000 − 1000000) / 3000000) = −1667.
  EXPECT_EQ(Last().name.str(), "D'");
  EXPECT_EQ(Last().y, 2833300);
}

TEST_F(LinkCrossToolTest, VerticalLineWithTheVerticalToolAddsNothingAndSaysNothing) {
  GivenPoint("E'", 100, 450);
  GivenLine("B'", 100, 300, "E'", 100, 450);
  home.errors.codes.clear();
  VerticalCrossTool tool{services};
  tool.Start();
  Pick(tool, 300, 100);
  Pick(tool, 100, 400);
  // The name is still asked for and accepted although the line at x = 100 is parallel to the link
  // line at x = 300; the missing crossing shows only as a name that stays free.
  Name(tool, "A'");
  EXPECT_TRUE(PointNameFree(Drawing(), ElementName::FromText("A'")));
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(tool.Step(), 1);
}

TEST_F(LinkCrossToolTest, HorizontalLineNeedsPointAndLineInOneProjection) {
  HorizontalCrossTool tool{services};
  tool.Start();
  Pick(tool, 300, 100);
  Pick(tool, 250, 350);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  // The refusal costs only the second pick: the tool stays at the step that asks for the line,
  // with the field emptied for another try.
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
}

TEST_F(LinkCrossToolTest, HorizontalLineCrossesALineOfThePointsProjection) {
  GivenPoint("F'", 150, 330);
  home.errors.codes.clear();
  HorizontalCrossTool tool{services};
  tool.Start();
  Pick(tool, 150, 330);
  Pick(tool, 250, 350);
  // Unlike the vertical tool, the horizontal one leaves the name field open to typing.
  EXPECT_FALSE(view.readOnly);
  Name(tool, "G'");
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{false});
  // t = round(10000 · 300000 / 1000000) = 3000; x = 1000000 + 3000000 · 3000 / 10000.
  EXPECT_EQ(Last().name.str(), "G'");
  EXPECT_EQ(Last().x, 1900000);
  EXPECT_EQ(Last().y, 3300000);
}

// Screen y grows downwards, so the lower crossing is the one with the larger y, 378.2843 against
// 321.7157 pixels.
TEST_F(LinkCrossToolTest, VerticalThroughACircleNamesTheLowerCrossingFirst) {
  GivenPoint("H\"", 210, 100);
  home.errors.codes.clear();
  VerticalCrossCircleTool tool{services};
  tool.Start();
  Pick(tool, 210, 100);
  EXPECT_EQ(view.prompt, "Укажите окружность: ");
  Pick(tool, 230, 350);
  EXPECT_EQ(view.prompt, "Введите имя первой новой точки: ");
  EXPECT_TRUE(view.readOnly);
  Name(tool, "H'");
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_EQ(view.prompt, "Введите имя второй новой точки: ");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  EXPECT_TRUE(view.buttonVisible);
  Name(tool, "K'");
  EXPECT_EQ(pickers.frontalAsked, (std::vector<bool>{false, false}));
  const DrawingRecord d = Drawing();
  // Four fixture points and H" fill slots 0 to 4, which puts the two crossings in slots 5 and 6 in
  // the order they were named.
  ASSERT_EQ(d.pointCount, 7);
  // dx = 10 px on a radius of 30: y = 350 ± √800 px, rounded from the counts.
  EXPECT_EQ(d.points[5].name.str(), "H'");
  EXPECT_EQ(d.points[5].x, 2100000);
  EXPECT_EQ(d.points[5].y, 3782843);
  EXPECT_EQ(d.points[6].name.str(), "K'");
  EXPECT_EQ(d.points[6].y, 3217157);
  // Two points were added, yet the count is 1, the same as after the one-point run with a line.
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_FALSE(view.readOnly);
}

TEST_F(LinkCrossToolTest, TangentAddsOnlyTheFirstName) {
  GivenPoint("H\"", 230, 100);
  home.errors.codes.clear();
  VerticalCrossCircleTool tool{services};
  tool.Start();
  // x = 230 is the centre's 200 plus the radius of 30, so the link line touches the circle at the
  // height of its centre, 350. Both names are asked for all the same, and the second goes unused
  // without an error.
  Pick(tool, 230, 100);
  Pick(tool, 200, 320);
  Name(tool, "H'");
  Name(tool, "K'");
  EXPECT_EQ(Last().name.str(), "H'");
  EXPECT_EQ(Last().y, 3500000);
  EXPECT_TRUE(PointNameFree(Drawing(), ElementName::FromText("K'")));
  EXPECT_TRUE(home.errors.codes.empty());
}

TEST_F(LinkCrossToolTest, ThirtyNinePointsAndTwoCrossingsKeepTheFirst) {
  GivenPoint("H\"", 210, 100);
  // Starts from the five points already there and adds 34 more. They sit at y = 40, 60 pixels
  // above the point picked at (210, 100), so that click still finds H" alone.
  for (int i = Drawing().pointCount; i < 39; ++i) GivenPoint("Z" + std::to_string(i) + "\"", 20 + 10 * i, 40);
  ASSERT_EQ(Drawing().pointCount, 39);
  home.errors.codes.clear();
  VerticalCrossCircleTool tool{services};
  tool.Start();
  Pick(tool, 210, 100);
  Pick(tool, 230, 350);
  Name(tool, "H'");
  Name(tool, "K'");
  // The first crossing takes the fortieth place and the second is refused with error 1; the first
  // is not rolled back.
  EXPECT_EQ(home.errors.codes, std::vector<int>{1});
  EXPECT_EQ(Drawing().pointCount, 40);
  EXPECT_EQ(Last().name.str(), "H'");
}

TEST_F(LinkCrossToolTest, SameNameTwiceLetsTheSecondAdditionFail) {
  GivenPoint("H\"", 210, 100);
  home.errors.codes.clear();
  VerticalCrossCircleTool tool{services};
  tool.Start();
  Pick(tool, 210, 100);
  Pick(tool, 230, 350);
  Name(tool, "H'");
  Name(tool, "H'");
  // The clash appears only when the second point is added, since the first has just taken the
  // name. The y checked below is that of the lower crossing, so the stored H' is the first one.
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  EXPECT_EQ(Last().name.str(), "H'");
  EXPECT_EQ(Last().y, 3782843);
}

TEST_F(LinkCrossToolTest, HorizontalThroughACircleNamesTheRightCrossingFirst) {
  GivenPoint("M'", 400, 368);
  home.errors.codes.clear();
  HorizontalCrossCircleTool tool{services};
  tool.Start();
  Pick(tool, 400, 368);
  Pick(tool, 230, 350);
  EXPECT_FALSE(view.readOnly);
  Name(tool, "N'");
  EXPECT_EQ(view.text, "");  // the horizontal tool leaves the second name's field empty
  Name(tool, "P'");
  EXPECT_EQ(pickers.frontalAsked, (std::vector<bool>{false, false}));
  // dy = 18 px on a radius of 30: x = 200 ± 24 px.
  const DrawingRecord d = Drawing();
  EXPECT_EQ(d.points[d.pointCount - 2].name.str(), "N'");
  EXPECT_EQ(d.points[d.pointCount - 2].x, 2240000);
  EXPECT_EQ(d.points[d.pointCount - 2].y, 3680000);
  EXPECT_EQ(d.points[d.pointCount - 1].name.str(), "P'");
  EXPECT_EQ(d.points[d.pointCount - 1].x, 1760000);
}

TEST_F(LinkCrossToolTest, HorizontalThroughACircleOfTheOtherProjectionGivesErrorTen) {
  HorizontalCrossCircleTool tool{services};
  tool.Start();
  Pick(tool, 300, 100);
  Pick(tool, 230, 350);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
}

TEST_F(LinkCrossToolTest, ClosingAToolReturnsToItsMenu) {
  for (const auto& [number, menu] : {std::pair{kVerticalCrossTool, kVerticalMenu},
                                     std::pair{kVerticalCrossCircleTool, kVerticalMenu},
                                     std::pair{kHorizontalCrossTool, kHorizontalMenu},
                                     std::pair{kHorizontalCrossCircleTool, kHorizontalMenu}}) {
    auto tool = FindToolEntry(number)->make(services);
    // The tool is made straight from its table entry, so the test sets the active number itself;
    // otherwise the menu found after Close would not be shown to replace that tool's number.
    home.state.ActiveTool = number;
    tool->Start();
    tool->Close();
    EXPECT_EQ(home.state.ActiveTool, menu) << number;
    EXPECT_FALSE(home.state.PickPending);
  }
}

// The name becomes part of the test's name, where only letters, digits and underscores are
// allowed, so keys are spelled out in words.
struct MenuKeyCase {
  const char* name;
  char32_t key;
  LinkMenuChoice choice;
};

class LinkMenuKeys : public ::testing::TestWithParam<MenuKeyCase> {};

TEST_P(LinkMenuKeys, ChooseByKey) { EXPECT_EQ(LinkMenuChoiceFor(GetParam().key), GetParam().choice); }

// Latin C and Cyrillic С look alike but are different code points, so both need a case. On the
// usual Russian layout С shares a key with C, and Д with L, so the same physical key chooses the
// same entry in either layout.
INSTANTIATE_TEST_SUITE_P(
    Keys, LinkMenuKeys,
    ::testing::Values(MenuKeyCase{"One", U'1', LinkMenuChoice::kLine},
                      MenuKeyCase{"LatinCapitalL", U'L', LinkMenuChoice::kLine},
                      MenuKeyCase{"LatinSmallL", U'l', LinkMenuChoice::kLine},
                      MenuKeyCase{"CyrillicCapitalDe", U'Д', LinkMenuChoice::kLine},
                      MenuKeyCase{"CyrillicSmallDe", U'д', LinkMenuChoice::kLine},
                      MenuKeyCase{"Two", U'2', LinkMenuChoice::kCircle},
                      MenuKeyCase{"LatinCapitalC", U'C', LinkMenuChoice::kCircle},
                      MenuKeyCase{"LatinSmallC", U'c', LinkMenuChoice::kCircle},
                      MenuKeyCase{"CyrillicCapitalEs", U'С', LinkMenuChoice::kCircle},
                      MenuKeyCase{"CyrillicSmallEs", U'с', LinkMenuChoice::kCircle},
                      MenuKeyCase{"Three", U'3', LinkMenuChoice::kNone},
                      MenuKeyCase{"Enter", U'\r', LinkMenuChoice::kNone},
                      MenuKeyCase{"LatinX", U'x', LinkMenuChoice::kNone}),
    [](const ::testing::TestParamInfo<MenuKeyCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace epure::testing
