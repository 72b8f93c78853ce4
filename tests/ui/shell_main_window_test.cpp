// The main window reads out model coordinates with its off-by-one rule, hands clicks to the tools, drags only
// with no tool open, and undoes only when there is something to undo.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <set>
#include <tuple>

#include "support/fake_time.h"
#include "tools/tool_table.h"
#include "ui/common/window_drag.h"
#include "ui/main/main_window.h"
#include "ui/main/palette_table.h"
#include "ui/main/readout.h"
#include "ui/shell_support.h"
#include "ui/tools/tool_windows.h"

namespace epure {
namespace {

using testing::ModalDriver;
using testing::ShellHome;

// The cases fit one scale of two pixels to a unit, measured from column 525 and row 250, with
// halves rounded to even. Row 250 itself gives Y and Z as 0; any other row shows just one of them
// and adds one. So (519, 247) gives X = 6/2 = 3 and Z = 3/2, rounded to 2, plus 1 = 3, while (524,
// 249) gives X = 0.5, rounded to 0, and Z = 0 + 1. Columns right of 525 make X negative: 545 gives
// -10.
TEST(CoordinateReadout, AxisRowAndOffByOneRule) {
  struct Case {
    int x, y;
    const char* text;
  };
  const Case cases[] = {
      {525, 250, "X=0: Y=0: Z=0"}, {525, 251, "X=0: Y=1"},   {524, 249, "X=0: Z=1"},
      {525, 252, "X=0: Y=2"},      {523, 248, "X=1: Z=2"},   {521, 250, "X=2: Y=0: Z=0"},
      {545, 0, "X=-10: Z=126"},    {0, 499, "X=262: Y=125"}, {519, 247, "X=3: Z=3"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoordinateReadout(c.x, c.y), QString::fromUtf8(c.text)) << c.x << "," << c.y;
}

// The surname is cut to 30 characters before it enters the caption, so 40 letters leave 30 and the
// group still follows. A one-digit workstation number gets two leading spaces and a two-digit one
// gets none.
TEST(TitleTexts, StudentCaptionAndWorkstation) {
  EXPECT_EQ(StudentCaption(QStringLiteral("Иванов"), QStringLiteral("ИС-21")),
            QStringLiteral(" cт.Иванов гр. №ИС-21"));
  const QString longName(40, QChar(u'Щ'));
  const QString caption = StudentCaption(longName, QStringLiteral("ГР"));
  EXPECT_EQ(caption, QStringLiteral(" cт.") + QString(30, QChar(u'Щ')) + QStringLiteral(" гр. №ГР"));
  EXPECT_EQ(WorkstationLabel(QStringLiteral("7")), QStringLiteral("  7"));
  EXPECT_EQ(WorkstationLabel(QStringLiteral("12")), QStringLiteral("12"));
}

// No two palette buttons share a number or a place, and no two menu entries share a name or a shortcut.
TEST(PaletteTable, NothingShared) {
  std::set<int> numbers;
  std::set<std::tuple<bool, int, int>> places;
  for (const PaletteButton& b : PaletteButtons()) {
    EXPECT_TRUE(numbers.insert(b.number).second) << b.number;
    // The size flag is part of the key, so a large and a small button may have equal column and
    // row numbers without clashing.
    EXPECT_TRUE(places.insert({b.small, b.column, b.row}).second) << b.number;
    // Tests the first character of the text, so an empty description fails.
    EXPECT_TRUE(*b.description) << b.number;
  }
  std::set<std::string> names, shortcuts;
  for (const MenuEntry& e : MenuEntries()) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    // Entries without a shortcut hold an empty string and are left out of the set, since two of
    // them would count as a clash.
    if (*e.shortcut) {
      EXPECT_TRUE(shortcuts.insert(e.shortcut).second) << e.name;
    }
  }
}

// A tool row with a menu entry and no palette place gets its entry, which opens that tool, and no button; the
// command buttons keep their numbers and texts whatever the number of tools.
TEST(PaletteTable, ARowWithAMenuEntryOnlyChangesNoCommand) {
  std::vector<ToolEntry> rows = ToolTable();
  // One past the present number of rows. The new menu entry has to carry this same number as its
  // tool, which is checked at the end.
  const int number = static_cast<int>(rows.size()) + 1;
  rows.push_back({number,
                  "EXTRA_FORM",
                  nullptr,
                  nullptr,
                  33,
                  344,
                  {},
                  {"N99", "Ещё инструмент", "Ctrl+U", ""},
                  "",
                  "Описание ещё одного инструмента.",
                  "tools"});
  const std::vector<PaletteButton> buttons = PaletteButtons(rows);
  // An assertion that stops the test, because the loop below indexes both lists with the same i.
  ASSERT_EQ(buttons.size(), PaletteButtons().size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Buttons are compared position by position, so an added row may change neither their order
    // nor their numbers.
    EXPECT_EQ(buttons[i].number, PaletteButtons()[i].number);
    EXPECT_EQ(buttons[i].tool, PaletteButtons()[i].tool);
    EXPECT_STREQ(buttons[i].description, PaletteButtons()[i].description) << buttons[i].number;
  }
  const std::vector<MenuEntry> entries = MenuEntries(rows);
  ASSERT_EQ(entries.size(), MenuEntries().size() + 1);
  // The name is turned into a std::string for the comparison; comparing the bare pointers would
  // tell nothing about the text.
  const auto extra = std::find_if(entries.begin(), entries.end(),
                                  [](const MenuEntry& e) { return std::string(e.name) == "N99"; });
  // Stops the test before the end iterator could be dereferenced.
  ASSERT_NE(extra, entries.end());
  EXPECT_EQ(extra->command, Command::Tool);
  EXPECT_EQ(extra->tool, number);
  EXPECT_TRUE(extra->inToolsMenu);
}

// Gives each test a shown main window in its own home. The home is declared before the window, so
// it is destroyed after it and the context that the window was built from outlives the window.
struct MainWindow : ::testing::Test {
  ShellHome home;
  std::unique_ptr<TDRAW_FORM> window;

