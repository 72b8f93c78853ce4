// The space is rebuilt from the drawing alone: two projections of one name on one link line make a point, and
// only such points make segments and spheres; everything else is listed, never guessed at.
#include "model/space_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/drawing_fixture.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;

// Epure pixels of a point at model (x, y, z).
long double Column(long double x) { return 525 - 2 * x; }
// Both rows start from 250, the row of the axis, and run opposite ways at two pixels per model
// unit: z = 30 gives row 190, above the axis, and y = 20 gives row 290, below it.
long double FrontRow(long double z) { return 250 - 2 * z; }
long double TopRow(long double y) { return 250 + 2 * y; }

// The mark added to the name is what makes this a frontal projection: Front("A", 200, 30) is A" at
// column 125, row 190. Top gives the same column for the same x, so the two records fall on one
// link line unless a case passes different x values.
PointRec Front(const std::string& name, long double x, long double z, bool given = false) {
  return MakePoint(name + "\"", Column(x), FrontRow(z), given);
}
// Takes y where Front takes z, so the two calls for one point share only the name and x.
PointRec Top(const std::string& name, long double x, long double y, bool given = false) {
  return MakePoint(name + "'", Column(x), TopRow(y), given);
}

// One drawing with everything expected of its model. The three lists are compared whole, so a
// surplus, missing or reordered entry fails the case, and an empty list demands that there be
// none.
struct SpaceCase {
  const char* name;
  DrawingRecord drawing;
  // Points come first, then segments or spheres, then the projections left without a partner, as
  // in "point A 200 20 30" followed by "unpaired C"".
  std::vector<std::string> lines;
  std::vector<bool> solidSegments;  // bothProjections of each segment, in order
  // True needs both projections given; one given and one added by the student makes false.
  std::vector<bool> givenPoints;    // condition of each point, in order
};

// The local static is built on the first call and lives to the end of the run, so the returned
// reference stays valid.
const std::vector<SpaceCase>& SpaceCases() {
  // Link lines allow a small gap: E" at column 125 and E' at 126 still pair, and x comes from the
  // middle column, (525 - 125.5) / 2 = 199.75, while D with x of 100 and 97 stands 6 pixels apart
  // and is listed as off-link. A segment needs two finished points and a line on one plane between
  // them, its ends in either order; a line on each plane makes the flag true. A sphere needs a
  // finished centre and circles of equal radius on both planes: 80 pixels become 40 units.
  static const std::vector<SpaceCase> cases = {
      {"point with both projections",
       MakeDrawing({Front("A", 200, 30), Top("A", 200, 20)}),
       {"point A 200 20 30"},
       {},
       {false}},
      {"given point is given",
       MakeDrawing({Front("A", 200, 30, true), Top("A", 200, 20, true)}),
       {"point A 200 20 30"},
       {},
       {true}},
      {"point completed by the student is the student's",
       MakeDrawing({Front("A", 200, 30, true), Top("A", 200, 20, false)}),
       {"point A 200 20 30"},
       {},
       {false}},
      {"projection order does not matter",
       MakeDrawing({Top("A", 12.5, 7.25), Front("A", 12.5, 0.5)}),
       {"point A 12.5 7.25 0.5"},
       {},
       {false}},
      {"one projection only", MakeDrawing({Front("C", 100, 40)}), {"unpaired C\""}, {}, {}},
      {"off its link line",
       MakeDrawing({Front("D", 100, 40), Top("D", 97, 10)}),
       {"off-link D\" D'"},
       {},
       {}},
      {"one pixel off is on the link line",
       MakeDrawing({MakePoint("E\"", 125, 190), MakePoint("E'", 126, 290)}),
       {"point E 199.75 20 30"},
       {},
       {false}},
      {"on the axis", MakeDrawing({MakePoint("B*", Column(150), 250)}), {"point B 150 0 0"}, {}, {false}},
      {"names with indices",
       MakeDrawing({Front("A1", 10, 5), Front("A", 20, 6), Top("A1", 10, 7), Top("A", 20, 8)}),
       {"point A1 10 7 5", "point A 20 8 6"},
       {},
       {false, false}},
      {"cyrillic name", MakeDrawing({Front("Б", 10, 5), Top("Б", 10, 7)}), {"point Б 10 7 5"}, {}, {false}},
      {"unmarked name stays alone", MakeDrawing({MakePoint("K", 100, 100)}), {"unpaired K"}, {}, {}},
      {"line with both projections",
       MakeDrawing({Front("A", 200, 30), Top("A", 200, 20), Front("B", 100, 60), Top("B", 100, 10)},
                   {MakeLine("A\"", Column(200), FrontRow(30), "B\"", Column(100), FrontRow(60)),
                    MakeLine("B'", Column(100), TopRow(10), "A'", Column(200), TopRow(20))}),
       {"point A 200 20 30", "point B 100 10 60", "segment A B"},
       {true},
       {false, false}},
      {"line with one projection",
       MakeDrawing({Front("A", 200, 30), Top("A", 200, 20), Front("B", 100, 60), Top("B", 100, 10)},
                   {MakeLine("A'", Column(200), TopRow(20), "B'", Column(100), TopRow(10))}),
       {"point A 200 20 30", "point B 100 10 60", "segment A B"},
       {false},
       {false, false}},
      {"line to an axis point counts on its plane",
       MakeDrawing({Front("A", 200, 30), Top("A", 200, 20), MakePoint("B*", Column(100), 250)},
                   {MakeLine("A\"", Column(200), FrontRow(30), "B*", Column(100), 250)}),
       {"point A 200 20 30", "point B 100 0 0", "segment A B"},
       {false},
       {false, false}},
      {"line to a lone projection is no segment",
       MakeDrawing({Front("A", 200, 30), Top("A", 200, 20), Front("C", 100, 60)},
                   {MakeLine("A\"", Column(200), FrontRow(30), "C\"", Column(100), FrontRow(60))}),
       {"point A 200 20 30", "unpaired C\""},
       {},
       {false}},
      {"line across the planes is no segment",
       MakeDrawing({Front("A", 200, 30), Top("A", 200, 20), Front("B", 100, 60), Top("B", 100, 10)},
                   {MakeLine("A\"", Column(200), FrontRow(30), "B'", Column(100), TopRow(10))}),
       {"point A 200 20 30", "point B 100 10 60"},
       {},
       {false, false}},
      {"sphere",
       MakeDrawing({Front("O", 130, 55), Top("O", 130, 60)}, {},
                   {MakeCircle("R1\"", "O\"", Column(130), FrontRow(55), 80),
                    MakeCircle("R2'", "O'", Column(130), TopRow(60), 80)}),
       {"point O 130 60 55", "sphere O 130 60 55 40"},
       {},
       {false}},
      {"circles of two radii are no sphere",
       MakeDrawing({Front("O", 130, 55), Top("O", 130, 60)}, {},
                   {MakeCircle("R1\"", "O\"", Column(130), FrontRow(55), 80),
                    MakeCircle("R2'", "O'", Column(130), TopRow(60), 60)}),
       {"point O 130 60 55"},
       {},
       {false}},
      {"a circle on one plane is no sphere",
       MakeDrawing({Front("O", 130, 55), Top("O", 130, 60)}, {},
                   {MakeCircle("R1\"", "O\"", Column(130), FrontRow(55), 80)}),
       {"point O 130 60 55"},
       {},
       {false}},
      {"two frontal circles are no sphere",
       MakeDrawing({Front("O", 130, 55), Top("O", 130, 60)}, {},
                   {MakeCircle("R1\"", "O\"", Column(130), FrontRow(55), 80),
                    MakeCircle("R2\"", "O\"", Column(130), FrontRow(55), 80)}),
       {"point O 130 60 55"},
       {},
       {false}},
      {"circles round a lone projection are no sphere",
       MakeDrawing({Front("O", 130, 55)}, {},
                   {MakeCircle("R1\"", "O\"", Column(130), FrontRow(55), 80),
                    MakeCircle("R2'", "O'", Column(130), TopRow(60), 80)}),
       {"unpaired O\""},
       {},
       {}},
  };
  return cases;
}

