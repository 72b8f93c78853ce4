// A correction of the session drawing takes one undo snapshot, rewrites the file and redraws it; a refused
// one changes nothing.
#include "session/run/session_corrections.h"

#include <gtest/gtest.h>

#include "session/run/session_drawing.h"
#include "support/case_names.h"
#include "support/drawing_fixture.h"
#include "support/name_cases.h"
#include "support/session_home.h"

namespace epure {
namespace {

// Corrections are run on a drawing stored in the session file, and the file is read back to see
// what they did. Start writes the drawing, empties the undo store and clears the recorded canvas,
// so later checks see the correction alone. The undo index tells whether a snapshot was taken: a
// successful deletion or rename adds one, while a refused one or a label step adds none. The last
// group repeats deletion and renaming with names passed as displayed text while the file holds
// them as bytes.
EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using Names = std::vector<std::string>;

class SessionCorrections : public ::testing::Test {
 protected:
  // Must stay first: m refers to its model and services is made from it.
  testing::SessionHome t;
  DrawingModel& m = t.model;
  const SessionServices services = t.Services();

  // Call this before any correction; after it the undo index reads 0 and 0 and the canvas has no
  // calls.
  void Start(const DrawingRecord& d) {
    WriteDrawingFile(t.home.SessionDrawing(), d);
    m.ResetUndoStore();
    t.canvas.Clear();
  }
  DrawingRecord Session() { return ReadDrawingFile(t.home.SessionDrawing()); }
  Names PointNames() {
    const DrawingRecord d = Session();
    Names names;
    for (int i = 0; i < d.pointCount; ++i) names.push_back(d.points[i].name.str());
    return names;
  }
  // Both numbers grow together as corrections are made, to 1 and 1 after the first and 2 and 2
  // after the second.
  void ExpectUndo(int count, int current) {
    const UndoIndex index = m.ReadUndoIndex();
    EXPECT_EQ(index.count, count);
    EXPECT_EQ(index.current, current);
  }
};

// The middle point is removed so that closing the gap in the array and putting the point back in
// its old place both show in the order of the names.
TEST_F(SessionCorrections, DeletingTheSecondOfThreePointsAndUndoingIt) {
  Start(MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B\"", 200, 100), MakePoint("C\"", 300, 100)}));
  ASSERT_TRUE(DeleteFromSessionDrawing(services, RepairMode::PixelDel, "B\""));
  EXPECT_EQ(PointNames(), (Names{"A\"", "C\""}));
  ExpectUndo(1, 1);
  // The picture was rebuilt: the two points left are drawn again.
  EXPECT_EQ(t.canvas.Starting("ellipse").size(), 2u);
  UndoLastChange(services);
  EXPECT_EQ(PointNames(), (Names{"A\"", "B\"", "C\""}));
}

TEST_F(SessionCorrections, DeletingALineOrACircleKeepsTheirPoints) {
  Start(MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B\"", 200, 100)},
                    {MakeLine("A\"", 100, 100, "B\"", 200, 100)}, {MakeCircle("R1\"", "A\"", 100, 100, 30)}));
  // A line is named by its two end names joined, so A" and B" give A"B".
  ASSERT_TRUE(DeleteFromSessionDrawing(services, RepairMode::LineDel, "A\"B\""));
  ASSERT_TRUE(DeleteFromSessionDrawing(services, RepairMode::CircleDel, "R1\""));
  const DrawingRecord d = Session();
  EXPECT_EQ(d.lineCount, 0);
  EXPECT_EQ(d.circleCount, 0);
  EXPECT_EQ(PointNames(), (Names{"A\"", "B\""}));
  // Two separate corrections leave two snapshots, one for each.
  ExpectUndo(2, 2);
  EXPECT_TRUE(t.errors.codes.empty());
}

