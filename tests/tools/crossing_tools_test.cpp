// The intersection tools add the crossings of two clicked lines, of a line and a circle and of two circles as
// named points of the solution, refuse elements of different planes with error 10 and add nothing, silently,
// where nothing meets.
#include <optional>

#include "model/elements.h"
#include "tool_fixture.h"
#include "tools/b2_crosslines.h"
#include "tools/b5_crosslincir.h"
#include "tools/b6_crosscircir.h"

namespace epure::testing {
namespace {

// Drives the three intersection tools through simulated clicks, Enter and naming, then checks the
// prompts, the step number, the error codes, the undo count and the stored points. Each tool's
// fixture draws its elements, clears the error list and starts the tool. Two picks lead to step 3;
// the line tool then takes one name, the circle tools a second in step 4, and the points are added
// after the last name, with a return to step 1. The helpers take whole pixels, while stored
// coordinates are ten-thousandths of a pixel, with rows growing downwards.
const std::string kHint = "Для выбора имени нажмите на кнопку [...]";

class CrossingToolTest : public ToolTest {
 protected:
  // Reads the drawing afresh at each call and counts line ends and circle centres too, so a test
  // compares against the fixture's own total, not against zero.
  int PointCount() { return Drawing().pointCount; }
};

class CrossLinesToolTest : public CrossingToolTest {
 protected:
  // The base fixture is constructed first, so services exists by now. GoogleTest builds a new
  // fixture for each test, so no step or picked element carries over.
  CrossLinesTool tool{services};

  CrossLinesToolTest() {
    GivenLine("A\"", 100, 100, "B\"", 300, 101);
    GivenLine("C\"", 200, 50, "D\"", 200, 150);
    GivenLine("E'", 100, 300, "F'", 300, 400);
    GivenLine("G\"", 100, 200, "H\"", 300, 201);  // parallel to A"B"
    // Later checks compare the whole list of codes, so anything recorded while the elements were
    // drawn has to go first.
    home.errors.codes.clear();
    tool.Start();
  }
};

TEST_F(CrossLinesToolTest, AddsTheCrossingAtAWholePixelHeightWithItsLabelAtTheExactOne) {
  EXPECT_EQ(view.prompt, "Укажите первую прямую: ");
  EXPECT_TRUE(home.state.PickPending);
  // At column 150 the line runs at row 100.25, so this click is a little off it and still finds
  // it. The click shows the name; Enter accepts it.
  Click(tool, 150, 101);
  EXPECT_EQ(view.text, "A\"B\"");
  Type(tool, "\n");
  EXPECT_EQ(view.prompt, "Укажите вторую прямую: ");
  Pick(tool, 201, 60);
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите имя новой точки: ");
  EXPECT_EQ(view.text, kHint);
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);
  // Picking and the timer go together: both are off while a name is asked for and on again once
  // the tool is back at step 1.
  EXPECT_FALSE(home.state.PickPending);
  EXPECT_FALSE(view.timerRunning);

  Name(tool, "K\"");
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{true});
  const auto k = Point("K\"");
  // k is dereferenced below, so the test must stop here if the point was not found.
  ASSERT_TRUE(k);
  EXPECT_EQ(k->x, 2000000);
  EXPECT_EQ(k->y, 1000000);  // 100,5 rounded to the even row
  // The label stands 5 pixels to the right of the point. Its row keeps the unrounded crossing:
  // halfway from row 100 to row 101 is 100.5, stored as 1005000.
  EXPECT_EQ(k->labelX, 2050000);
  EXPECT_EQ(k->labelY, 1005000);
  EXPECT_EQ(k->condition, 0);
  EXPECT_EQ(Drawing().lineCount, 4);  // no line is added
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите первую прямую: ");
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_TRUE(home.state.PickPending);
  EXPECT_TRUE(view.timerRunning);
}

// After the refusal the tool waits for another second line. The valid pick that follows reaches
// step 3 without the first line being picked again.
TEST_F(CrossLinesToolTest, LinesOfDifferentPlanesGiveErrorTenAndKeepTheFirst) {
  Pick(tool, 150, 101);
  Pick(tool, 200, 350);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
  Pick(tool, 201, 60);
  EXPECT_EQ(tool.Step(), 3);
}

