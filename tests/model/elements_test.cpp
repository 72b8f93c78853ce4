// Adding elements validates in order, reports every failing check, draws exactly and stores by replace.
#include <gtest/gtest.h>

#include <functional>

#include "model/drawing_model.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::FileBytes;
using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::Px;

// Tests adding points, lines and circles through the model, with the session drawing on disk as
// the shared state. An accepted add is drawn on the recording canvas and stored in the file, and
// Stored reads it back. A refused add must leave the file, canvas, undo count and pending snapshot
// flag as they were, which ExpectRefused checks along with the codes. Load writes a drawing
// straight to the file without the add checks, so tests can start from full drawings, duplicate
// names or stale slots. The remaining tests cover lookups and the rule that ties the two
// projections of a point together.
class Elements : public ::testing::Test {
 protected:
  testing::TestHome t;
  // Declared after t because members are initialised in order and this refers to a part of t.
  DrawingModel& m = t.model;

  void Load(const DrawingRecord& d) { WriteDrawingFile(t.home.SessionDrawing(), d); }
  DrawingRecord Stored() { return ReadDrawingFile(t.home.SessionDrawing()); }
  // The label is placed 4 pixels right of the point and 14 above it. Neither offset affects
  // whether the point is accepted.
  void AddPointAt(const std::string& name, long double x, long double y) {
    m.AddPoint(false, ElementName::FromText(name), Px(x), Px(y), Px(x + 4), Px(y - 14));
  }
  // A refused add leaves no trace at all.
  void ExpectRefused(const std::function<void()>& add, std::vector<int> codes) {
    const auto before = FileBytes(t.home.SessionDrawing());
    const int snapshots = m.ReadUndoIndex().count;
    // Errors and canvas calls add up over a test, so both are emptied to leave only what this add
    // produces.
    t.errors.codes.clear();
    t.canvas.Clear();
    // An accepted add uses up this flag and takes a snapshot, so the flag must still be set after
    // a refusal.
    t.state.SnapshotPending = true;
    add();
    EXPECT_EQ(t.errors.codes, codes);
    EXPECT_TRUE(t.canvas.calls.empty());
    EXPECT_EQ(FileBytes(t.home.SessionDrawing()), before);
    EXPECT_TRUE(t.state.SnapshotPending);
    EXPECT_EQ(m.ReadUndoIndex().count, snapshots);
    // Cleared so that a later accepted add in the same test does not take a snapshot because of
    // this helper.
    t.state.SnapshotPending = false;
  }
  static DrawingRecord FullOfPoints() {
    std::vector<PointRec> points;
    for (int i = 0; i < kMaxPoints; ++i) points.push_back(MakePoint("P" + std::to_string(i), 10 + i, 100));
    return MakeDrawing(points);
  }
};

TEST_F(Elements, PointIsDrawnThenStored) {
  t.state.BackgroundColour = Colour{0x123456};
  m.AddPoint(false, ElementName::FromText("A\""), Px(100.5), Px(200.5), Px(10.5), Px(11.5));
  // The canvas gets whole pixels with halves rounded to the even neighbour: the label at 10.5,
  // 11.5 is drawn at 10, 12. The record below keeps the fractions.
  EXPECT_EQ(t.canvas.calls,
            (std::vector<std::string>{"pen FF0000 1 0", "fontcolour FF0000", "brush 123456",
                                      "ellipse 98 198 104 204", "fontsize 6", "text 10 12 A\""}));
  const DrawingRecord d = Stored();
  ASSERT_EQ(d.pointCount, 1);
  EXPECT_EQ(d.points[0].name.str(), "A\"");
  EXPECT_EQ(d.points[0].x, Px(100.5));
  EXPECT_EQ(d.points[0].y, Px(200.5));
  EXPECT_EQ(d.points[0].labelX, Px(10.5));
  EXPECT_EQ(d.points[0].labelY, Px(11.5));
  EXPECT_EQ(d.points[0].condition, 0);
  EXPECT_TRUE(t.errors.codes.empty());
}

