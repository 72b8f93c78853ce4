// The segment's end lies the typed length from A on the ray through B, behind A when negative, to the count.
#include <gtest/gtest.h>

#include "tools/geometry/segment.h"
#include "support/case_names.h"

namespace epure {
namespace {

// A table of points and lengths runs through SegmentEnd and its results are compared count by
// count, with no tolerance, while a separate test holds the one input that has no result.
EPURE_PRINT_CASES_BY_NAME();

struct SegmentCase {
  const char* name;
  PixelPoint a;
  PixelPoint b;
  Fixed4 length;
  PixelPoint end;
};

// Positions are ten-thousandths of a pixel, lengths ten-thousandths of a unit of two pixels. Ten
// units along (100, 50) are 20 pixels: x moves 17.88854 and y 8.94427, rounded to the nearest
// count as 178885 and 89443. Truncation would fail the second.
const SegmentCase kSegmentCases[] = {
    {"ZeroLengthStaysOnA", {1000000, 1000000}, {1600000, 1800000}, 0, {1000000, 1000000}},
    {"LengthABReachesB", {1000000, 1000000}, {1600000, 1800000}, 500000, {1600000, 1800000}},
    {"NegativeLengthGoesBehindA", {1000000, 1000000}, {1600000, 1800000}, -250000, {700000, 600000}},
    {"TenUnitsAlongASlope", {1000000, 1000000}, {2000000, 1500000}, 100000, {1178885, 1089443}},
    {"FractionalLength", {1000000, 1000000}, {2000000, 1500000}, 123456, {1220845, 1110422}},
    {"FractionalPositionsNegativeLength", {1234567, 2345678}, {3456789, 1111111}, -98765, {1061895, 2441607}},
    {"StraightUp", {3000000, 4000000}, {3000000, 3000000}, 300000, {3000000, 3400000}},
};

class SegmentEndTable : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentEndTable, StoredCounts) {
  const SegmentCase& c = GetParam();
  const auto end = SegmentEnd(c.a, c.b, c.length);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->x, c.end.x);
  EXPECT_EQ(end->y, c.end.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, SegmentEndTable, ::testing::ValuesIn(kSegmentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Length 0 gives A when B lies elsewhere, but not here: coinciding points are refused whatever the
// length.
TEST(SegmentEnd, PointsAtOnePositionGiveNoDirection) {
  EXPECT_FALSE(SegmentEnd({1234567, 2345678}, {1234567, 2345678}, 100000).has_value());
  EXPECT_FALSE(SegmentEnd({1234567, 2345678}, {1234567, 2345678}, 0).has_value());
}

}  // namespace
}  // namespace epure
