// The parallel and perpendicular windows and the link-line menus with their four tool windows work through the
// control line: clicks pick, the "..." picker names, a click places; a menu opens its tool by a key in either
// layout, comes back when the tool closes and goes with Esc.
#include <QLabel>
#include <QPushButton>

#include "tools_fixture.h"

namespace epure::testing {
namespace {

// Runs the parallel, perpendicular and link-line tools against one prepared drawing of six points,
// two lines and a circle. Later checks count on that content: the next line gets index 2 and the
// next point index 6. Picks and names go through the tool's field, while the placing click of the
// parallel and perpendicular tools is followed by waiting for the new line. A link menu and the
// tool opened from it are separate widgets, reached through OpenLinkMenuWidget and Window, and the
// active tool number shows which of them is in charge.
class LinkWindowsTest : public ToolWindowTest {
 protected:
  LinkWindowsTest() {
    GivenPoint("A\"", 100, 100);
    GivenPoint("B\"", 200, 150);
    context.model.AddLine(ElementName::FromText("A\""), ElementName::FromText("B\""), true, ToFixed(100),
                          ToFixed(100), ToFixed(200), ToFixed(150), 0, 1);
    GivenPoint("C\"", 300, 100);
    GivenPoint("E'", 100, 300);
    GivenPoint("F'", 400, 400);
    context.model.AddLine(ElementName::FromText("E'"), ElementName::FromText("F'"), true, ToFixed(100),
                          ToFixed(300), ToFixed(400), ToFixed(400), 0, 1);
    GivenPoint("O'", 200, 350);
    context.model.AddCircle(true, ElementName::FromText("R1'"), ElementName::FromText("O'"), ToFixed(200),
                            ToFixed(350), ToFixed(30), ToFixed(240), ToFixed(350), 0, 1);
  }

  QString PromptText() { return Window()->findChild<QLabel*>("prompt")->text(); }
  QPushButton* NameButton() { return Window()->findChild<QPushButton*>("nameButton"); }

  // A click on the drawing, picked up by the tool's timer, then Enter.
  void Pick(int x, int y) {
    ClickDrawing(x, y);
    // Accepts whatever name appears, so the field must be empty before the call; text left from an
    // earlier step would end the wait at once.
    ASSERT_TRUE(WaitFor([&] { return !Edit()->text().isEmpty(); })) << x << "," << y;
    QTest::keyClick(Edit(), Qt::Key_Return);
  }

  // Chooses the cell through the "..." button and the indexed picker, then Enter.
  void Name(int row, int column) {
    WhenModal([row, column](QWidget* picker) { ClickCell(picker, row, column); });
    QTest::mouseClick(NameButton(), Qt::LeftButton);
    QTest::keyClick(Edit(), Qt::Key_Return);
  }

  // A key with a Cyrillic letter, as either keyboard layout sends it.
  static void TypeLetter(QWidget* widget, const QString& letter) {
    // The key code is unknown and only the text carries the letter, so the menu has to go by the
    // text of the event.
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, letter, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, letter, Qt::NoModifier);
  }

  QLineEdit* MenuEntry() { return OpenLinkMenuWidget()->findChild<QLineEdit*>("entry"); }
  DrawingRecord Drawing() { return context.model.ReadSessionDrawing(); }
};

TEST_F(LinkWindowsTest, ParallelThroughTheWindow) {
  OpenToolWindow(context, 4);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->windowTitle(), "PARALEL_FORM");
  EXPECT_EQ(context.state.ActiveTool, 4);
  EXPECT_EQ(PromptText(), "Укажите точку: ");
  Pick(300, 100);
  EXPECT_EQ(PromptText(), "Укажите прямую: ");
  Pick(150, 125);
  EXPECT_EQ(PromptText(), "Введите имя новой точки: ");
  EXPECT_TRUE(NameButton()->isVisible());
  Name(0, 1);  // D"
  EXPECT_EQ(PromptText(), "Примерно укажите место новой точки. ");
  EXPECT_FALSE(Edit()->isVisible());
  // Placing takes no Enter and the field is hidden, so Pick cannot serve here; the third line in
  // the drawing shows that the click was handled.
  ClickDrawing(400, 140);
  ASSERT_TRUE(WaitFor([&] { return Drawing().lineCount == 3; }));
  const PointRec p = Drawing().points[Drawing().pointCount - 1];
  EXPECT_EQ(p.name.str(), "D\"");
  // The new point keeps the x of the click and takes its y from the parallel. A"B" climbs 50 over
  // 100, so from C" (300, 100) the line reaches y = 150 at x = 400, although the click was at y =
  // 140.
  EXPECT_EQ(p.x, 4000000);
  EXPECT_EQ(p.y, 1500000);
  EXPECT_EQ(Drawing().lines[2].name1.str(), "C\"");
  EXPECT_TRUE(Edit()->isVisible());
  EXPECT_EQ(PromptText(), "Укажите точку: ");
}