TEST_F(Elements, ConditionElementsUseTheConditionColour) {
  m.AddPoint(true, ElementName::FromText("A\""), Px(100), Px(200), 0, 0);
  // No point B" has been stored. A line carries its end names and coordinates itself and is
  // accepted without looking them up.
  m.AddLine(ElementName::FromText("A\""), ElementName::FromText("B\""), true, Px(100), Px(200), Px(150),
            Px(100), 2, 3);
  EXPECT_EQ(t.canvas.calls[0], "pen 000000 1 0");
  // The canvas log gives the width before the style, the reverse of the arguments 2, 3 above.
  EXPECT_EQ(t.canvas.Starting("pen").back(), "pen 000000 3 2");
  EXPECT_EQ(t.canvas.Starting("line"), (std::vector<std::string>{"line 100 200 150 100"}));
  const DrawingRecord d = Stored();
  EXPECT_EQ(d.points[0].condition, 1);
  EXPECT_EQ(d.lines[0].condition, 1);
  EXPECT_EQ(d.lines[0].penStyle, 2);
  EXPECT_EQ(d.lines[0].penWidth, 3);
  EXPECT_EQ(d.lines[0].name2.str(), "B\"");
}

TEST_F(Elements, NamesAreCutToFiveCharacters) {
  AddPointAt("ABCDEFGH", 100, 100);
  EXPECT_EQ(Stored().points[0].name.str(), "ABCDE");
  EXPECT_FALSE(PointNameFree(m.ReadSessionDrawing(), ElementName::FromText("ABCDE")));
  // The name asked for is cut in the same way, so it becomes ABCDE and is taken. ABCD is free
  // because whole names are compared, not beginnings.
  EXPECT_FALSE(PointNameFree(m.ReadSessionDrawing(), ElementName::FromText("ABCDEXYZ")));
  EXPECT_TRUE(PointNameFree(m.ReadSessionDrawing(), ElementName::FromText("ABCD")));
}

TEST_F(Elements, PointRefusals) {
  Load(MakeDrawing({MakePoint("A\"", 301, 100), MakePoint("B\"", 200, 100), MakePoint("E\"", 50, 100),
                    MakePoint("E'", 50, 300)}));
  ExpectRefused([&] { AddPointAt("B\"", 200, 300); }, {2, 3});  // taken and outside
  ExpectRefused([&] { AddPointAt("C'", 200, 200); }, {2});      // horizontal mark above the axis
  // Just left of the field: x 5 is accepted in PointAcceptance.
  ExpectRefused([&] { AddPointAt("C", 4.9999, 100); }, {2});
  // A" is at 301, so the two projections are 1.5 pixels apart, more than the one pixel allowed.
  ExpectRefused([&] { AddPointAt("A'", 302.5, 300); }, {4});
  ExpectRefused([&] { AddPointAt("E\"", 60, 100); }, {3});  // taken: the x test is not reported
}

TEST_F(Elements, PointCountLimitReportsAllFailures) {
  Load(FullOfPoints());
  ExpectRefused([&] { AddPointAt("Q", 100, 100); }, {1});
  // P3 is one of the loaded names and row 600 is outside the field, so all three refusals apply at
  // once.
  ExpectRefused([&] { AddPointAt("P3", 100, 600); }, {1, 2, 3});
}

TEST_F(Elements, PointAcceptance) {
  AddPointAt("C", 5, 250);  // no mark on the axis row: frontal
  AddPointAt("D", 526, 250);
  // Replaces the session drawing, so C and D are gone and the final count of 3 is made up of A",
  // A' and A*.
  Load(MakeDrawing({MakePoint("A\"", 301, 100)}));
  AddPointAt("A'", 300, 300);
  AddPointAt("A*", 400, 250);  // the axis mark skips the x test
  EXPECT_TRUE(t.errors.codes.empty());
  EXPECT_EQ(Stored().pointCount, 3);
}

