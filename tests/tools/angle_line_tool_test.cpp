// The line-at-angle tool draws P to a new point at the typed angle, or creates nothing and says why.
#include "tool_fixture.h"
#include "tools/c1_cornerline.h"

namespace epure::testing {
namespace {

// Drives the angle tool through its steps by simulated clicks and keys, then reads the drawing,
// the prompts and the error codes. Step 1 takes P, step 2 the reference line, step 3 the angle and
// step 4 the name of the new point, after which the tool is back at step 1. The fixture lays out
// one line and three free points, one above the axis, one below and one on it, so a test chooses
// its situation by what it picks first. Failures differ in what they leave behind: a code, a
// prompt or nothing at all.
class AngleLineToolTest : public ToolTest {
 protected:
  AngleLineTool tool{services};

  // A"B" is horizontal at y 200 and P" is 100 pixels above it, the same layout as
  // HorizontalLine45PointAbove in the geometry test.
  AngleLineToolTest() {
    GivenPoint("A\"", 100, 200);
    GivenPoint("B\"", 400, 200);
    home.model.AddLine(ElementName::FromText("A\""), ElementName::FromText("B\""), true, ToFixed(100),
                       ToFixed(200), ToFixed(400), ToFixed(200), 0, 1);
    GivenPoint("P\"", 200, 100);
    GivenPoint("Q'", 200, 300);
    GivenPoint("D*", 300, 250);
    // Empties the sink after the setup, so the codes checked later come from the tool's own steps.
    home.errors.codes.clear();
    tool.Start();
  }

  // Runs one whole construction on A"B". It expects the tool at step 1 and checks nothing itself,
  // so the caller has to look at the result.
  void Build(int px, int py, const std::string& angle, const std::string& name) {
    Pick(tool, px, py);
    Pick(tool, 300, 201);  // the line A"B"
    Type(tool, angle + "\n");
    Name(tool, name);
  }
};

TEST_F(AngleLineToolTest, DrawsTheLineFromPToTheNewPoint) {
  EXPECT_EQ(view.prompt, "Укажите точку: ");
  // One pixel off P" in both directions; the line drawn later must still start exactly at 200,
  // 100.
  Pick(tool, 201, 99);
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.prompt, "Укажите прямую: ");
  // The click alone shows the line's name; the Enter typed next confirms it and opens the angle
  // step.
  Click(tool, 300, 201);
  EXPECT_EQ(view.text, "A\"B\"");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите угол: ");
  // The angle is typed, so waiting for a pick and the timer both stop here; the pick is pending
  // again once the tool starts over.
  EXPECT_FALSE(home.state.PickPending);
  EXPECT_FALSE(view.timerRunning);
  Type(tool, "45\n");
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_EQ(view.prompt, "Введите имя новой точки: ");
  EXPECT_TRUE(view.buttonVisible);
  ChooseName(tool, "K\"");
  // P" and the line lie above the axis, so the picker is asked for frontal names.
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{true});
  Type(tool, "\n");

  const std::optional<PointRec> k = Point("K\"");
  ASSERT_TRUE(k);
  EXPECT_EQ(k->x, 1646447);
  EXPECT_EQ(k->y, 1353553);
  // The label sits 5 pixels to the right of the point: 1646447 + 50000.
  EXPECT_EQ(k->labelX, 1696447);
  EXPECT_EQ(k->condition, 0);
  const DrawingRecord d = Drawing();
  ASSERT_EQ(d.lineCount, 2);
  const LineRec& line = d.lines[1];
  EXPECT_EQ(line.name1.str(), "P\"");
  EXPECT_EQ(line.name2.str(), "K\"");
  EXPECT_EQ(line.x1, ToFixed(200));
  EXPECT_EQ(line.y1, ToFixed(100));
  EXPECT_EQ(line.x2, 1646447);
  EXPECT_EQ(line.y2, 1353553);
  EXPECT_EQ(line.condition, 0);
  EXPECT_EQ(line.penStyle, 0);
  EXPECT_EQ(line.penWidth, 1);
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);  // one snapshot for the point and its line
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите точку: ");
  EXPECT_TRUE(home.state.PickPending);
  EXPECT_TRUE(home.errors.codes.empty());
}

