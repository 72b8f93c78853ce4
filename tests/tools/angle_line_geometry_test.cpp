// The line at an angle: new line, crossing and new point in exact counts for every placement rule.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/geometry/angle_line.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Runs BuildAngleLine over a table of fixed inputs and checks the stored numbers exactly. Each
// case gives a reference line, a point P and an angle; the result holds the coefficients of the
// new line through P, its crossing with the reference line and the new point. The table feeds two
// tests: one compares the counts, the other measures the angle from the placed point,
// independently of the coefficients. A last test sets 45 against 135 degrees, which the measured
// angle cannot tell apart.
EPURE_PRINT_CASES_BY_NAME();

// The new line as a2*x + b2*y + c2 = 0, with y growing upwards. For HorizontalLine45PointAbove, P
// is at x 200 and height 400, and -1*200 + 1*400 - 200 = 0.
struct Coefficients {
  // All three have four decimals, so 10000 is 1. For a reference line of slope k and the tangent t
  // of the angle, a2 is -(k + t) and b2 is 1 - k*t: slope -0.1 at 30 degrees gives -0.4774 and
  // 1.0577. A vertical result is stored as 10000, 0 and minus its x instead.
  Fixed4 a2, b2, c2;
};
// Where the new line meets the reference line, which may lie beyond the segment's ends or outside
// the drawing band.
struct Crossing {
  // Height is counted upwards from y = 5000000, unlike the y of a PixelPoint: a crossing on a line
  // at y 2000000 has yUp 3000000. Mixing the two turns the direction of the move upside down.
  Fixed4 x, yUp;
};

// One row of kCases. Positions are counts of 1/10000 pixel, so 2000000 is pixel 200.
struct AngleLineCase {
  // Becomes part of the test's name, so it has to be unique in the table and made of letters,
  // digits or underscores.
  const char* name;
  // Equal ends leave the line without direction: LineWithoutLength expects kNoDirection with zero
  // coefficients and a zero crossing.
  PixelPoint end1;
  PixelPoint end2;
  // 1 for a line in the band above the axis at y 2500000, 2 for one below it, 3 for a line on the
  // axis itself.
  int linePlane;
  // When P lies off the line, the new point is up to 50 pixels from it towards the crossing. When
  // P is on the line there is no such direction, and its place in the band decides: near the top
  // it goes down, near the axis in the upper band it goes up. A crossing one count away from P, as
  // in OnLineRoundedColumnOnly, still counts as on the line.
  PixelPoint p;
  // Counts of 1/10000 degree, so 450000 is 45 degrees. 0, 90, 180 and 200 degrees are out of
  // range; a single count is in range, but its tangent rounds to zero at four decimals and gives
  // kAngleTooSmall.
  Fixed4 angle;
  // Decides the side when P and the line are both on the axis: the same input goes up to y 2146447
  // when true and down to 2853553 when false. A frontal P below the axis line matches no rule and
  // gives kNoRule.
  bool frontal;
  // Also tells StoredCounts which of the expected values below are meaningful for the row.
  AngleLineOutcome outcome;
  // Compared even when no point could be placed, as for kNoRoom and kNoRule, since the line is
  // worked out before the placement.
  Coefficients line;
  Crossing crossing;
  // The move is shortened at the band's limits. In VerticalLineNearAxisTowardsIt it is 11 pixels
  // long instead of 50 and ends at y 2495264, just short of the axis. Where nothing is left of the
  // move the outcome is kNoRoom, and the zeros here are not compared.
  PixelPoint point;
};