TEST_F(CrossLinesToolTest, ParallelLinesAddNothingAndSayNothing) {
  Pick(tool, 150, 101);
  // Both lines fall 1 row over 200 columns, so they have no crossing. The pick is still accepted
  // and a name still asked for; the outcome shows only after naming.
  Pick(tool, 150, 201);
  Name(tool, "K\"");
  // The four given lines with two named ends each make 8 points.
  EXPECT_EQ(PointCount(), 8);
  EXPECT_TRUE(home.errors.codes.empty());
  // No undo snapshot may be left behind when nothing was added.
  EXPECT_EQ(home.model.ReadUndoIndex().count, 0);
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите первую прямую: ");
}

TEST_F(CrossLinesToolTest, TakenNameGivesErrorThreeAndTheHintAgain) {
  Pick(tool, 150, 101);
  Pick(tool, 201, 60);
  Name(tool, "A\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  // A taken name keeps the tool in the naming step with both lines held, so another name can be
  // given at once.
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.text, kHint);
  EXPECT_EQ(PointCount(), 8);
}

TEST_F(CrossLinesToolTest, CrossingOutsideTheFieldIsRefusedByTheDrawing) {
  // This line follows row = column - 380, so at column 200 it would meet C"D" at row -180.
  GivenLine("A1\"", 400, 20, "B1\"", 410, 30);  // meets C"D" far above the field
  Pick(tool, 201, 60);
  Pick(tool, 405, 25);
  Name(tool, "K\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{2});
  EXPECT_FALSE(Point("K\""));
  // Unlike a taken name, this refusal comes when the point is added, so the tool has already
  // finished its round and starts over.
  EXPECT_EQ(tool.Step(), 1);
}

// The line marked * fits either plane: paired with the horizontal E'F' it raises no error 10, and
// the name picker is asked for a horizontal name.
TEST_F(CrossLinesToolTest, AxisLineTakesThePlaneOfTheSecond) {
  GivenLine("X*", 100, 250, "Y*", 300, 250);
  Pick(tool, 150, 250);
  Pick(tool, 200, 350);
  EXPECT_EQ(tool.Step(), 3);
  tool.NameButton();
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{false});
}

TEST_F(CrossLinesToolTest, NothingTypedReachesTheField) {
  EXPECT_FALSE(tool.Typed(U'A'));
  EXPECT_FALSE(tool.EraseAllowed());
}

class LineCircleToolTest : public CrossingToolTest {
 protected:
  CrossLineCircleTool tool{services};

  LineCircleToolTest() {
    GivenCircle("R1\"", "O\"", 200, 150, 50);
    GivenCircle("R2'", "O'", 200, 350, 50);
    // Column 230 is 30 from the centre, so half the chord is √(50² - 30²) = 40, giving rows 150 ±
    // 40.
    GivenLine("P\"", 230, 60, "Q\"", 230, 240);   // vertical, crosses R1" at rows 190 and 110
    // The segment ends at column 110, 90 pixels short of the touching point, so the tool has to
    // treat it as an endless line.
    GivenLine("A\"", 100, 100, "B\"", 110, 100);  // touches R1" at (200, 100)
    // Row 20 is 130 from the centre row, well beyond the radius of 50.
    GivenLine("C\"", 100, 20, "D\"", 130, 20);    // misses R1"
    home.errors.codes.clear();
    tool.Start();
  }
};

TEST_F(LineCircleToolTest, VerticalLineGivesTheLowerCrossingTheFirstName) {
  EXPECT_EQ(view.prompt, "Укажите прямую: ");
  Click(tool, 231, 80);
  EXPECT_EQ(view.text, "P\"Q\"");
  Type(tool, "\n");
  EXPECT_EQ(view.prompt, "Укажите окружность: ");
  Click(tool, 250, 150);
  EXPECT_EQ(view.text, "R1\"");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите имя первой новой точки: ");
  EXPECT_EQ(view.text, kHint);
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);
  EXPECT_FALSE(home.state.PickPending);

  // The first name is only held for now. The point count stays at 8, three lines with two ends
  // each and two centres, until the second name arrives.
  Name(tool, "K\"");
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_EQ(view.prompt, "Введите имя второй новой точки: ");
  EXPECT_EQ(view.text, kHint);
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);
  EXPECT_EQ(PointCount(), 8);  // nothing yet

  Name(tool, "L\"");
  EXPECT_EQ(pickers.frontalAsked, (std::vector<bool>{true, true}));
  const auto k = Point("K\"");
  const auto l = Point("L\"");
  ASSERT_TRUE(k && l);
  EXPECT_EQ(k->x, 2300000);
  EXPECT_EQ(k->y, 1900000);
  EXPECT_EQ(k->labelX, 2350000);
  EXPECT_EQ(k->labelY, 1900000);
  EXPECT_EQ(l->x, 2300000);
  EXPECT_EQ(l->y, 1100000);
  // Undo has to take both points back in one go, so the second point must not make a snapshot of
  // its own.
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);  // one snapshot for both points
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите прямую: ");
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_FALSE(view.grey);
  EXPECT_TRUE(home.state.PickPending);
}