TEST_F(AngleLineToolTest, LineOfTheOtherPlaneIsErrorTen) {
  Pick(tool, 200, 300);
  Pick(tool, 300, 201);
  // Q' is below the axis and A"B" above it. The tool stays at step 2 with the text cleared, so
  // another line can be picked without choosing P again.
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
}

TEST_F(AngleLineToolTest, RightAndStraightAnglesBuildNothingSilently) {
  // Each round needs the tool back at step 1, which the checks inside the loop confirm before the
  // next angle.
  for (const char* angle : {"90", "180", "200", "0"}) {
    Build(200, 100, angle, "K\"");
    EXPECT_EQ(tool.Step(), 1) << angle;
    EXPECT_EQ(view.prompt, "Укажите точку: ") << angle;
    EXPECT_TRUE(PointNameFree(Drawing(), ElementName::FromText("K\""))) << angle;
  }
  EXPECT_EQ(Drawing().lineCount, 1);
  EXPECT_TRUE(home.errors.codes.empty());
}

TEST_F(AngleLineToolTest, NoRoomAtTheTopEdgeSaysWhyAndCreatesNothing) {
  // At 45 degrees to A"P" the line through T" on the band's top edge is vertical and meets A"P" above T".
  home.model.AddLine(ElementName::FromText("A\""), ElementName::FromText("P\""), true, ToFixed(100),
                     ToFixed(200), ToFixed(200), ToFixed(100), 0, 1);
  // T" is at the top limit, y 10, while A"P" extended reaches x 300 only at y 0, so the move has
  // no length left.
  GivenPoint("T\"", 300, 10);
  Pick(tool, 300, 10);
  Pick(tool, 150, 150);
  Type(tool, "45\n");
  Name(tool, "K\"");
  EXPECT_TRUE(PointNameFree(Drawing(), ElementName::FromText("K\"")));
  // Both lines come from the setup: A"B" and the A"P" added above.
  EXPECT_EQ(Drawing().lineCount, 2);
  EXPECT_EQ(tool.Step(), 1);
  // The reason is put in front of the usual first prompt, and no code is recorded.
  EXPECT_EQ(view.prompt, "Нет места для новой точки в поле чертежа. Укажите точку: ");
  EXPECT_TRUE(home.errors.codes.empty());
  Pick(tool, 200, 100);  // the next construction starts as usual
  EXPECT_EQ(view.prompt, "Укажите прямую: ");
}

// Typed returns whether the key was taken: digits are refused in steps 1 and 2, while a minus sign
// or a letter is refused even in the angle step.
TEST_F(AngleLineToolTest, OnlyDigitsAndTheCommaInTheAngleStep) {
  EXPECT_FALSE(tool.Typed(U'4'));
  Pick(tool, 200, 100);
  EXPECT_FALSE(tool.Typed(U'4'));
  Pick(tool, 300, 201);
  EXPECT_FALSE(tool.Typed(U'-'));
  Type(tool, "37,5");
  EXPECT_EQ(view.text, "37,5");
  EXPECT_FALSE(tool.Typed(U'x'));
}

TEST_F(AngleLineToolTest, RefusedPointDrawsNoLine) {
  GivenPoint("K'", 150, 300);  // K" must lie on K's link line, x = 150 pixels
  home.errors.codes.clear();
  Build(200, 100, "45", "K\"");
  // The computed x is 164.6447 pixels, not the 150 that K' demands, so the point is refused with
  // code 4 and the line count stays at 1.
  EXPECT_EQ(home.errors.codes, std::vector<int>{4});
  EXPECT_TRUE(PointNameFree(Drawing(), ElementName::FromText("K\"")));
  EXPECT_EQ(Drawing().lineCount, 1);
  EXPECT_EQ(tool.Step(), 1);
}

// D* at y 250 belongs to neither side by its position, so the name picker follows A"B", which is
// above the axis.
TEST_F(AngleLineToolTest, AxisPointTakesThePlaneOfTheLine) {
  Build(300, 250, "45", "K\"");
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{true});
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_FALSE(PointNameFree(Drawing(), ElementName::FromText("K\"")));
}

}  // namespace
}  // namespace epure::testing
