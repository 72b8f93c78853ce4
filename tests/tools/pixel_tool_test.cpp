// The point tool turns typed or Ctrl+clicked coordinates into exactly one named point projection per command,
// and refuses bad input without moving on.
#include "model/projection.h"
#include "tool_fixture.h"
#include "tools/a1_pixel.h"
#include "support/case_names.h"

namespace epure::testing {
namespace {

EPURE_PRINT_CASES_BY_NAME();

class PixelToolTest : public ToolTest {
 protected:
  PixelTool tool{services};
};

TEST_F(PixelToolTest, StartsAtXWithPickingArmed) {
  tool.Start();
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Введите координату Х: ");
  EXPECT_TRUE(home.state.PickPending);
  EXPECT_TRUE(view.timerRunning);
  EXPECT_FALSE(view.buttonVisible);
}

TEST_F(PixelToolTest, FrontalPointFromXAndZLandsWithItsLabel) {
  tool.Start();
  Type(tool, "100,5\n");
  EXPECT_EQ(view.prompt, "Введите координату Y: ");
  EXPECT_EQ(view.text, "");
  Type(tool, "\n50\n");
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите имя проекции точки: ");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку  [...]");
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);
  EXPECT_FALSE(home.state.PickPending);
  EXPECT_FALSE(view.timerRunning);

  ChooseName(tool, "A\"");
  ASSERT_EQ(pickers.frontalAsked, std::vector<bool>{true});
  EXPECT_EQ(pickers.pointNamesAsked, std::vector<bool>{true});
  EXPECT_EQ(view.text, "A\"");
  Type(tool, "\n");

  const auto& drawing = Drawing();
  ASSERT_EQ(drawing.pointCount, 1);
  const PointRec& p = drawing.points[0];
  EXPECT_EQ(p.name.str(), "A\"");
  EXPECT_EQ(p.x, ToFixed(324));
  EXPECT_EQ(p.y, ToFixed(150));
  EXPECT_EQ(p.labelX, ToFixed(329));
  EXPECT_EQ(p.labelY, ToFixed(150));
  EXPECT_EQ(p.condition, 0);
  EXPECT_TRUE(home.errors.codes.empty());
  // Back at X, white text, no button; clicks are no longer awaited.
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Введите координату Х: ");
  EXPECT_EQ(view.text, "");
  EXPECT_FALSE(view.grey);
  EXPECT_FALSE(view.buttonVisible);
  EXPECT_FALSE(home.state.PickPending);
}

TEST_F(PixelToolTest, EmptyEnterSwitchesBetweenYAndZKeepingX) {
  tool.Start();
  Type(tool, "100\n");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 5);
  EXPECT_EQ(view.prompt, "Введите координату Z: ");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 2);
  EXPECT_EQ(view.prompt, "Введите координату Y: ");
  Type(tool, "50\n");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  ChooseName(tool, "B'");
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{false});
  Type(tool, "\n");
  ASSERT_EQ(Drawing().pointCount, 1);
  EXPECT_EQ(Drawing().points[0].x, ToFixed(325));
  EXPECT_EQ(Drawing().points[0].y, ToFixed(350));
}

TEST_F(PixelToolTest, EmptyEnterInXOrNamingStepDoesNothing) {
  tool.Start();
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 1);
  Type(tool, "10\n20\n");
  view.SetText("");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(Drawing().pointCount, 0);
}

TEST_F(PixelToolTest, TakenNameReportsErrorThreeAndKeepsTheStep) {
  GivenPoint("A\"", 300, 100);
  tool.Start();
  Type(tool, "10\n\n20\n");
  Name(tool, "A\"");
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.text, "A\"");  // the chosen name stays, still grey
  EXPECT_TRUE(view.grey);
  EXPECT_TRUE(view.buttonVisible);
  EXPECT_EQ(Drawing().pointCount, 1);

  Name(tool, "B\"");
  EXPECT_EQ(Drawing().pointCount, 2);
  EXPECT_EQ(home.errors.codes, std::vector<int>{3});
}

