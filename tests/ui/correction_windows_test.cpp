// The corrections, label, information and colour windows list what the drawing holds, change the session
// drawing only through a completed command, and are reached from the palette, the menu and the keyboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "canvas/qimage_canvas.h"
#include "session/run/session_corrections.h"
#include "session/run/session_drawing.h"
#include "support/case_names.h"
#include "support/drawing_fixture.h"
#include "ui/common/panels.h"
#include "ui/correction/info_window.h"
#include "ui/correction/movename_window.h"
#include "ui/correction/repair_chooser.h"
#include "ui/correction/repair_window.h"
#include "ui/keyboard_support.h"
#include "ui/main/main_window.h"
#include "ui/modal_driver.h"
#include "ui/preferences/colour_window.h"
#include "ui/shell_support.h"
#include "ui/tools/name_pickers.h"
#include "ui/windows.h"

namespace epure {
namespace {

// Operates the correction, label, information and colour windows on a session drawing kept in a
// file. The fixture writes that file and clears the undo store; the tests press buttons and keys,
// then read the result back from the file, the undo index, the recorded errors or the settings. A
// modal window holds up the click that opens it, so its answer must be registered before that
// click, either under a window name in ModalDriver::actions or by type through WhenModal. The last
// fixture opens the same windows from the main window and checks the ways in and the positions.
EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::ModalDriver;
using testing::ShellHome;
using testing::ShowActive;

// A" and B" joined by a line, C" the centre of R1", D" and E' free, F* on the axis.
DrawingRecord Drawing() {
  // The label tests address points by index: points[2] is C" and points[3] is D", so the order
  // must be kept when points are added.
  return MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B\"", 200, 150), MakePoint("C\"", 300, 120),
                      MakePoint("D\"", 350, 200), MakePoint("E'", 120, 300), MakePoint("F*", 400, 250)},
                     {MakeLine("A\"", 100, 100, "B\"", 200, 150)}, {MakeCircle("R1\"", "C\"", 300, 120, 40)});
}

QStringList Names(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QString::fromUtf8(name);
  return list;
}

// Clicks the one cell whose text is exactly the name. Scrolling comes first because the cell
// rectangle is in viewport coordinates, and the centre of a cell out of view would miss the
// viewport. A failed ASSERT leaves this helper only; the caller goes on.
void ClickName(QTableWidget* grid, const QString& name) {
  const QList<QTableWidgetItem*> found = grid->findItems(name, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << name.toStdString();
  grid->scrollToItem(found.front());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(found.front()).center());
}

struct CorrectionWindows : ::testing::Test {
  ShellHome home;
  AppContext& context = home.context;

  void SetUp() override { Start(Drawing()); }
  // Also called inside tests to replace the default drawing; clearing the undo store lets those
  // tests count undo steps from zero.
  void Start(const DrawingRecord& d) {
    WriteDrawingFile(context.home.SessionDrawing(), d);
    context.model.ResetUndoStore();
  }
  // Reads the file afresh on each call, so a change shows up here only once it has been saved.
  DrawingRecord Session() { return ReadDrawingFile(context.home.SessionDrawing()); }
  QStringList PointNames() {
    const DrawingRecord d = Session();
    QStringList names;
    // pointCount bounds the loop, as it tells how many entries of points are in use.
    for (int i = 0; i < d.pointCount; ++i) names << QString::fromStdString(d.points[i].name.text());
    return names;
  }
  // The chooser gets the drawing as it stands in the file at the moment of the call, so a drawing
  // change must be made before it.
  std::unique_ptr<TCHOISENAMEREPAIR_FORM> Chooser(RepairMode mode) {
    return std::make_unique<TCHOISENAMEREPAIR_FORM>(mode, Session());
  }
};