TEST_F(Elements, ProjectionXRules) {
  Load(MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("A1'", 200, 300), MakePoint("'\"", 50, 100),
                    MakePoint("AB\"", 300, 100)}));
  // Each name is tested against the stored point with the same base and the other mark, and one
  // pixel of difference is allowed. A' at 101 agrees with A" at 100, but 101.0001 does not. A name
  // without such a partner agrees at any x. For A'" the mark is the third character, so its
  // partner would be A'', which is not stored. Taking the second character as the mark would pair
  // it with A" at 100 and refuse 500.
  struct Case {
    const char* name;
    long double x;
    bool agrees;
  } cases[] = {
      {"A'", 101, true},   {"A'", 101.0001, false}, {"A'", 98.9999, false}, {"A\"", 150, true},  // no pair
      {"A1\"", 199, true}, {"A1\"", 198, false},    {"A*", 500, true},      {"\"", 9, true},
      {"AB'", 302, false}, {"AB'", 301, true},      {"B'", 101.5, true},    {"A\"'", 100, true},
      {"''", 50, true},    {"''", 52, false},  // second-character rule only
      {"A'\"", 500, true},                     // the third-character rule replaces the second
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProjectionXAgrees(m.ReadSessionDrawing(), ElementName::FromText(c.name), Px(c.x)), c.agrees)
        << c.name << " " << c.x;
}

// Names from a task drawing are code page 1251 bytes, some of which also read as UTF-8 ("ГЁ" is C3 A8, "è"
// in UTF-8): the other projection is still found.
TEST_F(Elements, OtherProjectionOfACyrillicNameIsFound) {
  for (const char* base : {"ГЁ", "Ж1", "Яя"}) {
    m.ResetUndoStore();
    EmptyDrawingFile(t.home.SessionDrawing());
    // The refusal that ends the previous round leaves code 4 in this list, which would fail the
    // assertion after the next add.
    t.errors.codes.clear();
    const std::string frontal = std::string(base) + "\"", horizontal = std::string(base) + "'";
    AddPointAt(frontal, 100, 100);
    ASSERT_TRUE(t.errors.codes.empty()) << base;
    EXPECT_FALSE(ProjectionXAgrees(m.ReadSessionDrawing(), ElementName::FromText(horizontal), Px(120)))
        << base;
    EXPECT_TRUE(ProjectionXAgrees(m.ReadSessionDrawing(), ElementName::FromText(horizontal), Px(100)))
        << base;
    ExpectRefused([&] { AddPointAt(horizontal, 120, 300); }, {4});  // projections off one link line
  }
}

TEST_F(Elements, LineRules) {
  m.AddLine(ElementName::FromText("P"), ElementName::FromText("Q"), false, Px(10), Px(20), Px(30), Px(40), 0,
            1);
  ExpectRefused(
      [&] {
        m.AddLine(ElementName::FromText("X"), ElementName::FromText("Y"), false, Px(30), Px(40), Px(10),
                  Px(20), 0, 1);
      },
      {6});
  ExpectRefused(
      [&] {
        m.AddLine(ElementName::FromText("P"), ElementName::FromText("Q"), false, Px(10), Px(20), Px(30),
                  Px(40), 0, 1);
      },
      {6});
  // The names match the first line, but one end differs by 0.0001 pixel, and that is enough to
  // make it a new line. Coordinates are compared exactly, without tolerance.
  m.AddLine(ElementName::FromText("P"), ElementName::FromText("Q"), false, Px(10), Px(20), Px(30),
            Px(40.0001), 0, 1);  // no name test
  EXPECT_TRUE(LineIsNew(m.ReadSessionDrawing(), Px(10), Px(20), Px(30), Px(40.0002)));
  EXPECT_FALSE(LineIsNew(m.ReadSessionDrawing(), Px(30), Px(40.0001), Px(10), Px(20)));
  // The two accepted lines only, as the refused ones added nothing.
  EXPECT_EQ(Stored().lineCount, 2);

  std::vector<LineRec> lines;
  // Line i lies on row i, so the line offered next on row 3 is a duplicate as well as one too
  // many. Starting it at x 11 leaves only the count refusal.
  for (int i = 0; i < kMaxLines; ++i) lines.push_back(MakeLine("A", 10, i, "B", 20, i));
  Load(MakeDrawing({}, lines));
  ExpectRefused(
      [&] {
        m.AddLine(ElementName::FromText("A"), ElementName::FromText("B"), false, Px(10), Px(3), Px(20), Px(3),
                  0, 1);
      },
      {5, 6});
  ExpectRefused(
      [&] {
        m.AddLine(ElementName::FromText("A"), ElementName::FromText("B"), false, Px(11), Px(3), Px(20), Px(3),
                  0, 1);
      },
      {5});
}

