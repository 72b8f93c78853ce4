// A session drawing kept in memory goes through the same checks, refusals and painting as its file, and has
// no undo store.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "model/drawing_model.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakePoint;
using testing::Px;

// The same drawing model on a record in memory.
struct MemoryModel {
  SharedState state;
  DrawingRecord drawing = EmptyDrawing();
  testing::RecordingCanvas canvas;
  testing::RecordingErrorSink errors;
  // Must stay the last member: members are initialised in the order they are declared, and the
  // model is built from the four above. It works on the drawing member itself, so tests can read
  // results there directly.
  DrawingModel model{state, drawing, canvas, errors};
};

// Accepted and refused additions of every kind, a redraw and an emptying.
void AddAndRedrawInMemoryAndFile(DrawingModel& m) {
  const auto name = [](const char* text) { return ElementName::FromText(text); };
  m.AddPoint(false, name("A\""), Px(100), Px(100), Px(104), Px(86));
  // Half a pixel from A" in x, which is close enough for two projections of one point.
  m.AddPoint(false, name("A'"), Px(100.5), Px(300), Px(104), Px(300));
  m.AddPoint(false, name("A\""), Px(120), Px(100), Px(124), Px(86));  // name taken
  m.AddPoint(false, name("B'"), Px(600), Px(100), Px(604), Px(86));   // outside the field
  m.AddPoint(false, name("B\""), Px(200), Px(50), Px(204), Px(36));
  m.AddLine(name("A\""), name("B\""), false, Px(100), Px(100), Px(200), Px(50), 0, 1);
  m.AddLine(name("B\""), name("A\""), false, Px(200), Px(50), Px(100), Px(100), 0, 1);  // the same line
  m.AddCircle(false, name("R1\""), name("A\""), Px(100), Px(100), Px(40), Px(130), Px(60), 0, 1);
  // One pixel above 200, the largest radius creation accepts.
  m.AddCircle(false, name("R2\""), name("A\""), Px(100), Px(100), Px(201), Px(130), Px(60), 0,
              1);  // too large
  // A copy of its own, so it survives the redraw and the emptying below and can be put back at the
  // end.
  const DrawingRecord built = m.ReadSessionDrawing();
  m.RedrawDrawing(MakeDrawing({MakePoint("C\"", 300, 120)}, {}, {MakeCircle("R3'", "C'", 300, 320, 30)}),
                  {2, 5});
  m.RebuildSessionDrawing({2, 5});
  m.EmptySessionDrawing();
  m.RedrawDrawing(built, {1, 1});
}

TEST(DrawingInMemory, BehavesAsTheFileDoes) {
  testing::TestHome file;
  MemoryModel memory;
  // With no snapshot pending, undo plays no part in the comparison.
  file.state.SnapshotPending = memory.state.SnapshotPending = false;
  AddAndRedrawInMemoryAndFile(file.model);
  AddAndRedrawInMemoryAndFile(memory.model);
  EXPECT_EQ(memory.errors.codes, file.errors.codes);
  // One code for each refusal, in call order: the taken name, the point outside the field, the
  // line repeated with its ends swapped, the circle of radius 201.
  EXPECT_EQ(memory.errors.codes, (std::vector<int>{3, 2, 6, 9}));
  EXPECT_EQ(memory.canvas.calls, file.canvas.calls);
  // The file side is read back from disk, so it passes the reader's checks before the encoded
  // forms are compared.
  EXPECT_EQ(EncodeDrawing(memory.drawing), EncodeDrawing(ReadDrawingFile(file.home.SessionDrawing())));
  // These are the counts of the drawing saved before the emptying, so the last redraw stored it
  // again as well as painting it.
  EXPECT_EQ(memory.drawing.pointCount, 3);
  EXPECT_EQ(memory.drawing.lineCount, 1);
  EXPECT_EQ(memory.drawing.circleCount, 1);
}

TEST(DrawingInMemory, DropsAPendingSnapshotAndHasNoUndoStore) {
  MemoryModel memory;
  memory.state.SnapshotPending = true;
  memory.model.AddPoint(false, ElementName::FromText("A\""), Px(100), Px(100), Px(104), Px(86));
  // The request is cleared without an error and the point is still added.
  EXPECT_FALSE(memory.state.SnapshotPending);
  EXPECT_EQ(memory.drawing.pointCount, 1);
  DrawingModel& m = memory.model;
  // Wrapped in lambdas so that each call runs inside EXPECT_THROW; the count checked afterwards
  // shows that the refusals left the drawing alone.
  const std::function<void()> undoOperations[] = {
      [&] { m.ReadUndoIndex(); }, [&] { m.ResetUndoStore(); }, [&] { m.TakeUndoSnapshot(); },
      [&] { m.UndoLastChange({}); }, [&] { m.DeleteUndoFiles(2, 1); }};
  for (const auto& operation : undoOperations) EXPECT_THROW(operation(), std::logic_error);
  EXPECT_EQ(memory.drawing.pointCount, 1);
}

}  // namespace
}  // namespace epure
