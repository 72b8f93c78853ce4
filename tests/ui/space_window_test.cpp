// The space model window opens from the main window's menu and shortcut only when first asked for, follows
// the session drawing through every change the main window repaints, turns, unfolds and closes with Esc, and
// Test/Space = 0 takes its entry away.
#include "ui/space/space_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "session/run/session_corrections.h"
#include "support/case_names.h"
#include "ui/main/main_window.h"
#include "ui/shell_support.h"
#include "ui/tools_fixture.h"

namespace epure {
namespace {

// Prints each parameterised case by its name in failure messages, as the case struct at the end
// has no printer of its own here.
EPURE_PRINT_CASES_BY_NAME();

const QString kSpaceEntry = QStringLiteral("N35");

// The home is declared before the window because the window is built on its context and has to go
// first. TearDown drops the window explicitly, while the context is still whole.
struct SpaceWindowTest : ::testing::Test {
  testing::ShellHome home;
  std::unique_ptr<TDRAW_FORM> window;

  // Also called by the SpaceSetting fixture, which has to write its setting before the main window
  // is built. The answer file comes first for the same reason.
  void OpenMain() {
    home.MakeDataPath();
    window = std::make_unique<TDRAW_FORM>(home.context);
    window->Timer1().stop();  // the session clock has no begin here; the unfolding takes a second
    window->move(20, 20);
    window->show();
    // A failed ASSERT returns only from this helper. As it runs inside SetUp, GoogleTest then
    // skips the test body but still runs TearDown.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void SetUp() override { OpenMain(); }
  void TearDown() override { window.reset(); }

  // Null means either that the menu has no such entry or that triggering it made no window. Both
  // are failures for the callers here, which assert on the result before they touch the picture.
  TSPACE_FORM* OpenFromMenu() {
    QAction* entry = window->MenuAction(kSpaceEntry);
    if (!entry) return nullptr;
    entry->trigger();
    return window->SpaceWindow();
  }
  // Needs an open space window, since nothing here checks for null. The picture and its model are
  // looked up again on each call, so an expectation after a repaint reads the current model.
  SpacePicture* Picture() { return window->SpaceWindow()->Picture(); }
  const SpaceModel& Model() { return Picture()->Model(); }

  // Adds a point as a tool does: a snapshot first, then the main window repaints.
  void AddPoint(const char* name, int x, int y) {
    // Each addition gets its own snapshot request, which is what lets one UndoClick in a later
    // test take back A' and leave A" in place.
    home.context.state.SnapshotPending = true;
    home.context.model.AddPoint(false, ElementName::FromText(name), ToFixed(x), ToFixed(y), ToFixed(x + 5),
                                ToFixed(y));
    home.context.repaintDrawing();
  }
};

// The window is made lazily: the accessor is null and the main window has no such child before the
// entry is triggered. Triggering it again must return the same pointer, not a second window.
TEST_F(SpaceWindowTest, IsMadeOnlyWhenOpenedFromTheMenuAndEscClosesIt) {
  EXPECT_EQ(window->SpaceWindow(), nullptr);
  EXPECT_TRUE(window->findChildren<TSPACE_FORM*>().isEmpty());
  QAction* entry = window->MenuAction(kSpaceEntry);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("Пространственная модель"));
  TSPACE_FORM* space = OpenFromMenu();
  ASSERT_NE(space, nullptr);
  EXPECT_TRUE(space->isVisible());
  EXPECT_EQ(space->windowTitle(), QStringLiteral("Пространственная модель"));
  EXPECT_EQ(OpenFromMenu(), space) << "a second call shows the same window";
  QTest::keyClick(space, Qt::Key_Escape);
  // Closing may finish only after pending events are handled, so the accessor is polled rather
  // than read once.
  EXPECT_TRUE(testing::WaitFor([this] { return window->SpaceWindow() == nullptr; }));
}

TEST_F(SpaceWindowTest, OpensFromItsShortcut) {
  // Qt delivers a window shortcut only in the active window, so activation is awaited before the
  // keys are sent.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+M")));
  ASSERT_NE(window->SpaceWindow(), nullptr);
  EXPECT_TRUE(window->SpaceWindow()->isVisible());
}

// The model pairs projections by name: A" alone is listed as unpaired, and A" with A' becomes one
// point called A. Each step changes the session drawing and then expects the open window to show
// the new pairing without being reopened.
TEST_F(SpaceWindowTest, FollowsAddedUndoneDeletedAndRenamedElements) {
  ASSERT_NE(OpenFromMenu(), nullptr);
  EXPECT_TRUE(Model().points.empty());
  AddPoint("A\"", 125, 190);
  EXPECT_TRUE(Model().points.empty());
  ASSERT_EQ(Model().unpaired.size(), 1u);
  EXPECT_EQ(window->SpaceWindow()->LooseProjections()->text(), QStringLiteral("Без второй проекции: A\"."));
  AddPoint("A'", 125, 290);
  ASSERT_EQ(Model().points.size(), 1u);
  EXPECT_EQ(Model().points[0].name, "A");
  EXPECT_TRUE(window->SpaceWindow()->LooseProjections()->text().isEmpty());

  // Undo removes only A', so A" goes back to the unpaired list.
  window->UndoClick();
  EXPECT_TRUE(Model().points.empty());
  EXPECT_EQ(Model().unpaired.size(), 1u);

  // B' lands exactly where A' was, so the lack of a pair can come only from the name. Renaming it
  // to A' then completes the point.
  AddPoint("B'", 125, 290);
  ASSERT_TRUE(Model().points.empty()) << "A\" and B' are two names";
  ASSERT_EQ(RenameInSessionDrawing(home.context.Services(), RepairMode::PixelRename, "B'", "A'"), 0);
  // The rename and delete calls are made directly on the session here, so the test asks for the
  // repaint that carries the change to the space window.
  home.context.repaintDrawing();
  ASSERT_EQ(Model().points.size(), 1u);
  EXPECT_EQ(Model().points[0].name, "A");

  ASSERT_TRUE(DeleteFromSessionDrawing(home.context.Services(), RepairMode::PixelDel, "A'"));
  home.context.repaintDrawing();
  EXPECT_TRUE(Model().points.empty());
}

TEST_F(SpaceWindowTest, NamesThePointUnderThePointerWithItsCoordinates) {
  ASSERT_NE(OpenFromMenu(), nullptr);
  // The expected caption fits an origin at (525, 250) and two drawing units per millimetre: x =
  // (525 - 125) / 2 = 200, y = (290 - 250) / 2 = 20, z = (250 - 189) / 2 = 30,5. The odd 189
  // brings out the decimal comma.
  AddPoint("A\"", 125, 189);
  AddPoint("A'", 125, 290);
  // Projecting with the picture's own view and size gives the place where the widget draws the
  // point. A pointer 2 right and 1 up of it still finds the point; 40 further each way finds
  // nothing.
  const SpaceScene scene = ProjectSpace(home.context.model.ReadSessionDrawing(), Model(), Picture()->View(),
                                        Picture()->width(), Picture()->height());
  ASSERT_EQ(scene.pointPlaces.size(), 1u);
  const QPointF at(scene.pointPlaces[0].x + 2, scene.pointPlaces[0].y - 1);
  EXPECT_EQ(Picture()->CaptionAt(at), QStringLiteral("A: x = 200; y = 20; z = 30,5 мм"));
  EXPECT_TRUE(Picture()->CaptionAt(at + QPointF(40, 40)).isEmpty());
}

// One arrow key turns the view by 5. Dragging 20 pixels to the right takes 10 off the azimuth,
// half a unit per pixel, so the keys and the drag add up until Home resets all three values.
TEST_F(SpaceWindowTest, TurnsWithKeysAndTheMouseAndHomeBringsTheStartingViewBack) {
  TSPACE_FORM* space = OpenFromMenu();
  ASSERT_NE(space, nullptr);
  QTest::keyClick(space, Qt::Key_Left);
  QTest::keyClick(space, Qt::Key_Up);
  QTest::keyClick(space, Qt::Key_Plus);
  EXPECT_DOUBLE_EQ(Picture()->View().azimuth, kStartAzimuth + 5);
  EXPECT_DOUBLE_EQ(Picture()->View().elevation, kStartElevation + 5);
  EXPECT_GT(Picture()->View().zoom, 1);
  const QPoint middle = Picture()->rect().center();
  QTest::mousePress(Picture(), Qt::LeftButton, {}, middle);
  // A move event carries no button of its own, only the set of held ones, here the left. The
  // global position stays at the middle, so the expected turn has to come from the local position.
  QMouseEvent drag(QEvent::MouseMove, QPointF(middle + QPoint(20, 0)),
                   Picture()->mapToGlobal(QPointF(middle)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Picture(), &drag);
  EXPECT_DOUBLE_EQ(Picture()->View().azimuth, kStartAzimuth + 5 - 10);
  QTest::keyClick(space, Qt::Key_Home);
  EXPECT_DOUBLE_EQ(Picture()->View().azimuth, kStartAzimuth);
  EXPECT_DOUBLE_EQ(Picture()->View().elevation, kStartElevation);
  EXPECT_DOUBLE_EQ(Picture()->View().zoom, 1);
}

TEST_F(SpaceWindowTest, UnfoldsIntoTheEpureSeenFromTheFrontAndFoldsBack) {
  TSPACE_FORM* space = OpenFromMenu();
  ASSERT_NE(space, nullptr);
  QPushButton* unfold = space->UnfoldButton();
  EXPECT_EQ(unfold->text(), QStringLiteral("Совместить плоскости"));
  QTest::mouseClick(unfold, Qt::LeftButton);
  // The click only starts the movement. The exact end values below hold once Animating() turns
  // false, hence the wait before they are compared.
  EXPECT_TRUE(space->Animating());
  ASSERT_TRUE(testing::WaitFor([space] { return !space->Animating(); }));
  EXPECT_DOUBLE_EQ(Picture()->View().unfold, 1);
  EXPECT_DOUBLE_EQ(Picture()->View().azimuth, 0);
  EXPECT_DOUBLE_EQ(Picture()->View().elevation, 0);
  // The same button reverses the movement, and the starting angles must come back along with the
  // fold.
  QTest::mouseClick(unfold, Qt::LeftButton);
  ASSERT_TRUE(testing::WaitFor([space] { return !space->Animating(); }));
  EXPECT_DOUBLE_EQ(Picture()->View().unfold, 0);
  EXPECT_DOUBLE_EQ(Picture()->View().azimuth, kStartAzimuth);
  EXPECT_DOUBLE_EQ(Picture()->View().elevation, kStartElevation);
}

struct SpaceSettingCase {
  const char* name;
  const char* value;  // nullptr: no key
  bool offered;
};

// Replaces the base SetUp rather than extending it, because the setting must be in place before
// OpenMain builds the window. A null value writes nothing, which leaves the key absent.
class SpaceSetting : public SpaceWindowTest, public ::testing::WithParamInterface<SpaceSettingCase> {
  void SetUp() override {
    if (GetParam().value) home.context.settings.Write("Test", "Space", GetParam().value);
    OpenMain();
  }
};

// The entry and the shortcut are checked separately, so hiding the entry while Ctrl+M still worked
// would fail the "0" case.
TEST_P(SpaceSetting, DecidesWhetherTheEntryAndItsShortcutAreThere) {
  EXPECT_EQ(window->MenuAction(kSpaceEntry) != nullptr, GetParam().offered);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+M")));
  EXPECT_EQ(window->SpaceWindow() != nullptr, GetParam().offered);
}

// Only "0" takes the entry away: a missing key, "1" and even "yes" keep it. The lambda turns the
// case name into the test's suffix, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, SpaceSetting,
    ::testing::Values(SpaceSettingCase{"Absent", nullptr, true}, SpaceSettingCase{"Zero", "0", false},
                      SpaceSettingCase{"One", "1", true}, SpaceSettingCase{"Other", "yes", true}),
    [](const ::testing::TestParamInfo<SpaceSettingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace epure