TEST_F(LinkWindowsTest, EscClosesTheParallelToolWhileItWaitsForThePlacingClick) {
  OpenToolWindow(context, 4);
  Pick(300, 100);
  Pick(150, 125);
  Name(0, 1);
  ASSERT_FALSE(Edit()->isVisible());
  QPointer<QWidget> window = Window();
  // With the field hidden the focus may be elsewhere, so Esc goes to whichever widget holds it, or
  // else to the window itself.
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
  QTest::keyClick(target, Qt::Key_Escape);
  EXPECT_EQ(context.state.ActiveTool, 0);
  // The tool number is cleared at once, but the window may be deleted later, so its end is awaited
  // through the QPointer.
  EXPECT_TRUE(WaitFor([&] { return window.isNull(); }));
  EXPECT_EQ(Drawing().lineCount, 2);
}

TEST_F(LinkWindowsTest, PerpendicularThroughTheWindow) {
  OpenToolWindow(context, 5);
  EXPECT_EQ(Window()->windowTitle(), "PERPENDICULAR_FORM");
  Pick(300, 100);
  Pick(150, 125);
  Name(0, 3);  // D1"
  ClickDrawing(320, 10);
  ASSERT_TRUE(WaitFor([&] { return Drawing().lineCount == 3; }));
  const PointRec p = Drawing().points[Drawing().pointCount - 1];
  EXPECT_EQ(p.name.str(), "D1\"");
  // The perpendicular to a slope of 1/2 has slope -2: from (300, 100) it reaches y = 100 - 2 * 20
  // = 60 at x = 320. The click's own y of 10 is not used.
  EXPECT_EQ(p.x, 3200000);
  EXPECT_EQ(p.y, 600000);
}

TEST_F(LinkWindowsTest, VerticalMenuOpensTheLineToolAndComesBackOnEsc) {
  OpenToolWindow(context, 6);
  QWidget* menu = OpenLinkMenuWidget();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->windowTitle(), "VERTICALCROSSMENU");
  EXPECT_EQ(menu->size(), QSize(744, 50));
  EXPECT_EQ(menu->pos(), mainWindow.mapToGlobal(QPoint(0, 530)));
  EXPECT_EQ(menu->findChild<QLabel*>("label")->text(),
            "C каким обьектом искать пересечение? (1/L -  прямая;   2/С -  окружность) :");
  EXPECT_EQ(MenuEntry()->geometry(), QRect(576, 12, 161, 26));
  EXPECT_EQ(context.state.ActiveTool, 6);
  // An answer that is neither choice opens no tool, and Enter empties the entry for another try.
  QTest::keyClicks(MenuEntry(), "3");
  QTest::keyClick(MenuEntry(), Qt::Key_Return);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(MenuEntry()->text(), "");

  // This letter shares its key with L, so it chooses the line tool; it acts at once, without
  // Enter.
  TypeLetter(MenuEntry(), "д");
  ASSERT_NE(Window(), nullptr);
  // The menu is only hidden while its tool is open, which is why the same widget can come back
  // below.
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Window()->windowTitle(), "VERTICALCROSS_FORM");
  EXPECT_EQ(context.state.ActiveTool, 61);
  Pick(300, 100);
  Pick(250, 350);
  EXPECT_TRUE(Edit()->isReadOnly());
  Name(2, 0);  // C' — the horizontal index: the crossed line lies below the axis
  const PointRec p = Drawing().points[Drawing().pointCount - 1];
  EXPECT_EQ(p.name.str(), "C'");
  EXPECT_EQ(p.x, 3000000);
  // E'F' rises 100 over 300, so at x = 300 it is at 300 + 200 / 3 = 366.6667; the expected value
  // is that rounded to hundredths, 366.67.
  EXPECT_EQ(p.y, 3666700);

  QPointer<QWidget> tool = Window();
  QTest::keyClick(Edit(), Qt::Key_Escape);
  // Esc goes back one level at a time: the tool gives way to menu 6, and only a second Esc, sent
  // to the menu, leaves no tool active.
  ASSERT_TRUE(WaitFor([&] { return tool.isNull() && menu->isVisible(); }));
  EXPECT_EQ(context.state.ActiveTool, 6);
  QPointer<QWidget> guard(menu);
  QTest::keyClick(MenuEntry(), Qt::Key_Escape);
  EXPECT_EQ(context.state.ActiveTool, 0);
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
}

