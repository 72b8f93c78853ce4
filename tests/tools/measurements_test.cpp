// Distances and angles come out as the written formulas give them, parallel lines read 0,00 and 180,00, a
// line without length gives no angle, and values are shown with three significant digits, two decimals and a
// comma.
#include "tools/measurements.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace epure {
namespace {

// Runs tables of worked inputs through MeasureDistance, MeasureAngle and FormatMeasure, and adds a
// sweep over parallel directions for the angles most exposed to rounding. Coordinates, distances
// and angles are whole numbers of ten-thousandths, so 1000000 is pixel 100 and 900000 is 90
// degrees. Each table row is a struct that a TEST_P body reads through GetParam, and its name
// field gives the test its suffix and the text printed on a failure. The rows share no state, so
// they can be added or reordered freely as long as names stay unique within a table.
EPURE_PRINT_CASES_BY_NAME();

struct DistanceCase {
  std::string name;
  // Positions are in pixels, but the distance is in drawing units of two pixels: 1000000 to
  // 1200000 is 20 pixels and must read 100000, that is 10 units.
  PixelPoint first, second;
  Fixed4 distance;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct it prints.
void PrintTo(const DistanceCase& c, std::ostream* os) { *os << c.name; }

class DistanceCases : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(DistanceCases, GiveTheWrittenCount) {
  const DistanceCase& c = GetParam();
  EXPECT_EQ(MeasureDistance(c.first, c.second), c.distance);
  // The reverse order must give the identical count, so rounding may not depend on the sign of the
  // differences.
  EXPECT_EQ(MeasureDistance(c.second, c.first), c.distance);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, DistanceCases,
    ::testing::Values(DistanceCase{"TwentyPixelsAreTenUnits", {1000000, 1000000}, {1200000, 1000000}, 100000},
                      DistanceCase{"ThreeFourFive", {0, 0}, {30000, 40000}, 25000},
                      DistanceCase{"DiagonalRounded", {0, 0}, {10000, 10000}, 7071},
                      DistanceCase{"OffWholePixels", {1234567, 2345678}, {3456789, 1234567}, 1242260},
                      DistanceCase{"SamePlace", {1000000, 1000000}, {1000000, 1000000}, 0}),
    [](const auto& info) { return info.param.name; });
// clang-format on

struct AngleCase {
  std::string name;
  // The first line runs from p1 to p2 and the second from p3 to p4. The direction counts: swapping
  // p3 and p4 turns 45 degrees into 135.
  PixelPoint p1, p2, p3, p4;
  Fixed4 angle;
};
void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.name; }

class AngleCases : public ::testing::TestWithParam<AngleCase> {};

TEST_P(AngleCases, GiveTheWrittenCount) {
  const AngleCase& c = GetParam();
  const auto angle = MeasureAngle(c.p1, c.p2, c.p3, c.p4);
  // Stops the test here when there is no value, because the next lines dereference the result.
  ASSERT_TRUE(angle);
  EXPECT_EQ(*angle, c.angle);
  EXPECT_EQ(FormatMeasure(*angle), FormatMeasure(c.angle));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, AngleCases,
    ::testing::Values(
        AngleCase{"Perpendicular", {1000000, 1000000}, {2000000, 1000000}, {1500000, 500000}, {1500000, 1500000},
                  900000},
        // Directions of 3 by 7 pixels: the cosine lands just above 1 in extended precision.
        AngleCase{"ParallelSameWayThreeBySeven", {1000000, 1000000}, {1030000, 1070000}, {2000000, 1000000},
                  {2030000, 1070000}, 0},
        AngleCase{"ParallelOppositeWaysThreeBySeven", {1000000, 1000000}, {1030000, 1070000},
                  {2030000, 1070000}, {2000000, 1000000}, 1800000},
        AngleCase{"SameLineTwice", {1000000, 1000000}, {1300000, 1700000}, {1000000, 1000000},
                  {1300000, 1700000}, 0},
        AngleCase{"FortyFive", {0, 0}, {10000, 0}, {0, 0}, {10000, 10000}, 450000},
        AngleCase{"EndsSwappedGiveTheSupplement", {0, 0}, {10000, 0}, {10000, 10000}, {0, 0}, 1350000},
        // acos(3/5) = 53,1301°.
        AngleCase{"ThreeFourFive", {0, 0}, {30000, 40000}, {0, 0}, {10000, 0}, 531301}),
    [](const auto& info) { return info.param.name; });
// clang-format on

TEST(Angle, LineWithoutLengthGivesNoValue) {
  // The line without length comes first here and second in the next check, so both arguments have
  // to be tested for it.
  EXPECT_FALSE(MeasureAngle({1000000, 1000000}, {1000000, 1000000}, {0, 0}, {10000, 0}));
  EXPECT_FALSE(MeasureAngle({0, 0}, {10000, 0}, {2000000, 300000}, {2000000, 300000}));
}

// Every pair of parallel directions of whole pixels up to 20 by 20 reads exactly 0 or 180.
TEST(Angle, ParallelWholePixelDirectionsNeverLeaveTheRange) {
  // Covers 41 by 41 steps less the zero direction, 1680 directions in all, with both signs of dx
  // and dy.
  for (Fixed4 dx = -20; dx <= 20; ++dx) {
    for (Fixed4 dy = -20; dy <= 20; ++dy) {
      // A zero direction would make both lines points, which have no angle to compare.
      if (dx == 0 && dy == 0) continue;
      const PixelPoint start{1000000, 1000000}, end{1000000 + dx * 10000, 1000000 + dy * 10000};
      // The second line starts elsewhere and is three times as long, so the two lengths differ and
      // the cosine comes from unequal operands. The exact comparison below also catches a result
      // that is off by a single ten-thousandth of a degree.
      const PixelPoint other{2000000, 500000}, otherEnd{2000000 + dx * 30000, 500000 + dy * 30000};
      EXPECT_EQ(MeasureAngle(start, end, other, otherEnd), Fixed4{0}) << dx << " by " << dy;
      // Swapping only the second line's ends reverses its direction, so the same pair must now
      // read 180 degrees.
      EXPECT_EQ(MeasureAngle(start, end, otherEnd, other), Fixed4{1800000}) << dx << " by " << dy;
    }
  }
}

struct FormatCase {
  std::string name;
  // Counts ten-thousandths: 12450 is 1,245 and rounds to 1,25, while 999600 is 99,96 and rounds up
  // to 100,00. Below one, two decimals are the limit, so 345 (0,0345) shows as 0,03. A negative
  // value that rounds to zero loses its minus.
  Fixed4 value;
  std::string text;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatCases, ShowTheValue) { EXPECT_EQ(FormatMeasure(GetParam().value), GetParam().text); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Table, FormatCases,
    ::testing::Values(FormatCase{"TwoDigitsKeepOneDecimal", 123456, "12,30"},
                      FormatCase{"ThreeDigitsKeepNoDecimal", 1234560, "123,00"},
                      FormatCase{"OneDigitKeepsTwoDecimals", 56780, "5,68"},
                      FormatCase{"HalfAwayFromZero", 1250, "0,13"},
                      FormatCase{"HalfAwayFromZeroNotToEven", 12450, "1,25"},
                      FormatCase{"BelowOneKeepsTwoDecimals", 345, "0,03"},
                      FormatCase{"SmallHalfRoundsUp", 50, "0,01"},
                      FormatCase{"Zero", 0, "0,00"},
                      FormatCase{"Ten", 100000, "10,00"},
                      FormatCase{"StraightAngle", 1800000, "180,00"},
                      FormatCase{"RoundingGainsADigit", 999600, "100,00"},
                      FormatCase{"FourDigitsRoundToTens", 12345678, "1230,00"},
                      FormatCase{"Negative", -12450, "-1,25"},
                      FormatCase{"NegativeRoundingToZero", -40, "0,00"}),
    [](const auto& info) { return info.param.name; });
// clang-format on

}  // namespace
}  // namespace epure