TEST_F(Elements, CircleRules) {
  // A radius of exactly 200 is the largest accepted, and the next call fails by 0.0001. The centre
  // O' is not a stored point and does not need to be.
  m.AddCircle(false, ElementName::FromText("R1"), ElementName::FromText("O'"), Px(200), Px(370), Px(200),
              Px(1), Px(2), 0, 1);
  EXPECT_TRUE(t.errors.codes.empty());
  ExpectRefused(
      [&] {
        m.AddCircle(false, ElementName::FromText("R2"), ElementName::FromText("O'"), Px(200), Px(370),
                    Px(200.0001), 0, 0, 0, 1);
      },
      {9});
  ExpectRefused(
      [&] {
        m.AddCircle(false, ElementName::FromText("R1"), ElementName::FromText("O'"), Px(200), Px(370), Px(50),
                    0, 0, 0, 1);
      },
      {8});
  std::vector<CircleRec> circles;
  // Fills every slot with names from R1 up. R10 is still unused, so the first refusal below is for
  // the count alone, while R3 with radius 300 breaks all three rules.
  for (int i = 1; i <= kMaxCircles; ++i)
    circles.push_back(MakeCircle("R" + std::to_string(i), "O", 100, 300, i));
  Load(MakeDrawing({}, {}, circles));
  ExpectRefused(
      [&] {
        m.AddCircle(false, ElementName::FromText("R10"), ElementName::FromText("O"), Px(200), Px(370), Px(5),
                    0, 0, 0, 1);
      },
      {7});
  ExpectRefused(
      [&] {
        m.AddCircle(false, ElementName::FromText("R3"), ElementName::FromText("O"), Px(200), Px(370), Px(300),
                    0, 0, 0, 1);
      },
      {7, 8, 9});
}

TEST_F(Elements, CircleIsStoredWithEveryField) {
  m.AddCircle(true, ElementName::FromText("R1\""), ElementName::FromText("O\""), Px(100), Px(120), Px(30.5),
              Px(131), Px(90), 1, 2);
  const CircleRec c = Stored().circles[0];
  EXPECT_EQ(c.name.str(), "R1\"");
  EXPECT_EQ(c.centreName.str(), "O\"");
  EXPECT_EQ(c.cx, Px(100));
  EXPECT_EQ(c.cy, Px(120));
  EXPECT_EQ(c.radius, Px(30.5));
  EXPECT_EQ(c.labelX, Px(131));
  EXPECT_EQ(c.labelY, Px(90));
  EXPECT_EQ(c.condition, 1);
  EXPECT_EQ(c.penStyle, 1);
  EXPECT_EQ(c.penWidth, 2);
  // The box comes from centre 100, 120 and radius 30.5: 69.5 and 130.5 round to the even 70 and
  // 130, and 89.5 and 150.5 to 90 and 150. The arc starts and ends at the same point, 130, 120.
  EXPECT_EQ(t.canvas.calls, (std::vector<std::string>{"pen 000000 2 1", "fontcolour 000000", "brush FFFFFF",
                                                      "arc 70 90 130 150 130 120 130 120", "fontsize 6",
                                                      "text 131 90 R1\""}));
}

