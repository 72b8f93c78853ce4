// Clicks pick the element under them within the documented tolerances; line names split back into point
// names.
#include <gtest/gtest.h>

#include "model/cp1251.h"
#include "model/drawing_model.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::Px;

// Tests save a hand-made drawing as the session file and pick from what is read back, so the
// expected names have also gone through the stored form.
class Picking : public ::testing::Test {
 protected:
  testing::TestHome t;
  void Load(const DrawingRecord& d) { WriteDrawingFile(t.home.SessionDrawing(), d); }
  // Reads the file again on each call, so Load has to run first.
  DrawingRecord Drawing() const { return t.model.ReadSessionDrawing(); }
};

// An empty picked means that nothing may be found at the click. The coordinates are in pixels and
// go through Px before the call.
struct Click {
  long double x, y;
  const char* picked;
};

// A distance of 5 pixels is already a miss: with the point at x = 200, a click at 195.0001 picks
// it and one at 195 does not. The same limit holds on both sides and in y.
TEST_F(Picking, PointToleranceIsStrict) {
  Load(MakeDrawing({MakePoint("A12\"", 200, 100)}));
  const Click clicks[] = {{204, 100, "A12\""},      {205, 100, ""},           {195, 100, ""},
                          {195.0001, 100, "A12\""}, {200, 104.9999, "A12\""}, {200, 95, ""}};
  for (const Click& c : clicks)
    EXPECT_EQ(PickPoint(Drawing(), Px(c.x), Px(c.y)).name, c.picked) << c.x << "," << c.y;
}

TEST_F(Picking, HitListHoldsShortNamesAndTheHighestSlotWins) {
  Load(MakeDrawing({MakePoint("A12\"", 200, 100), MakePoint("B\"", 203, 100), MakePoint("C\"", 300, 100)}));
  // The click is 1.5 pixels from both A12" at 200 and B" at 203, so distance can't decide and the
  // later slot gives the name.
  const PointPick two = PickPoint(Drawing(), Px(201.5), Px(100));
  EXPECT_EQ(two.name, "B\"");
  EXPECT_EQ(two.hits.count, 2);
  // The list holds A12 for the four-character name A12", while the two-character B" stays whole.
  // The picked name itself is not shortened.
  EXPECT_EQ(two.hits.names[0], "A12");
  EXPECT_EQ(two.hits.names[1], "B\"");
  const PointPick none = PickPoint(Drawing(), Px(400), Px(100));
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(none.hits.count, 0);
}

TEST_F(Picking, HitListStopsAtTen) {
  std::vector<PointRec> points;
  for (int i = 0; i < 12; ++i) points.push_back(MakePoint("P" + std::to_string(i), 200, 100));
  Load(MakeDrawing(points));
  const PointPick pick = PickPoint(Drawing(), Px(200), Px(100));
  // The search goes on after the list is full: the pick is slot 11, although the last listed hit
  // is slot 9.
  EXPECT_EQ(pick.name, "P11");
  EXPECT_EQ(pick.hits.count, 10);
  EXPECT_EQ(pick.hits.names[9], "P9");
}

// A vertical line is reached less than 5 pixels sideways but not past its ends, so (103, 203)
// misses VW. Other lines are reached near the point of each whole column, which also lets (304,
// 300) hit a line ending at x = 300. ST rises 120 pixels per column, with points at y = 10, 130
// and 250: (401, 128) is 2 from the middle one, while (400, 70) is 60 from the nearest and misses.
TEST_F(Picking, Lines) {
  Load(MakeDrawing({}, {MakeLine("V", 100, 100, "W", 100, 200), MakeLine("H\"", 100, 300, "K1\"", 300, 300),
                        MakeLine("S", 400, 10, "T", 402, 250)}));
  const Click clicks[] = {
      {104, 200, "VW"},      {103, 203, ""},        {95, 150, ""},         {100, 99.9999, ""},  // vertical
      {300, 304, "H\"K1\""}, {304, 300, "H\"K1\""}, {306, 300, ""},        {200, 295.0001, "H\"K1\""},
      {400, 70, ""},         {401, 128, "ST"},      {402, 254.9999, "ST"},  // steep: columns 400..402 only
  };
  for (const Click& c : clicks) EXPECT_EQ(PickLine(Drawing(), Px(c.x), Px(c.y)), c.picked) << c.x << "," << c.y;
}

