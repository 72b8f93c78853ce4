// The parallel and perpendicular tools take a point, a line of a compatible plane, a free name and a click,
// and create the placed point and then, only when the point was stored, the line from P to it.
#include "model/elements.h"
#include "model/projection.h"
#include "tool_fixture.h"
#include "tools/a4_paralel.h"
#include "tools/a5_perpendicular.h"

namespace epure::testing {
namespace {

// Runs ParallelTool and PerpendicularTool over one drawing through a shared fixture, templated on
// the tool. A command goes point, line, name, then a click that gives only the rough place. From
// that click the tool keeps X and computes Y on the wanted direction; when Y would leave the
// point's half of the drawing, Y is held at the edge and X is computed back. The new point is
// stored first and the line second, so a refused point must leave no line behind. The tests check
// coordinates, counts, error codes and the step the tool returns to.
template <typename T>
class ThroughPointToolTest : public ToolTest {
 protected:
  T tool{services};

  ThroughPointToolTest() {
    GivenPoint("A\"", 100, 100);
    GivenPoint("B\"", 200, 150);
    // Slope 1/2, from a rise of 50 over a run of 100. The expected coordinates below are worked
    // out from it.
    GivenLine("A\"", 100, 100, "B\"", 200, 150);
    GivenPoint("C\"", 300, 100);
    // Shares x = 300 with C" but lies in the other plane, which gives the error test a point that
    // does not fit the line. The setup thus ends with four points and one line, the base for the
    // counts below.
    GivenPoint("C'", 300, 300);
    home.errors.codes.clear();
    // Comes after the drawing is filled and the codes are cleared, so each test begins at step 1
    // with an empty error list.
    tool.Start();
  }

  // Point, line and name, up to the click that places the new point.
  void UpToPlace(int px, int py, int lx, int ly, const std::string& name) {
    Pick(tool, px, py);
    Pick(tool, lx, ly);
    Name(tool, name);
  }
};

using ParallelToolTest = ThroughPointToolTest<ParallelTool>;
using PerpendicularToolTest = ThroughPointToolTest<PerpendicularTool>;

TEST_F(ParallelToolTest, FourStepsCreateThePointThenTheLine) {
  EXPECT_EQ(view.prompt, "Укажите точку: ");
  // One pixel off C". The finished line must still start at exactly (300, 100), the stored place.
  Pick(tool, 301, 101);
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.prompt, "Укажите прямую: ");
  Click(tool, 150, 125);
  EXPECT_EQ(view.text, "A\"B\"");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите имя новой точки: ");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);
  EXPECT_FALSE(view.timerRunning);
  EXPECT_FALSE(home.state.PickPending);
  ChooseName(tool, "D\"");
  // A frontal point and line make the picker offer frontal names.
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{true});
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_EQ(view.prompt, "Примерно укажите место новой точки. ");
  EXPECT_FALSE(view.editVisible);
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_TRUE(home.state.PickPending);
  // Still the setup's four points: choosing a name stores nothing until the place is clicked.
  EXPECT_EQ(Drawing().pointCount, 4);

  // The clicked Y is not used. A run of 100 from C" at slope 1/2 gives Y = 100 + 50 = 150, not
  // 140.
  Click(tool, 400, 140);
  const DrawingRecord d = Drawing();
  // Must stop the test on failure, since the next line reads index 4.
  ASSERT_EQ(d.pointCount, 5);
  const PointRec& p = d.points[4];
  EXPECT_EQ(p.name.str(), "D\"");
  EXPECT_EQ(p.x, 4000000);
  EXPECT_EQ(p.y, 1500000);
  // The label is placed 5 pixels to the right of the point, at the same height.
  EXPECT_EQ(p.labelX, 4050000);
  EXPECT_EQ(p.labelY, 1500000);
  EXPECT_EQ(p.condition, 0);
  ASSERT_EQ(d.lineCount, 2);
  // Index 0 is the line from the setup.
  const LineRec& l = d.lines[1];
  EXPECT_EQ(l.name1.str(), "C\"");
  EXPECT_EQ(l.name2.str(), "D\"");
  EXPECT_EQ(l.x1, 3000000);
  EXPECT_EQ(l.y1, 1000000);
  EXPECT_EQ(l.x2, 4000000);
  EXPECT_EQ(l.y2, 1500000);
  EXPECT_EQ(l.condition, 0);
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);  // one snapshot for the point and its line
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите точку: ");
  EXPECT_TRUE(view.editVisible);
  EXPECT_TRUE(home.state.PickPending);
}

TEST_F(ParallelToolTest, PointAndLineOfDifferentPlanesGiveErrorTen) {
  Pick(tool, 300, 300);
  Pick(tool, 150, 125);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
  EXPECT_TRUE(home.state.PickPending);
}