TEST_F(CorrectionWindows, ChooserListsLeaveUsedPointsOut) {
  // A" and B" are ends of the line and C" is the centre of R1", so three of the six points remain.
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(Chooser(RepairMode::PixelDel)->SelectionGrid()),
            Names({"D\"", "E'", "F*"}));
  // Moving offers every point, used or not.
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(Chooser(RepairMode::PixelMove)->SelectionGrid()),
            Names({"A\"", "B\"", "C\"", "D\"", "E'", "F*"}));
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(Chooser(RepairMode::LineDel)->SelectionGrid()),
            Names({"A\"B\""}));
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(Chooser(RepairMode::CircleDel)->SelectionGrid()),
            Names({"R1\""}));
  auto rename = Chooser(RepairMode::PixelRename);
  // Renaming offers unused points only, split by mark; F* lies on the axis and therefore appears
  // in both panels.
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(rename->Frontal().grid), Names({"D\"", "F*"}));
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(rename->Horizontal().grid), Names({"E'", "F*"}));
  EXPECT_EQ(rename->Frontal().markButton->text(), QStringLiteral("\""));
  EXPECT_EQ(rename->Horizontal().markButton->text(), QStringLiteral("'"));
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(Chooser(RepairMode::CircleRename)->Circle().grid),
            Names({"R1\""}));
}

TEST_F(CorrectionWindows, EveryNameOfAFullDrawingCanBeReached) {
  std::vector<PointRec> points;
  const char* letters = "ABCDEF";
  // The letter changes with each step and the number after every six, which keeps the 40 names
  // distinct: i = 39 gives letter 39 % 6 = 3, "D", and number 39 / 6 + 1 = 7, so the last is D7".
  for (int i = 0; i < 40; ++i) {
    const std::string name = std::string(1, letters[i % 6]) + std::to_string(i / 6 + 1) + "\"";
    points.push_back(MakePoint(name, 20 + 12 * i, 100));
  }
  Start(MakeDrawing(points));
  auto chooser = Chooser(RepairMode::PixelMove);
  chooser->show();
  QTableWidget* grid = chooser->SelectionGrid();
  ASSERT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(grid).size(), 40);
  EXPECT_TRUE(grid->verticalScrollBar()->isVisible());
  ModalDriver driver;
  // The last point added, which shows that names beyond the visible rows can still be picked.
  ClickName(grid, QStringLiteral("D7\""));
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  EXPECT_EQ(chooser->Choice().oldName, "D7\"");
  auto rename = Chooser(RepairMode::PixelRename);
  EXPECT_EQ(TCHOISENAMEREPAIR_FORM::GridNames(rename->Frontal().grid).size(), 40);
  // This fits three names to a row: 13 rows would hold 39, so the fortieth needs a fourteenth.
  EXPECT_EQ(rename->Frontal().grid->rowCount(), 14);
}

TEST_F(CorrectionWindows, DeletingTheSecondOfThreePointsAndUndo) {
  Start(MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B\"", 200, 100), MakePoint("C\"", 300, 100)}));
  TREPAIR_FORM window(context);
  ModalDriver driver;
  // Registered before the command is clicked, since click() returns only after the chooser has
  // closed.
  driver.actions["CHOISENAMEREPAIR_FORM"] = [](QWidget* modal) {
    ClickName(static_cast<TCHOISENAMEREPAIR_FORM*>(modal)->SelectionGrid(), QStringLiteral("B\""));
  };
  window.CommandButton(RepairMode::PixelDel)->click();
  EXPECT_EQ(PointNames(), Names({"A\"", "C\""}));
  // One finished command makes one undo step, and undoing it puts B" back between its neighbours,
  // not at the end.
  EXPECT_EQ(context.model.ReadUndoIndex().current, 1);
  UndoLastChange(context.Services());
  EXPECT_EQ(PointNames(), Names({"A\"", "B\"", "C\""}));
}