  void SetUp() override {
    home.MakeDataPath();
    // The number, surname and group must be in place before the window is built, because its
    // constructor puts them in the title strip.
    home.context.settings.Write("Work", "Computer", "7");
    home.context.state.StudentSurname = "Петров";
    home.context.state.StudentGroup = "Т-1";
    window = std::make_unique<TDRAW_FORM>(home.context);
    window->move(50, 50);
    window->show();
  }
  SharedState& State() { return home.context.state; }
  QWidget* Image() { return window->Image1(); }
};

// Checks what the constructor alone has done, before any input. The stored number 7 appears padded
// as in WorkstationLabel, and the caption is the one StudentCaption builds from the surname and
// group set in the fixture.
TEST_F(MainWindow, CreationFillsTheTitleStrip) {
  EXPECT_FALSE(window->AnswerFileMissing());
  EXPECT_EQ(window->size(), QSize(752, 586));
  EXPECT_EQ(window->Label2()->text(), QStringLiteral("  7"));
  EXPECT_EQ(window->XPLabel3()->text(), QStringLiteral("00:00:00"));
  EXPECT_EQ(window->XPLabel4()->text(), QStringLiteral(" cт.Петров гр. №Т-1"));
  EXPECT_EQ(State().SessionEnd, "Нет");
  EXPECT_TRUE(State().ExtensionAvailable);
  EXPECT_EQ(home.context.mainWindow, window.get());
  // Where the tooltip shows a shortcut, it stands on a second line after a line break. Button 14
  // has the description alone.
  EXPECT_EQ(window->SpeedButton(1)->toolTip(), QStringLiteral("Построение проекции точки\nCTRL+Q"));
  EXPECT_EQ(window->SpeedButton(14)->toolTip(), QStringLiteral("Построение прямой линии под углом"));
  EXPECT_EQ(window->SpeedButton(1)->geometry(), QRect(14, 28, 57, 56));
  // The two large buttons checked fit a grid with a step of 59 pixels both ways: from (14, 28),
  // two columns and five rows on give 14 + 118 = 132 and 28 + 295 = 323.
  EXPECT_EQ(window->SpeedButton(13)->geometry(), QRect(132, 323, 57, 56));
  EXPECT_EQ(window->SpeedButton(26)->geometry(), QRect(147, 397, 36, 36));
  EXPECT_EQ(window->SpeedButton(25)->geometry(), QRect(104, 439, 32, 36));
  EXPECT_EQ(window->Image1()->size(), QSize(545, 500));
}

// The heading and the remaining time keep their places and stay whole whatever the student's name; the
// student caption takes the rest of the strip, whole when it fits, else cut with an ellipsis and whole in
// its tooltip.
TEST(StudentCaptionPlace, LeavesTheHeadingAndTheTimeWhole) {
  struct NameCase {
    const char* surname;
    bool fits;
  };
  // Builds a new home and window for each name, because the caption is laid out while the window
  // is constructed. The first two names fit whole and the two long ones have to be cut.
  for (const NameCase& c :
       {NameCase{"Ли", true}, NameCase{"Петров", true}, NameCase{"Константинопольская", false},
        NameCase{"Щщщщщщщщщщщщщщщщщщщщ", false}}) {
    SCOPED_TRACE(c.surname);
    ShellHome home;
    home.MakeDataPath();
    home.context.state.StudentSurname = c.surname;
    home.context.state.StudentGroup = "ИС-21";
    TDRAW_FORM window(home.context);
    const QLabel* heading = window.XPLabel1();
    EXPECT_EQ(heading->geometry(), QRect(37, 5, 449, 16));
    EXPECT_TRUE(heading->text().startsWith(QStringLiteral("Решение задач по начертательной геометрии")));
    // The text is trimmed first, so padding spaces around the heading do not count towards the
    // width it needs.
    EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text().trimmed()), heading->width());
    EXPECT_EQ(window.XPLabel3()->geometry(), QRect(493, 5, 50, 16));
    // Measured with the label's own font, so the time has to fit with the font in use on the
    // machine that runs the test.
    EXPECT_GE(window.XPLabel3()->width(), window.XPLabel3()->fontMetrics().horizontalAdvance("0:44:59"));

