// Corrections keep the record sound: used points are never offered, deletions keep slot order, renames refuse
// taken names and misaligned projections, labels move in 5-pixel steps.
#include "model/corrections.h"
#include "model/drawing_limits.h"

#include <gtest/gtest.h>

#include "support/drawing_fixture.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Corrections are applied straight to a DrawingRecord in memory, and the tests then look at its
// counted slots. One shared drawing, built afresh for each use, mixes used and free points so that
// the chooser lists, deletions, renames and label moves can be told apart. Renaming has two steps,
// a check that returns an error code and a separate call that changes the name. Label moves return
// the old and new positions, or nothing when no label moved.
EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::Px;
using Names = std::vector<std::string>;

ElementName N(const std::string& name) { return ElementName::FromText(name); }

// Reads only the first pointCount slots, in slot order, so comparing the result checks both which
// points remain and how they are ordered.
Names PointNamesOf(const DrawingRecord& d) {
  Names names;
  for (int i = 0; i < d.pointCount; ++i) names.push_back(d.points[i].name.str());
  return names;
}

// A" and B" joined by a line, C" the centre of R1", D" and E' free, F* on the axis.
DrawingRecord Drawing() {
  // Later tests rely on these slots and positions: C" is slot 2, D" is slot 3 at x 350, and E'
  // stands at x 120. The axis is at y 250, so F* lies on it and E' below it.
  return MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B\"", 200, 150), MakePoint("C\"", 300, 120),
                      MakePoint("D\"", 350, 200), MakePoint("E'", 120, 300), MakePoint("F*", 400, 250)},
                     {MakeLine("A\"", 100, 100, "B\"", 200, 150)}, {MakeCircle("R1\"", "C\"", 300, 120, 40)});
}

TEST(Chooser, ListsPerMode) {
  const DrawingRecord d = Drawing();
  // A" and B" are ends of the line and C" is the centre of R1", so deleting or renaming them would
  // leave those elements naming a missing point. Moving affects only a label, so that list holds
  // all six.
  EXPECT_EQ(ChooserNames(d, RepairMode::PixelDel), (Names{"D\"", "E'", "F*"}));
  EXPECT_EQ(ChooserNames(d, RepairMode::PixelRename), (Names{"D\"", "E'", "F*"}));
  EXPECT_EQ(ChooserNames(d, RepairMode::PixelMove), (Names{"A\"", "B\"", "C\"", "D\"", "E'", "F*"}));
  EXPECT_EQ(ChooserNames(d, RepairMode::LineDel), (Names{"A\"B\""}));
  for (RepairMode mode : {RepairMode::CircleDel, RepairMode::CircleRename, RepairMode::CircleMove})
    EXPECT_EQ(ChooserNames(d, mode), (Names{"R1\""})) << RepairModeWord(mode);
}

TEST(Chooser, RenameListsSplitByProjectionAndAxisPointInBoth) {
  // The used points A", B" and C" appear in neither list. F* has no single projection, so it is
  // offered under both.
  const PointRenameLists lists = PointRenameNames(Drawing());
  EXPECT_EQ(lists.frontal, (Names{"D\"", "F*"}));
  EXPECT_EQ(lists.horizontal, (Names{"E'", "F*"}));
}

TEST(Chooser, AxisPointWithoutAxisMarkIsFrontalOnly) {
  // G has the same height as F* but no star in its name, and that keeps it out of the horizontal
  // list.
  const PointRenameLists lists = PointRenameNames(MakeDrawing({MakePoint("G", 400, 250)}));
  EXPECT_EQ(lists.frontal, (Names{"G"}));
  EXPECT_TRUE(lists.horizontal.empty());
}

TEST(Chooser, UsedPointReturnsOnceItsLineAndCircleAreDeleted) {
  DrawingRecord d = Drawing();
  // This frees A" and B" only; C" stays held by R1" until the circle is deleted too.
  ASSERT_TRUE(DeleteLine(d, N("A\""), N("B\"")));
  EXPECT_EQ(ChooserNames(d, RepairMode::PixelDel), (Names{"A\"", "B\"", "D\"", "E'", "F*"}));
  ASSERT_TRUE(DeleteCircle(d, N("R1\"")));
  EXPECT_EQ(ChooserNames(d, RepairMode::PixelDel), (Names{"A\"", "B\"", "C\"", "D\"", "E'", "F*"}));
  // The end points and the centre stay in the drawing.
  EXPECT_EQ(d.pointCount, 6);
}

TEST(Delete, SecondOfThreePointsKeepsTheOrder) {
  DrawingRecord d =
      MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B\"", 200, 100), MakePoint("C\"", 300, 100)});
  // Copied before the deletion, because C" moves down from slot 2 to slot 1 and must bring its
  // position and label along.
  const PointRec third = d.points[2];
  ASSERT_TRUE(DeletePoint(d, N("B\"")));
  EXPECT_EQ(PointNamesOf(d), (Names{"A\"", "C\""}));
  EXPECT_EQ(d.points[1].x, third.x);
  EXPECT_EQ(d.points[1].labelY, third.labelY);
}