TEST_F(CorrectionWindows, ClosingTheChooserChangesNothing) {
  TREPAIR_FORM window(context);
  ModalDriver driver;
  driver.actions["CHOISENAMEREPAIR_FORM"] = [](QWidget* modal) {
    auto* chooser = static_cast<TCHOISENAMEREPAIR_FORM*>(modal);
    // A cell is selected, but the panel is closed without pressing execute, so the rename must not
    // happen.
    chooser->Frontal().grid->setCurrentCell(0, 0);
    chooser->Frontal().close->click();
  };
  // Taken before both commands, so one comparison of the whole file covers the two ways of
  // closing.
  const auto before = testing::FileBytes(context.home.SessionDrawing());
  window.CommandButton(RepairMode::PixelRename)->click();
  // Replaces the first answer under the same name; the next command meets this one.
  driver.actions["CHOISENAMEREPAIR_FORM"] = [](QWidget* modal) {
    static_cast<TCHOISENAMEREPAIR_FORM*>(modal)->CloseButton()->click();
  };
  window.CommandButton(RepairMode::CircleDel)->click();
  EXPECT_EQ(testing::FileBytes(context.home.SessionDrawing()), before);
  EXPECT_TRUE(home.errors.codes.empty());
  EXPECT_EQ(context.model.ReadUndoIndex().count, 0);
}