    const QLabel* caption = window.XPLabel4();
    const QString whole = StudentCaption(QString::fromUtf8(c.surname), QStringLiteral("ИС-21"));
    EXPECT_EQ(caption->x(), 552);
    // QRect::right() is left + width - 1, so in a window 752 wide the caption ends at column 749
    // and leaves two columns free.
    EXPECT_EQ(caption->geometry().right(), window.width() - 3);
    EXPECT_EQ(caption->toolTip(), whole);
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width());
    if (c.fits) {
      EXPECT_EQ(caption->text(), whole);
    } else {
      EXPECT_TRUE(caption->text().endsWith(QChar(0x2026))) << caption->text().toStdString();
      // Without its last character, the ellipsis, the shown text must be an exact beginning of the
      // full caption.
      EXPECT_TRUE(whole.startsWith(caption->text().chopped(1))) << caption->text().toStdString();
    }
  }
}

// Uses a second home, so the data path of the fixture's own window is left alone. The driver has
// to exist before the window is built, because the message box opens inside the constructor and a
// modal box holds up the caller until it is closed.
TEST_F(MainWindow, MissingAnswerFileWarnsAndMarksTheWindow) {
  ShellHome other;
  other.context.state.DataPath = (other.dir.path() / "nothing").string();
  ModalDriver driver;
  TDRAW_FORM broken(other.context);
  EXPECT_TRUE(broken.AnswerFileMissing());
  ASSERT_EQ(driver.seen.size(), 1u);
  EXPECT_EQ(driver.seen[0], QStringLiteral("QMessageBox"));
}