TEST_F(Elements, LookupsTakeTheHighestSlot) {
  // The names A and R1 each occur twice, which an add would refuse. The later slot must win,
  // giving A at 50, 60 and R1 with radius 30.
  Load(MakeDrawing({MakePoint("A", 10, 20), MakePoint("B", 30, 40), MakePoint("A", 50, 60)}, {},
                   {MakeCircle("R1", "A", 100, 100, 10), MakeCircle("R1\"", "A'", 100, 100, 20),
                    MakeCircle("R1", "B", 200, 300, 30), MakeCircle("R2", "C", 100, 100, 5)}));
  EXPECT_EQ(FindPoint(m.ReadSessionDrawing(), ElementName::FromText("A")).x, Px(50));
  EXPECT_EQ(FindPoint(m.ReadSessionDrawing(), ElementName::FromText("A")).y, Px(60));
  EXPECT_EQ(FindPoint(m.ReadSessionDrawing(), ElementName::FromText("Z")).x, 0);
  EXPECT_EQ(FindPoint(m.ReadSessionDrawing(), ElementName::FromText("Z")).y, 0);
  EXPECT_EQ(FindPointX(m.ReadSessionDrawing(), ElementName::FromText("B")), Px(30));
  // An unknown name gives kNoPointX here but zero coordinates from FindPoint, so callers must test
  // the two results differently.
  EXPECT_EQ(FindPointX(m.ReadSessionDrawing(), ElementName::FromText("Z")), kNoPointX);
  EXPECT_EQ(kNoPointX, Px(999));
  EXPECT_EQ(FindCircle(m.ReadSessionDrawing(), ElementName::FromText("R1")).radius, Px(30));
  EXPECT_EQ(FindCircle(m.ReadSessionDrawing(), ElementName::FromText("R1")).cx, Px(200));
  EXPECT_EQ(FindCircle(m.ReadSessionDrawing(), ElementName::FromText("R9")).radius, 0);
  EXPECT_FALSE(CircleNameFree(m.ReadSessionDrawing(), ElementName::FromText("R1\"")));
  EXPECT_TRUE(CircleNameFree(m.ReadSessionDrawing(), ElementName::FromText("R3")));
  // The centre C has no mark, so its row decides: 100 is in the frontal field.
  EXPECT_TRUE(CircleIsFrontal(m.ReadSessionDrawing(), ElementName::FromText("R2")));
  EXPECT_FALSE(PointNameFree(m.ReadSessionDrawing(), ElementName::FromText("B")));
  EXPECT_TRUE(PointNameFree(m.ReadSessionDrawing(), ElementName::FromText("b")));
  EXPECT_FALSE(CircleIsFrontal(m.ReadSessionDrawing(), ElementName::FromText("R1")));  // centre B at row 300
  EXPECT_FALSE(CircleIsFrontal(m.ReadSessionDrawing(),
                               ElementName::FromText("R1\"")));  // centre name carries the horizontal mark
  EXPECT_FALSE(CircleIsFrontal(m.ReadSessionDrawing(), ElementName::FromText("R7")));
}

TEST_F(Elements, StaleSlotsAreIgnoredAndKept) {
  DrawingRecord d = MakeDrawing({MakePoint("A", 10, 20), MakePoint("B", 30, 40)});
  // Only the count changes, so both points stay in their slots as stale data. The next add takes
  // slot 0 and overwrites A, while B in slot 1 remains.
  d.pointCount = 0;
  Load(d);
  EXPECT_TRUE(PointNameFree(m.ReadSessionDrawing(), ElementName::FromText("A")));
  AddPointAt("C", 100, 100);
  const DrawingRecord after = Stored();
  EXPECT_EQ(after.pointCount, 1);
  EXPECT_EQ(after.points[0].name.str(), "C");
  EXPECT_EQ(after.points[1].name.str(), "B");  // stale slot written back as it was
}

TEST_F(Elements, OneSnapshotPerConstruction) {
  m.ResetUndoStore();
  // One pending flag stands for one construction. The first add saves the drawing as it was before
  // and clears the flag, so the second add belongs to the same undo step and writes no 2.vlk.
  t.state.SnapshotPending = true;
  AddPointAt("A\"", 100, 100);
  AddPointAt("B\"", 120, 100);
  EXPECT_FALSE(t.state.SnapshotPending);
  EXPECT_EQ(m.ReadUndoIndex().count, 1);
  EXPECT_EQ(ReadDrawingFile(t.home.UndoDir() / "1.vlk").pointCount, 0);  // taken before the first point
  EXPECT_FALSE(std::filesystem::exists(t.home.UndoDir() / "2.vlk"));
}

}  // namespace
}  // namespace epure