// Neither a point Q" nor a line A"B" exists here. Both calls return false, and since nothing
// changes, nothing is redrawn either.
TEST_F(SessionCorrections, NothingToDeleteTakesNoSnapshot) {
  Start(MakeDrawing({MakePoint("A\"", 100, 100)}));
  EXPECT_FALSE(DeleteFromSessionDrawing(services, RepairMode::PixelDel, "Q\""));
  EXPECT_FALSE(DeleteFromSessionDrawing(services, RepairMode::LineDel, "A\"B\""));
  ExpectUndo(0, 0);
  EXPECT_TRUE(t.canvas.calls.empty());
}

struct RenameCase {
  const char* title;
  RepairMode mode;
  const char* oldName;
  const char* newName;
  // Expected both as the return value and as the one reported code; 0 means the rename went
  // through and no code was reported.
  int error;
  // The point names in file order afterwards; a circle rename must leave them as they were.
  Names points;
};

class SessionRename : public SessionCorrections, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(SessionRename, ReportsOrRenames) {
  Start(MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B'", 250, 300), MakePoint("C\"", 300, 100)}, {},
                    {MakeCircle("R1'", "B'", 250, 300, 20)}));
  const RenameCase& c = GetParam();
  EXPECT_EQ(RenameInSessionDrawing(services, c.mode, c.oldName, c.newName), c.error);
  EXPECT_EQ(t.errors.codes, c.error ? std::vector<int>{c.error} : std::vector<int>{});
  EXPECT_EQ(PointNames(), c.points);
  // A refusal must come before the snapshot, otherwise undo would offer a step that changed
  // nothing.
  ExpectUndo(c.error ? 0 : 1, c.error ? 0 : 1);
}

// B' stands at 250 across and A" at 100, so renaming A" to B" would put two points of one letter
// on different verticals: error 4. D" has no partner to compare with, and the star in B* skips
// that comparison. C" is taken by another point, error 3. A circle given its own present name
// counts as taken too, error 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionRename,
    ::testing::Values(
        RenameCase{"PointToFreeName", RepairMode::PixelRename, "A\"", "D\"", 0, {"D\"", "B'", "C\""}},
        RenameCase{"PointToTakenName", RepairMode::PixelRename, "A\"", "C\"", 3, {"A\"", "B'", "C\""}},
        RenameCase{"PointOnAnotherVertical", RepairMode::PixelRename, "A\"", "B\"", 4, {"A\"", "B'", "C\""}},
        RenameCase{
            "AxisMarkSkipsThePositionCheck", RepairMode::PixelRename, "A\"", "B*", 0, {"B*", "B'", "C\""}},
        RenameCase{"CircleToTakenName", RepairMode::CircleRename, "R1'", "R1'", 8, {"A\"", "B'", "C\""}},
        RenameCase{"CircleToFreeName", RepairMode::CircleRename, "R1'", "R2'", 0, {"A\"", "B'", "C\""}}),
    [](const auto& info) { return std::string(info.param.title); });

TEST_F(SessionCorrections, LabelStepErasesAndRedrawsOnlyTheLabel) {
  // Three different colours are set, so the recorded calls tell erasing, a condition element and a
  // solution element apart.
  t.state.BackgroundColour = colours::kWhite;
  t.state.SolutionColour = colours::kBlue;
  t.state.ConditionColour = colours::kBlack;
  PointRec a = MakePoint("A\"", 100, 100, true);
  // Label positions are in ten-thousandths of a pixel, so 1050000 is 105 pixels.
  a.labelX = 1050000;
  a.labelY = 852500;  // 85.25 px rounds to 85
  Start(MakeDrawing({a}, {}, {MakeCircle("R1\"", "A\"", 100, 100, 30)}));
  ASSERT_TRUE(MoveSessionLabel(services, RepairMode::PixelMove, "A\"", LabelDirection::Right));
  // The label is first written over at its old place in the background colour, then drawn at the
  // new one, 5 pixels to the right. The point belongs to the condition, hence the black of the
  // second call.
  EXPECT_EQ(t.canvas.Starting("text"), (Names{"text 105 85 A\"", "text 110 85 A\""}));
  EXPECT_EQ(t.canvas.Starting("fontcolour"), (Names{"fontcolour FFFFFF", "fontcolour 000000"}));
  EXPECT_EQ(Session().points[0].labelX, 1100000);
  // A label step rewrites the file but takes no snapshot.
  ExpectUndo(0, 0);

  t.canvas.Clear();
  ASSERT_TRUE(MoveSessionLabel(services, RepairMode::CircleMove, "R1\"", LabelDirection::Up));
  EXPECT_EQ(t.canvas.Starting("fontcolour").back(), "fontcolour FF0000");
  // Up makes the coordinate smaller, as vertical positions grow downwards.
  EXPECT_EQ(Session().circles[0].labelY, MakeCircle("R1\"", "A\"", 100, 100, 30).labelY - kLabelStep);
  EXPECT_EQ(Session().points[0].labelY, 852500);
  // The mode decides which elements are searched: A" is a point, so no circle is found under that
  // name.
  EXPECT_FALSE(MoveSessionLabel(services, RepairMode::CircleMove, "A\"", LabelDirection::Up));
}

