// The session drawing's construction order survives undo, deletion, rename and a new task, and the
// archive keeps it beside the archived drawing.
#include <gtest/gtest.h>

#include <fstream>

#include "model/construction_order.h"
#include "session/records/archive.h"
#include "session/run/session_corrections.h"
#include "session/run/session_drawing.h"
#include "support/drawing_fixture.h"
#include "support/session_home.h"

namespace epure {
namespace {

using testing::MakeDrawing;
using testing::MakePoint;
using testing::Px;

// The tests drive the drawing model through a session home and read the resulting order back from
// the archive. Each drawing helper of the fixture marks a snapshot as pending and then adds one
// element, so that UndoLastChange can step back over exactly that addition. ArchivedOrder archives
// task 1_2 and parses the order stored beside the drawing, so one comparison covers both the
// session's order and its copy. Expected lists begin with A" and B", the two points SetUp writes
// before a test adds its own.
ElementName OrderName(const char* text) { return ElementName::FromText(text); }

class SessionOrder : public ::testing::Test {
 protected:
  testing::SessionHome t;
  // Bound to a member of t, as services is, so t has to stay declared above both: members are
  // initialised in declaration order.
  DrawingModel& m = t.model;
  const SessionServices services = t.Services();

  // A task's drawing as a new task leaves it: two given points and no order file.
  void SetUp() override {
    WriteDrawingFile(t.home.SessionDrawing(),
                     MakeDrawing({MakePoint("A\"", 100, 100, true), MakePoint("B\"", 300, 100, true)}));
    m.ResetUndoStore();
  }
  void Point(const char* name, long double x, long double y) {
    t.state.SnapshotPending = true;
    // A fatal assertion leaves only this helper, so the calling test goes on after a failed
    // addition. The last two arguments put the label 5 right of the point and 15 above it.
    ASSERT_TRUE(m.AddPoint(false, OrderName(name), Px(x), Px(y), Px(x + 5), Px(y - 15)));
  }
  void Line(const char* a, long double ax, long double ay, const char* b, long double bx, long double by) {
    t.state.SnapshotPending = true;
    m.AddLine(OrderName(a), OrderName(b), false, Px(ax), Px(ay), Px(bx), Px(by), 0, 1);
  }
  void Circle(const char* name, const char* centre, long double cx, long double cy, long double r) {
    t.state.SnapshotPending = true;
    // The last point passed lies on the circle at its right end: centre (200, 150) with radius 40
    // gives (240, 150).
    m.AddCircle(false, OrderName(name), OrderName(centre), Px(cx), Px(cy), Px(r), Px(cx + r), Px(cy), 0, 1);
  }
  ConstructionOrder ArchivedOrder() {
    ArchiveSolution(t.home, 1, 2, 0);
    const auto order = ReadConstructionOrder(t.home.ArchiveDir() / "1_2.vlk");
    EXPECT_TRUE(order) << "no order beside the archived drawing";
    // A missing order becomes an empty one, so the caller's comparison fails normally instead of
    // reading an empty optional.
    return order.value_or(ConstructionOrder{});
  }
};

TEST_F(SessionOrder, AdditionsAreKeptInTheirOrderAfterTheGivenPart) {
  Point("C\"", 200, 150);
  Circle("R1\"", "C\"", 200, 150, 40);
  Point("D\"", 240, 150);  // on the circle
  Line("A\"", 100, 100, "D\"", 240, 150);
  EXPECT_EQ(ArchivedOrder(),
            (ConstructionOrder{PointKey(OrderName("A\"")), PointKey(OrderName("B\"")),
                               PointKey(OrderName("C\"")), CircleKey(OrderName("R1\"")),
                               PointKey(OrderName("D\"")), LineKey(OrderName("A\""), OrderName("D\""))}));
}

TEST_F(SessionOrder, UndoDeleteAndRenameKeepTheOrderOfWhatIsLeft) {
  Point("C\"", 200, 150);
  Line("A\"", 100, 100, "C\"", 200, 150);
  Point("D\"", 250, 200);
  UndoLastChange(services);  // D" goes
  Point("E\"", 260, 210);
  Point("G\"", 270, 220);
  // The line is named by its two ends written together. It was added before E" and G", so undoing
  // the deletion must put it back between C" and E", not at the end.
  ASSERT_TRUE(DeleteFromSessionDrawing(services, RepairMode::LineDel, "A\"C\""));
  UndoLastChange(services);  // the line comes back in its place
  ASSERT_EQ(RenameInSessionDrawing(services, RepairMode::PixelRename, "E\"", "F\""), rename_error::kNone);
  const ConstructionOrder before = {PointKey(OrderName("A\"")), PointKey(OrderName("B\"")),
                                    PointKey(OrderName("C\"")), LineKey(OrderName("A\""), OrderName("C\""))};
  ConstructionOrder expected = before;
  // D" is absent because it was undone before E" was added, and F" stands where E" stood before
  // the rename.
  expected.insert(expected.end(), {PointKey(OrderName("F\"")), PointKey(OrderName("G\""))});
  EXPECT_EQ(ArchivedOrder(), expected);
  // An undone rename finds the old name where it stood.
  UndoLastChange(services);
  expected = before;
  expected.insert(expected.end(), {PointKey(OrderName("E\"")), PointKey(OrderName("G\""))});
  EXPECT_EQ(ArchivedOrder(), expected);
}

TEST_F(SessionOrder, ADrawingWithoutAnOrderArchivesNoneAndANewSessionForgetsIt) {
  ArchiveSolution(t.home, 1, 2, 0);
  EXPECT_FALSE(ReadConstructionOrder(t.home.ArchiveDir() / "1_2.vlk"));
  Point("C\"", 200, 150);
  ArchiveSolution(t.home, 1, 2, 0);
  // The first addition creates the order, so the same archive call that stored none above now
  // writes 1_2.order.
  ASSERT_TRUE(std::filesystem::exists(t.home.ArchiveDir() / "1_2.order"));
  ClearArchive(t.home);
  EXPECT_FALSE(std::filesystem::exists(t.home.ArchiveDir() / "1_2.order"));
  ResetSessionFiles(services, t.home.Root().string());
  EXPECT_FALSE(ReadConstructionOrder(t.home.SessionDrawing()));
}

TEST_F(SessionOrder, ADamagedSessionOrderStartsAgainFromTheDependencies) {
  Point("C\"", 200, 150);
  // Opening the stream truncates the order file, and the temporary closes at the end of the
  // statement, so the bad text is on disk before Line extends the order. The rebuilt order must
  // still list C", which was recorded only in the overwritten file, and put it before the line
  // that needs it.
  std::ofstream(ConstructionOrderFile(t.home.SessionDrawing()), std::ios::binary) << "not an order\n";
  Line("B\"", 300, 100, "C\"", 200, 150);
  EXPECT_EQ(ArchivedOrder(),
            (ConstructionOrder{PointKey(OrderName("A\"")), PointKey(OrderName("B\"")),
                               PointKey(OrderName("C\"")), LineKey(OrderName("B\""), OrderName("C\""))}));
}

}  // namespace
}  // namespace epure
