// The distance and angle tools write their result into the prompt, followed by the first prompt, refuse
// elements of different planes with error 10, never show a number for a line without length and store
// nothing.
#include "model/elements.h"
#include "tool_fixture.h"
#include "tools/b3_distance.h"
#include "tools/c3_corner.h"

namespace epure::testing {
namespace {

// Drives DistanceTool and CornerTool through picks and key presses and checks the prompt, the
// field text, the step and the error codes. This fixture fills the drawing with points and lines,
// and the two fixtures derived from it add a tool and start it, so their tests begin at step 1.
// Names ending in a double quote lie above y = 250, those ending in an apostrophe below it, and D*
// on it; the tests on mixed planes depend on that layout. Points must be given before the lines
// that join them, because Line looks their coordinates up in the drawing.
class MeasuringToolTest : public ToolTest {
 protected:
  MeasuringToolTest() {
    GivenPoint("A\"", 100, 100);
    GivenPoint("B\"", 120, 100);
    GivenPoint("C'", 150, 300);
    GivenPoint("D*", 300, 250);
    GivenPoint("E\"", 150, 50);
    GivenPoint("F\"", 150, 150);
    GivenPoint("G\"", 400, 100);
    GivenPoint("A1\"", 400, 100);  // G" and A1" share a place
    GivenPoint("B1'", 100, 300);
    GivenPoint("C1'", 200, 300);
    Line("A\"", "B\"");
    Line("E\"", "F\"");
    Line("G\"", "A1\"");
    Line("B1'", "C1'");
    // Drops any codes raised while the drawing was set up, so the tests can compare the whole list
    // with what the tool reported.
    home.errors.codes.clear();
  }
  void Line(const std::string& a, const std::string& b) {
    // Takes the end coordinates from the stored points, so a line cannot disagree with the points
    // it names.
    const FoundPoint p = FindPoint(Drawing(), ElementName::FromText(a)),
                     q = FindPoint(Drawing(), ElementName::FromText(b));
    home.model.AddLine(ElementName::FromText(a), ElementName::FromText(b), true, p.x, p.y, q.x, q.y, 0, 1);
  }
  // The caller must pass a copy taken before the tool acts; a reference to the live drawing would
  // compare it with itself.
  void ExpectNothingStored(const DrawingRecord& before) {
    const DrawingRecord& after = Drawing();
    EXPECT_EQ(after.pointCount, before.pointCount);
    EXPECT_EQ(after.lineCount, before.lineCount);
    // Compared with zero rather than with an earlier count, so the setup must not leave an undo
    // snapshot either.
    EXPECT_EQ(home.model.ReadUndoIndex().count, 0);
  }
};

class DistanceToolTest : public MeasuringToolTest {
 protected:
  // Constructed after the base fixture's constructor has run, so the tool meets a drawing that is
  // already filled.
  DistanceTool tool{services};
  DistanceToolTest() { tool.Start(); }
};

TEST_F(DistanceToolTest, ResultStandsInThePromptBeforeTheFirstPrompt) {
  const DrawingRecord before = Drawing();
  EXPECT_EQ(tool.LastResult(), "");
  EXPECT_EQ(view.prompt, "Укажите первую точку: ");
  // One pixel off A" on both axes. The result must come from the stored points: the clicked places
  // are about 22,02 pixels apart and would read 11,00 instead of 10,00.
  Pick(tool, 99, 101);
  EXPECT_EQ(view.prompt, "Укажите вторую точку: ");
  EXPECT_EQ(view.text, "");
  Pick(tool, 121, 100);
  EXPECT_EQ(view.prompt, "Расстояние от A\" до B\" = 10,00. Укажите первую точку: ");
  EXPECT_EQ(tool.LastResult(), "Расстояние от A\" до B\" = 10,00");
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_TRUE(home.state.PickPending);
  EXPECT_TRUE(view.timerRunning);
  EXPECT_FALSE(view.buttonVisible);
  ExpectNothingStored(before);

  // The result stays until the next point is taken.
  Type(tool, "\n");
  EXPECT_EQ(view.prompt, "Расстояние от A\" до B\" = 10,00. Укажите первую точку: ");
  // Taking the next first point replaces the prompt, and the old result goes with it.
  Pick(tool, 300, 250);
  EXPECT_EQ(view.prompt, "Укажите вторую точку: ");
}

TEST_F(DistanceToolTest, PointsOfDifferentPlanesGiveErrorTenAndTheAxisPointMeetsBoth) {
  Pick(tool, 100, 100);
  Pick(tool, 150, 300);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  // The refusal keeps the tool at the second point with A" still held, so the pick of D* below
  // completes the measurement without starting over.
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
  EXPECT_EQ(view.prompt, "Укажите вторую точку: ");

  Pick(tool, 300, 250);
  // From (100, 100) to (300, 250): 250 pixels.
  EXPECT_EQ(view.prompt, "Расстояние от A\" до D* = 125,00. Укажите первую точку: ");
  Pick(tool, 300, 250);
  Pick(tool, 150, 300);
  // From (300, 250) to (150, 300) is 158,11 pixels, or 79,06 units, which three significant digits
  // turn into 79,10.
  EXPECT_EQ(view.prompt, "Расстояние от D* до C' = 79,10. Укажите первую точку: ");
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
}

TEST_F(DistanceToolTest, NothingTypedReachesTheField) {
  EXPECT_FALSE(tool.Typed(U'1'));
  EXPECT_FALSE(tool.EraseAllowed());
}

class AngleToolTest : public MeasuringToolTest {
 protected:
  CornerTool tool{services};
  AngleToolTest() { tool.Start(); }
};

TEST_F(AngleToolTest, ResultStandsInThePromptBeforeTheFirstPrompt) {
  const DrawingRecord before = Drawing();
  EXPECT_EQ(view.prompt, "Укажите первую прямую: ");
  // A click only puts the line's name in the field; the Enter after it takes the line and moves
  // on.
  Click(tool, 110, 101);
  EXPECT_EQ(view.text, "A\"B\"");
  Type(tool, "\n");
  EXPECT_EQ(view.prompt, "Укажите вторую прямую: ");
  Click(tool, 151, 60);
  EXPECT_EQ(view.text, "E\"F\"");
  Type(tool, "\n");
  EXPECT_EQ(view.prompt, "Угол между A\"B\" и E\"F\" = 90,00. Укажите первую прямую: ");
  EXPECT_EQ(tool.LastResult(), "Угол между A\"B\" и E\"F\" = 90,00");
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_TRUE(home.state.PickPending);
  ExpectNothingStored(before);
}

TEST_F(AngleToolTest, SameLineTwiceReadsZero) {
  Pick(tool, 110, 101);
  Pick(tool, 110, 101);
  EXPECT_EQ(view.prompt, "Угол между A\"B\" и A\"B\" = 0,00. Укажите первую прямую: ");
}

TEST_F(AngleToolTest, LineWithoutLengthGetsASentenceInsteadOfANumber) {
  Pick(tool, 110, 101);
  // Both ends of this line lie at (400, 100), so it has no direction to measure.
  Pick(tool, 400, 100);
  EXPECT_EQ(view.prompt, "Угол не определён: у прямой G\"A1\" нет длины. Укажите первую прямую: ");
  // The same pair in the other order must name the same line, so the sentence has to follow the
  // line without length and not the place in the sequence.
  Pick(tool, 400, 100);
  Pick(tool, 110, 101);
  EXPECT_EQ(view.prompt, "Угол не определён: у прямой G\"A1\" нет длины. Укажите первую прямую: ");
  EXPECT_EQ(tool.Step(), 1);
  // This outcome is told in the prompt alone and reports no error code, unlike lines of different
  // planes.
  EXPECT_TRUE(home.errors.codes.empty());
}

TEST_F(AngleToolTest, LinesOfDifferentPlanesGiveErrorTen) {
  Pick(tool, 110, 101);
  // Lies on B1'C1', whose plane differs from that of A"B".
  Pick(tool, 150, 300);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
}

}  // namespace
}  // namespace epure::testing