// Moves the real pointer path through the window: the two image points repeat cases of the
// CoordinateReadout table, and moving onto Panel1 must empty the label and not leave the last
// coordinates standing.
TEST_F(MainWindow, ReadoutFollowsTheMouseAndClearsOverThePalette) {
  QTest::mouseMove(Image(), {524, 249});
  EXPECT_EQ(window->KorLabel()->text(), QStringLiteral("X=0: Z=1"));
  QTest::mouseMove(Image(), {525, 252});
  EXPECT_EQ(window->KorLabel()->text(), QStringLiteral("X=0: Y=2"));
  QTest::mouseMove(window->findChild<QWidget*>(QStringLiteral("Panel1")), {5, 300});
  EXPECT_TRUE(window->KorLabel()->text().isEmpty());
}

// The first click answers the pending request, stores its position and clears the flag. The second
// finds no request, so the stored X stays 100 and no tool window opens.
TEST_F(MainWindow, ClickIsCapturedOnlyWhileAPickIsPending) {
  State().PickPending = true;
  QTest::mouseClick(Image(), Qt::LeftButton, Qt::NoModifier, {100, 200});
  EXPECT_FALSE(State().PickPending);
  EXPECT_EQ(State().PickX, 100);
  EXPECT_EQ(State().PickY, 200);

  QTest::mouseClick(Image(), Qt::LeftButton, Qt::NoModifier, {300, 400});
  EXPECT_EQ(State().PickX, 100);
  EXPECT_EQ(OpenToolWindowWidget(), nullptr);
}

// The same Ctrl+click has two meanings, and a pending pick goes first: then it just stores the
// point. With nothing pending it opens tool 1, and the clicked point is stored as well, so the
// pick reads (70, 90).
TEST_F(MainWindow, CtrlClickIsThePickWhenOneIsPending) {
  State().PickPending = true;
  QTest::mouseClick(Image(), Qt::LeftButton, Qt::ControlModifier, {40, 60});
  EXPECT_EQ(State().PickX, 40);
  EXPECT_EQ(State().PickY, 60);
  EXPECT_FALSE(State().PickPending);

  EXPECT_EQ(OpenToolWindowWidget(), nullptr);

  QTest::mouseClick(Image(), Qt::LeftButton, Qt::ControlModifier, {70, 90});
  EXPECT_EQ(State().ActiveTool, 1);
  EXPECT_NE(OpenToolWindowWidget(), nullptr);
  EXPECT_EQ(State().PickX, 70);
  EXPECT_EQ(State().PickY, 90);
  // Closes the window opened by the second click before the fixture takes down the main window and
  // the home.
  CloseToolWindows(home.context);
}

