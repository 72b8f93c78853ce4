// The segment tool adds the point L from A towards B; it refuses one point twice, two planes and one place.
#include "tool_fixture.h"
#include "tools/b4_otrezok.h"

namespace epure::testing {
namespace {

// The segment tool is driven by scripted clicks and keys through its four steps: first point,
// second point, length, name. The constructor puts the given points into the drawing and starts
// the tool, so each test begins at step 1. Lay runs the first three steps and leaves the tool
// waiting for a name, which Name or ChooseName then supplies. The tests check the recorded view,
// the error codes and the stored point, including which step the tool falls back to after a
// refusal.
class SegmentToolTest : public ToolTest {
 protected:
  // The services come from the base class, so they exist before the tool that is built from them.
  SegmentTool tool{services};

  SegmentToolTest() {
    GivenPoint("A\"", 100, 100);
    GivenPoint("B\"", 160, 180);
    GivenPoint("C'", 200, 300);
    GivenPoint("D*", 300, 250);
    GivenPoint("E'", 300, 400);
    GivenPoint("F\"", 400, 100);
    GivenPoint("G\"", 400, 100);  // where F" is
    // Codes are emptied after the given points are added, so a test sees only what the tool itself
    // reports.
    home.errors.codes.clear();
    tool.Start();
  }

  // A, B and the length, up to the naming step.
  void Lay(int ax, int ay, int bx, int by, const std::string& length) {
    Pick(tool, ax, ay);
    Pick(tool, bx, by);
    Type(tool, length + "\n");
  }
};

TEST_F(SegmentToolTest, LaysTheLengthOffAndStartsOver) {
  EXPECT_EQ(view.prompt, "Укажите первую точку: ");
  // The click lands one pixel off in both directions and still finds A".
  Click(tool, 101, 101);
  EXPECT_EQ(view.text, "A\"");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.prompt, "Укажите вторую точку: ");
  Pick(tool, 159, 181);
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите длину отрезка: ");
  // The length is typed, not picked, so neither a pending click nor the timer stays on during this
  // step.
  EXPECT_FALSE(home.state.PickPending);
  EXPECT_FALSE(view.timerRunning);
  Type(tool, "12,5\n");
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_EQ(view.prompt, "Введите имя новой точки: ");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);

  ChooseName(tool, "K\"");
  // Both ends are frontal, so the picker is asked for frontal names.
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{true});
  EXPECT_EQ(pickers.pointNamesAsked, std::vector<bool>{true});
  Type(tool, "\n");

  const std::optional<PointRec> k = Point("K\"");
  ASSERT_TRUE(k);
  // 12.5 units = 25 pixels along (60, 80) / 100 from (100, 100).
  EXPECT_EQ(k->x, 1150000);
  EXPECT_EQ(k->y, 1200000);
  // The label starts five pixels right of the point, 115 + 5 = 120, at the point's own height.
  EXPECT_EQ(k->labelX, 1200000);
  EXPECT_EQ(k->labelY, 1200000);
  EXPECT_EQ(k->condition, 0);
  EXPECT_EQ(Drawing().lineCount, 0);
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_FALSE(view.grey);
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите первую точку: ");
  EXPECT_TRUE(home.state.PickPending);
  EXPECT_TRUE(view.timerRunning);
  EXPECT_TRUE(home.errors.codes.empty());
}

TEST_F(SegmentToolTest, NegativeLengthGoesBehindAAndZeroStaysOnA) {
  Lay(100, 100, 160, 180, "-25");
  Name(tool, "K\"");
  // No Start is needed between the two rounds, because accepting a name has already brought the
  // tool back to step 1.
  Lay(100, 100, 160, 180, "0");
  Name(tool, "L\"");
  ASSERT_TRUE(Point("K\""));
  // 25 units are 50 pixels, half of AB, so the point moves back by (30, 40) from (100, 100) to
  // (70, 60).
  EXPECT_EQ(Point("K\"")->x, 700000);
  EXPECT_EQ(Point("K\"")->y, 600000);
  ASSERT_TRUE(Point("L\""));
  EXPECT_EQ(Point("L\"")->x, 1000000);
  EXPECT_EQ(Point("L\"")->y, 1000000);
}