TEST(Delete, LineMatchesItsEndsInOrderAndTheLastSlotGoes) {
  DrawingRecord d =
      MakeDrawing({}, {MakeLine("A\"", 100, 100, "B\"", 200, 100), MakeLine("B\"", 200, 100, "C\"", 300, 120),
                       MakeLine("A\"", 100, 100, "B\"", 200, 180)});
  EXPECT_FALSE(DeleteLine(d, N("B\""), N("A\"")));
  // Slots 0 and 2 both match, and the last one goes. Slot 0 then still ends at y 100 and B"C"
  // stays in slot 1; removing the first match would have put B"C", ending at y 120, in slot 0.
  ASSERT_TRUE(DeleteLine(d, N("A\""), N("B\"")));
  ASSERT_EQ(d.lineCount, 2);
  EXPECT_EQ(d.lines[0].y2, Px(100));
  EXPECT_EQ(d.lines[1].name2, N("C\""));
}

TEST(Delete, UnknownNamesChangeNothing) {
  DrawingRecord d = Drawing();
  EXPECT_FALSE(DeletePoint(d, N("Q\"")));
  EXPECT_FALSE(DeleteCircle(d, N("R9\"")));
  EXPECT_EQ(d.pointCount, 6);
  EXPECT_EQ(d.circleCount, 1);
}

struct RenameCase {
  const char* title;
  const char* oldName;
  const char* newName;
  // 0 stands for a rename that is allowed.
  int error;
};

class PointRename : public ::testing::TestWithParam<RenameCase> {};

// D" at x 350; E' at 120 and D' (another point's horizontal projection) at 351 and B' at 200.
TEST_P(PointRename, Checks) {
  DrawingRecord d = Drawing();
  // Writes into the first free slot and then counts it. G' and H' have no frontal partner, so the
  // names G" and H" are free and only the x distance decides.
  d.points[d.pointCount++] = MakePoint("G'", 351, 300);
  d.points[d.pointCount++] = MakePoint("H'", 200, 320);
  const RenameCase& c = GetParam();
  EXPECT_EQ(CheckPointRename(d, N(c.oldName), N(c.newName)), c.error);
}

// D" at x 350 may become G" because G' at 351 is one pixel away, but not H", since H' is at 200.
// H* is allowed despite H', as a starred name has no partner to line up with. E' at 120 cannot
// become D' because D" is at 350.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointRename,
    ::testing::Values(
        RenameCase{"FreeName", "D\"", "K\"", 0},
        RenameCase{"TakenName", "D\"", "E'", rename_error::kPointNameTaken},
        RenameCase{"OtherProjectionWithinOnePixel", "D\"", "G\"", 0},
        RenameCase{"OtherProjectionOnAnotherVertical", "D\"", "H\"", rename_error::kProjectionXDiffers},
        RenameCase{"AxisMarkFreeNoPositionCheck", "D\"", "H*", 0},
        RenameCase{"AxisMarkTaken", "D\"", "F*", rename_error::kPointNameTaken},
        RenameCase{"HorizontalToFrontalOfAnother", "E'", "D\"", rename_error::kPointNameTaken},
        RenameCase{"HorizontalOnAnotherVerticalThanFrontal", "E'", "D'", rename_error::kProjectionXDiffers}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(Rename, PointKeepsPositionLabelAndFlag) {
  DrawingRecord d = MakeDrawing({MakePoint("A\"", 100, 100, true), MakePoint("B\"", 150, 100)});
  const PointRec before = d.points[0];
  // The point is at y 100, off the axis, yet takes a starred name: the check is a separate call,
  // and this one replaces the name alone.
  RenamePoint(d, N("A\""), N("K*"));
  EXPECT_EQ(d.points[0].name, N("K*"));
  EXPECT_EQ(d.points[0].x, before.x);
  EXPECT_EQ(d.points[0].labelX, before.labelX);
  EXPECT_EQ(d.points[0].condition, 1);
  EXPECT_EQ(d.points[1].name, N("B\""));
}

TEST(Rename, CircleKeepsItsCentreNameAndItsProjection) {
  DrawingRecord d = Drawing();
  // The check gets only the new name, so a circle's own present name counts as taken.
  EXPECT_EQ(CheckCircleRename(d, N("R1\"")), rename_error::kCircleNameTaken);
  EXPECT_EQ(CheckCircleRename(d, N("R2\"")), rename_error::kNone);
  RenameCircle(d, N("R1\""), N("R2\""));
  EXPECT_EQ(d.circles[0].name, N("R2\""));
  EXPECT_EQ(d.circles[0].centreName, N("C\""));
  // The mark comes from the old name and the base from the new one; an old name without a mark
  // gives a horizontal one.
  EXPECT_EQ(CircleRenameTarget("R1'", "R4"), "R4'");
  EXPECT_EQ(CircleRenameTarget("R1\"", "R4"), "R4\"");
  EXPECT_EQ(CircleRenameTarget("R1", "R4"), "R4'");
}

struct LabelCase {
  const char* title;
  LabelDirection direction;
  // Expected change in ten-thousandths of a pixel, so 50000 is 5 pixels.
  Fixed4 dx, dy;
};

class LabelStep : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelStep, MovesFivePixelsOnOneCoordinate) {
  DrawingRecord d = Drawing();
  const PointRec before = d.points[3];
  const std::optional<LabelMove> move = MoveLabel(d, N("D\""), LabelKind::Point, GetParam().direction);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->fromX, before.labelX);
  EXPECT_EQ(move->fromY, before.labelY);
  EXPECT_EQ(d.points[3].labelX, before.labelX + GetParam().dx);
  EXPECT_EQ(d.points[3].labelY, before.labelY + GetParam().dy);
  EXPECT_EQ(move->toX, d.points[3].labelX);
  EXPECT_EQ(move->toY, d.points[3].labelY);
  EXPECT_EQ(d.points[3].x, before.x);
}