TEST_F(MainWindow, TitleStripDragsOnlyWithNoToolOpen) {
  QWidget* strip = window->Panel2();
  auto drag = [&](Qt::MouseButton button, QPoint from, QPoint to) {
    QTest::mousePress(strip, button, Qt::NoModifier, from);
    // The move is built by hand so that it reports the button as still held; a move without a held
    // button is not a drag.
    QMouseEvent move(QEvent::MouseMove, to, strip->mapToGlobal(to), Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    QTest::mouseRelease(strip, button, Qt::NoModifier, to);
  };
  const QPoint start = window->pos();
  // Just sets the number that marks a tool as active. No tool window is opened, so this number
  // alone must stop the drag.
  State().ActiveTool = 3;
  // Leftwards and down: the screen of the test keeps the whole strip in sight there.
  drag(Qt::LeftButton, {300, 10}, {260, 30});
  EXPECT_EQ(window->pos(), start);
  State().ActiveTool = 0;
  drag(Qt::RightButton, {300, 10}, {260, 30});
  EXPECT_EQ(window->pos(), start);
  drag(Qt::LeftButton, {300, 10}, {260, 30});
  // The pointer went from (300, 10) to (260, 30), so the window must follow by exactly -40 and
  // +20. The two refused drags before it must have left no offset behind.
  EXPECT_EQ(window->pos(), start + QPoint(-40, 20));
}

// The number is set by hand with no tool window open, so Esc has to reset it to 0 even when there
// is nothing to close.
TEST_F(MainWindow, EscClosesTheToolWindows) {
  State().ActiveTool = 5;
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(State().ActiveTool, 0);
}

TEST_F(MainWindow, MenuShortcutsAreTheWindows) {
  struct Case {
    const char* entry;
    const char* caption;
    QKeySequence keys;
  };
  const Case cases[] = {
      {"N2", "Построение точки", QKeySequence("Ctrl+Q")},
      {"N14", "Построение прямой под углом", QKeySequence("Ctrl+Alt+Z")},
      {"N13", "Пересечение двух окружностей", QKeySequence("Ctrl+H")},
      {"N31", "Калькулятор", QKeySequence(Qt::Key_F10)},
      {"N33", "Отменить действие", QKeySequence("Ctrl+Z")},
      {"N23", "О программе", QKeySequence()},
  };
  for (const Case& c : cases) {
    QAction* action = window->MenuAction(QString::fromLatin1(c.entry));
    ASSERT_NE(action, nullptr) << c.entry;
    EXPECT_EQ(action->text(), QString::fromUtf8(c.caption)) << c.entry;
    EXPECT_EQ(action->shortcut(), c.keys) << c.entry;
    // Qt fires an action's shortcut through the widget that the action was added to. Entries with
    // a key must therefore be among the window's own actions, and one without a key, such as N23,
    // must not be.
    EXPECT_EQ(window->actions().contains(action), !c.keys.isEmpty()) << c.entry;
  }
}

// Every row of the tool table opens its window from its palette button, its menu entry and its shortcut, and
// its button shows the row's description under the palette.
TEST_F(MainWindow, EveryToolOpensFromItsButtonAndItsMenuEntry) {
  // Brings the window back to a known state before each route: no tool left from the route before,
  // and the main window active, since Qt delivers window shortcuts to the active window. Returns
  // whether activation succeeded, so the caller can stop.
  const auto activate = [this] {
    CloseToolWindows(home.context);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window.get());
  };
  for (const ToolEntry& row : ToolTable()) {
    const std::string title(row.title);
    // A row needs at least one way in, a button number other than 0 or a named menu entry;
    // otherwise both blocks below would be skipped and the row would pass untested.
    ASSERT_TRUE(row.palette.button != 0 || !row.menu.name.empty()) << title << " cannot be reached";
    const auto expectOpen = [&](const char* route) {
      EXPECT_EQ(State().ActiveTool, row.number) << title << " " << route;
      // A row without a make function opens a link menu in place of a tool window, so the widget
      // is looked up by a different call.
      QWidget* open = row.make ? OpenToolWindowWidget() : OpenLinkMenuWidget();
      // An assertion inside a lambda leaves the lambda alone; the loop goes on to the next route.
      ASSERT_NE(open, nullptr) << title << " " << route;
      EXPECT_EQ(open->windowTitle().toStdString(), title) << route;
    };
    if (row.palette.button != 0) {
      QToolButton* button = window->SpeedButton(row.palette.button);
      ASSERT_NE(button, nullptr) << title;
      // The enter event is sent directly, so the help text does not depend on where the real
      // pointer is.
      QEvent enter(QEvent::Enter);
      QApplication::sendEvent(button, &enter);
      EXPECT_EQ(window->Memohelp()->text().toStdString(), std::string(row.description)) << title;
      ASSERT_TRUE(activate());
      QTest::mouseClick(button, Qt::LeftButton);
      expectOpen("button");
    }
    if (!row.menu.name.empty()) {
      // The length is passed along with the data, so the conversion does not look for a
      // terminating zero.
      QAction* action =
          window->MenuAction(QString::fromUtf8(row.menu.name.data(), int(row.menu.name.size())));
      ASSERT_NE(action, nullptr) << title;
      ASSERT_TRUE(activate());
      action->trigger();
      expectOpen("menu");
      // The shortcut belongs to the menu entry, so it is tried just for rows that have one.
      if (!row.menu.shortcut.empty()) {
        ASSERT_TRUE(activate());
        QTest::keySequence(window.get(), QKeySequence(QString::fromUtf8(row.menu.shortcut.data())));
        expectOpen("shortcut");
      }
    }
  }
  CloseToolWindows(home.context);
}

