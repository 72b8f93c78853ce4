// A tool window lies over the main window's bottom strip, keeps its field right of the prompt, turns a click
// on the drawing into a name within its timer period, filters keys through its tool and closes on Esc.
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "tools_fixture.h"
#include "ui/tools/control_line_window.h"

namespace epure::testing {
namespace {

// The field fills what the prompt leaves, up to the window's right edge at 744. With the prompt at
// x = 56 and 200 wide, the field starts at 56 + 200 + 5 = 261 and is 483 wide. The last check
// keeps the prompt's text from being cut off. The expectations are not fatal, so a caller carries
// on after a mismatch.
void ExpectLaidOut(QWidget* window) {
  const QLabel* prompt = Prompt(window);
  const auto* edit = window->findChild<QLineEdit*>("edit");
  EXPECT_EQ(edit->x(), prompt->x() + prompt->width() + 5) << prompt->text().toStdString();
  EXPECT_EQ(edit->x() + edit->width(), 744);
  EXPECT_GE(prompt->width(), prompt->fontMetrics().horizontalAdvance(prompt->text()));
}

TEST_F(ToolWindowTest, OpensOverTheBottomStrip) {
  const struct {
    int number;
    const char* title;
    const char* prompt;
    int iconSize;
  } cases[] = {{1, "PIXEL_FORM", "Введите координату Х: ", 34},
               {2, "LINE_FORM", "Укажите первую точку прямой: ", 33},
               {3, "CIRCLE_FORM", "Укажите точку - центр окружности: ", 33},
               {8, "CROSSLINES_FORM", "Укажите первую прямую: ", 33},
               {9, "DISTANCE_FORM", "Укажите первую точку: ", 33},
               {11, "CROSSLINCIR_FORM", "Укажите прямую: ", 33},
               {12, "CROSSCIRCIR_FORM", "Укажите первую окружность: ", 33},
               {14, "CORNER_FORM", "Укажите первую прямую: ", 33},
               {10, "OTREZOK_FORM", "Укажите первую точку: ", 33},
               {13, "CORNERLINE_FORM", "Укажите точку: ", 33}};
  // No window is closed between passes: each tool opens while the previous one is still there, so
  // the title check also shows that Window() already returns the new one.
  for (const auto& c : cases) {
    OpenToolWindow(context, c.number);
    QWidget* window = Window();
    ASSERT_NE(window, nullptr) << c.number;
    EXPECT_EQ(context.state.ActiveTool, c.number);
    EXPECT_EQ(window->windowTitle(), c.title);
    EXPECT_EQ(window->size(), QSize(744, 50));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->pos(), mainWindow.mapToGlobal(QPoint(0, 530)));
    EXPECT_EQ(Prompt(window)->text(), c.prompt);
    EXPECT_EQ(Prompt(window)->pos(), QPoint(56, 13));
    EXPECT_EQ(window->findChild<QLabel*>("icon")->geometry(), QRect(8, 8, c.iconSize, c.iconSize));
    EXPECT_FALSE(window->findChild<QPushButton*>("nameButton")->isVisible());
    EXPECT_TRUE(context.state.PickPending);
    ExpectLaidOut(window);
  }
}

TEST_F(ToolWindowTest, OpeningAnotherToolClosesTheFirst) {
  OpenToolWindow(context, 1);
  // QPointer turns null when the widget is destroyed, so the test tells real deletion from mere
  // hiding. The new tool is current at once, while the old window may be deleted later, hence the
  // wait.
  QPointer<QWidget> first = Window();
  OpenToolWindow(context, 3);
  EXPECT_EQ(context.state.ActiveTool, 3);
  EXPECT_EQ(Window()->windowTitle(), "CIRCLE_FORM");
  EXPECT_TRUE(WaitFor([&] { return first.isNull(); }));
}

TEST_F(ToolWindowTest, EscClosesFromTheFieldAndFromTheButton) {
  OpenToolWindow(context, 1);
  QPointer<QWidget> window = Window();
  QTest::keyClick(Edit(), Qt::Key_Escape);
  // The state is cleared and the window is no longer the open tool as soon as the key is handled;
  // only the deletion itself is waited for.
  EXPECT_EQ(context.state.ActiveTool, 0);
  EXPECT_FALSE(context.state.PickPending);
  EXPECT_EQ(OpenToolWindowWidget(), nullptr);
  EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));

  OpenToolWindow(context, 1);
  QTest::keyClicks(Edit(), "5\r\r7\r");  // to the naming step
  auto* button = Window()->findChild<QPushButton*>("nameButton");
  ASSERT_TRUE(button->isVisible());
  // With the focus on the button the field does not see the key, so Esc has to work from here as
  // well. The numbers already typed must not leave a point behind.
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_EQ(context.state.ActiveTool, 0);
  EXPECT_EQ(context.model.ReadSessionDrawing().pointCount, 0);
}

