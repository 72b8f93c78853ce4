// The session drawing is redrawn in the colours and with the task number the settings file holds.
#include "session/run/session_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/file_error.h"
#include "session/run/settings.h"
#include "support/drawing_fixture.h"
#include "support/session_home.h"

namespace epure {
namespace {

using testing::MakeDrawing;
using testing::MakePoint;

// Settings are filled in memory, the session drawing is redrawn, and the recorded canvas calls are
// compared as text. A redraw reads the colours into the shared state before it paints, and takes
// the section and task number for the caption from the same settings. Undo passes through the same
// redraw, so its picture carries the stored number as well. The last test covers the reading and
// writing of the current task on its own.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class SessionDrawing : public ::testing::Test {
 protected:
  testing::SessionHome t;
};

TEST_F(SessionDrawing, ColoursComeFromTheSettings) {
  // Colours may be written as a name, as hexadecimal after a dollar sign or as a decimal number.
  // The lowest byte is red, so 255 becomes 0000FF and clYellow becomes 00FFFF.
  t.settings.values = {{"Color/Fon", "clYellow"},
                       {"Color/Line", "$00563412"},
                       {"Color/Uslovie", "clGreen"},
                       {"Color/Reshenie", "255"}};
  RedrawSessionDrawing(t.Services(), MakeDrawing({MakePoint("A\"", 200, 100, true)}));
  EXPECT_EQ(t.canvas.calls[2], "fill 0 0 545 500");
  // The brush has to be set before the fill that follows it, or the background would get the wrong
  // colour.
  EXPECT_EQ(t.canvas.calls[1], "brush 00FFFF");
  EXPECT_EQ(t.state.AxisColour, Colour{0x563412});
  EXPECT_EQ(t.state.ConditionColour, Colour{0x008000});
  EXPECT_EQ(t.state.SolutionColour, Colour{0x0000FF});
  // An axis pixel shows that the Line colour reaches the canvas and not just the state.
  EXPECT_TRUE(Has(t.canvas.calls, "pixel 525 250 563412"));
}

TEST_F(SessionDrawing, UnreadableColourNamesItsKeyAndPaintsNothing) {
  t.settings.values = {{"Color/Uslovie", "чёрный"}};
  try {
    RedrawSessionDrawing(t.Services(), MakeDrawing({}));
    ADD_FAILURE();
  } catch (const ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("Uslovie"), std::string::npos) << e.what();
  }
  // The colours are read before the first canvas call, so a bad value leaves the old picture
  // standing.
  EXPECT_TRUE(t.canvas.calls.empty());
}

TEST_F(SessionDrawing, TaskNumberFromTheSettingsOrOneOne) {
  RebuildSessionDrawing(t.Services());
  EXPECT_EQ(t.canvas.Starting("text 10 20"), (std::vector<std::string>{"text 10 20 1.1."}));
  t.canvas.Clear();
  // The assignment replaces the whole map, so only these two keys exist for the second redraw.
  t.settings.values = {{"Today/Razdel", "3"}, {"Today/Task", "12"}};
  RedrawSessionDrawing(t.Services(), MakeDrawing({}));
  EXPECT_EQ(t.canvas.Starting("text 10 20"), (std::vector<std::string>{"text 10 20 3.12."}));
}

TEST_F(SessionDrawing, UndoRedrawsWithTheStoredTaskNumber) {
  t.settings.values = {{"Today/Razdel", "2"}, {"Today/Task", "4"}};
  t.model.ResetUndoStore();
  // With this set, AddPoint stores the drawing as it was before the point; the undo below returns
  // to that empty drawing.
  t.state.SnapshotPending = true;
  t.model.AddPoint(false, ElementName::FromText("A"), testing::Px(10), testing::Px(20), 0, 0);
  // Drops the calls made while adding the point, so the caption found below comes from the undo.
  t.canvas.Clear();
  UndoLastChange(t.Services());
  EXPECT_EQ(t.canvas.Starting("text 10 20"), (std::vector<std::string>{"text 10 20 2.4."}));
  EXPECT_EQ(t.model.ReadSessionDrawing().pointCount, 0);
}

// The two readers share the same keys but differ when these are absent: the current task gives 0,
// meaning none is chosen, while the number for the caption gives 1. Once 5, 7 and 31 are written,
// both return what is stored.
TEST(CurrentTaskKeys, ReadAsStoredWithZeroOrOneWhenAbsent) {
  testing::MemorySettings settings;
  EXPECT_EQ(ReadCurrentTask(settings).section, 0);
  EXPECT_EQ(ReadDrawingTaskNumber(settings).section, 1);
  EXPECT_EQ(ReadDrawingTaskNumber(settings).task, 1);
  WriteCurrentTask(settings, 5, 7, 31);
  const CurrentTask current = ReadCurrentTask(settings);
  EXPECT_EQ(current.section, 5);
  EXPECT_EQ(current.task, 7);
  EXPECT_EQ(current.index, 31);
  EXPECT_EQ(ReadDrawingTaskNumber(settings).task, 7);
}

}  // namespace
}  // namespace epure