// Replaces the starter after the window was built, so the window must look it up in the context at
// the moment of the key press. The count of 1 also rules out one press firing twice.
TEST_F(MainWindow, CalculatorKeyStartsTheCalculator) {
  int started = 0;
  home.context.startCalculator = [&] {
    ++started;
    return true;
  };
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F10);
  EXPECT_EQ(started, 1);
}

// A starter that returns false must lead to a single message box that names the calculator.
TEST_F(MainWindow, CalculatorThatCannotStartIsReported) {
  home.context.startCalculator = [] { return false; };
  QString message;
  ModalDriver driver;
  driver.actions["QMessageBox"] = [&](QWidget* w) {
    // The text is copied while the box is still open, since the box may be gone after done(). The
    // label is found by the object name Qt gives to the text of a message box.
    message = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
    static_cast<QDialog*>(w)->done(0);
  };
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F10);
  EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"});
  EXPECT_TRUE(message.contains("калькулятор")) << message.toStdString();
}

// Undo needs both numbers of the index. The first half undoes a real step, which lowers current by
// one; the second half sets current to 0 while count stays above 0, and then the drawing must not
// change.
TEST_F(MainWindow, UndoOnlyWhenCountAndCurrentAreBothSet) {
  DrawingModel& model = home.context.model;
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

  // Asks the model to take a snapshot with the next change. Without it the added point would leave
  // no undo step, and the two checks on the index would stop the test.
  State().SnapshotPending = true;
  model.AddPoint(false, ElementName::FromText("A'"), ToFixed(300), ToFixed(300), ToFixed(305), ToFixed(305));
  ASSERT_EQ(model.ReadSessionDrawing().pointCount, 1);
  const UndoIndex index = model.ReadUndoIndex();
  ASSERT_NE(index.count, 0);
  ASSERT_NE(index.current, 0);

  QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(model.ReadSessionDrawing().pointCount, 0);
  EXPECT_EQ(model.ReadUndoIndex().current, index.current - 1);

  // Count 3, current 0: nothing to undo, the drawing stays.
  State().SnapshotPending = false;
  model.AddPoint(false, ElementName::FromText("B'"), ToFixed(200), ToFixed(300), ToFixed(205), ToFixed(305));
  // Writes two four-byte numbers, low byte first: 3 and 0. The length is given because the text
  // contains zero bytes. The stream is a temporary, so the file is closed and complete before the
  // click.
  std::ofstream(home.context.home.UndoIndex(), std::ios::binary).write("\3\0\0\0\0\0\0\0", 8);
  // The palette button takes the same undo path as Ctrl+Z. The drawing was empty after the first
  // undo, so the one point left is B'.
  window->SpeedButton(26)->click();
  EXPECT_EQ(model.ReadSessionDrawing().pointCount, 1);
}

// Both flags start set and both must be clear after the two clicks. The driver is on hand to deal
// with modal windows, which would otherwise hold up the click that opens them.
TEST_F(MainWindow, ConditionAndResultsClearTheirFlags) {
  ModalDriver driver;
  State().ConditionFromViewer = true;
  State().TimeOver = true;
  window->SpeedButton(21)->click();
  window->SpeedButton(19)->click();
  EXPECT_FALSE(State().ConditionFromViewer);
  EXPECT_FALSE(State().TimeOver);
}

TEST_F(MainWindow, HelpButtonOpensTheIndex) {
  window->SpeedButton(20)->click();
  EXPECT_EQ(home.help.topics, std::vector<std::string>{"Index"});
}