// A pick needs no exact hit: (102, 98) is 2 off A" each way and still finds it. The name only
// fills the field; Enter accepts it and moves to the next prompt. Picking stays pending after the
// name arrives.
TEST_F(ToolWindowTest, ClickOnTheDrawingBringsThePickedNameIntoTheField) {
  GivenPoint("A\"", 100, 100);
  GivenPoint("B\"", 200, 150);
  OpenToolWindow(context, 2);
  ClickDrawing(102, 98);
  // The click is picked up by the tool window's timer, so the name appears a little later and is
  // polled for.
  EXPECT_TRUE(WaitFor([&] { return Edit()->text() == "A\""; }));
  EXPECT_TRUE(context.state.PickPending);
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(Prompt(Window())->text(), "Укажите вторую точку прямой: ");
  ClickDrawing(200, 150);
  EXPECT_TRUE(WaitFor([&] { return Edit()->text() == "B\""; }));
  QTest::keyClick(Edit(), Qt::Key_Return);
  const auto& drawing = context.model.ReadSessionDrawing();
  ASSERT_EQ(drawing.lineCount, 1);
  EXPECT_EQ(drawing.lines[0].name1.str() + drawing.lines[0].name2.str(), "A\"B\"");
}

TEST_F(ToolWindowTest, SeveralPointsUnderTheClickOpenTheCandidatePicker) {
  GivenPoint("A\"", 100, 100);
  GivenPoint("B\"", 103, 100);
  OpenToolWindow(context, 2);
  // Set inside the handler and checked at the end; otherwise the expectations in the handler could
  // be passed over without notice if no picker opened.
  bool shown = false;
  // The handler is registered before the click because a modal picker holds up the code that
  // opened it until it is answered. The click at 101 lies between points at 100 and 103, so both
  // are candidates, and cell 0, 1 holds the second, B".
  WhenModal([&](QWidget* picker) {
    shown = picker->windowTitle() == "VISUALPIXEL_FORM";
    EXPECT_EQ(picker->pos(), mainWindow.mapToGlobal(QPoint(101, 100)));
    ClickCell(picker, 0, 1);
  });
  ClickDrawing(101, 100);
  EXPECT_TRUE(WaitFor([&] { return Edit()->text() == "B\""; }));
  EXPECT_TRUE(shown);
}

TEST_F(ToolWindowTest, KeysPassOnlyThroughTheTool) {
  OpenToolWindow(context, 1);
  // The letter is dropped and just one separator survives, as a comma. Of the next three digits
  // two fit after it and the 5 is refused.
  QTest::keyClicks(Edit(), "1a2.,.");
  EXPECT_EQ(Edit()->text(), "12,");
  QTest::keyClicks(Edit(), "345");
  EXPECT_EQ(Edit()->text(), "12,34");
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Edit()->text(), "12,3");
  // A selection is not replaced past the number rule, and nothing is pasted.
  Edit()->selectAll();
  QTest::keyClicks(Edit(), "9");
  EXPECT_EQ(Edit()->text(), "12,39");
  // The digits 777 would be allowed as typed keys, so an unchanged field shows that pasting itself
  // is blocked, not just filtered. Undo is refused in the same way.
  QApplication::clipboard()->setText("777");
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(Edit(), Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text(), "12,39");

  OpenToolWindow(context, 2);
  // Setting the text in code bypasses the key filter. For this tool neither typing nor Backspace
  // changes the name, which comes from picking on the drawing.
  Edit()->setText("A\"");
  QTest::keyClicks(Edit(), "B1");
  QTest::keyClick(Edit(), Qt::Key_Backspace);
  EXPECT_EQ(Edit()->text(), "A\"");
}