class SpaceModelTable : public ::testing::TestWithParam<SpaceCase> {};

// Runs once for each case. The text lines cover names and coordinates; the flags do not appear in
// them, so they are checked apart.
TEST_P(SpaceModelTable, ListsWhatTheDrawingHolds) {
  const SpaceCase& c = GetParam();
  const SpaceModel model = BuildSpaceModel(c.drawing);
  EXPECT_EQ(SpaceModelLines(model), c.lines);
  // The flags are gathered into plain vectors so that one comparison checks their values, order
  // and number, with no indexing that could run past a short model.
  std::vector<bool> solid, given;
  for (const SpaceSegment& s : model.segments) solid.push_back(s.bothProjections);
  for (const SpacePoint& p : model.points) given.push_back(p.condition);
  EXPECT_EQ(solid, c.solidSegments);
  EXPECT_EQ(given, c.givenPoints);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpaceModelTable, ::testing::ValuesIn(SpaceCases()),
                         [](const ::testing::TestParamInfo<SpaceCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, while the case names hold spaces, so they go through
                           // CaseName first.
                           return testing::CaseName(info.param.name);
                         });

// Slots are positions in the drawing's point list: C" is 0, A' is 1, B* is 2 and A" is 3. C" has
// no partner and makes no point. A comes before B although its frontal projection has the later
// slot, so the order does not follow the frontal slots alone.
TEST(SpaceModelPoints, KeepTheSlotsOfTheirProjections) {
  const SpaceModel model = BuildSpaceModel(
      MakeDrawing({Front("C", 1, 1), Top("A", 2, 3), MakePoint("B*", 300, 250), Front("A", 2, 4)}));
  // An assertion that stops the test, because the lines after it index both points.
  ASSERT_EQ(model.points.size(), 2u);
  EXPECT_EQ(model.points[0].name, "A");
  EXPECT_EQ(model.points[0].frontal, 3u);
  EXPECT_EQ(model.points[0].horizontal, 1u);
  // An axis point is one record serving as both projections, so both slots name it.
  EXPECT_EQ(model.points[1].frontal, 2u);
  EXPECT_EQ(model.points[1].horizontal, 2u);
}

// Coordinates are held in ten-thousandths of a unit: 2000000 reads as 200 and 125000 as 12,5.
// Whole values carry no decimals, and zero is still written out.
TEST(SpaceModelPoints, CaptionUsesTheDecimalComma) {
  SpacePoint p;
  p.name = "A1";
  p.x = 2000000;
  p.y = 125000;
  p.z = 0;
  EXPECT_EQ(SpacePointCaption(p), "A1: x = 200; y = 12,5; z = 0 мм");
}

// With no points, lines or circles there must be no text at all, not even a heading line.
TEST(SpaceModelPoints, EmptyDrawingBuildsNothing) {
  const SpaceModel model = BuildSpaceModel(EmptyDrawing());
  EXPECT_TRUE(SpaceModelLines(model).empty());
}

}  // namespace
}  // namespace epure