TEST_F(MainWindow, ClosingClosesTheBackground) {
  QWidget background;
  background.show();
  home.context.backgroundWindow = &background;
  window->close();
  EXPECT_FALSE(background.isVisible());
  // The background is a local that dies before the fixture's window does, so the context must not
  // keep pointing to it.
  home.context.backgroundWindow = nullptr;
}

// The first part drives the timer through the function in the context; the second lets the session
// end, which must stop the timer and set TimeOver.
TEST_F(MainWindow, ClockRunsUntilTheSessionIsOver) {
  EXPECT_TRUE(window->Timer1().isActive());
  home.context.setClockRunning(false);
  EXPECT_FALSE(window->Timer1().isActive());
  home.context.setClockRunning(true);
  EXPECT_TRUE(window->Timer1().isActive());

  ModalDriver driver;
  // Once the time is over the results window refuses to close; end it directly.
  driver.actions["TMENU_FORM"] = [](QWidget* modal) {
    static_cast<QDialog*>(modal)->done(QDialog::Rejected);
  };
  State().SessionEnd = "0:00:00";
  home.context.settings.Write("Clock", "Begin", "0:00:00");
  home.context.settings.Write("Clock", "End", "0:00:00");
  // Calls the tick handler directly, so the test does not wait for the timer. The end of 0:00:00
  // has already been passed by the time of day.
  window->TimerTimer();
  EXPECT_FALSE(window->Timer1().isActive());
  EXPECT_TRUE(State().TimeOver);
}

// The five-minute warning window opens from the clock, yet the clock goes on ticking under it and ends the
// session on time while it is still open.
TEST_F(MainWindow, TheSessionEndsOnTimeWhileTheWarningWindowIsOpen) {
  // The context shares this clock with the test, so the test can move the time while a window is
  // open. At 10:40:00 exactly five minutes remain until 10:45:00, which makes the warning due.
  auto clock = std::make_shared<testing::FakeTime>();
  clock->now = QTime(10, 40, 0);
  home.context.time = clock;
  home.context.settings.Write("Clock", "Begin", "10:00:00");
  home.context.settings.Write("Clock", "End", "10:45:00");
  State().SessionEnd = "10:45:00";
  State().FiveMinuteWarningPending = true;

  ModalDriver driver;
  bool overWhileOpen = false;
  QElapsedTimer open;
  // The driver calls this again and again while the warning is open. The first call starts the
  // stopwatch and moves the clock one second past the end; later calls wait for TimeOver to be set
  // by a tick beneath the window. After 3000 ms the window is closed anyway, so a failure does not
  // hang the test.
  driver.actions["TMENUTIME_FORM"] = [&](QWidget* modal) {
    if (!open.isValid()) open.start();
    // The student leaves the window open past the end.
    clock->now = QTime(10, 45, 1);
    overWhileOpen = State().TimeOver;
    if (overWhileOpen || open.elapsed() > 3000) static_cast<QDialog*>(modal)->done(QDialog::Rejected);
  };
  driver.actions["TMENU_FORM"] = [](QWidget* modal) {
    static_cast<QDialog*>(modal)->done(QDialog::Rejected);
  };
  // Restarts the timer at 10 ms, so many ticks fit into the wait.
  window->Timer1().start(10);
  // Waits for both the end of the session and the last modal window to go, since TimeOver is
  // already set while the warning is still open.
  EXPECT_TRUE(QTest::qWaitFor([&] { return State().TimeOver && !QApplication::activeModalWidget(); }, 5000));
  EXPECT_TRUE(overWhileOpen);
  EXPECT_FALSE(State().FiveMinuteWarningPending);
  EXPECT_FALSE(window->Timer1().isActive());
  EXPECT_NE(std::find(driver.seen.begin(), driver.seen.end(), "TMENU_FORM"), driver.seen.end());
}