// The correction windows hand over names as they show them (text); the drawing holds code page 1251 bytes.
class SessionCorrectionsOfLineNames : public SessionCorrections,
                                      public ::testing::WithParamInterface<testing::LineNameCase> {
 protected:
  DrawingRecord Given() const {
    const testing::LineNameCase& c = GetParam();
    // Names with an apostrophe go to row 300 and the others to row 100, in keeping with the
    // drawings above.
    const long double row = c.first.bytes.find('\'') != std::string::npos ? 300 : 100;
    PointRec first = MakePoint("", 100, row), second = MakePoint("", 200, row + 50);
    // The names are set from raw bytes, past any conversion from text, because this is the form
    // the file holds.
    first.name = ElementName::FromBytes(c.first.bytes);
    second.name = ElementName::FromBytes(c.second.bytes);
    LineRec line = MakeLine("", 100, row, "", 200, row + 50);
    // The line carries the same bytes as its end points, which ties it to them.
    line.name1 = first.name;
    line.name2 = second.name;
    // Another line stands before the one to be deleted, so a deletion that simply took the first
    // line would be noticed.
    return MakeDrawing({first, second}, {MakeLine("P'", 300, 300, "Q'", 400, 350), line});
  }
};

TEST_P(SessionCorrectionsOfLineNames, DeletingALineByTheNameTheChooserShows) {
  Start(Given());
  // The displayed text has to be matched to the stored bytes, or no line would be found and the
  // call would return false.
  ASSERT_TRUE(DeleteFromSessionDrawing(services, RepairMode::LineDel, GetParam().Text()));
  ASSERT_EQ(Session().lineCount, 1);
  EXPECT_EQ(Session().lines[0].name1.str(), "P'");
  ExpectUndo(1, 1);
}

TEST_P(SessionCorrectionsOfLineNames, RenamingAndDeletingAnEndByTheNameTheChooserShows) {
  DrawingRecord d = Given();
  d.lineCount = 0;  // a point on a line is neither renamed nor deleted
  Start(d);
  const testing::LineNameCase& c = GetParam();
  // The new name keeps the closing mark of the old one, so the point changes its letter only.
  const std::string renamed = c.first.bytes.back() == '\'' ? "M'" : "M\"";
  ASSERT_EQ(RenameInSessionDrawing(services, RepairMode::PixelRename, c.first.text, renamed),
            rename_error::kNone);
  // The names went in as text and are compared as bytes; the new one is plain ASCII, so it is the
  // same in both forms.
  EXPECT_EQ(PointNames(), (Names{renamed, c.second.bytes}));
  ASSERT_TRUE(DeleteFromSessionDrawing(services, RepairMode::PixelDel, c.second.text));
  EXPECT_EQ(PointNames(), (Names{renamed}));
}

INSTANTIATE_TEST_SUITE_P(Names, SessionCorrectionsOfLineNames, ::testing::ValuesIn(testing::LineNameCases()),
                         testing::LineNameCaseName);

}  // namespace
}  // namespace epure