// Both names are asked for even though the line touches at one point; the second is then dropped
// without an error.
TEST_F(LineCircleToolTest, TangentAddsOnlyTheFirstName) {
  Pick(tool, 105, 100);
  Pick(tool, 250, 150);
  Name(tool, "K\"");
  Name(tool, "L\"");
  const auto k = Point("K\"");
  ASSERT_TRUE(k);
  EXPECT_EQ(k->x, 2000000);
  EXPECT_EQ(k->y, 1000000);
  EXPECT_FALSE(Point("L\""));
  EXPECT_TRUE(home.errors.codes.empty());
}

TEST_F(LineCircleToolTest, MissAddsNothingAndSaysNothing) {
  Pick(tool, 115, 20);
  Pick(tool, 250, 150);
  Name(tool, "K\"");
  Name(tool, "L\"");
  EXPECT_EQ(PointCount(), 8);
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(home.model.ReadUndoIndex().count, 0);
  EXPECT_EQ(tool.Step(), 1);
}

TEST_F(LineCircleToolTest, CircleOfTheOtherPlaneGivesErrorTen) {
  Pick(tool, 231, 80);
  Pick(tool, 250, 350);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
  Pick(tool, 250, 150);
  EXPECT_EQ(tool.Step(), 3);
}

// Without a projection mark in the line's first end or in the circle's name, the side of the axis the picking
// click was on decides.
TEST_F(LineCircleToolTest, UnmarkedNamesTakeThePlaneOfTheClick) {
  GivenLine("A1", 300, 200, "B1", 400, 200);
  // The circle covers rows 230 to 290 and so lies on both sides of the axis. The same circle is
  // therefore refused or accepted depending on where it is clicked.
  GivenCircle("R6*", "C1", 350, 260, 30);
  home.errors.codes.clear();
  Pick(tool, 350, 200);
  Pick(tool, 350, 290);  // the circle's lower side, below the axis
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  Pick(tool, 350, 230);  // its upper side
  // Still the single code from the lower click; the upper click added none.
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 3);
  tool.NameButton();
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{true});
}