TEST_F(Picking, VerticalLineEndsRoundHalfToEven) {
  Load(MakeDrawing({}, {MakeLine("V", 100, 100.5, "W", 100, 201.5)}));
  EXPECT_EQ(PickLine(Drawing(), Px(100), Px(100)), "VW");  // 100.5 rounds to 100
  EXPECT_EQ(PickLine(Drawing(), Px(100), Px(202)), "VW");  // 201.5 rounds to 202
  EXPECT_EQ(PickLine(Drawing(), Px(100), Px(202.0001)), "");
}

TEST_F(Picking, OverlappingLinesGiveTheHigherSlot) {
  Load(MakeDrawing({}, {MakeLine("A", 100, 100, "B", 200, 100), MakeLine("C", 100, 102, "D", 200, 102)}));
  // Both lines are 1 pixel away here. At y = 97 the higher slot CD is exactly 5 away and drops
  // out, which leaves AB.
  EXPECT_EQ(PickLine(Drawing(), Px(150), Px(101)), "CD");
  EXPECT_EQ(PickLine(Drawing(), Px(150), Px(97)), "AB");
}

// The difference between squared distance and squared radius decides, not the distance to the
// curve. For radius 50, x = 254 gives 2916 - 2500 = 416 and hits, 255 gives 525 and misses. The
// band is therefore wide on a small circle: for radius 10 the centre differs by only 100 and hits,
// and 424 gives 576 - 100 = 476.
TEST_F(Picking, CircleBandInSquarePixels) {
  Load(MakeDrawing({}, {}, {MakeCircle("R1", "O", 200, 100, 50), MakeCircle("R2", "Q", 400, 100, 10)}));
  const Click clicks[] = {{254, 100, "R1"}, {255, 100, ""},   {245, 100, "R1"}, {244, 100, ""},
                          {200, 150, "R1"}, {400, 100, "R2"}, {424, 100, "R2"}, {425, 100, ""}};
  for (const Click& c : clicks)
    EXPECT_EQ(PickCircle(Drawing(), Px(c.x), Px(c.y)), c.picked) << c.x << "," << c.y;
}

// A picked line gives its stored end names, which split by characters whatever their alphabet.
TEST(SplitLineNameTest, PickedCyrillicLineSplitsIntoItsEnds) {
  testing::TestHome t;
  t.model.AddLine(ElementName::FromText("Ж1'"), ElementName::FromText("B'"), true, Px(100), Px(300), Px(200),
                  Px(300), 0, 1);
  const std::string picked = PickLine(t.model.ReadSessionDrawing(), Px(150), Px(300));
  // The stored name has one byte per character, whereas the literals here are UTF-8, so expected
  // values with Cyrillic letters must be converted first.
  EXPECT_EQ(picked, Utf8ToCp1251("Ж1'B'"));
  EXPECT_EQ(SplitLineName(picked, 1), Utf8ToCp1251("Ж1'"));
  EXPECT_EQ(SplitLineName(picked, 2), "B'");
  // Ё lies outside the unbroken run of Cyrillic letters in CP1251, so a plain range check on
  // letters would miss it.
  EXPECT_EQ(SplitLineName(Utf8ToCp1251("ГЁ\"Д\""), 1), Utf8ToCp1251("ГЁ\""));
}

// The four-character AB*C splits into two halves even though the mark then leads the second name.
// Names that give no two ends, such as ABC or one with a character left over after two marked
// names, yield empty strings for both parts.
TEST(SplitLineNameTest, Table) {
  struct Case {
    const char* line;
    const char* first;
    const char* second;
  } cases[] = {
      {"A\"B\"", "A\"", "B\""},
      {"A\"B1\"", "A\"", "B1\""},
      {"A1\"B\"", "A1\"", "B\""},
      {"A1'B2'", "A1'", "B2'"},
      {"A*B1*", "A*", "B1*"},
      {"AB*C", "AB", "*C"},
      {"AB*CD", "AB*", "CD"},
      {"A1\"B2\"C", "", ""},
      {"ABC", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitLineName(c.line, 1), c.first) << c.line;
    EXPECT_EQ(SplitLineName(c.line, 2), c.second) << c.line;
  }
}

}  // namespace
}  // namespace epure
