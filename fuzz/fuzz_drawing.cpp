// Drawing files (task drawings, the session drawing, undo snapshots, archived
// solutions): the reader, and everything that then works on what it accepted.
#include <cstddef>
#include <cstdint>

#include "cli/drawing_listing.h"
#include "cli/scratch_drawing.h"
#include "cli/store_check.h"
#include "model/drawing_record.h"
#include "model/file_error.h"

namespace {

epure::tasks::ScratchDrawing& Scratch() {
  static epure::tasks::ScratchDrawing scratch;
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  DrawingRecord record;
  try {
    record = DecodeDrawing(data, size, "fuzz.vlk");
  } catch (const FileError&) {
    return 0;  // refused with a message: what a hostile file should get
  }
  tasks::ListDrawing(record);
  tasks::ScratchDrawing& scratch = Scratch();
  tasks::CheckTaskDrawing(record, scratch);
  // The file as it is, taken for the session drawing (a tampered sesion.vlk
  // is read straight by the picks), clicked wherever it has something.
  DrawingModel& model = scratch.Model();
  WriteDrawingFile(model.Home().SessionDrawing(), record);
  for (int i = 0; i < record.pointCount; ++i) {
    const PointRec& p = record.points[static_cast<std::size_t>(i)];
    model.PickPoint(p.x, p.y);
    model.ProjectionXAgrees(p.name.str(), p.x);
  }
  for (int i = 0; i < record.lineCount; ++i) {
    const LineRec& l = record.lines[static_cast<std::size_t>(i)];
    model.PickLine(l.x1, l.y1);
    model.PickLine(l.x2, l.y2);
  }
  for (int i = 0; i < record.circleCount; ++i) {
    const CircleRec& c = record.circles[static_cast<std::size_t>(i)];
    model.PickCircle(c.cx + c.radius, c.cy);
    model.CircleIsFrontal(c.name.str());
  }
  scratch.Reset();
  return 0;
}
