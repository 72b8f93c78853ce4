// A redraw clears the image, draws axes and the given task number in the colours of the shared state, and
// re-adds every element in order.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/drawing_model.h"
#include "model/file_error.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;

// A call that is missing gives calls.size(), so callers compare with that size to learn whether it
// was made. One less than the result is then the last call, still a valid index if there are calls
// at all.
std::size_t IndexOf(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
}

class Redraw : public ::testing::Test {
 protected:
  testing::TestHome t;
  DrawingRecord Stored() { return ReadDrawingFile(t.home.SessionDrawing()); }
  // The circle and the point carry the condition flag and the line does not, so one drawing shows
  // both the condition and the solution colour.
  DrawingRecord Sample() {
    return MakeDrawing({MakePoint("A\"", 200, 100, true)}, {MakeLine("A\"", 200, 100, "B\"", 300, 150)},
                       {MakeCircle("R1\"", "A\"", 200, 100, 20, true)});
  }
};

// Elements are added as circles, lines, then points, so the point marks end up on top of the
// curves. Colours are written blue, green, red: FF0000 is blue and 0000FF red.
TEST_F(Redraw, DefaultColoursAndOrder) {
  t.model.RedrawDrawing(Sample(), {});
  const auto& calls = t.canvas.calls;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "pen FFFFFF 1 0");
  EXPECT_EQ(calls[1], "brush FFFFFF");
  EXPECT_EQ(calls[2], "fill 0 0 545 500");
  EXPECT_EQ(t.state.AxisColour, colours::kRed);
  const std::size_t axis = IndexOf(calls, "text 457 238 x");
  const std::size_t number = IndexOf(calls, "text 10 20 1.1.");
  const std::size_t arc = IndexOf(calls, "arc 180 80 220 120 220 100 220 100");
  const std::size_t line = IndexOf(calls, "line 200 100 300 150");
  const std::size_t mark = IndexOf(calls, "ellipse 197 97 203 103");
  EXPECT_LT(axis, number);
  EXPECT_LT(number, arc);
  EXPECT_LT(arc, line);
  EXPECT_LT(line, mark);
  // With the chain of comparisons above, this one bound proves that all five calls were found. It
  // is an ASSERT because mark is used as an index below.
  ASSERT_LT(mark, calls.size());
  EXPECT_EQ(calls[IndexOf(calls, "fontheight 30") - 1], "fontcolour 000000");
  EXPECT_EQ(calls[line - 1], "pen FF0000 1 0");  // student line in blue
  EXPECT_EQ(calls[mark - 3], "pen 000000 1 0");  // condition point in black

  // The redraw not only paints: each element it adds is also written to the session file, with its
  // condition flag kept.
  const DrawingRecord d = Stored();
  EXPECT_EQ(d.circleCount, 1);
  EXPECT_EQ(d.lineCount, 1);
  ASSERT_EQ(d.pointCount, 1);
  EXPECT_EQ(d.points[0].condition, 1);
  EXPECT_EQ(d.circles[0].name.str(), "R1\"");
}

TEST_F(Redraw, ColoursComeFromTheState) {
  t.state.BackgroundColour = Colour{0x00FFFF};
  // Must differ from the default red, which is also the solution colour set below; otherwise the
  // axis pen alone would satisfy the check for pen 0000FF.
  t.state.AxisColour = Colour{0x563412};
  t.state.ConditionColour = Colour{0x008000};
  t.state.SolutionColour = Colour{0x0000FF};
  t.model.RedrawDrawing(Sample(), {});
  EXPECT_EQ(t.canvas.calls[2], "fill 0 0 545 500");
  EXPECT_EQ(t.canvas.calls[1], "brush 00FFFF");
  EXPECT_NE(IndexOf(t.canvas.calls, "pixel 525 250 563412"), t.canvas.calls.size());
  EXPECT_NE(IndexOf(t.canvas.calls, "pen 0000FF 1 0"), t.canvas.calls.size());
  // The task number is written in the condition colour, set just before its font height.
  EXPECT_EQ(t.canvas.calls[IndexOf(t.canvas.calls, "fontheight 30") - 1], "fontcolour 008000");
}

TEST_F(Redraw, TaskNumberFromTheCallerAndNoneInAutomaticMode) {
  t.model.RedrawDrawing(EmptyDrawing(), {3, 12});
  EXPECT_EQ(t.canvas.Starting("text 10 20"), (std::vector<std::string>{"text 10 20 3.12."}));
  t.canvas.Clear();
  // Drops the first redraw's calls, which would otherwise make the checks for absent text fail.
  t.state.AutomaticMode = true;
  t.model.RedrawDrawing(EmptyDrawing(), {3, 12});
  EXPECT_TRUE(t.canvas.Starting("text 10 20").empty());
  EXPECT_TRUE(t.canvas.Starting("fontheight 30").empty());
}