// clang-format off
// Each case: its inputs on one line, the expected counts on the next.
const AngleLineCase kCases[] = {
    {"HorizontalLine45PointAbove", {1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 450000, true, AngleLineOutcome::kPlaced,
     {-10000, 10000, -2000000}, {1000000, 3000000}, {1646447, 1353553}},
    {"HorizontalLine135PointAbove", {1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 1350000, true, AngleLineOutcome::kPlaced,
     {10000, 10000, -6000000}, {3000000, 3000000}, {2353553, 1353553}},
    {"HorizontalBand45TowardsLine", {1000000, 4500000}, {4000000, 4500000}, 2, {2000000, 3000000}, 450000, false, AngleLineOutcome::kPlaced,
     {-10000, 10000, 0}, {500000, 500000}, {1646447, 3353553}},
    {"VerticalLine30", {3000000, 500000}, {3000000, 2000000}, 1, {2000000, 1000000}, 300000, true, AngleLineOutcome::kPlaced,
     {17321, 10000, -7464200}, {3000000, 2267900}, {2249995, 1433016}},
    {"VerticalLine150", {3000000, 500000}, {3000000, 2000000}, 1, {2000000, 1000000}, 1500000, true, AngleLineOutcome::kPlaced,
     {-17321, 10000, -535800}, {3000000, 5732100}, {2249995, 566984}},
    {"VerticalLineNearAxisTowardsIt", {3000000, 500000}, {3000000, 2000000}, 1, {2000000, 2400000}, 300000, true, AngleLineOutcome::kPlaced,
     {17321, 10000, -6064200}, {3000000, 867900}, {2054999, 2495264}},
    {"OnVerticalLineNearTopGoesDown", {3000000, 500000}, {3000000, 2000000}, 1, {3000000, 300000}, 300000, true, AngleLineOutcome::kPlaced,
     {17321, 10000, -9896300}, {3000000, 4700000}, {3249995, 733016}},
    {"OnVerticalLineAtTheAxis", {3000000, 500000}, {3000000, 2000000}, 1, {3000000, 2500000}, 600000, true, AngleLineOutcome::kPlaced,
     {5774, 10000, -4232200}, {3000000, 2500000}, {2566997, 2249984}},
    {"OnLineNearTopGoesDown", {1000000, 400000}, {4000000, 700000}, 1, {2000000, 500000}, 300000, true, AngleLineOutcome::kPlaced,
     {-4774, 10577, -3804850}, {2000000, 4500000}, {1544271, 705696}},
    {"OnLineNearAxisGoesUp", {1000000, 2400000}, {4000000, 2100000}, 1, {2000000, 2300000}, 300000, true, AngleLineOutcome::kPlaced,
     {-6774, 9423, -1189410}, {2000000, 2700000}, {2405983, 2008147}},
    {"OnLineMidBandGoesRight", {1000000, 1400000}, {4000000, 1100000}, 1, {2000000, 1300000}, 300000, true, AngleLineOutcome::kPlaced,
     {-6774, 9423, -2131710}, {2000000, 3700000}, {2405983, 1008147}},
    {"HorizontalBandOnLineNearAxisGoesDown", {1000000, 2800000}, {4000000, 3000000}, 2, {2500000, 2900000}, 450000, false, AngleLineOutcome::kPlaced,
     {-9333, 10667, 93180}, {2500000, 2100000}, {2123701, 3229240}},
    {"HorizontalBandOnLineNearBottomGoesUp", {1000000, 4500000}, {4000000, 4700000}, 2, {2500000, 4600000}, 450000, false, AngleLineOutcome::kPlaced,
     {-9333, 10667, 1906570}, {2500000, 400000}, {2876299, 4270760}},
    {"OnLineRoundedColumnOnly", {1000000, 1000000}, {4000000, 1700000}, 1, {1655549, 1152961}, 300000, true, AngleLineOutcome::kPlaced,
     {-3441, 11347, -3795561}, {1655548, 3847039}, {2134032, 1007860}},
    {"OnLineRoundedRowOnly", {1000000, 1000000}, {4000000, 1700000}, 1, {1655549, 1152961}, 1200000, true, AngleLineOutcome::kPlaced,
     {19654, 5959, -5546267}, {1655549, 3847038}, {1800625, 1631451}},
    {"NearAxisCrossingBeyondIt", {1000000, 2000000}, {1500000, 2300000}, 1, {2600000, 2400000}, 600000, true, AngleLineOutcome::kPlaced,
     {-11321, 20392, -2358460}, {2115222, 2330867}, {2425140, 2497077}},
    {"SlopeTimesTanPlusOneIsVertical", {1000000, 2000000}, {2000000, 1000000}, 1, {3000000, 1500000}, 450000, true, AngleLineOutcome::kPlaced,
     {10000, 0, -3000000}, {3000000, 5000000}, {3000000, 1000000}},
    {"SlopeTimesTanMinusOneIsHorizontal", {1000000, 1000000}, {2000000, 2000000}, 1, {3000000, 1500000}, 450000, true, AngleLineOutcome::kPlaced,
     {0, 20000, -7000000}, {1500000, 3500000}, {2500000, 1500000}},
    {"VerticalOnLineNearTopGoesDown", {500000, 1050000}, {1000000, 550000}, 1, {1000000, 550000}, 450000, true, AngleLineOutcome::kPlaced,
     {10000, 0, -1000000}, {1000000, 4450000}, {1000000, 1050000}},
    {"VerticalHorizontalBandOnLine", {1000000, 4000000}, {2000000, 3000000}, 2, {1500000, 3500000}, 450000, false, AngleLineOutcome::kPlaced,
     {10000, 0, -1500000}, {1500000, 1500000}, {1500000, 4000000}},
    {"VerticalHorizontalBandOnLineNearBottom", {1000000, 5000000}, {2000000, 4000000}, 2, {1200000, 4800000}, 450000, false, AngleLineOutcome::kPlaced,
     {10000, 0, -1200000}, {1200000, 200000}, {1200000, 4300000}},
    {"VerticalClampedToBand", {1000000, 4000000}, {2000000, 3000000}, 2, {3000000, 4800000}, 450000, false, AngleLineOutcome::kPlaced,
     {10000, 0, -3000000}, {3000000, 3000000}, {3000000, 4300000}},
    {"HorizontalOnLineNearRightEdge", {4000000, 2000000}, {5000000, 1000000}, 1, {5000000, 1000000}, 1350000, true, AngleLineOutcome::kPlaced,
     {0, 20000, -8000000}, {5000000, 4000000}, {4500000, 1000000}},
    {"HorizontalClampedAtRightEdge", {4700000, 1000000}, {5200000, 1500000}, 1, {4900000, 1500000}, 450000, true, AngleLineOutcome::kPlaced,
     {0, 20000, -7000000}, {5200000, 3500000}, {5250000, 1500000}},
    {"AxisPointOnAxisFrontal", {1000000, 2500000}, {4000000, 2500000}, 3, {2000000, 2500000}, 450000, true, AngleLineOutcome::kPlaced,
     {-10000, 10000, -500000}, {2000000, 2500000}, {2353553, 2146447}},
    {"AxisPointOnAxisHorizontal", {1000000, 2500000}, {4000000, 2500000}, 3, {2000000, 2500000}, 450000, false, AngleLineOutcome::kPlaced,
     {-10000, 10000, -500000}, {2000000, 2500000}, {1646447, 2853553}},
    {"AxisFractionalColumn", {1000000, 2500000}, {4000000, 2500000}, 3, {2000003, 2500000}, 450000, true, AngleLineOutcome::kPlaced,
     {-10000, 10000, -499997}, {2000003, 2500000}, {2353556, 2146447}},
    {"AxisPointAbove", {1000000, 2500000}, {4000000, 2500000}, 3, {2000000, 2000000}, 450000, true, AngleLineOutcome::kPlaced,
     {-10000, 10000, -1000000}, {1500000, 2500000}, {1646447, 2353553}},
    {"AxisPointBelow", {1000000, 2500000}, {4000000, 2500000}, 3, {2000000, 3000000}, 450000, false, AngleLineOutcome::kPlaced,
     {-10000, 10000, 0}, {2500000, 2500000}, {2353553, 2646447}},
    {"AxisPointBelowButFrontal", {1000000, 2500000}, {4000000, 2500000}, 3, {2000000, 3000000}, 450000, true, AngleLineOutcome::kNoRule,
     {-10000, 10000, 0}, {2500000, 2500000}, {0, 0}},
    {"VerticalAtTopEdgeNoRoom", {1000000, 2000000}, {2000000, 1000000}, 1, {3000000, 100000}, 450000, true, AngleLineOutcome::kNoRoom,
     {10000, 0, -3000000}, {3000000, 5000000}, {0, 0}},
    {"TopEdgeCrossingAboveNoRoom", {1000000, 50000}, {4000000, 50000}, 1, {2000000, 100000}, 450000, true, AngleLineOutcome::kNoRoom,
     {-10000, 10000, -2900000}, {2050000, 4950000}, {0, 0}},
    {"AngleZero", {1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 0, true, AngleLineOutcome::kAngleOutOfRange,
     {0, 0, 0}, {0, 0}, {0, 0}},
    {"AngleNinety", {1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 900000, true, AngleLineOutcome::kAngleOutOfRange,
     {0, 0, 0}, {0, 0}, {0, 0}},
    {"AngleOneEighty", {1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 1800000, true, AngleLineOutcome::kAngleOutOfRange,
     {0, 0, 0}, {0, 0}, {0, 0}},
    {"AngleTwoHundred", {1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 2000000, true, AngleLineOutcome::kAngleOutOfRange,
     {0, 0, 0}, {0, 0}, {0, 0}},
    {"LineWithoutLength", {1000000, 2000000}, {1000000, 2000000}, 1, {2000000, 1000000}, 450000, true, AngleLineOutcome::kNoDirection,
     {0, 0, 0}, {0, 0}, {0, 0}},
    {"AngleRoundsToNothing", {1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 1, true, AngleLineOutcome::kAngleTooSmall,
     {0, 0, 0}, {0, 0}, {0, 0}},
};
// clang-format on

class AngleLineTable : public ::testing::TestWithParam<AngleLineCase> {};

// Fills AngleLineInput by position, so the order here has to follow the order of its members.
AngleLineResult Build(const AngleLineCase& c) {
  return BuildAngleLine({c.end1, c.end2, c.linePlane, c.p, c.angle, c.frontal});
}

// Exact equality is meant: a change in rounding of a single count fails here, though it would pass
// the angle test's tolerance.
TEST_P(AngleLineTable, StoredCounts) {
  const AngleLineCase& c = GetParam();
  const AngleLineResult r = Build(c);
  // Stops the case at a wrong outcome, because the counts below mean nothing then.
  ASSERT_EQ(r.outcome, c.outcome);
  // A rejected angle ends the construction before any coefficients exist, so there is nothing more
  // to compare.
  if (c.outcome == AngleLineOutcome::kAngleOutOfRange || c.outcome == AngleLineOutcome::kAngleTooSmall)
    return;
  EXPECT_EQ(r.a2, c.line.a2);
  EXPECT_EQ(r.b2, c.line.b2);
  EXPECT_EQ(r.c2, c.line.c2);
  EXPECT_EQ(r.ix, c.crossing.x);
  EXPECT_EQ(r.iyUp, c.crossing.yUp);
  // From here on only a placed point has coordinates to check.
  if (c.outcome != AngleLineOutcome::kPlaced) return;
  EXPECT_EQ(r.point.x, c.point.x);
  EXPECT_EQ(r.point.y, c.point.y);
}

// Whatever rule placed it, the line from P to the new point makes the typed angle with the reference line.
TEST_P(AngleLineTable, NewLineMakesTheAngle) {
  const AngleLineCase& c = GetParam();
  // Rows without a new point have no second end to measure from and pass without a check.
  if (c.outcome != AngleLineOutcome::kPlaced) return;
  const AngleLineResult r = Build(c);
  // Screen y grows downwards, so both directions are turned to y upwards, in keeping with yUp.
  const long double rx = c.end2.x - c.end1.x, ry = -(c.end2.y - c.end1.y);
  const long double nx = r.point.x - c.p.x, ny = -(r.point.y - c.p.y);
  // The dot product divided by both lengths is the cosine of the angle between the two directions.
  const long double between = std::acos((rx * nx + ry * ny) / std::hypot(rx, ry) / std::hypot(nx, ny));
  // Lines have no sense of direction, so an angle and its supplement are the same here: 150
  // degrees folds to 30.
  const long double lineAngle = std::fmin(between, 3.14159265358979L - between) * 180 / 3.14159265358979L;
  const long double typed = c.angle / 10000.0L;
  // The typed angle is folded likewise, 135 to 45. The 0.05 degree allowance covers tangents,
  // coefficients and points rounded to four decimals, which matter most when the move is short.
  EXPECT_NEAR(static_cast<double>(lineAngle), static_cast<double>(std::fmin(typed, 180 - typed)), 0.05);
}

// Each row becomes its own test in both TEST_P bodies, named after the row.
INSTANTIATE_TEST_SUITE_P(Cases, AngleLineTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reference line is horizontal and P is above it, so only the sign of the tangent differs
// between the two angles.
TEST(AngleLine, FortyFiveAnd135AreMirrorImagesAboutTheVerticalThroughP) {
  const AngleLineInput at45{{1000000, 2000000}, {4000000, 2000000}, 1, {2000000, 1000000}, 450000, true};
  AngleLineInput at135 = at45;
  at135.angle = 1350000;
  const AngleLineResult r45 = BuildAngleLine(at45);
  const AngleLineResult r135 = BuildAngleLine(at135);
  ASSERT_EQ(r45.outcome, AngleLineOutcome::kPlaced);
  ASSERT_EQ(r135.outcome, AngleLineOutcome::kPlaced);
  // Both sides are -353553: 1646447 lies as far left of P's x as 2353553 lies right of it.
  EXPECT_EQ(r45.point.x - 2000000, 2000000 - r135.point.x);
  EXPECT_EQ(r45.point.y, r135.point.y);
  // The move stops above the reference line at y 2000000, since 50 pixels do not reach a crossing
  // about 141 pixels away.
  EXPECT_LT(r45.point.y, 2000000);
}

}  // namespace
}  // namespace epure
