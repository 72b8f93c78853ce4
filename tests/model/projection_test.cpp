// Model units and pixels convert with ties-to-even rounding; fields, marks and planes classify as documented.
#include "model/projection.h"

#include <gtest/gtest.h>

#include "support/drawing_fixture.h"

namespace epure {
namespace {

using testing::Px;

// Values are raw counts, 10000 to a pixel or unit, so a bare 1 is the smallest step and Px(1) is
// 10000 of them.
struct Conversion {
  Fixed4 (*convert)(Fixed4);
  Fixed4 in;
  Fixed4 out;
};

TEST(Conversions, TableOfCases) {
  const Conversion cases[] = {
      {ModelXToPixel, 0, Px(525)},
      {ModelXToPixel, Px(260), Px(5)},
      {ModelXToPixel, Px(-0.5), Px(526)},
      {ModelZToPixel, Px(120), Px(10)},
      {ModelYToPixel, Px(120), Px(490)},
      {ModelYToPixel, 1, 2500002},
      {PixelToModelY, Px(251), Px(0.5)},
      {PixelToModelX, Px(526), Px(-0.5)},
      {PixelToModelZ, Px(10), Px(120)},
      {PixelToModelX, Px(5), Px(260)},
      // Half counts round to the even count.
      {PixelToModelY, 2500001, 0},
      {PixelToModelY, 2500003, 2},
      {PixelToModelX, 5250001, 0},
      {PixelToModelX, 5249997, 2},
      {PixelToModelZ, 2499995, 2},
      {PixelToModelZ, 2500005, -2},
  };
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.in;
}

// Adding a half and cutting off would turn 2.5 into 3. Only an exact tie goes to the even
// neighbour; 2.5000001 is past it and rounds up.
TEST(RoundFixedTest, TiesGoToEven) {
  EXPECT_EQ(RoundFixed(0.5L), 0);
  EXPECT_EQ(RoundFixed(1.5L), 2);
  EXPECT_EQ(RoundFixed(2.5L), 2);
  EXPECT_EQ(RoundFixed(-2.5L), -2);
  EXPECT_EQ(RoundFixed(2.5000001L), 3);
  EXPECT_EQ(RoundToPixel(Px(10.5)), 10);
  EXPECT_EQ(RoundToPixel(Px(11.5)), 12);
  EXPECT_EQ(RoundToPixel(Px(-0.5)), 0);
}

// The x range is 5 to 526 in both fields, one pixel beyond the axis origin at 525. The frontal
// field takes y from 10 to 250 and the horizontal one from 250 to 490, so y = 250 belongs to both.
TEST(InFieldTest, BordersIncluded) {
  struct Case {
    bool frontal;
    long double x, y;
    bool in;
  } cases[] = {
      {true, 5, 10, true},           {true, 526, 250, true},     {false, 526, 250, true},
      {false, 5, 490, true},         {true, 4.9999, 100, false}, {false, 100, 490.0001, false},
      {true, 526.0001, 100, false},  {true, 100, 9.9999, false}, {true, 100, 250.0001, false},
      {false, 100, 249.9999, false},
  };
  for (const auto& c : cases) EXPECT_EQ(InField(c.frontal, Px(c.x), Px(c.y)), c.in) << c.x << "," << c.y;
}

// A mark decides before the position does: A" is frontal even at y = 300. Without " or ' the
// height decides, with 250 itself still frontal; a star changes nothing here.
TEST(Planes, IsFrontalPoint) {
  EXPECT_TRUE(IsFrontalPoint("A", Px(100), Px(250)));
  EXPECT_FALSE(IsFrontalPoint("A", Px(100), Px(250.0001)));
  EXPECT_TRUE(IsFrontalPoint("A\"", Px(100), Px(300)));
  EXPECT_FALSE(IsFrontalPoint("A'", Px(100), Px(200)));
  EXPECT_FALSE(IsFrontalPoint("\"'", Px(100), Px(200)));  // the horizontal mark wins
  EXPECT_TRUE(IsFrontalPoint("A*", Px(100), Px(250)));
  EXPECT_FALSE(IsFrontalPoint("A*", Px(100), Px(260)));
}

// The axis plane needs the star, y of exactly 250 and no plane mark. Without the star the same
// place is frontal, and with " the mark outranks the star.
TEST(Planes, PointPlane) {
  EXPECT_EQ(PointPlane("A*", Px(100), Px(250.5)), kHorizontalPlane);
  EXPECT_EQ(PointPlane("A*", Px(100), Px(250)), kAxisPlane);
  EXPECT_EQ(PointPlane("A", Px(100), Px(250)), kFrontalPlane);
  EXPECT_EQ(PointPlane("A", Px(100), Px(251)), kHorizontalPlane);
  EXPECT_EQ(PointPlane("A\"*", Px(100), Px(250)), kFrontalPlane);
  EXPECT_EQ(PointPlane("A\"'", Px(100), Px(100)), kHorizontalPlane);
}

// One mark settles the plane for both ends: A" with an unmarked B at y = 300 is frontal. With no
// marks, a single end below 250 makes the segment horizontal.
TEST(Planes, SegmentPlane) {
  EXPECT_EQ(SegmentPlane("A", "B", Px(240), Px(260)), kHorizontalPlane);
  EXPECT_EQ(SegmentPlane("A", "B", Px(240), Px(250)), kFrontalPlane);
  EXPECT_EQ(SegmentPlane("A\"", "B", Px(300), Px(300)), kFrontalPlane);
  EXPECT_EQ(SegmentPlane("A\"", "B'", Px(100), Px(100)), kHorizontalPlane);
  EXPECT_EQ(SegmentPlane("A*", "B*", Px(250), Px(250)), kAxisPlane);
  EXPECT_EQ(SegmentPlane("A*", "B*", Px(250), Px(250.0001)), kHorizontalPlane);
  EXPECT_EQ(SegmentPlane("A*", "B", Px(250), Px(250)), kFrontalPlane);
  // PointPlane calls A"* at this height frontal, but two starred ends on the axis make a segment
  // an axis one in spite of the mark.
  EXPECT_EQ(SegmentPlane("A\"*", "B*", Px(250), Px(250)), kAxisPlane);  // the axis rule comes last
}

// Plane 3 goes with either of the others, while 1 and 2 exclude each other. JointPlane lets the
// axis plane give way to its partner and keeps it only when both are axis planes.
TEST(Planes, Compatible) {
  EXPECT_TRUE(PlanesCompatible(1, 1));
  EXPECT_TRUE(PlanesCompatible(2, 3));
  EXPECT_TRUE(PlanesCompatible(3, 1));
  EXPECT_FALSE(PlanesCompatible(1, 2));
  EXPECT_FALSE(PlanesCompatible(2, 1));
  EXPECT_EQ(JointPlane(kFrontalPlane, kAxisPlane), kFrontalPlane);
  EXPECT_EQ(JointPlane(kHorizontalPlane, kHorizontalPlane), kHorizontalPlane);
  EXPECT_EQ(JointPlane(kAxisPlane, kHorizontalPlane), kHorizontalPlane);
  EXPECT_EQ(JointPlane(kAxisPlane, kFrontalPlane), kFrontalPlane);
  EXPECT_EQ(JointPlane(kAxisPlane, kAxisPlane), kAxisPlane);
}

// A is y1 - y2, B is x1 - x2, and C is 500 * (x2 - x1) + x1 * y2 - x2 * y1. The 500 turns the
// downward pixel y into an upward one.
TEST(LineCoefficientsTest, Cases) {
  const auto h = LineCoefficients(0, 0, Px(10), 0);
  EXPECT_EQ(h.A, 0);
  EXPECT_EQ(h.B, Px(-10));
  EXPECT_EQ(h.C, Px(5000));
  const auto g = LineCoefficients(Px(100), Px(200), Px(300), Px(100));
  EXPECT_EQ(g.A, Px(100));
  EXPECT_EQ(g.B, Px(-200));
  EXPECT_EQ(g.C, Px(500 * 200 + 100 * 100 - 300 * 200));
  // Every point of the line satisfies A*px + B*(500 - py) + C = 0.
  const long double a = ToReal(g.A), b = ToReal(g.B), c = ToReal(g.C);
  // (200, 150) is the midpoint of the segment: 20000 - 70000 + 50000 = 0.
  EXPECT_EQ(a * 200 + b * (500 - 150) + c, 0.0L);
  // Products of counts are scaled back and rounded once, ties to even:
  // C = 500 * 2 + 1 * 0 / 10000 - 3 * 5000 / 10000 = 998.5 counts.
  const auto f = LineCoefficients(1, 5000, 3, 0);
  EXPECT_EQ(f.C, 998);
  EXPECT_EQ(LineCoefficients(1, 15000, 3, 0).C, 996);  // 995.5
}

// C is the whole raw expression divided by the scale and rounded once: a tie of the sum rounds to even,
// however the products would round one by one.
TEST(LineCoefficientsTest, ExactTiesOfTheWholeExpressionRoundToEven) {
  struct Case {
    Fixed4 x1, y1, x2, y2;
    Fixed4 c;  // worked out by hand from the raw expression
  };
  // Where x1 equals x2 the term with 500 vanishes and only the two products remain. In the second
  // row they are 15003.5002 and 10003.0002 counts; rounded apart they would give 15004 - 10003 =
  // 5001, but their exact difference 5000.5 goes to 5000.
  const Case cases[] = {
      {10001, 10002, 10001, 5002, -5000},   // (10001 * 5002 - 10002 * 10001) / 10000 = -5000.5
      {10001, 10002, 10001, 15002, 5000},   // (10001 * 15002 - 10002 * 10001) / 10000 = 5000.5
      {30003, 10002, 30003, 5002, -15002},  // -150015000 / 10000 = -15001.5
      {1, 0, 2, 5000, 500},                 // (5000000 + 5000) / 10000 = 500.5
      {1, 0, 2, 15000, 502},                // (5000000 + 15000) / 10000 = 501.5
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineCoefficients(c.x1, c.y1, c.x2, c.y2).C, c.c) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
}

}  // namespace
}  // namespace epure
