// The undo index USER_RESULT/UNDO/index.dat: the reader's checks, then a
// snapshot and two undos over whatever they accepted, all on an undo store in
// memory beside a session drawing in memory (the same operations as on the
// files). The store must then hold what the operations promise.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "model/elements.h"
#include "model/file_error.h"
#include "tasks/scratch_drawing.h"

namespace {

// The session drawing each input starts from: one point, so that a
// snapshot and an undo have something to keep and give back.
epure::DrawingRecord StartingDrawing() {
  using namespace epure;
  DrawingRecord drawing = EmptyDrawing();
  AppendPoint(drawing, NewPoint(false, ElementName::FromText("A\""), ToFixed(100), ToFixed(100), ToFixed(104),
                                ToFixed(90)));
  return drawing;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  static UndoMemory undo;
  static tasks::ScratchDrawing scratch(undo);
  static const DrawingRecord starting = StartingDrawing();
  undo = {std::vector<std::uint8_t>(data, data + size), {}};
  scratch.Write(starting);
  DrawingModel& model = scratch.Model();
  UndoIndex read;
  try {
    read = model.ReadUndoIndex();
  } catch (const FileError&) {
    return 0;
  }
  model.TakeUndoSnapshot();
  const UndoIndex taken = model.ReadUndoIndex();
  // Snapshots past the current one go; a full store starts again.
  const int expected = read.current >= kMaxUndoSnapshots ? 1 : read.current + 1;
  if (taken.count != expected || taken.current != expected || undo.snapshots.count(expected) == 0)
    std::abort();
  model.UndoLastChange({});
  model.UndoLastChange({});
  if (model.ReadUndoIndex().current != std::max(expected - 2, 0)) std::abort();
  model.ResetUndoStore();
  if (!undo.snapshots.empty() || model.ReadUndoIndex().count != 0) std::abort();
  return 0;
}