// A workstation number of up to five characters is shown whole, left of the heading, which keeps its place.
TEST(WorkstationNumber, ShowsWholeUpToFiveCharacters) {
  for (const char* number : {"7", "12", "123", "12345"}) {
    SCOPED_TRACE(number);
    ShellHome home;
    home.MakeDataPath();
    home.context.settings.Write("Work", "Computer", number);
    TDRAW_FORM window(home.context);
    const QLabel* label = window.Label2();
    EXPECT_EQ(label->text().trimmed(), QString::fromUtf8(number));
    // Compared with the area inside the label's margins and with the untrimmed text, so the
    // padding of a short number has to fit as well.
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_LT(label->geometry().right(), window.XPLabel1()->geometry().left());
    EXPECT_EQ(window.XPLabel1()->geometry(), QRect(37, 5, 449, 16));
    // Sets a floor for how small the font may be to fit five characters. pixelSize() gives -1 for
    // a font sized in points, so that would fail too.
    EXPECT_GE(label->font().pixelSize(), 9);
  }
}

// Dragged by its title strip in any direction, the main window keeps the whole strip on the screen.
TEST_F(MainWindow, DraggingKeepsTheTitleStripOnTheScreen) {
  const QRect screen = window->screen()->geometry();
  QWidget* strip = window->XPLabel1();
  // Sends press, move and release with explicit screen positions, so the outcome does not depend
  // on the real pointer. They go to the heading label and not to the strip itself, so the label
  // must start a drag too.
  const auto drag = [&](QPoint by) {
    const QPoint from = strip->mapToGlobal(QPoint(5, 5));
    const QPoint local(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, local, local, from, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip, &press);
    QMouseEvent move(QEvent::MouseMove, local + by, local + by, from + by, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(strip, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + by, local + by, from + by, Qt::LeftButton, {},
                        {});
    QApplication::sendEvent(strip, &release);
  };
  const QPoint directions[] = {{3000, 0}, {-3000, 0}, {0, 3000}, {0, -3000}, {2500, 2500}, {-2500, -2500}};
  for (const QPoint by : directions) {
    // Each direction starts again from the same place near the top left corner, so one result
    // cannot hide the next.
    window->move(screen.topLeft() + QPoint(20, 20));
    drag(by);
    // QRect::bottom() is top + height - 1, so one is added to get the height of the strip measured
    // from the top of the window.
    const QRect stripOnScreen(window->pos(),
                              QSize(window->width(), window->Panel2()->geometry().bottom() + 1));
    EXPECT_TRUE(screen.contains(stripOnScreen))
        << by.x() << "," << by.y() << ": " << window->pos().x() << "," << window->pos().y();
  }
  // A small drag inside the screen goes where the pointer goes.
  window->move(screen.topLeft() + QPoint(20, 20));
  drag({7, 9});
  // The start at (20, 20) plus the drag of (7, 9) gives (27, 29), with no correction since the
  // strip stays inside.
  EXPECT_EQ(window->pos(), screen.topLeft() + QPoint(27, 29));
}

// The wanted position is limited on both axes by the screen less the strip: at most 1280 - 752 =
// 528 across and 1024 - 26 = 998 down, and at least 0. So (2000, 2000) becomes (528, 998).
TEST(KeepStripOnScreen, PlacesTheStripWhollyOnTheScreen) {
  struct Case {
    const char* name;
    QPoint wanted;
    QPoint kept;
  };
  const QRect strip(0, 0, 752, 26);
  const QRect screen(0, 0, 1280, 1024);
  const Case cases[] = {
      {"inside", {100, 200}, {100, 200}}, {"offRight", {900, 10}, {528, 10}},
      {"offLeft", {-40, 10}, {0, 10}},    {"offBottom", {10, 1010}, {10, 998}},
      {"offTop", {10, -5}, {10, 0}},      {"offCorner", {2000, 2000}, {528, 998}},
  };
  for (const Case& c : cases) EXPECT_EQ(KeepStripOnScreen(c.wanted, strip, screen), c.kept) << c.name;
  // Wider than the screen: its left edge stays on it.
  EXPECT_EQ(KeepStripOnScreen({-100, 0}, strip, QRect(0, 0, 640, 480)), QPoint(0, 0));
}

}  // namespace
}  // namespace epure
