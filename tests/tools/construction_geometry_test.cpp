// The parallel, perpendicular and link-line constructions put their points exactly where the counts
// formulas give them: band clamps, recomputed x, quantised crossings, tangents and misses.
#include <gtest/gtest.h>

#include "model/projection.h"
#include "tools/geometry/link_cross.h"
#include "tools/geometry/placement.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Checks the placement and crossing functions directly on counts of 1/10000 pixel, without a tool
// or a drawing. The first two suites share one case type: a reference line, a point and a click go
// in, and the new point comes out. The other two cut a line or a circle with a vertical or
// horizontal link line and look at the crossings. Expected values are exact, so the rounding rules
// are part of what is tested.
EPURE_PRINT_CASES_BY_NAME();

// Used by both placement suites; the same input gives different points for the parallel and the
// perpendicular.
struct PlacementCase {
  const char* name;
  PlacementInput in;
  Placed expected;
};

// Test names come from the table, so they have to be unique within a suite; the same name may
// appear in both suites.
std::string CaseName(const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; }

// x1, y1, x2, y2, px, py, cx, cy, line code, point code
constexpr PlacementInput In(Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2, Fixed4 px, Fixed4 py, Fixed4 cx,
                            Fixed4 cy, int line, int point) {
  // The members are filled by position. Eight neighbouring values share one type, so swapped
  // arguments would still compile and only show as wrong points.
  return PlacementInput{x1, y1, x2, y2, px, py, cx, cy, line, point};
}

// The new point lies on the line through P parallel to the reference line, at the place chosen by
// the click.
class Parallel : public ::testing::TestWithParam<PlacementCase> {};

// On a sloping line the clicked x gives a y, the y is rounded and held inside the band, and x is
// then worked out again from that y. A vertical line uses the clicked y instead, and a horizontal
// one the clicked x.
TEST_P(Parallel, PlacesTheNewPoint) {
  const Placed p = PlaceParallel(GetParam().in);
  EXPECT_EQ(p.x, GetParam().expected.x);
  EXPECT_EQ(p.y, GetParam().expected.y);
}

// The band limits are y 100000 to 2500000 above the axis, 2500000 to 4900000 below it, and x 50000
// to 5250000. With slope 1/3, a click at x 1100000 gives y 533333 after rounding, and going back
// from that y gives x 1099999. Half counts go to the even neighbour: 0.5 becomes 0 and x falls
// back to 2000000, while 1.5 becomes 2 and x moves to 2040000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Parallel,
    ::testing::Values(
        PlacementCase{"FrontalVerticalTakesClickedY",
                      In(1000000, 500000, 1000000, 2000000, 2000000, 1500000, 3000000, 500000, 1, 1),
                      {2000000, 500000}},
        PlacementCase{"FrontalVerticalClampsToTop",
                      In(1000000, 500000, 1000000, 2000000, 2000000, 1500000, 3000000, 50000, 1, 1),
                      {2000000, 100000}},
        PlacementCase{"FrontalVerticalClickBelowAxisStopsAtAxis",
                      In(1000000, 500000, 1000000, 2000000, 2000000, 1500000, 3000000, 3000000, 1, 1),
                      {2000000, 2500000}},
        PlacementCase{"FrontalHorizontalKeepsPointHeightAndHoldsX",
                      In(1000000, 800000, 3000000, 800000, 2000000, 1500000, 5300000, 400000, 1, 1),
                      {5250000, 1500000}},
        PlacementCase{"FrontalGeneralRecomputesX",
                      In(1000000, 1000000, 2000000, 2000000, 3000000, 1000000, 3500000, 0, 1, 1),
                      {3500000, 1500000}},
        PlacementCase{"FrontalGeneralFarBelowAxisMeetsAxis",
                      In(1000000, 1000000, 2000000, 2000000, 3000000, 1000000, 5000000, 4000000, 1, 1),
                      {4500000, 2500000}},
        PlacementCase{"FrontalGeneralRoundedYGivesOtherX",
                      In(1000000, 1000000, 4000000, 2000000, 1000000, 500000, 1100000, 0, 1, 1),
                      {1099999, 533333}},
        PlacementCase{"FrontalGeneralHalfCountRoundsToEvenDown",
                      In(1000000, 1000000, 1020000, 1000001, 2000000, 1000000, 2010000, 0, 1, 1),
                      {2000000, 1000000}},
        PlacementCase{"FrontalGeneralHalfCountRoundsToEvenUp",
                      In(1000000, 1000000, 1020000, 1000001, 2000000, 1000000, 2030000, 0, 1, 1),
                      {2040000, 1000002}},
        PlacementCase{"HorizontalGeneralClampsToBottom",
                      In(1000000, 3000000, 2000000, 4000000, 3000000, 3000000, 5000000, 0, 2, 2),
                      {4900000, 4900000}},
        PlacementCase{"HorizontalGeneralClickAboveAxisStopsAtAxis",
                      In(1000000, 3000000, 2000000, 4000000, 3000000, 3000000, 100000, 0, 2, 2),
                      {2500000, 2500000}},
        PlacementCase{"HorizontalVerticalClampsToAxis",
                      In(1000000, 3000000, 1000000, 4000000, 2000000, 3500000, 0, 2000000, 2, 2),
                      {2000000, 2500000}},
        PlacementCase{"HorizontalVerticalClampsToBottom",
                      In(1000000, 3000000, 1000000, 4000000, 2000000, 3500000, 0, 4950000, 2, 2),
                      {2000000, 4900000}},
        PlacementCase{"LineOnAxisKeepsPointHeight",
                      In(1000000, 2500000, 3000000, 2500000, 2000000, 1500000, 20000, 4000000, 3, 1),
                      {50000, 1500000}}),
    CaseName);