TEST_F(ToolWindowTest, PointByTypingAndNamingThroughThePicker) {
  int repaints = 0;
  // Takes the place of the context's repaint hook to count calls. Only "more than none" is
  // checked, as the exact number is no part of the rule.
  context.repaintDrawing = [&] { ++repaints; };
  OpenToolWindow(context, 1);
  // The empty Enter passes over the second number, so 100,5 and 50 are the two that place the
  // point, and the tool then asks for a name.
  QTest::keyClicks(Edit(), "100,5\r\r50\r");
  auto* button = Window()->findChild<QPushButton*>("nameButton");
  ASSERT_TRUE(button->isVisible());
  EXPECT_EQ(Edit()->text(), "Для выбора имени нажмите на кнопку  [...]");
  ExpectLaidOut(Window());
  // Up and left of the button, moved left only as far as the screen needs.
  const QPoint atButton = Window()->mapToGlobal(QPoint(688 + 41 - 460, 12 - 147));
  // QRect::right() is the last column inside the rectangle, so one is added to get the edge. On a
  // screen 1920 wide starting at 0 it is 1919, and the picker may start no further right than 1919
  // + 1 - 570 = 1350.
  const int screenRight = QGuiApplication::primaryScreen()->availableGeometry().right();
  const QPoint expectedPicker(std::min(atButton.x(), screenRight + 1 - 570), atButton.y());
  WhenModal([&](QWidget* picker) {
    EXPECT_EQ(picker->windowTitle(), "CHOISENAME_FORM");
    EXPECT_EQ(picker->pos(), expectedPicker);
    ClickCell(picker, 1, 2);  // B1
  });
  QTest::mouseClick(button, Qt::LeftButton);
  // The picker has been answered by the time the click returns, so no wait is needed. The cell
  // gave B1; the quote mark comes from the projection being named.
  EXPECT_EQ(Edit()->text(), "B1\"");
  QTest::keyClick(Edit(), Qt::Key_Return);
  const auto& drawing = context.model.ReadSessionDrawing();
  ASSERT_EQ(drawing.pointCount, 1);
  EXPECT_EQ(drawing.points[0].name.str(), "B1\"");
  // Typed millimetres are doubled and taken from the origin at (525, 250): 525 - 2 * 100,5 = 324
  // and 250 - 2 * 50 = 150.
  EXPECT_EQ(drawing.points[0].x, ToFixed(324));
  EXPECT_EQ(drawing.points[0].y, ToFixed(150));
  // Once the point is made the tool starts over at its first prompt, ready for another.
  EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(Prompt(Window())->text(), "Введите координату Х: ");
  // The picture changed on the image the main window shows, and it is shown again.
  EXPECT_EQ(PaintDrawingImage(context.canvas).pixelColor(324, 147), QColor(0, 0, 255));
  EXPECT_GT(repaints, 0);
}

// Esc in the picker before any choice writes the empty name: the grey hint goes and nothing is created.
TEST_F(ToolWindowTest, PickerClosedBeforeAnyChoiceEmptiesTheField) {
  OpenToolWindow(context, 1);
  // Two filled numbers are enough to reach the naming step, with no empty Enter between them.
  QTest::keyClicks(Edit(), "10\r20\r");
  WhenModal([](QWidget* picker) { QTest::keyClick(picker, Qt::Key_Escape); });
  QTest::mouseClick(Window()->findChild<QPushButton*>("nameButton"), Qt::LeftButton);
  EXPECT_EQ(Edit()->text(), "");
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(context.model.ReadSessionDrawing().pointCount, 0);
}

TEST_F(ToolWindowTest, CtrlClickStartsAtTheClickWithAReadOnlyField) {
  // The click position has to be in the state before the tool opens. It becomes the point's place
  // unchanged, 137 and 321, with no conversion from millimetres, and the tool starts at the naming
  // step with no pick pending.
  context.state.PickX = 137;
  context.state.PickY = 321;
  OpenToolWindow(context, 1, /*ctrlClick=*/true);
  EXPECT_TRUE(Edit()->isReadOnly());
  EXPECT_TRUE(Window()->findChild<QPushButton*>("nameButton")->isVisible());
  EXPECT_FALSE(context.state.PickPending);
  // A read-only field refuses the user's keys but still takes text set in code.
  Edit()->setText("A'");  // as the picker would
  QTest::keyClick(Edit(), Qt::Key_Return);
  const auto& drawing = context.model.ReadSessionDrawing();
  ASSERT_EQ(drawing.pointCount, 1);
  EXPECT_EQ(drawing.points[0].x, ToFixed(137));
  EXPECT_EQ(drawing.points[0].y, ToFixed(321));
  // Enter has emptied the field, and it must still refuse typing after the point is made.
  QTest::keyClicks(Edit(), "12");
  EXPECT_EQ(Edit()->text(), "");
}

TEST_F(ToolWindowTest, LongPromptPushesTheFieldRight) {
  OpenToolWindow(context, 1);
  // SetPrompt belongs to the control line window and not to QWidget, so the cast relies on the
  // open tool being one.
  auto* window = static_cast<ControlLineWindow*>(Window());
  const int before = Edit()->x();
  window->SetPrompt("Расстояние от A\" до B\" = 10,00. Укажите первую точку: ");
  // The right edge stays at 744, so the field gets narrower as it moves right.
  EXPECT_GT(Edit()->x(), before);
  ExpectLaidOut(window);
  // A number that cannot be read says so in the prompt and lays the field out again.
  window->SetPrompt("Введите координату Х: ");
  // The text is set directly and starts with the comma, with no digit before it. Enter then swaps
  // the prompt for the hint, whose different length calls for a new layout.
  Edit()->setText(",5");
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(Prompt(window)->text(), "Введите число, например 12,5: ");
  ExpectLaidOut(window);
}

}  // namespace
}  // namespace epure::testing