TEST_F(SegmentToolTest, MinusSignOnlyAtTheStartOfTheLength) {
  EXPECT_FALSE(tool.Typed(U'-'));  // point step
  Pick(tool, 100, 100);
  Pick(tool, 160, 180);
  Type(tool, "5-");
  EXPECT_EQ(view.text, "5");
  // The caret steps in front of the 5, where a minus is accepted. The same keys again put the
  // caret before that minus, and a second one is refused.
  Type(tool, "<-");
  EXPECT_EQ(view.text, "-5");
  Type(tool, "<-");
  EXPECT_EQ(view.text, "-5");
  EXPECT_FALSE(tool.Typed(U'x'));
  view.SetText("");
  Type(tool, "-\n");  // a lone minus sign is no number
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите число, например -12,5: ");
  // The backspace removes the lone minus. If it stayed, -50 would be read and the point would land
  // at (40, 20) instead of on B.
  Type(tool, "\b50\n");
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_FALSE(tool.Typed(U'-'));  // naming step
  Name(tool, "K\"");
  ASSERT_TRUE(Point("K\""));
  EXPECT_EQ(Point("K\"")->x, 1600000);  // L = AB lands on B
  EXPECT_EQ(Point("K\"")->y, 1800000);
}

TEST_F(SegmentToolTest, SamePointTwiceIsErrorThirteen) {
  Pick(tool, 160, 180);
  Pick(tool, 160, 180);
  EXPECT_EQ(home.errors.codes, std::vector<int>{13});
  // Only the second pick is refused; the first point is kept and the tool goes on waiting for
  // another.
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
}

TEST_F(SegmentToolTest, PointsOfTwoPlanesAreErrorTen) {
  Pick(tool, 160, 180);
  Pick(tool, 200, 300);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
}

TEST_F(SegmentToolTest, TwoPointsAtOnePlaceAreRefusedWithTheReason) {
  // Two points lie under the click, so each pick asks the candidate picker, which answers F" first
  // and G" second.
  pickers.candidates = {"F\"", "G\""};
  Pick(tool, 401, 100);
  Pick(tool, 401, 100);
  EXPECT_EQ(pickers.candidateCalls, 2);
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.prompt, "Точки F\" и G\" совпадают. Укажите вторую точку: ");
  // Coinciding points are reported in the prompt alone, unlike the numbered errors for one point
  // twice or two planes.
  EXPECT_TRUE(home.errors.codes.empty());
  Pick(tool, 160, 180);
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите длину отрезка: ");
}

TEST_F(SegmentToolTest, AxisPointTakesThePlaneOfTheSecond) {
  Lay(300, 250, 300, 400, "20");
  EXPECT_TRUE(home.errors.codes.empty());
  ChooseName(tool, "K'");
  // D* fixes no plane, so the horizontal E' decides and horizontal names are offered.
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{false});
  Type(tool, "\n");
  ASSERT_TRUE(Point("K'"));
  EXPECT_EQ(Point("K'")->x, 3000000);
  // 20 units are 40 pixels from y 250 towards y 400, which gives 290.
  EXPECT_EQ(Point("K'")->y, 2900000);
}

TEST_F(SegmentToolTest, TakenNameIsErrorThreeAndRestoresTheHint) {
  Lay(100, 100, 160, 180, "10");
  Name(tool, "B\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  // A taken name costs only the naming step; the points and the length need not be given again.
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
}

TEST_F(SegmentToolTest, PointOutsideTheBandIsRefusedAndTheToolStartsOver) {
  Lay(100, 100, 160, 180, "-99");  // 198 pixels behind A" leave the band
  Name(tool, "K\"");
  // The point would be at (100 - 118.8, 100 - 158.4) = (-18.8, -58.4). It is refused when the name
  // is accepted, and the whole construction is dropped, not just the name.
  EXPECT_EQ(home.errors.codes, std::vector<int>{2});
  EXPECT_FALSE(Point("K\""));
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_TRUE(home.state.PickPending);
}

}  // namespace
}  // namespace epure::testing