// The new point lies on the line through P at right angles to the reference line, so a horizontal
// reference uses the clicked y and a vertical one the clicked x.
class Perpendicular : public ::testing::TestWithParam<PlacementCase> {};

// Unlike the parallel, a sloping result keeps the clicked x while y stays inside the band. Only
// when y is clamped is x worked out again, so that the point remains on the perpendicular.
TEST_P(Perpendicular, PlacesTheNewPoint) {
  const Placed p = PlacePerpendicular(GetParam().in);
  EXPECT_EQ(p.x, GetParam().expected.x);
  EXPECT_EQ(p.y, GetParam().expected.y);
}

// With reference slope 3 the perpendicular falls by 1/3: a click at x 2010000 gives y 996667 and
// keeps its x. A click at 5000000 would give y 0, so y becomes 100000 and x 4700000. A reference
// line on the axis has its own rule: for P at y 1500000, a click beyond the axis gives 2000000 and
// not the axis, whereas a click beyond the outer limit is clamped as usual.
INSTANTIATE_TEST_SUITE_P(
    Cases, Perpendicular,
    ::testing::Values(
        PlacementCase{"FrontalHorizontalLineTakesPointXAndClickedY",
                      In(1000000, 800000, 3000000, 800000, 2000000, 1500000, 4000000, 600000, 1, 1),
                      {2000000, 600000}},
        PlacementCase{"FrontalHorizontalLineClampsAtAxis",
                      In(1000000, 800000, 3000000, 800000, 2000000, 1500000, 4000000, 2600000, 1, 1),
                      {2000000, 2500000}},
        PlacementCase{"FrontalVerticalLineTakesPointYAndClickedX",
                      In(1000000, 500000, 1000000, 2000000, 2000000, 1500000, 3000000, 500000, 1, 1),
                      {3000000, 1500000}},
        PlacementCase{"FrontalVerticalLineHoldsXLeft",
                      In(1000000, 500000, 1000000, 2000000, 2000000, 1500000, 0, 500000, 1, 1),
                      {50000, 1500000}},
        PlacementCase{"FrontalGeneralInsideKeepsClickedX",
                      In(1000000, 1000000, 2000000, 2000000, 3000000, 1000000, 3500000, 0, 1, 1),
                      {3500000, 500000}},
        PlacementCase{"FrontalGeneralRoundedYKeepsClickedX",
                      In(1000000, 1000000, 2000000, 4000000, 2000000, 1000000, 2010000, 0, 1, 1),
                      {2010000, 996667}},
        PlacementCase{"FrontalGeneralAboveTopRecomputesX",
                      In(1000000, 1000000, 2000000, 2000000, 3000000, 1000000, 4000000, 0, 1, 1),
                      {3900000, 100000}},
        PlacementCase{"FrontalGeneralAboveTopRecomputesXSteep",
                      In(1000000, 1000000, 2000000, 4000000, 2000000, 1000000, 5000000, 0, 1, 1),
                      {4700000, 100000}},
        PlacementCase{"FrontalGeneralBelowAxisMeetsAxis",
                      In(1000000, 1000000, 2000000, 2000000, 3000000, 1000000, 1000000, 0, 1, 1),
                      {1500000, 2500000}},
        PlacementCase{"HorizontalHorizontalLineClampsAtAxis",
                      In(1000000, 3000000, 3000000, 3000000, 2000000, 3500000, 0, 2000000, 2, 2),
                      {2000000, 2500000}},
        PlacementCase{"HorizontalGeneralAboveAxisMeetsAxis",
                      In(1000000, 3000000, 2000000, 4000000, 3000000, 3000000, 4000000, 0, 2, 2),
                      {3500000, 2500000}},
        PlacementCase{"HorizontalGeneralInsideKeepsClickedX",
                      In(1000000, 3000000, 2000000, 4000000, 3000000, 3000000, 2000000, 0, 2, 2),
                      {2000000, 4000000}},
        PlacementCase{"AxisLineFrontalPointClickBelowAxis",
                      In(1000000, 2500000, 3000000, 2500000, 2000000, 1500000, 100000, 3000000, 3, 1),
                      {2000000, 2000000}},
        PlacementCase{"AxisLineFrontalPointClickAboveTop",
                      In(1000000, 2500000, 3000000, 2500000, 2000000, 1500000, 100000, 50000, 3, 1),
                      {2000000, 100000}},
        PlacementCase{"AxisLineHorizontalPointClickAboveAxis",
                      In(1000000, 2500000, 3000000, 2500000, 2000000, 3500000, 100000, 1000000, 3, 2),
                      {2000000, 3000000}},
        PlacementCase{"AxisLineHorizontalPointClickBelowBottom",
                      In(1000000, 2500000, 3000000, 2500000, 2000000, 3500000, 100000, 4950000, 3, 2),
                      {2000000, 4900000}},
        PlacementCase{"AxisLineHorizontalPointClickInside",
                      In(1000000, 2500000, 3000000, 2500000, 2000000, 3500000, 100000, 4000000, 3, 2),
                      {2000000, 4000000}}),
    CaseName);