TEST_F(PixelToolTest, HintOrAnythingButAPickerNameIsNoName) {
  tool.Start();
  Type(tool, "10\n20\n");
  Type(tool, "\n");  // the hint itself
  // Erasing the hint down to three characters leaves no picker name either.
  view.SetText("Для");
  Type(tool, "\n");
  EXPECT_EQ(Drawing().pointCount, 0);
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(tool.Step(), 3);
}

// A picker closed before any choice writes the empty name (the hint goes, nothing is created); closed after
// a choice, it leaves that choice in the field.
TEST_F(PixelToolTest, PickerClosedWithoutChoiceWritesTheEmptyNameOnlyOverTheHint) {
  GivenPoint("B'", 300, 300);
  tool.Start();
  Type(tool, "10\n20\n");
  tool.NameButton();  // closed without a choice
  EXPECT_EQ(pickers.frontalAsked.size(), 1u);
  EXPECT_EQ(view.text, "");
  Type(tool, "\n");
  EXPECT_EQ(Drawing().pointCount, 1);
  EXPECT_EQ(tool.Step(), 3);
  ChooseName(tool, "A'");
  tool.NameButton();  // opened again and closed without a choice
  EXPECT_EQ(view.text, "A'");
  Type(tool, "\n");
  EXPECT_EQ(Drawing().pointCount, 2);
}

TEST_F(PixelToolTest, OneUndoSnapshotPerCommand) {
  tool.Start();
  Type(tool, "10\n20\n");
  Name(tool, "A'");
  EXPECT_EQ(home.model.ReadUndoIndex().count, 1);
  EXPECT_FALSE(home.state.SnapshotPending);
  Type(tool, "30\n20\n");
  Name(tool, "B'");
  EXPECT_EQ(Drawing().pointCount, 2);
  EXPECT_EQ(home.model.ReadUndoIndex().count, 2);
}

TEST_F(PixelToolTest, RefusedPointStillReturnsToX) {
  tool.Start();
  Type(tool, "300\n20\n");  // x = 300 lies left of the drawing
  Name(tool, "A'");
  EXPECT_EQ(home.errors.codes, std::vector<int>{2});
  EXPECT_EQ(Drawing().pointCount, 0);
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.prompt, "Введите координату Х: ");
  EXPECT_EQ(home.model.ReadUndoIndex().count, 0);
}

TEST_F(PixelToolTest, KeysFollowTheNumberRuleOnlyInNumericSteps) {
  tool.Start();
  Type(tool, "12.,.");
  EXPECT_EQ(view.text, "12,");
  Type(tool, "\b\b\b1234x-");
  EXPECT_EQ(view.text, "123");
  Type(tool, "\n1\n");
  EXPECT_EQ(tool.Step(), 3);
  const std::string hint = view.text;
  Type(tool, "5,");
  EXPECT_EQ(view.text, hint);
  EXPECT_FALSE(tool.Typed(U'\u0431'));
}

TEST_F(PixelToolTest, NumberThatCannotBeReadKeepsTheStepAndSaysWhatToType) {
  tool.Start();
  Type(tool, "1,5<<\b");  // the integer part erased
  ASSERT_EQ(view.text, ",5");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 1);
  EXPECT_EQ(view.text, ",5");
  EXPECT_EQ(view.prompt, "Введите число, например 12,5: ");
  Type(tool, "0");  // typing again brings the step's prompt back
  EXPECT_EQ(view.prompt, "Введите координату Х: ");
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 2);

  view.SetText(",");
  Type(tool, "\n");
  EXPECT_EQ(view.prompt, "Введите число, например 12,5: ");
  Type(tool, "\b");  // so does erasing
  EXPECT_EQ(view.prompt, "Введите координату Y: ");
  EXPECT_EQ(tool.Step(), 2);
}