// y grows downwards, so Up is the negative step.
INSTANTIATE_TEST_SUITE_P(Directions, LabelStep,
                         ::testing::Values(LabelCase{"Left", LabelDirection::Left, -50000, 0},
                                           LabelCase{"Up", LabelDirection::Up, 0, -50000},
                                           LabelCase{"Right", LabelDirection::Right, 50000, 0},
                                           LabelCase{"Down", LabelDirection::Down, 0, 50000}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(Label, FourStepsRightAndOffTheTopAndBack) {
  DrawingRecord d = MakeDrawing({MakePoint("A\"", 100, 20, true)});
  const Fixed4 x = d.points[0].labelX, y = d.points[0].labelY;
  for (int i = 0; i < 4; ++i) MoveLabel(d, N("A\""), LabelKind::Point, LabelDirection::Right);
  EXPECT_EQ(d.points[0].labelX, x + 200000);
  for (int i = 0; i < 3; ++i) MoveLabel(d, N("A\""), LabelKind::Point, LabelDirection::Up);
  // A label may leave the top of the image; negative positions are allowed up to the drawing
  // limits.
  EXPECT_LT(d.points[0].labelY, 0);
  const std::optional<LabelMove> back = MoveLabel(d, N("A\""), LabelKind::Point, LabelDirection::Down);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->condition);
  // Three steps up and one down leave two steps, 2 * 50000 = 100000.
  EXPECT_EQ(d.points[0].labelY, y - 100000);
}

TEST(Label, CircleLabelMovesAloneAndUnknownNamesNothing) {
  DrawingRecord d = Drawing();
  const PointRec centre = d.points[2];
  const Fixed4 x = d.circles[0].labelX;
  ASSERT_TRUE(MoveLabel(d, N("R1\""), LabelKind::Circle, LabelDirection::Left));
  EXPECT_EQ(d.circles[0].labelX, x - kLabelStep);
  EXPECT_EQ(d.points[2].labelX, centre.labelX);
  // The kind selects which elements are searched, so a circle's name finds no point label and the
  // reverse.
  EXPECT_FALSE(MoveLabel(d, N("R1\""), LabelKind::Point, LabelDirection::Left));
  EXPECT_FALSE(MoveLabel(d, N("C\""), LabelKind::Circle, LabelDirection::Left));
}

// A label walked far off the drawing stops where a drawing file may still hold it, so the session drawing
// always reads back.
TEST(Label, StopsAtTheBoundsADrawingFileMayHold) {
  DrawingRecord d = MakeDrawing({MakePoint("A\"", 100, 20, true)});
  // 1000 steps would be 5000 pixels, enough to reach the bound from any position near the field.
  for (int i = 0; i < 1000; ++i) MoveLabel(d, N("A\""), LabelKind::Point, LabelDirection::Up);
  EXPECT_GE(d.points[0].labelY, drawing_limits::kMinY);
  EXPECT_GT(d.points[0].labelY, drawing_limits::kMinY - kLabelStep);
  EXPECT_FALSE(MoveLabel(d, N("A\""), LabelKind::Point, LabelDirection::Up));
  EXPECT_NO_THROW(CheckDrawingLimits(d, "sesion.vlk"));
  // The stop blocks only the outward direction, so a label at the bound can still be brought back.
  EXPECT_TRUE(MoveLabel(d, N("A\""), LabelKind::Point, LabelDirection::Down));
}

}  // namespace
}  // namespace epure
