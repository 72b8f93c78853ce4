// The circle tool draws a named circle of at most 100 units around a clicked point, its label 40 pixels right
// of the centre.
#include "tool_fixture.h"
#include "tools/a3_circle.h"
#include "support/case_names.h"

namespace epure::testing {
namespace {

// Takes the circle tool through centre, radius and name and checks the stored circle, the prompts
// and the error codes. A pick moves it from step 1 to 2, an accepted radius to 3, and a free name
// stores the circle and returns it to step 1. A refused radius or name leaves the tool in its
// step, so the user can correct the entry. Two parameterised suites reuse the same fixture, one
// for the radius limit and one for the projection offered to the name picker.
EPURE_PRINT_CASES_BY_NAME();

class CircleToolTest : public ToolTest {
 protected:
  CircleTool tool{services};

  // One centre above the axis at y 250, one below it and two on it; of those on the axis, D
  // carries no mark and E' an apostrophe.
  CircleToolTest() {
    GivenPoint("A\"", 200, 100);
    GivenPoint("B'", 300, 300);
    GivenPoint("D", 400, 250);
    GivenPoint("E'", 100, 250);
    // Only codes recorded after this point belong to the tool under test.
    home.errors.codes.clear();
    tool.Start();
  }
};

TEST_F(CircleToolTest, BuildsTheCircleAndStartsOver) {
  EXPECT_EQ(view.prompt, "Укажите точку - центр окружности: ");
  // A pixel off A" each way; the centre is still stored as exactly 200, 100.
  Pick(tool, 201, 99);
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.prompt, "Введите радиус окружности: ");
  EXPECT_FALSE(home.state.PickPending);
  EXPECT_FALSE(view.timerRunning);
  Type(tool, "20\n");
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите имя окружности: ");
  // The name step shows a grey hint in place of typed text, and the button becomes visible with
  // it.
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);

  ChooseName(tool, "R1\"");
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{true});
  // The picker is asked for names that are not point names, here R1" for the circle.
  EXPECT_EQ(pickers.pointNamesAsked, std::vector<bool>{false});
  Type(tool, "\n");

  const auto& drawing = Drawing();
  ASSERT_EQ(drawing.circleCount, 1);
  const CircleRec& c = drawing.circles[0];
  EXPECT_EQ(c.name.str(), "R1\"");
  EXPECT_EQ(c.centreName.str(), "A\"");
  EXPECT_EQ(c.cx, ToFixed(200));
  EXPECT_EQ(c.cy, ToFixed(100));
  // The typed radius of 20 units is stored as 40 pixels, two pixels to a unit.
  EXPECT_EQ(c.radius, ToFixed(40));
  EXPECT_EQ(c.labelX, ToFixed(240));
  EXPECT_EQ(c.labelY, ToFixed(100));
  EXPECT_EQ(c.condition, 0);
  EXPECT_EQ(c.penStyle, 0);
  EXPECT_EQ(c.penWidth, 1);
  // The whole construction is a single undo step.
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);

  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Укажите точку - центр окружности: ");
  EXPECT_FALSE(view.grey);
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_TRUE(home.state.PickPending);
  EXPECT_TRUE(view.timerRunning);
}

struct RadiusCase {
  // Typed without Enter, so the test can read the text before confirming it.
  const char* keys;
  bool accepted;
};

// Joins the shared fixture with the parameter, so each radius starts with a fresh drawing and a
// restarted tool.
class CircleRadius : public CircleToolTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(CircleRadius, AtMostOneHundredUnits) {
  Pick(tool, 200, 100);
  Type(tool, GetParam().keys);
  // Read before Enter, because a refusal must leave exactly this text in place for correction.
  const std::string typed = view.text;
  Type(tool, "\n");
  if (GetParam().accepted) {
    EXPECT_EQ(tool.Step(), 3);
    EXPECT_TRUE(home.errors.codes.empty());
  } else {
    EXPECT_EQ(tool.Step(), 2);
    // Code 9 is recorded once and the tool stays at the radius step.
    EXPECT_EQ(home.errors.codes, std::vector<int>{9});
    EXPECT_EQ(view.text, typed);
  }
}