TEST_F(PixelToolTest, ClickInStepOneFillsTheWholeX) {
  tool.Start();
  Click(tool, 100, 300);
  EXPECT_EQ(view.text, "212");  // 212,5 to even
  EXPECT_TRUE(home.state.PickPending);
  EXPECT_EQ(view.focusCount, 1);
  Click(tool, 530, 300);
  EXPECT_EQ(view.text, "-2");  // -2,5 to even; no minus can be typed, but a click gives one
  Type(tool, "\n");
  EXPECT_EQ(tool.Step(), 2);
  Click(tool, 100, 300);  // in Y a click only focuses
  EXPECT_EQ(view.text, "");
  EXPECT_EQ(view.focusCount, 3);
  Type(tool, "20\n");
  Name(tool, "A'");
  // x = 529 lies right of the drawing: the tool took it, the drawing refuses it.
  EXPECT_EQ(home.errors.codes, std::vector<int>{2});
  EXPECT_EQ(tool.Step(), 1);
  // After a point the tool no longer takes clicks.
  Click(tool, 100, 300);
  EXPECT_EQ(view.text, "");
}

struct QuickStartCase {
  int x;
  int y;
  bool frontal;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const QuickStartCase& c) {
  return os << c.x << "," << c.y << (c.frontal ? " frontal" : " horizontal");
}

class PixelQuickStart : public PixelToolTest, public ::testing::WithParamInterface<QuickStartCase> {};

TEST_P(PixelQuickStart, LandsExactlyOnTheClickedPixel) {
  const auto [x, y, frontal] = GetParam();
  home.state.PickX = x;
  home.state.PickY = y;
  tool.Start(/*ctrlClick=*/true);
  EXPECT_EQ(tool.Step(), 3);
  EXPECT_EQ(view.prompt, "Введите имя проекции точки: ");
  EXPECT_EQ(view.text, "Для выбора имени нажмите на кнопку [...]");
  EXPECT_TRUE(view.readOnly);
  EXPECT_TRUE(view.buttonVisible);
  EXPECT_FALSE(home.state.PickPending);
  EXPECT_FALSE(view.timerRunning);

  ChooseName(tool, frontal ? "A\"" : "A'");
  EXPECT_EQ(pickers.frontalAsked, std::vector<bool>{frontal});
  Type(tool, "\n");
  ASSERT_EQ(Drawing().pointCount, 1);
  EXPECT_EQ(Drawing().points[0].x, ToFixed(x));
  EXPECT_EQ(Drawing().points[0].y, ToFixed(y));
  EXPECT_EQ(Drawing().points[0].labelX, ToFixed(x + 5));

  // The field stays read-only: the X prompt shows, but nothing can be typed.
  EXPECT_EQ(view.prompt, "Введите координату Х: ");
  Type(tool, "12\b");
  EXPECT_EQ(view.text, "");
  EXPECT_TRUE(view.readOnly);
}

INSTANTIATE_TEST_SUITE_P(Clicks, PixelQuickStart,
                         ::testing::Values(QuickStartCase{137, 321, false}, QuickStartCase{401, 77, true},
                                           QuickStartCase{250, 250, true}, QuickStartCase{6, 251, false}),
                         [](const ::testing::TestParamInfo<QuickStartCase>& info) {
                           return "At" + std::to_string(info.param.x) + "_" + std::to_string(info.param.y) +
                                  (info.param.frontal ? "_Frontal" : "_Horizontal");
                         });

TEST_F(PixelToolTest, ClosingLeavesNoToolAndNoAwaitedClick) {
  home.state.ActiveTool = 1;
  tool.Start();
  tool.Close();
  EXPECT_EQ(home.state.ActiveTool, 0);
  EXPECT_FALSE(home.state.PickPending);
  EXPECT_FALSE(view.timerRunning);
}

}  // namespace
}  // namespace epure::testing
