// Crossings of lines and circles land on exactly the counts the written formulas give: every rounding in
// its place, ties to even, the first new point on the agreed side, and nothing where nothing meets.
#include "tools/intersections.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace epure {

void PrintTo(PixelPoint p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

namespace {

EPURE_PRINT_CASES_BY_NAME();

std::string CaseName(const std::string& name) { return name; }

// Two lines, each from its first to its second end point, all in counts.
struct LinesCase {
  std::string name;
  PixelPoint p1, p2, p3, p4;
  bool parallel;
  Fixed4 t, x, y;       // when they cross
  PixelPoint position;  // the height rounded to a whole pixel
};
void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class CrossLinesCases : public ::testing::TestWithParam<LinesCase> {};

TEST_P(CrossLinesCases, GiveTheWrittenCounts) {
  const LinesCase& c = GetParam();
  const auto crossing = CrossLines(c.p1, c.p2, c.p3, c.p4);
  if (c.parallel) {
    EXPECT_FALSE(crossing) << "D = " << crossing->d;
    return;
  }
  ASSERT_TRUE(crossing);
  EXPECT_EQ(crossing->t, c.t);
  EXPECT_EQ(crossing->x, c.x);
  EXPECT_EQ(crossing->y, c.y);
  EXPECT_EQ(crossing->Position(), c.position);
  EXPECT_EQ(crossing->Label(), (PixelPoint{c.x + 50000, c.y}));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CrossLinesCases,
    ::testing::Values(
        LinesCase{"SharedEndPoint", {1000000, 1000000}, {2000000, 1500000}, {2000000, 1500000}, {3000000, 1000000},
                  false, 10000, 2000000, 1500000, {2000000, 1500000}},
        LinesCase{"BeyondBothSegments", {1000000, 1000000}, {1100000, 1100000}, {3000000, 1000000},
                  {2900000, 1100000}, false, 100000, 2000000, 2000000, {2000000, 2000000}},
        LinesCase{"SameLineTwice", {1000000, 1000000}, {2000000, 1500000}, {1000000, 1000000},
                  {2000000, 1500000}, true, 0, 0, 0, {}},
        LinesCase{"ParallelOppositeWays", {1000000, 1000000}, {2000000, 1500000}, {2000000, 2000000},
                  {1000000, 1500000}, true, 0, 0, 0, {}},
        // Cross product -1 count²: scaled by 1/10000 it rounds to 0.
        LinesCase{"NearlyParallelRoundToZero", {1000000, 1000000}, {2000001, 2000000}, {1000000, 1100000},
                  {2000000, 2099999}, true, 0, 0, 0, {}},
        // Cross product 5000: D is 0,5, which rounds to the even 0.
        LinesCase{"ScaledCrossProductHalfRoundsToEvenZero", {1000000, 1000000}, {1010001, 1010000},
                  {1000000, 1020000}, {1005000, 1025000}, true, 0, 0, 0, {}},
        // Cross product 15000: D = 2, so T = -300000000 / 2.
        LinesCase{"ScaledCrossProductOneAndAHalfRoundsToTwo", {1000000, 1000000}, {1010001, 1010000},
                  {1000000, 1020000}, {1015000, 1035000}, false, -150000000, -149015000, -149000000,
                  {-149015000, -149000000}},
        // T = 3444,44 is rounded before it scales the first line: x is 110,332, not 110,3333.
        LinesCase{"ParameterRoundedFirst", {1000000, 1000000}, {1300000, 1000000}, {1100000, 900000},
                  {1110000, 1200000}, false, 3444, 1103320, 1000000, {1103320, 1000000}},
        // At height 100,5 the point goes to row 100 (ties to even), the label stays at 100,5.
        LinesCase{"HeightHalfRoundsDownToEven", {1000000, 1000000}, {3000000, 1010000}, {2000000, 500000},
                  {2000000, 1500000}, false, 5000, 2000000, 1005000, {2000000, 1000000}},
        LinesCase{"HeightHalfRoundsUpToEven", {1000000, 1010000}, {3000000, 1020000}, {2000000, 500000},
                  {2000000, 1500000}, false, 5000, 2000000, 1015000, {2000000, 1020000}}),
    [](const auto& info) { return CaseName(info.param.name); });
// clang-format on

struct CircleCase {
  std::string name;
  PixelPoint a, b;  // the line, or for two circles unused
  CircleGeometry first, second;
  std::vector<PixelPoint> points;
};
void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class LineCircleCases : public ::testing::TestWithParam<CircleCase> {};

TEST_P(LineCircleCases, GiveTheWrittenCounts) {
  const CircleCase& c = GetParam();
  EXPECT_EQ(CrossLineCircle(c.a, c.b, c.first), c.points);
}

const CircleGeometry kCircle{2000000, 2000000, 500000};  // centre (200, 200), radius 50 pixels

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, LineCircleCases,
    ::testing::Values(
        // x = 230: (y - 200)² = 2500 - 900, the lower crossing first.
        CircleCase{"VerticalLowerCrossingFirst", {2300000, 1000000}, {2300000, 3000000}, kCircle, {},
                   {{2300000, 2400000}, {2300000, 1600000}}},
        // The same with the ends the other way round.
        CircleCase{"VerticalDrawnUpwards", {2300000, 3000000}, {2300000, 1000000}, kCircle, {},
                   {{2300000, 2400000}, {2300000, 1600000}}},
        CircleCase{"VerticalOffWholePixels", {2312345, 1000000}, {2312345, 3000000}, kCircle, {},
                   {{2312345, 2390436}, {2312345, 1609564}}},
        CircleCase{"VerticalTangentOnePoint", {2500000, 1000000}, {2500000, 3000000}, kCircle, {},
                   {{2500000, 2000000}}},
        CircleCase{"VerticalMisses", {2500001, 1000000}, {2500001, 3000000}, kCircle, {}, {}},
        // Slope 1 through the centre: the crossing with the larger x first.
        CircleCase{"SlopeOneRightCrossingFirst", {1000000, 1000000}, {3000000, 3000000}, kCircle, {},
                   {{2353553, 2353553}, {1646447, 1646447}}},
        CircleCase{"SlopeOneDrawnLeftwards", {3000000, 3000000}, {1000000, 1000000}, kCircle, {},
                   {{2353553, 2353553}, {1646447, 1646447}}},
        // k is rounded to 0,3333 and m (66,6667) is found with the unrounded slope; the crossings lie far
        // beyond the segment from (100, 100) to (130, 110).
        CircleCase{"SlopeRoundedAndSegmentExtended", {1000000, 1000000}, {1300000, 1100000},
                   {2000000, 1400000, 500000}, {}, {{2490482, 1496745}, {1549515, 1183120}}},
        CircleCase{"HorizontalTangentOnePoint", {1000000, 1500000}, {3000000, 1500000}, kCircle, {},
                   {{2000000, 1500000}}},
        CircleCase{"SlopedMisses", {1000000, 1000000}, {1300000, 1100000}, kCircle, {}, {}}),
    [](const auto& info) { return CaseName(info.param.name); });
// clang-format on

class CircleCircleCases : public ::testing::TestWithParam<CircleCase> {};

TEST_P(CircleCircleCases, GiveTheWrittenCounts) {
  const CircleCase& c = GetParam();
  EXPECT_EQ(CrossCircles(c.first, c.second), c.points);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, CircleCircleCases,
    ::testing::Values(
        // Centres 10 pixels apart, the second to the right: the upper crossing first.
        CircleCase{"SecondToTheRightUpperFirst", {}, {}, {2000000, 2000000, 130000}, {2100000, 2000000, 130000},
                   {{2050000, 1880000}, {2050000, 2120000}}},
        CircleCase{"SecondToTheLeftLowerFirst", {}, {}, {2100000, 2000000, 130000}, {2000000, 2000000, 130000},
                   {{2050000, 2120000}, {2050000, 1880000}}},
        // d = 36,0555, p = 27,735, h = 28,8231, chord midpoint (123,0769; 115,3846).
        CircleCase{"GeneralPosition", {}, {}, {1000000, 1000000, 400000}, {1300000, 1200000, 300000},
                   {{1390651, 914023}, {1070887, 1393669}}},
        CircleCase{"TouchingFromOutsideTwoNamesOnePlace", {}, {}, {2000000, 2000000, 300000},
                   {2500000, 2000000, 200000}, {{2300000, 2000000}, {2300000, 2000000}}},
        CircleCase{"TouchingFromInside", {}, {}, {2000000, 2000000, 300000}, {2100000, 2000000, 200000},
                   {{2300000, 2000000}, {2300000, 2000000}}},
        CircleCase{"Apart", {}, {}, {2000000, 2000000, 300000}, {2500001, 2000000, 200000}, {}},
        CircleCase{"OneInsideTheOther", {}, {}, {2000000, 2000000, 300000}, {2099999, 2000000, 200000}, {}},
        CircleCase{"Concentric", {}, {}, {2000000, 2000000, 300000}, {2000000, 2000000, 200000}, {}},
        CircleCase{"SameCircleTwice", {}, {}, {2000000, 2000000, 300000}, {2000000, 2000000, 300000}, {}}),
    [](const auto& info) { return CaseName(info.param.name); });
// clang-format on

}  // namespace
}  // namespace epure