TEST_F(LinkWindowsTest, VerticalMenuCircleToolNamesTwoCrossings) {
  GivenPoint("H\"", 210, 100);
  OpenToolWindow(context, 6);
  QTest::keyClicks(MenuEntry(), "2");
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->windowTitle(), "VERTICALCROSSCIRCLE_FORM");
  EXPECT_EQ(context.state.ActiveTool, 62);
  Pick(210, 100);
  EXPECT_EQ(PromptText(), "Укажите окружность: ");
  Pick(230, 350);
  EXPECT_EQ(PromptText(), "Введите имя первой новой точки: ");
  Name(0, 3);  // D1'
  EXPECT_EQ(PromptText(), "Введите имя второй новой точки: ");
  Name(1, 3);  // E1'
  // Six prepared points, H" and the two crossings make nine, so the crossings have indexes 7 and
  // 8.
  ASSERT_EQ(Drawing().pointCount, 9);
  EXPECT_EQ(Drawing().points[7].name.str(), "D1'");
  // H" stands 10 to the right of the centre and the radius is 30, so the crossings lie sqrt(900 -
  // 100) = 28.2843 from y = 350. The larger y is named first.
  EXPECT_EQ(Drawing().points[7].y, 3782843);
  EXPECT_EQ(Drawing().points[8].name.str(), "E1'");
  EXPECT_EQ(Drawing().points[8].y, 3217157);
}

TEST_F(LinkWindowsTest, HorizontalMenuOpensItsToolsByEitherLayout) {
  OpenToolWindow(context, 7);
  QWidget* menu = OpenLinkMenuWidget();
  EXPECT_EQ(menu->windowTitle(), "GORIZONTCROSSMENU");
  EXPECT_EQ(menu->size(), QSize(750, 50));
  EXPECT_EQ(menu->findChild<QLabel*>("label")->text(),
            "C каким обьектом искать пересечение? (1/L -  прямая;   2/С - окружность) :");
  TypeLetter(MenuEntry(), "с");  // Cyrillic
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->windowTitle(), "GORIZONTCROSSCIRCLE_FORM");
  EXPECT_EQ(context.state.ActiveTool, 72);
  // Added after the tool has opened, yet the pick below finds it, so the tool must not rely on a
  // drawing read at opening.
  GivenPoint("M'", 400, 368);
  Pick(400, 368);
  Pick(230, 350);
  Name(0, 3);  // D1'
  EXPECT_EQ(Edit()->text(), "");
  Name(1, 3);  // E1'
  // M' lies 18 below the centre, which gives sqrt(900 - 324) = 24 to each side of x = 200: 224 for
  // the first name and 176 for the second.
  EXPECT_EQ(Drawing().points[Drawing().pointCount - 2].x, 2240000);
  EXPECT_EQ(Drawing().points[Drawing().pointCount - 1].x, 1760000);

  QTest::keyClick(Edit(), Qt::Key_Escape);
  ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }));
  QTest::keyClicks(MenuEntry(), "L");
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->windowTitle(), "GORIZONTCROSS_FORM");
  EXPECT_EQ(context.state.ActiveTool, 71);
  Pick(300, 100);
  Pick(250, 350);
  // The level y = 100 of C" misses E'F', which runs from y = 300 to 400; extended, the line would
  // meet it at x = -500. The tool reports one error and asks for the line again, keeping the
  // chosen point.
  EXPECT_EQ(errors.codes, std::vector<int>{10});
  EXPECT_EQ(PromptText(), "Укажите прямую: ");
}

TEST_F(LinkWindowsTest, OpeningAnotherToolClosesTheMenuAndItsTool) {
  OpenToolWindow(context, 6);
  QPointer<QWidget> menu = OpenLinkMenuWidget();
  QTest::keyClicks(MenuEntry(), "1");
  QPointer<QWidget> tool = Window();
  OpenToolWindow(context, 2);
  EXPECT_EQ(context.state.ActiveTool, 2);
  // The menu is hidden at this moment but still exists, so both it and its tool have to be seen
  // deleted, not merely out of sight.
  EXPECT_TRUE(WaitFor([&] { return menu.isNull() && tool.isNull(); }));
  EXPECT_EQ(Window()->windowTitle(), "LINE_FORM");
}

}  // namespace
}  // namespace epure::testing