// A straight line through a and b, cut by a link line at a fixed x or y.
struct LineCrossCase {
  const char* name;
  // Selects the function: true cuts at a given x and yields a y, false cuts at a given y and
  // yields an x.
  bool vertical;
  // The last value is the link line's fixed coordinate, an x or a y depending on the flag above.
  Fixed4 ax, ay, bx, by, through;
  // Empty when the line runs parallel to the link line, even if the two coincide as in
  // VerticalLineGivesNothing.
  std::optional<Fixed4> expected;
};

// Covers both directions in one suite, because the two functions follow the same rule with x and y
// exchanged.
class LinkLineCrossesLine : public ::testing::TestWithParam<LineCrossCase> {};

TEST_P(LinkLineCrossesLine, FindsTheCrossing) {
  const LineCrossCase& c = GetParam();
  // The position along a to b is first rounded to four decimals and then applied. From x 1000000
  // to 4000000, a cut at 2000000 is 0.3333 of the way, so y is 1333300 and not 1333333.
  const auto found = c.vertical ? VerticalCrossLine(c.ax, c.ay, c.bx, c.by, c.through)
                                : HorizontalCrossLine(c.ax, c.ay, c.bx, c.by, c.through);
  // Compares the optionals as a whole, so a missing crossing and a wrong value both fail.
  EXPECT_EQ(found, c.expected);
}

