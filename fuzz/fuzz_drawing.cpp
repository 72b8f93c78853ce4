// Drawing files (task drawings, the session drawing, undo snapshots, archived
// solutions): the reader, and everything that then works on what it accepted.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/circle_clip.h"
#include "model/drawing_record.h"
#include "model/elements.h"
#include "model/file_error.h"
#include "session/run/session_drawing.h"
#include "tasks/drawing_listing.h"
#include "tasks/store_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  DrawingRecord record;
  try {
    record = DecodeDrawing(data, size, "fuzz.vlk");
  } catch (const FileError&) {
    return 0;  // refused with a message: what a hostile file should get
  }
  tasks::ListDrawing(record);
  tasks::CheckTaskDrawing(record);
  // Lookups and clicks wherever the drawing has something: a tampered
  // sesion.vlk is read straight by them.
  for (int i = 0; i < record.pointCount; ++i) {
    const PointRec& p = record.points[static_cast<std::size_t>(i)];
    PickPoint(record, p.x, p.y);
    ProjectionXAgrees(record, p.name, p.x);
    FindPoint(record, p.name);
  }
  for (int i = 0; i < record.lineCount; ++i) {
    const LineRec& l = record.lines[static_cast<std::size_t>(i)];
    PickLine(record, l.x1, l.y1);
    PickLine(record, l.x2, l.y2);
    SplitLineName(l.name1.str() + l.name2.str(), 2);
  }
  for (int i = 0; i < record.circleCount; ++i) {
    const CircleRec& c = record.circles[static_cast<std::size_t>(i)];
    PickCircle(record, c.cx + c.radius, c.cy);
    ClipCircle(CircleIsFrontal(record, c.name), c.cx, c.cy, c.radius);
  }
  // The drawing put on the screen as a task start does.
  static fuzz::FuzzSession session;
  const SessionServices services = session.Services();
  services.model.EmptySessionDrawing();
  RedrawSessionDrawing(services, record);
  return 0;
}