TEST_F(ParallelToolTest, NameTakenInTheNamingStepKeepsTheStep) {
  Pick(tool, 300, 100);
  Pick(tool, 150, 125);
  Name(tool, "B\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  EXPECT_EQ(tool.Step(), 3);
  // The refused name gives way to the hint, whereas the point tool keeps a taken name in the
  // field.
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
}

TEST_F(ParallelToolTest, NameTakenBeforeTheClickCreatesNothing) {
  UpToPlace(300, 100, 150, 125, "D\"");
  // Takes the name after the naming step has accepted it, so the tool has to check again at the
  // click.
  GivenPoint("D\"", 50, 50);
  home.errors.codes.clear();
  Click(tool, 400, 140);
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  // Four points from the setup and the D" added above; the tool contributed none.
  EXPECT_EQ(Drawing().pointCount, 5);
  EXPECT_EQ(Drawing().lineCount, 1);
  EXPECT_EQ(tool.Step(), 1);
}

TEST_F(ParallelToolTest, PointRefusedByTheDrawingDrawsNoLine) {
  // E' exists off the new point's link line: E" is refused with error 4.
  GivenPoint("E'", 420, 300);
  home.errors.codes.clear();
  UpToPlace(300, 100, 150, 125, "E\"");
  Click(tool, 400, 140);
  EXPECT_EQ(home.errors.codes, std::vector<int>{4});
  // A name that is still free shows that the point was not stored; the line count then shows that
  // no line was drawn to a missing end.
  EXPECT_TRUE(PointNameFree(Drawing(), ElementName::FromText("E\"")));
  EXPECT_EQ(Drawing().lineCount, 1);
  EXPECT_EQ(tool.Step(), 1);
}

TEST_F(ParallelToolTest, PointOnTheAxisWithAHorizontalLineOffersTheHorizontalIndex) {
  GivenPoint("K*", 250, 250);
  GivenPoint("M'", 100, 300);
  GivenPoint("N'", 200, 400);
  GivenLine("M'", 100, 300, "N'", 200, 400);
  Pick(tool, 250, 250);
  Pick(tool, 150, 350);
  EXPECT_EQ(tool.Step(), 3);
  ChooseName(tool, "P'");
  // K* lies on the axis and fits either plane, so the line M'N' decides which names are offered.
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{false});
  Type(tool, "\n");
  Click(tool, 300, 480);  // slope 1: Y = 250 + 50 = 300 px, X recomputed from it
  // Reads the last point, because this test adds three of its own before the tool stores one.
  const PointRec p = Drawing().points[Drawing().pointCount - 1];
  EXPECT_EQ(p.name.str(), "P'");
  EXPECT_EQ(p.x, 3000000);
  EXPECT_EQ(p.y, 3000000);
}

TEST_F(PerpendicularToolTest, PerpendicularToAGeneralLineKeepsTheClickedXInsideTheBand) {
  UpToPlace(300, 100, 150, 125, "D\"");
  // Slope 1/2 on the drawing: the perpendicular through (300, 100) has slope -2.
  Click(tool, 320, 10);
  const PointRec p = Drawing().points[Drawing().pointCount - 1];
  EXPECT_EQ(p.x, 3200000);
  // A run of 20 at slope -2 gives Y = 100 - 40 = 60 pixels; the clicked Y of 10 plays no part.
  EXPECT_EQ(p.y, 600000);
  EXPECT_EQ(Drawing().lines[1].name1.str(), "C\"");
  EXPECT_EQ(Drawing().lines[1].name2.str(), "D\"");
}

TEST_F(PerpendicularToolTest, PerpendicularFallingOutsideTheBandMeetsTheAxis) {
  UpToPlace(300, 100, 150, 125, "D\"");
  Click(tool, 200, 10);  // Y would be 300 px: held at the axis, X recomputed
  const PointRec p = Drawing().points[Drawing().pointCount - 1];
  // At the clicked X of 200 the slope of -2 gives Y = 100 + 200 = 300, past the axis at 250. With
  // Y held there, X = 300 - 150 / 2 = 225, so the point stays on the perpendicular although it
  // leaves the clicked X.
  EXPECT_EQ(p.y, 2500000);
  EXPECT_EQ(p.x, 2250000);
}

TEST_F(ParallelToolTest, TypedKeysAreDiscardedInEveryStep) {
  EXPECT_FALSE(tool.Typed(U'A'));
  Pick(tool, 300, 100);
  Pick(tool, 150, 125);
  // By now the tool is at the naming step, where the name comes from the picker and typed
  // characters are still refused.
  EXPECT_FALSE(tool.Typed(U'1'));
  EXPECT_FALSE(tool.EraseAllowed());
}

}  // namespace
}  // namespace epure::testing
