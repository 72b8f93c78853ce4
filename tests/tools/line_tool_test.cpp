// The line tool joins two clicked points of one plane in click order, refuses points of different planes with
// error 10 and takes nothing typed.
#include "tool_fixture.h"
#include "tools/a2_line.h"

namespace epure::testing {
namespace {

class LineToolTest : public ToolTest {
 protected:
  LineTool tool{services};

  LineToolTest() {
    GivenPoint("A\"", 100, 100);
    GivenPoint("B\"", 200, 150);
    GivenPoint("C'", 150, 300);
    GivenPoint("D*", 300, 250);
    home.errors.codes.clear();
    tool.Start();
  }
};

TEST_F(LineToolTest, ClickOrderNamesAndDirectsTheLine) {
  EXPECT_EQ(view.prompt, "Укажите первую точку прямой: ");
  Click(tool, 102, 101);
  EXPECT_EQ(view.text, "A\"");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.prompt, "Укажите вторую точку прямой: ");
  EXPECT_EQ(view.text, "");
  Pick(tool, 198, 152);

  const auto& drawing = Drawing();
  ASSERT_EQ(drawing.lineCount, 1);
  const LineRec& line = drawing.lines[0];
  EXPECT_EQ(line.name1.str(), "A\"");
  EXPECT_EQ(line.name2.str(), "B\"");
  EXPECT_EQ(line.x1, ToFixed(100));
  EXPECT_EQ(line.y1, ToFixed(100));
  EXPECT_EQ(line.x2, ToFixed(200));
  EXPECT_EQ(line.y2, ToFixed(150));
  EXPECT_EQ(line.condition, 0);
  EXPECT_EQ(line.penStyle, 0);
  EXPECT_EQ(line.penWidth, 1);
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите первую точку прямой: ");
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);
  EXPECT_TRUE(home.state.PickPending);  // still waiting for clicks

  // The same line the other way round is refused by the drawing; the tool starts over.
  Pick(tool, 200, 150);
  Pick(tool, 100, 100);
  EXPECT_EQ(home.errors.codes, std::vector<int>{6});
  EXPECT_EQ(Drawing().lineCount, 1);
  EXPECT_EQ(tool.Step(), 1);
}

TEST_F(LineToolTest, PointsOfDifferentPlanesGiveErrorTenAndKeepTheFirst) {
  Pick(tool, 100, 100);
  Pick(tool, 150, 300);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
  EXPECT_EQ(Drawing().lineCount, 0);
  Pick(tool, 200, 150);
  ASSERT_EQ(Drawing().lineCount, 1);
  EXPECT_EQ(Drawing().lines[0].name1.str(), "A\"");
  EXPECT_EQ(Drawing().lines[0].name2.str(), "B\"");
}

TEST_F(LineToolTest, PointOnTheAxisJoinsEitherPlane) {
  Pick(tool, 300, 250);
  Pick(tool, 150, 300);
  Pick(tool, 300, 250);
  Pick(tool, 100, 100);
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(Drawing().lineCount, 2);
}

TEST_F(LineToolTest, NothingTypedReachesTheField) {
  EXPECT_FALSE(tool.Typed(U'A'));
  EXPECT_FALSE(tool.Typed(U'1'));
  EXPECT_FALSE(tool.EraseAllowed());
}

TEST_F(LineToolTest, ClickOnNothingEmptiesTheFieldAndEnterThenDoesNothing) {
  Click(tool, 102, 101);
  Click(tool, 400, 400);
  EXPECT_EQ(view.text, "");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 1);
}

TEST_F(LineToolTest, NameOfAPointNoLongerInTheDrawingIsDropped) {
  view.SetText("Q\"");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.text, "");
}

TEST_F(LineToolTest, SeveralPointsUnderTheClickAskTheCandidatePicker) {
  GivenPoint("E\"", 400, 100);
  GivenPoint("F\"", 403, 100);
  Click(tool, 401, 100);  // closed without a choice: the field keeps its text
  EXPECT_EQ(pickers.candidateCalls, 1);
  // The picker is offered the hits of this click, in slot order.
  EXPECT_EQ(pickers.lastHits.count, 2);
  EXPECT_EQ(pickers.lastHits.names[0], "E\"");
  EXPECT_EQ(pickers.lastHits.names[1], "F\"");
  EXPECT_EQ(view.text, "");
  EXPECT_TRUE(home.state.PickPending);

  pickers.candidates.push_back("E\"");
  Click(tool, 401, 100);
  EXPECT_EQ(view.text, "E\"");
  pickers.candidates.push_back("");  // an empty cell
  Click(tool, 401, 100);
  EXPECT_EQ(view.text, "");
  EXPECT_EQ(pickers.candidateCalls, 3);
}

}  // namespace
}  // namespace epure::testing
