// The element checks work on a drawing held in memory: every refusal in the order it is shown, nothing appended on refusal.
#include <gtest/gtest.h>

#include <vector>

#include "model/elements.h"
#include "support/drawing_fixture.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Runs the point, line and circle checks on drawings built in memory and compares the complete
// list of refusal codes, in order. An empty list means the element is accepted. The checks only
// report: the last test calls a check, then the matching append for points, and goes on to look up
// and pick what was added. Points are table-driven, while lines and circles have one test each for
// their limits.
EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::Px;

// The points share one position but have different names, so only their number gets in the way of
// a new point.
DrawingRecord FullOfPoints() {
  std::vector<PointRec> points;
  for (int i = 0; i < kMaxPoints; ++i) points.push_back(MakePoint("P" + std::to_string(i), 100, 100));
  return MakeDrawing(points);
}

// The drawing to check against, the point offered to it and the codes expected, in order.
struct PointCase {
  const char* name;
  DrawingRecord drawing;
  PointRec point;
  std::vector<int> codes;
};

class PointChecks : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointChecks, RefusalsInTheirOrder) {
  const PointCase& c = GetParam();
  EXPECT_EQ(CheckPoint(c.drawing, c.point), c.codes);
}

// At x 302.5 this is 2.5 pixels from a horizontal A' at 300, beyond the one pixel allowed, but it
// has no bearing on B'.
DrawingRecord WithFrontalA() { return MakeDrawing({MakePoint("A\"", 302.5, 100)}); }

INSTANTIATE_TEST_SUITE_P(
    Cases, PointChecks,
    ::testing::Values(
        PointCase{"Accepted", WithFrontalA(), MakePoint("B'", 300, 300), {}},
        PointCase{"FullDrawingOutsideAndNameTaken", [] {
                    DrawingRecord d = FullOfPoints();
                    // Replacing a slot keeps the drawing full while making the name Q' taken, so
                    // the count and name refusals arise together with the one for the position.
                    d.points[0] = MakePoint("Q'", 100, 300);
                    return d;
                  }(),
                  MakePoint("Q'", 100, 100), {1, 2, 3}},
        PointCase{"NameTakenHidesProjectionX", MakeDrawing({MakePoint("A'", 300, 300), MakePoint("A\"", 310, 100)}),
                  MakePoint("A'", 300, 300), {3}},
        PointCase{"ProjectionXTooFar", WithFrontalA(), MakePoint("A'", 300, 300), {4}},
        PointCase{"ProjectionXWithinOnePixel", MakeDrawing({MakePoint("A\"", 301, 100)}), MakePoint("A'", 300, 300),
                  {}},
        PointCase{"HorizontalMarkAboveTheAxis", MakeDrawing({}), MakePoint("C'", 300, 200), {2}}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(LineChecks, FullDrawingAndSwappedEqualLineBothRefused) {
  std::vector<LineRec> lines;
  for (int i = 0; i < kMaxLines; ++i) lines.push_back(MakeLine("P", 10, 10 + i, "Q", 200, 10 + i));
  // The offered line runs from (200, 40) to (10, 20), which is this one with its ends swapped. Its
  // names differ, so equality rests on coordinates alone, and moving one end to row 41 makes it
  // new.
  lines[0] = MakeLine("P", 10, 20, "Q", 200, 40);
  const DrawingRecord full = MakeDrawing({}, lines);
  EXPECT_EQ(CheckLine(full, MakeLine("X", 200, 40, "Y", 10, 20)), (std::vector<int>{5, 6}));
  EXPECT_EQ(CheckLine(MakeDrawing({}, {lines[0]}), MakeLine("X", 200, 40, "Y", 10, 20)), std::vector<int>{6});
  EXPECT_TRUE(CheckLine(MakeDrawing({}, {lines[0]}), MakeLine("X", 200, 41, "Y", 10, 20)).empty());
}

TEST(CircleChecks, CountNameAndRadiusInThisOrder) {
  std::vector<CircleRec> circles;
  for (int i = 0; i < kMaxCircles; ++i) circles.push_back(MakeCircle("R" + std::to_string(i + 1), "O'", 200, 300, 20));
  const DrawingRecord full = MakeDrawing({}, {}, circles);
  // The name R1 is taken and the radius is just over the limit. A radius of exactly 200 passes
  // below.
  EXPECT_EQ(CheckCircle(full, MakeCircle("R1", "O'", 200, 300, 200.0001)), (std::vector<int>{7, 8, 9}));
  EXPECT_TRUE(CheckCircle(MakeDrawing({}), MakeCircle("R1", "O'", 200, 300, 200)).empty());
}

TEST(ElementsInMemory, AppendedElementsAreFoundAndPickedWithoutAnyFile) {
  DrawingRecord d = EmptyDrawing();
  const PointRec a = NewPoint(true, ElementName::FromText("A\""), Px(200), Px(100), Px(205), Px(100));
  ASSERT_TRUE(CheckPoint(d, a).empty());
  AppendPoint(d, a);
  const PointRec b = NewPoint(false, ElementName::FromText("B\""), Px(203), Px(100), Px(208), Px(100));
  ASSERT_TRUE(CheckPoint(d, b).empty());
  AppendPoint(d, b);
  EXPECT_EQ(CheckPoint(d, a), std::vector<int>{3});  // now taken
  EXPECT_EQ(FindPoint(d, ElementName::FromText("B\"")).x, Px(203));
  EXPECT_FALSE(PointNameFree(d, ElementName::FromText("A\"")));

  // A" is one pixel away and B" two, yet the pick names B", the later slot. The hit list still
  // starts with A".
  const PointPick pick = PickPoint(d, Px(201), Px(100));
  EXPECT_EQ(pick.name, "B\"");
  ASSERT_EQ(pick.hits.count, 2);
  EXPECT_EQ(pick.hits.names[0], "A\"");

  AppendLine(d, NewLine(ElementName::FromText("A\""), ElementName::FromText("B\""), false, Px(200), Px(100),
                        Px(203), Px(100), 0, 1));
  // Three pixels off the line still picks it, and the result is the two end names joined.
  EXPECT_EQ(PickLine(d, Px(201), Px(103)), "A\"B\"");
  EXPECT_FALSE(LineIsNew(d, Px(203), Px(100), Px(200), Px(100)));

  AppendCircle(d, NewCircle(false, ElementName::FromText("R1\""), ElementName::FromText("A\""), Px(200),
                            Px(100), Px(50), Px(240), Px(100), 0, 1));
  // Centre 200 plus radius 50 puts x 250 on the circumference.
  EXPECT_EQ(PickCircle(d, Px(250), Px(100)), "R1\"");
  EXPECT_EQ(FindCircle(d, ElementName::FromText("R1\"")).radius, Px(50));
  EXPECT_EQ(d.pointCount, 2);
  EXPECT_EQ(d.lineCount, 1);
  EXPECT_EQ(d.circleCount, 1);
}

}  // namespace
}  // namespace epure