// One rename through the chooser. The base is the name without its mark, and axis asks for the
// axis mark instead of the panel's own. An error of 0 means success; any other value is the single
// code expected. newName is checked in the file only on success.
struct RenameCase {
  const char* title;
  bool horizontal;
  const char* oldName;
  const char* base;
  bool axis;
  int error;
  const char* newName;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in beside the one from CorrectionWindows. SetUp still writes the default drawing
// before each case.
class PointRenameWindow : public CorrectionWindows, public ::testing::WithParamInterface<RenameCase> {};

// D" at column 350, E' at 120 and F* on the axis; A" and B" are taken, B" and C" stand elsewhere.
TEST_P(PointRenameWindow, ThroughTheChooser) {
  const RenameCase& c = GetParam();
  TREPAIR_FORM window(context);
  ModalDriver driver;
  driver.actions["CHOISENAMEREPAIR_FORM"] = [&](QWidget* modal) {
    auto* chooser = static_cast<TCHOISENAMEREPAIR_FORM*>(modal);
    // The chooser opens on the frontal panel, so only the horizontal cases press a toggle.
    if (c.horizontal) chooser->HorizontalToggle()->click();
    RenamePanel& panel = c.horizontal ? chooser->Horizontal() : chooser->Frontal();
    ASSERT_TRUE(panel.panel->isVisible());
    ClickName(panel.grid, QString::fromUtf8(c.oldName));
    // The plain picker opens inside this answer: it is answered on its own.
    testing::WhenModal<TCHOISENAME2_FORM>([&](TCHOISENAME2_FORM* picker) {
      ClickName(picker->findChild<QTableWidget*>(), QString::fromUtf8(c.base));
    });
    // Blocks until the picker has been answered, which is why that answer is armed above.
    // Afterwards the field holds the bare base, for example D1 without a mark.
    panel.pickButton->click();
    EXPECT_EQ(panel.newName->text(), QString::fromUtf8(c.base));
    if (c.axis) panel.axisButton->click();
    panel.execute->click();
  };
  window.CommandButton(RepairMode::PixelRename)->click();
  // Compares the whole list, so a second error, or one in a successful case, fails too.
  EXPECT_EQ(home.errors.codes, c.error ? std::vector<int>{c.error} : std::vector<int>{});
  const QStringList names = PointNames();
  if (c.error == 0) {
    EXPECT_TRUE(names.contains(QString::fromUtf8(c.newName)));
  }
  // Covers both outcomes: a refused rename keeps the old name, a completed one removes it.
  EXPECT_EQ(names.contains(QString::fromUtf8(c.oldName)), c.error != 0);
  // A refused rename must not leave an undo step behind.
  EXPECT_EQ(context.model.ReadUndoIndex().count, c.error ? 0 : 1);
}

// A" and F* exist already, which gives code 3. E' stands at column 120 and B" at 200, so B' would
// pair two points on different verticals and gives code 4. With the axis mark the same base is
// accepted as B*, as that check is not applied.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointRenameWindow,
    ::testing::Values(RenameCase{"FrontalToFreeName", false, "D\"", "D1", false, 0, "D1\""},
                      RenameCase{"FrontalToTakenName", false, "D\"", "A", false, 3, "A\""},
                      RenameCase{"HorizontalOnAnotherVertical", true, "E'", "B", false, 4, "B'"},
                      RenameCase{"AxisMarkFreeWithoutCheck", true, "E'", "B", true, 0, "B*"},
                      RenameCase{"AxisMarkTaken", false, "D\"", "F", true, 3, "F*"}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(CorrectionWindows, CircleRenameKeepsTheMarkAndRefusesATakenName) {
  // Both circles share the centre C', so the rename can be seen to leave the centre's name alone.
  Start(MakeDrawing({MakePoint("C'", 300, 320)}, {},
                    {MakeCircle("R1'", "C'", 300, 320, 40), MakeCircle("R2'", "C'", 300, 320, 20)}));
  TREPAIR_FORM window(context);
  ModalDriver driver;
  // Captured by reference in the answer below, so changing it later redirects the same answer to
  // another name.
  QString base = QStringLiteral("R2");
  driver.actions["CHOISENAMEREPAIR_FORM"] = [&](QWidget* modal) {
    RenamePanel& panel = static_cast<TCHOISENAMEREPAIR_FORM*>(modal)->Circle();
    ClickName(panel.grid, QStringLiteral("R1'"));
    testing::WhenModal<TCHOISENAME2_FORM>(
        [&](TCHOISENAME2_FORM* picker) { ClickName(picker->findChild<QTableWidget*>(), base); });
    panel.pickButton->click();
    panel.execute->click();
  };
  window.CommandButton(RepairMode::CircleRename)->click();
  // The picker gives R2, the mark of R1' is added, and the resulting R2' is already taken.
  EXPECT_EQ(home.errors.codes, std::vector<int>{8});
  base = QStringLiteral("R5");
  window.CommandButton(RepairMode::CircleRename)->click();
  // The picked base carries no mark; the apostrophe comes from the old name.
  EXPECT_EQ(Session().circles[0].name.text(), "R5'");
  EXPECT_EQ(Session().circles[0].centreName.text(), "C'");
}

TEST_F(CorrectionWindows, LabelMoverStepsWithArrowsAndDigitsAndRebuildsOnEsc) {
  const DrawingRecord start = Session();
  // The starting position of the label of D", point 3 of the default drawing; later checks are
  // relative to it.
  const Fixed4 x = start.points[3].labelX, y = start.points[3].labelY;
  TMOVENAME_FORM mover(context, RepairMode::PixelMove, "D\"");
  mover.show();
  EXPECT_EQ(mover.size(), QSize(744, 50));
  for (int i = 0; i < 4; ++i) QTest::keyClick(&mover, Qt::Key_Right);
  // Four steps make 200000, so one step is 50000; the step back to the left below leaves 150000.
  EXPECT_EQ(Session().points[3].labelX, x + 200000);
  QTest::keyClick(&mover, Qt::Key_8);
  // An arrow from the numeric keypad carries KeypadModifier and has to work like the plain one.
  QTest::keyClick(&mover, Qt::Key_Left, Qt::KeypadModifier);
  // Up lowers labelY, as the vertical coordinate grows downwards.
  EXPECT_EQ(Session().points[3].labelY, y - kLabelStep);
  EXPECT_EQ(Session().points[3].labelX, x + 150000);
  // Digit 2 takes back the earlier 8, 6 and 4 cancel each other, as do Up and Down, and 5 and A
  // move nothing. The label therefore ends at x + 150000 and the original y.
  QTest::keyClick(&mover, Qt::Key_2);
  QTest::keyClick(&mover, Qt::Key_6);
  QTest::keyClick(&mover, Qt::Key_4);
  QTest::keyClick(&mover, Qt::Key_Up);
  QTest::keyClick(&mover, Qt::Key_Down);
  QTest::keyClick(&mover, Qt::Key_5);
  QTest::keyClick(&mover, Qt::Key_A);
  EXPECT_EQ(Session().points[3].labelX, x + 150000);
  EXPECT_EQ(Session().points[3].labelY, y);
  // The steps are saved to the file as they are made, yet none of them counts as an undo step.
  EXPECT_EQ(context.model.ReadUndoIndex().count, 0);
  // Esc closes and redraws the whole drawing: the line is painted again.
  context.canvas.SetBrush(colours::kWhite);
  // Wipes the canvas so that a blue pixel afterwards can only come from the redraw. The pixel
  // tested, (150, 125), is the middle of the line from (100, 100) to (200, 150).
  context.canvas.FillRect(0, 0, kImageWidth, kImageHeight);
  QTest::keyClick(&mover, Qt::Key_Escape);
  EXPECT_FALSE(mover.isVisible());
  EXPECT_EQ(PaintDrawingImage(context.canvas).pixelColor(150, 125), QColor(Qt::blue));
}

TEST_F(CorrectionWindows, LabelCommandStepsAsideWhileTheMoverIsOpenAndStaysOpen) {
  ModalDriver driver;
  bool outOfSight = false;
  bool stillOpen = false;
  bool commandGiven = false;
  // The driver meets the window again while it stays open: one command only.
  driver.actions["REPAIR_FORM"] = [&](QWidget* modal) {
    // exchange returns the former value: false on the first meeting, which goes on, and true on
    // later ones, which return at once.
    if (std::exchange(commandGiven, true)) return;
    // A QPointer turns null when the window is destroyed, so the delayed check below can test it
    // before use.
    QPointer<TREPAIR_FORM> window = static_cast<TREPAIR_FORM*>(modal);
    const QRect place = window->geometry();
    testing::WhenModal<TCHOISENAMEREPAIR_FORM>(
        [](TCHOISENAMEREPAIR_FORM* chooser) { ClickName(chooser->SelectionGrid(), QStringLiteral("R1\"")); });
    testing::WhenModal<TMOVENAME_FORM>([&](TMOVENAME_FORM* mover) {
      // Measured while the mover is open. Qt ends a dialog's exec() when the dialog is hidden, so
      // the test looks for a place off the screen and not for a hidden window.
      outOfSight = !window->geometry().intersects(QGuiApplication::primaryScreen()->geometry());
      QTest::keyClick(mover, Qt::Key_Down);
      QTest::keyClick(mover, Qt::Key_Escape);
    });
    // Runs the chooser and then the mover before returning, so both answers must already be armed.
    window->CommandButton(RepairMode::CircleMove)->click();
    EXPECT_EQ(window->geometry(), place);
    // The window is still running: it can take the next command.
    QTimer::singleShot(50, [&stillOpen, window] {
      // Runs after the command has returned. Rejecting the window lets ShowCorrections end, so
      // stillOpen is set before the test reads it.
      stillOpen = window && window->isVisible();
      if (window) window->reject();
    });
  };
  const Fixed4 centreLabel = Session().points[2].labelY;
  const Fixed4 circleLabel = Session().circles[0].labelY;
  ShowCorrections(context);
  EXPECT_TRUE(outOfSight);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(Session().circles[0].labelY, circleLabel + kLabelStep);
  // The label of the circle and that of its centre are stored apart; moving R1" must leave C"
  // where it was.
  EXPECT_EQ(Session().points[2].labelY, centreLabel);
}

TEST_F(CorrectionWindows, InformationListsSortedEntriesAndCounts) {
  // The expected texts follow from these pixels at two pixels to a unit: X is (525 - x) / 2, so
  // 300 gives 112,5. Z is (250 - y) / 2, so 150 gives 50, and Y is (y - 250) / 2, so 300 gives 25.
  // A radius of 20 becomes 10.
  Start(MakeDrawing({MakePoint("B\"", 300, 100), MakePoint("A\"", 325, 150), MakePoint("a'", 325, 300)},
                    {MakeLine("A\"", 325, 150, "B\"", 300, 100)}, {MakeCircle("R1'", "a'", 325, 300, 20)}));
  TINFO_FORM window(context);
  // Until it is shown the window bears its object name; showing it puts in the counts of points,
  // lines and circles.
  EXPECT_EQ(window.windowTitle(), QStringLiteral("INFO_FORM"));
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Элементы 3:1:1"));
  QStringList points;
  for (int i = 0; i < window.Points()->count(); ++i) points << window.Points()->item(i)->text();
  // Sorting ignores case: a' stands between A" and B", where plain character order would put it
  // last. The stored order was B", A", a'.
  EXPECT_EQ(points,
            Names({"Точка  A\"  X=100  Z=50", "Точка  a'  X=100  Y=25", "Точка  B\"  X=112,5  Z=75"}));
  EXPECT_EQ(window.Lines()->item(0)->text(), QStringLiteral("Прямая от A\"(100;50)  До  B\"(112,5;75)"));
  EXPECT_EQ(window.Circles()->item(0)->text(), QStringLiteral("Окр. R1' Центр:a'(100;25) Радиус=10"));
  window.Strip()->HelpButton()->click();
  EXPECT_EQ(home.help.topics, std::vector<std::string>{"C3"});
  QTest::keyClick(window.Lines(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(CorrectionWindows, InformationOfAnEmptyDrawing) {
  Start(MakeDrawing({}));
  TINFO_FORM window(context);
  window.show();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Элементы 0:0:0"));
  // Counts cannot be negative, so a zero sum means three empty lists.
  EXPECT_EQ(window.Points()->count() + window.Lines()->count() + window.Circles()->count(), 0);
}

TEST_F(CorrectionWindows, ColoursDefaultApplyAndTheDialogRemembersItsColour) {
  TMENUOPTIONS_FORM window(context);
  EXPECT_EQ(window.size(), QSize(279, 395));
  // Rows 0 to 3 correspond to the settings Fon, Line, Uslovie and Reshenie, as the values after
  // Apply show.
  const QColor defaults[] = {Qt::white, Qt::red, Qt::black, Qt::blue};
  for (int row = 0; row < 4; ++row) EXPECT_EQ(window.Swatch(row)->Colour(), defaults[row]) << row;
  EXPECT_FALSE(window.ApplyButton()->isEnabled());
  EXPECT_EQ(window.ApplyButton()->toolTip(), QStringLiteral("Сохранить сделанные изменения"));

  ModalDriver driver;
  std::vector<QColor> offered;
  QColor next = QColor(255, 255, 0);
  bool confirm = true;
  driver.actions["ColorDialog1"] = [&](QWidget* modal) {
    auto* dialog = static_cast<QColorDialog*>(modal);
    // Notes the colour the dialog opens with, before the test puts in its own.
    offered.push_back(dialog->currentColor());
    dialog->setCurrentColor(next);
    confirm ? dialog->accept() : dialog->reject();
  };
  window.Swatch(0)->click();
  next = QColor(0x12, 0x34, 0x56);
  window.Swatch(1)->click();
  confirm = false;
  next = Qt::green;
  window.Swatch(2)->click();
  // The dialog opens with the colour last confirmed, not with that of the swatch clicked: black at
  // first, then the yellow given to row 0, then the colour given to row 1.
  EXPECT_EQ(offered, (std::vector<QColor>{Qt::black, QColor(255, 255, 0), QColor(0x12, 0x34, 0x56)}));
  // The third dialog was rejected, so its green must not reach the swatch.
  EXPECT_EQ(window.Swatch(2)->Colour(), QColor(Qt::black));
  // Confirming a dialog changes the swatch alone; the settings are written by Apply.
  EXPECT_EQ(home.Setting("Color", "Fon"), "<absent>");
  ASSERT_TRUE(window.ApplyButton()->isEnabled());

  window.ApplyButton()->click();
  EXPECT_FALSE(window.ApplyButton()->isEnabled());
  EXPECT_EQ(home.Setting("Color", "Fon"), "clYellow");
  // The stored number runs blue, green, red: 0x12, 0x34, 0x56 becomes 563412. Colours with a name,
  // such as yellow, are written by it.
  EXPECT_EQ(home.Setting("Color", "Line"), "$00563412");
  EXPECT_EQ(home.Setting("Color", "Uslovie"), "clBlack");
  EXPECT_EQ(home.Setting("Color", "Reshenie"), "clBlue");
  // Redrawn at once in the new colours.
  EXPECT_EQ(PaintDrawingImage(context.canvas).pixelColor(540, 5), QColor(255, 255, 0));
  // The running state takes over the Line colour as well, so later drawing needs no restart.
  EXPECT_EQ(context.state.AxisColour, Colour::FromRgb(0x12, 0x34, 0x56));
  window.Strip()->HelpButton()->click();
  EXPECT_EQ(home.help.topics, std::vector<std::string>{"Option"});
}

TEST_F(CorrectionWindows, ClosingTheColoursWithoutApplyingKeepsTheFile) {
  TMENUOPTIONS_FORM window(context);
  ModalDriver driver;
  driver.actions["ColorDialog1"] = [](QWidget* modal) {
    static_cast<QColorDialog*>(modal)->setCurrentColor(Qt::green);
    static_cast<QDialog*>(modal)->accept();
  };
  window.Swatch(3)->click();
  window.CloseButton()->click();
  // The green was confirmed in the dialog, but closing without Apply leaves the key unwritten.
  EXPECT_EQ(home.Setting("Color", "Reshenie"), "<absent>");
}

TEST_F(CorrectionWindows, CorrectionsHelpAndClose) {
  TREPAIR_FORM window(context);
  EXPECT_EQ(window.size(), QSize(280, 389));
  window.Strip()->HelpButton()->click();
  EXPECT_EQ(home.help.topics, std::vector<std::string>{"C4"});
}

// From the opening focus, Tab visits `cycle` in reading order and comes back; Esc then closes the window.
void ExpectKeyboardRoad(QDialog& window, const std::vector<QWidget*>& cycle) {
  // Tab moves the focus only in an active window, so the window is shown and activated before the
  // first widget is noted.
  ShowActive(window);
  std::vector<QWidget*> walk{QApplication::focusWidget()};
  // As many Tabs as the cycle has widgets, so the walk holds one entry more, the return to the
  // start: three lists give four entries.
  for (std::size_t step = 0; step < cycle.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    walk.push_back(QApplication::focusWidget());
  }
  std::vector<QWidget*> expected = cycle;
  expected.push_back(cycle.front());
  EXPECT_EQ(walk, expected) << window.objectName().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible()) << window.objectName().toStdString();
}

// Each window lives in its own block and is destroyed before the next one opens, so the focus
// starts anew.
TEST_F(CorrectionWindows, KeyboardFocusTabOrderAndEsc) {
  {
    TREPAIR_FORM window(context);
    std::vector<QWidget*> buttons;
    for (RepairMode mode :
         {RepairMode::PixelDel, RepairMode::LineDel, RepairMode::CircleDel, RepairMode::PixelRename,
          RepairMode::CircleRename, RepairMode::PixelMove, RepairMode::CircleMove})
      buttons.push_back(window.CommandButton(mode));
    ExpectKeyboardRoad(window, buttons);
  }
  {
    TINFO_FORM window(context);
    ExpectKeyboardRoad(window, {window.Points(), window.Lines(), window.Circles()});
  }
  {
    TMENUOPTIONS_FORM window(context);
    // ApplyButton is left out because it is disabled until a colour changes, and Tab skips
    // disabled widgets.
    ExpectKeyboardRoad(window, {window.Swatch(0), window.Swatch(1), window.Swatch(2), window.Swatch(3),
                                window.CloseButton()});
  }
  {
    auto chooser = Chooser(RepairMode::PixelDel);
    ExpectKeyboardRoad(*chooser, {chooser->SelectionGrid(), chooser->CloseButton()});
  }
  {
    auto chooser = Chooser(RepairMode::PixelRename);
    RenamePanel& p = chooser->Frontal();
    // The toggles are one group: Tab reaches the pressed one, the arrows the other.
    ExpectKeyboardRoad(*chooser, {p.grid, p.newName, p.pickButton, p.markButton, p.execute, p.close,
                                  chooser->FrontalToggle()});
  }
}

TEST_F(CorrectionWindows, ChooserTakesTheCellWithEnterAfterTheArrows) {
  auto chooser = Chooser(RepairMode::PixelMove);
  ShowActive(*chooser);
  QTableWidget* grid = chooser->SelectionGrid();
  ASSERT_EQ(QApplication::focusWidget(), grid);
  grid->setCurrentCell(0, 0);
  // With three names to a row, Down goes from A" to D" and Right from there to E'. The arrows only
  // move the current cell; the chooser stays open until Enter.
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Right);
  EXPECT_TRUE(chooser->isVisible());
  QTest::keyClick(grid, Qt::Key_Return);
  EXPECT_EQ(chooser->result(), QDialog::Accepted);
  EXPECT_EQ(chooser->Choice().oldName, "E'");
}

// Runs the real main window over its own home. The window is declared after home and is therefore
// destroyed first, while the context it was given still exists.
struct CorrectionsFromTheMainWindow : ::testing::Test {
  ShellHome home;
  std::unique_ptr<TDRAW_FORM> window;
  void SetUp() override {
    home.MakeDataPath();
    window = std::make_unique<TDRAW_FORM>(home.context);
    window->move(50, 50);
    window->show();
    window->activateWindow();
  }
};

TEST_F(CorrectionsFromTheMainWindow, PaletteMenuAndKeys) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ModalDriver driver;
  // No actions are registered, so the driver just notes each window in seen and lets the click
  // return.
  window->SpeedButton(16)->click();
  window->SpeedButton(17)->click();
  window->SpeedButton(25)->click();
  window->MenuAction("N16")->trigger();
  window->MenuAction("N17")->trigger();
  window->MenuAction("N34")->trigger();
  // The windows opened before have taken the activation; Ctrl+C and Ctrl+V reach their shortcuts
  // only when the main window is active again.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
  // Order counts here: three windows from the palette, the same three from the menu, then two from
  // the keyboard.
  EXPECT_EQ(driver.seen,
            (std::vector<QString>{"INFO_FORM", "REPAIR_FORM", "TMENUOPTIONS_FORM", "INFO_FORM", "REPAIR_FORM",
                                  "TMENUOPTIONS_FORM", "INFO_FORM", "REPAIR_FORM"}));
  EXPECT_EQ(window->MenuAction("N34")->text(), QStringLiteral("Настройки"));
}

TEST_F(CorrectionsFromTheMainWindow, ChooserAndMoverPlaces) {
  ModalDriver driver;
  QPoint chooserAt, correctionsAt;
  driver.actions["REPAIR_FORM"] = [&](QWidget* modal) {
    // Positions are noted inside the answers, because the windows are closed by the time the click
    // returns.
    correctionsAt = modal->pos();
    testing::WhenModal<TCHOISENAMEREPAIR_FORM>([&](TCHOISENAMEREPAIR_FORM* chooser) {
      chooserAt = chooser->pos();
      chooser->CloseButton()->click();
    });
    // Returns once the chooser has been closed by its answer; the reject after it then ends the
    // corrections window.
    static_cast<TREPAIR_FORM*>(modal)->CommandButton(RepairMode::PixelMove)->click();
    static_cast<QDialog*>(modal)->reject();
  };
  window->SpeedButton(17)->click();
  // Offsets are taken from the main window's actual position. If it stands at (50, 50),
  // corrections open at (50, 77) and the chooser at (95, 71).
  EXPECT_EQ(correctionsAt, window->pos() + QPoint(0, 27));
  EXPECT_EQ(chooserAt, window->pos() + QPoint(45, 21));
  TMOVENAME_FORM mover(home.context, RepairMode::PixelMove, "A\"");
  // The mover is never shown, so its place must already be set by the constructor.
  EXPECT_EQ(mover.pos(), window->pos() + QPoint(0, 530));
}

}  // namespace
}  // namespace epure