// Crossings outside the segment count: position 2 gives y 3000000 and -0.5 gives 500000. Half
// steps go to the even neighbour, so 0.00015 becomes 0.0002 and adds 400 counts over a height of
// 2000000, while 0.00005 becomes 0 and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkLineCrossesLine,
    ::testing::Values(
        LineCrossCase{"VerticalMidway", true, 1000000, 1000000, 3000000, 2000000, 2000000, 1500000},
        LineCrossCase{"VerticalBeyondSegment", true, 1000000, 1000000, 3000000, 2000000, 5000000, 3000000},
        LineCrossCase{"VerticalBeforeSegment", true, 1000000, 1000000, 3000000, 2000000, 0, 500000},
        LineCrossCase{"VerticalParameterQuantised", true, 1000000, 1000000, 4000000, 2000000, 2000000,
                      1333300},
        LineCrossCase{"VerticalParameterHalfRoundsToEvenUp", true, 1000000, 1000000, 1020000, 3000000,
                      1000003, 1000400},
        LineCrossCase{"VerticalParameterHalfRoundsToEvenDown", true, 1000000, 1000000, 1020000, 3000000,
                      1000001, 1000000},
        LineCrossCase{"VerticalLineGivesNothing", true, 1000000, 1000000, 1000000, 2000000, 1000000,
                      std::nullopt},
        LineCrossCase{"HorizontalMidway", false, 1000000, 1000000, 2000000, 3000000, 2000000, 1500000},
        LineCrossCase{"HorizontalParameterQuantised", false, 1000000, 1000000, 2000000, 4000000, 2000000,
                      1333300},
        LineCrossCase{"HorizontalLineGivesNothing", false, 1000000, 3000000, 2000000, 3000000, 3000000,
                      std::nullopt}),
    [](const ::testing::TestParamInfo<LineCrossCase>& info) { return std::string(info.param.name); });

// A circle cut by a link line, with none, one or two crossings.
struct CircleCrossCase {
  const char* name;
  bool vertical;
  // Centre, radius and the link line's fixed coordinate, all in the same counts.
  Fixed4 cx, cy, r, through;
  // Says how many of the two values below are valid.
  int count;
  // With two crossings the larger coordinate comes first: the lower one on screen for a vertical
  // link line, the right one for a horizontal.
  Fixed4 first, second;
};

class LinkLineCrossesCircle : public ::testing::TestWithParam<CircleCrossCase> {};

// The crossings lie at the centre's coordinate plus and minus the half chord. With radius 300000
// and a distance of 180000 from the centre, the half chord is 240000, giving 2240000 and 1760000.
TEST_P(LinkLineCrossesCircle, FindsTheCrossings) {
  const CircleCrossCase& c = GetParam();
  const CircleCrossing found = c.vertical ? VerticalCrossCircle(c.cx, c.cy, c.r, c.through)
                                          : HorizontalCrossCircle(c.cx, c.cy, c.r, c.through);
  EXPECT_EQ(found.count, c.count);
  // A miss leaves both coordinates without meaning, so the zeros in those rows are not compared.
  if (c.count > 0) {
    EXPECT_EQ(found.first, c.first);
  }
  // A tangent has one crossing only; its second value in the table is a filler.
  if (c.count > 1) {
    EXPECT_EQ(found.second, c.second);
  }
}

// A link line exactly one radius from the centre gives a single crossing at the centre's other
// coordinate. At a distance of 100000 the half chord is irrational and is rounded to 282843
// counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkLineCrossesCircle,
    ::testing::Values(
        CircleCrossCase{"VerticalThroughCentre", true, 2000000, 2000000, 300000, 2000000, 2, 2300000, 1700000},
        CircleCrossCase{"VerticalOffCentre", true, 2000000, 2000000, 300000, 2180000, 2, 2240000, 1760000},
        CircleCrossCase{"VerticalIrrationalRounded", true, 2000000, 2000000, 300000, 2100000, 2, 2282843,
                        1717157},
        CircleCrossCase{"VerticalTangentGivesOne", true, 2000000, 2000000, 300000, 2300000, 1, 2000000, 0},
        CircleCrossCase{"VerticalMissGivesNone", true, 2000000, 2000000, 300000, 2400000, 0, 0, 0},
        CircleCrossCase{"HorizontalOffCentreRightFirst", false, 2000000, 2000000, 300000, 2180000, 2, 2240000,
                        1760000},
        CircleCrossCase{"HorizontalTangentGivesOne", false, 2000000, 2000000, 300000, 1700000, 1, 2000000, 0},
        CircleCrossCase{"HorizontalMissGivesNone", false, 2000000, 2000000, 300000, 1600000, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CircleCrossCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace epure