TEST_F(LineCircleToolTest, TakenNamesGiveErrorThreeInEitherNamingStep) {
  Pick(tool, 231, 80);
  Pick(tool, 250, 150);
  Name(tool, "P\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.text, kHint);
  Name(tool, "K\"");
  // Q" is an end of the picked line. The refusal keeps step 4 and the held K", which is why the
  // count below is still 8.
  Name(tool, "Q\"");
  EXPECT_EQ(home.errors.codes, (std::vector<int>{3, 3}));
  EXPECT_EQ(tool.Step(), 4);
  EXPECT_EQ(PointCount(), 8);
}

TEST_F(LineCircleToolTest, ThirtyNinePointsTakeTheFirstCrossingAndRefuseTheSecond) {
  // The loop runs on the real count, from the fixture's 8 up to 39. K" then becomes the 40th point
  // and L" is refused with error 1, while K" stays.
  for (int i = 0; PointCount() < 39; ++i) GivenPoint("X" + std::to_string(i) + "\"", 20 + 5 * i, 20);
  home.errors.codes.clear();
  Pick(tool, 231, 80);
  Pick(tool, 250, 150);
  Name(tool, "K\"");
  Name(tool, "L\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{1});
  ASSERT_TRUE(Point("K\""));
  EXPECT_EQ(Point("K\"")->y, 1900000);
  EXPECT_FALSE(Point("L\""));
  EXPECT_EQ(tool.Step(), 1);
}

// The second name is checked against the drawing only: the same name twice lets the drawing refuse the
// second.
TEST_F(LineCircleToolTest, SameNameTwiceKeepsTheFirstPoint) {
  Pick(tool, 231, 80);
  Pick(tool, 250, 150);
  Name(tool, "K\"");
  Name(tool, "K\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  ASSERT_TRUE(Point("K\""));
  EXPECT_EQ(Point("K\"")->y, 1900000);
  // The fixture's 8 points and the first K".
  EXPECT_EQ(PointCount(), 9);
}

class CirclesToolTest : public CrossingToolTest {
 protected:
  CrossCirclesTool tool{services};

  CirclesToolTest() {
    GivenCircle("R1\"", "O\"", 200, 150, 40);
    GivenCircle("R2\"", "P\"", 230, 150, 40);  // 30 pixels to the right of R1"
    GivenCircle("R3'", "O'", 200, 350, 40);
    GivenCircle("R4\"", "S\"", 450, 150, 20);  // apart from R1"
    GivenCircle("R5\"", "O\"", 200, 150, 20);  // concentric with R1"
    home.errors.codes.clear();
    tool.Start();
  }
};

// Here the first name goes to the smaller row, the reverse of the vertical line with a circle, so
// the two tools' naming orders must not be merged.
TEST_F(CirclesToolTest, SecondCentreToTheRightGivesTheUpperCrossingTheFirstName) {
  EXPECT_EQ(view.prompt, "Укажите первую окружность: ");
  // The leftmost point of R1", 200 - 40 = 160. R2" begins at column 190 and R5" at 180, so the
  // click can only mean R1".
  Pick(tool, 160, 150);
  EXPECT_EQ(view.prompt, "Укажите вторую окружность: ");
  Click(tool, 270, 150);
  EXPECT_EQ(view.text, "R2\"");
  Type(tool, "\n");
  EXPECT_EQ(view.prompt, "Введите имя первой новой точки: ");
  Name(tool, "K\"");
  EXPECT_EQ(view.prompt, "Введите имя второй новой точки: ");
  Name(tool, "L\"");
  EXPECT_EQ(pickers.frontalAsked, (std::vector<bool>{true, true}));
  const auto k = Point("K\"");
  const auto l = Point("L\"");
  ASSERT_TRUE(k && l);
  // d = 30, p = 15, h = round(√1375 · 10000) = 370810.
  EXPECT_EQ(k->x, 2150000);
  // 1500000 - 370810. The row keeps its fraction, unlike the crossing of two lines, which goes to
  // a whole pixel.
  EXPECT_EQ(k->y, 1129190);
  EXPECT_EQ(l->x, 2150000);
  EXPECT_EQ(l->y, 1870810);
  EXPECT_EQ(k->labelX, 2200000);
  EXPECT_EQ(k->labelY, 1129190);
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите первую окружность: ");
  EXPECT_TRUE(home.state.PickPending);
}

TEST_F(CirclesToolTest, CirclesOfDifferentPlanesGiveErrorTen) {
  Pick(tool, 160, 150);
  Pick(tool, 240, 350);
  EXPECT_EQ(home.errors.codes, std::vector<int>{10});
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.text, "");
}

TEST_F(CirclesToolTest, HorizontalCircleOffersTheHorizontalIndex) {
  // The same layout as R1" and R2", 200 rows lower and with the horizontal mark, so the expected
  // picker kind turns to false.
  GivenCircle("R6'", "Q'", 230, 350, 40);
  Pick(tool, 160, 350);
  Pick(tool, 270, 350);
  tool.NameButton();
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{false});
}

TEST_F(CirclesToolTest, ApartConcentricAndTheSameCircleAddNothing) {
  const int points = PointCount();
  // The clicks hit R4", R5" and R1" itself. R4" is 250 pixels away against radii summing to 60;
  // the other two have a centre distance of 0, by which the crossing formula would divide.
  for (const auto& second : {std::make_pair(470, 150), std::make_pair(220, 150), std::make_pair(160, 150)}) {
    Pick(tool, 160, 150);
    Pick(tool, second.first, second.second);
    // Even the same circle picked twice is accepted as the second one. Ending at step 1 lets the
    // next pass start without another call of Start.
    ASSERT_EQ(tool.Step(), 3);
    Name(tool, "K\"");
    Name(tool, "L\"");
    EXPECT_EQ(tool.Step(), 1);
  }
  EXPECT_EQ(PointCount(), points);
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(home.model.ReadUndoIndex().count, 0);
}

}  // namespace
}  // namespace epure::testing