TEST_F(Redraw, AxesPixelForPixel) {
  t.model.DrawAxes();
  const auto pixels = t.canvas.Starting("pixel");
  // Steps of ten pixels fit these counts: (490 - 250) / 10 + 1 = 25 for half a column and (525 -
  // 5) / 10 + 1 = 53 for a row. Four half columns and three rows make 259 calls, with dots painted
  // more than once counted each time.
  EXPECT_EQ(pixels.size(), 25u * 4 + 53u * 3);
  for (const char* p :
       {"pixel 525 250 0000FF", "pixel 525 10 0000FF", "pixel 525 490 0000FF", "pixel 5 10 0000FF",
        "pixel 5 490 0000FF", "pixel 5 250 0000FF", "pixel 255 250 0000FF"}) {
    EXPECT_NE(std::find(pixels.begin(), pixels.end(), p), pixels.end()) << p;
  }
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), "pixel 525 250 0000FF"), 3);  // i = 0 of three loops
  // Each shaft is followed by two short strokes from its tip. The vertical shaft has a head at
  // both ends, as z points up and y down from the same origin. The comparison is exact, so the
  // order counts too.
  EXPECT_EQ(t.canvas.Starting("line"),
            (std::vector<std::string>{"line 466 250 530 250", "line 466 250 476 246", "line 466 250 476 254",
                                      "line 525 190 525 310", "line 525 190 530 200", "line 525 190 520 200",
                                      "line 525 310 530 300", "line 525 310 520 300"}));
  EXPECT_EQ(t.canvas.Starting("text"),
            (std::vector<std::string>{"text 457 238 x", "text 522 170 z", "text 520 307 y"}));
  EXPECT_EQ(t.canvas.Starting("fontheight"), (std::vector<std::string>{"fontheight 20"}));
  EXPECT_EQ(t.canvas.Starting("pen"), (std::vector<std::string>{"pen 0000FF 1 0"}));
}

// The second A stands elsewhere under a name already taken: it is reported once, as code 3, and
// skipped. The first A keeps its place, and B after it is still added.
TEST_F(Redraw, RefusedElementsDropOut) {
  t.model.RedrawDrawing(
      MakeDrawing({MakePoint("A", 10, 20), MakePoint("A", 30, 40), MakePoint("B", 50, 60)}), {});
  EXPECT_EQ(t.errors.codes, std::vector<int>{3});
  const DrawingRecord d = Stored();
  ASSERT_EQ(d.pointCount, 2);
  EXPECT_EQ(d.points[0].x, testing::Px(10));
  EXPECT_EQ(d.points[1].name.str(), "B");
}

TEST_F(Redraw, AddsAfterTheCallersContentAndAFailureKeepsWhatWasAdded) {
  // Turns a reported error into an exception, so the refusal of the second A breaks off the redraw
  // halfway instead of only skipping a point.
  struct ThrowingSink : ErrorSink {
    void ShowError(int code) override { throw std::runtime_error("error " + std::to_string(code)); }
  } throwing;
  // A second model on the same state, files and canvas, differing from the fixture's only in where
  // its errors go.
  DrawingModel model(t.state, t.home, t.canvas, throwing);
  WriteDrawingFile(t.home.SessionDrawing(),
                   MakeDrawing({MakePoint("K", 5, 5)}));  // not emptied by the caller
  EXPECT_THROW(model.RedrawDrawing(MakeDrawing({MakePoint("A", 10, 20), MakePoint("A", 30, 40)}), {}),
               std::runtime_error);
  DrawingRecord d = Stored();
  // K and the first A: RedrawDrawing does not empty the session file, and each element accepted
  // before the exception is already on disk.
  ASSERT_EQ(d.pointCount, 2);
  EXPECT_EQ(d.points[1].name.str(), "A");
  // A record left in memory by the broken redraw must not be reused here. The new point has to
  // follow K and A, giving three.
  model.AddPoint(false, ElementName::FromText("B"), testing::Px(50), testing::Px(60), 0,
                 0);  // reads the file again
  d = Stored();
  ASSERT_EQ(d.pointCount, 3);
  EXPECT_EQ(d.points[2].name.str(), "B");
}

TEST_F(Redraw, RebuildRedrawsTheSessionFileFromItself) {
  WriteDrawingFile(t.home.SessionDrawing(), Sample());
  // Unlike RedrawDrawing, this leaves no old content in the file before adding. Otherwise the
  // elements would meet their own earlier copies and be refused or stored twice.
  t.model.RebuildSessionDrawing({});
  EXPECT_EQ(t.canvas.calls.front(), "pen 0000FF 1 0");  // the axes come first
  EXPECT_NE(IndexOf(t.canvas.calls, "fill 0 0 545 500"), t.canvas.calls.size());
  EXPECT_TRUE(t.errors.codes.empty());
  const DrawingBytes after = EncodeDrawing(Stored());
  const DrawingBytes before = EncodeDrawing(Sample());
  // Comparing the encoded bytes covers every stored field and the order of elements, not just
  // counts and names.
  EXPECT_EQ(after, before);
}

// A pending flag makes the next added element take an undo snapshot. A rebuild adds elements too,
// so it has to drop the flag first, or undo would gain a step the user never made.
TEST_F(Redraw, NeverTakesASnapshotLeftPending) {
  // Starts from an empty store, so that the count of 0 and the missing 1.vlk below say something
  // about the rebuild.
  t.model.ResetUndoStore();
  WriteDrawingFile(t.home.SessionDrawing(), Sample());
  t.state.SnapshotPending = true;  // a construction whose elements were all refused
  t.model.RebuildSessionDrawing({});
  EXPECT_FALSE(t.state.SnapshotPending);
  EXPECT_EQ(t.model.ReadUndoIndex().count, 0);
  EXPECT_FALSE(std::filesystem::exists(t.home.UndoDir() / "1.vlk"));
}

}  // namespace
}  // namespace epure