// The limit is inclusive: 100 and 100,00 pass, while 100,01 is already refused. Zero is accepted
// too.
INSTANTIATE_TEST_SUITE_P(Radii, CircleRadius,
                         ::testing::Values(RadiusCase{"100", true}, RadiusCase{"100,00", true},
                                           RadiusCase{"0", true}, RadiusCase{"100,01", false},
                                           RadiusCase{"101", false}, RadiusCase{"999", false}),
                         [](const ::testing::TestParamInfo<RadiusCase>& info) {
                           // Test names may not contain a comma, so the keys go through KeysName;
                           // the suffix shows the expected result.
                           return testing::KeysName(info.param.keys) + (info.param.accepted ? "_Accepted" : "_Refused");
                         });

TEST_F(CircleToolTest, TakenNameGivesErrorEightAndTheHintAgain) {
  Pick(tool, 200, 100);
  Type(tool, "10\n");
  // The first circle takes the name; the second differs only in its radius and so can be refused
  // only for the name.
  Name(tool, "R1\"");
  Pick(tool, 200, 100);
  Type(tool, "15\n");
  Name(tool, "R1\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{8});
  // Still at the name step with the grey hint back, so another name can be chosen without entering
  // the radius again.
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  EXPECT_TRUE(view.grey);
  EXPECT_EQ(Drawing().circleCount, 1);
}

struct CentreCase {
  int x;
  int y;
  // The projection the picker must be asked for, not a property that is passed to the tool.
  bool frontal;
};

// Lets a failing case print as "200,100 frontal" instead of raw bytes. The function is local to
// this file, so it is marked to avoid a warning where nothing calls it.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const CentreCase& c) {
  return os << c.x << "," << c.y << (c.frontal ? " frontal" : " horizontal");
}

class CircleCentre : public CircleToolTest, public ::testing::WithParamInterface<CentreCase> {};

TEST_P(CircleCentre, OffersTheIndexOfTheCentresProjection) {
  Pick(tool, GetParam().x, GetParam().y);
  Type(tool, "5\n");
  // The button works only from the name step, which is why a radius is entered first; no circle
  // needs to be finished for this check.
  tool.NameButton();
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{GetParam().frontal});
}

// Away from the axis the position decides. On it the name does: unmarked D counts as frontal, E'
// with its apostrophe as horizontal.
INSTANTIATE_TEST_SUITE_P(Centres, CircleCentre,
                         ::testing::Values(CentreCase{200, 100, true}, CentreCase{300, 300, false},
                                           CentreCase{400, 250, true},     // on the axis, unmarked
                                           CentreCase{100, 250, false}),   // on the axis, apostrophe
                         [](const ::testing::TestParamInfo<CentreCase>& info) {
                           // Gives names such as At200_100_Frontal; the coordinates keep them
                           // unique.
                           return "At" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y) +
                                  (info.param.frontal ? "_Frontal" : "_Horizontal");
                         });

TEST_F(CircleToolTest, DigitsOnlyInTheRadiusStep) {
  // Typed while the tool still waits for a centre, so the text stays empty.
  Type(tool, "12");
  EXPECT_EQ(view.text, "");
  Pick(tool, 200, 100);
  // The fourth digit is dropped, the full stop becomes a comma, and the backspace removes the 5:
  // 123,5 ends as 123, with its comma.
  Type(tool, "1234.5\b");
  EXPECT_EQ(view.text, "123,");
  // Four backspaces clear those four characters, then 10 and Enter lead to the name step, where
  // the 7 must not replace the hint.
  Type(tool, "\b\b\b\b10\n");
  Type(tool, "7");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  // Steps 2 and 3 take no clicks.
  Click(tool, 300, 300);
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
}

}  // namespace
}  // namespace epure::testing
