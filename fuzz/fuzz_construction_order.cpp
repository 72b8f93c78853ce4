// The construction order kept beside an archived drawing: the drawing (the
// first 5800 bytes of an input that long) and its order file (the rest), read
// as the class report reads them, then the drawing written as SVG in that order.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/construction_order.h"
#include "model/drawing_svg.h"
#include "model/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const std::filesystem::path drawingFile = fuzz::FuzzFolder() / "1_1.vlk";
  const std::size_t drawingSize = size >= layout::kDrawingRecordSize ? layout::kDrawingRecordSize : 0;
  fuzz::WriteInput(drawingFile, data, drawingSize);
  fuzz::WriteInput(ConstructionOrderFile(drawingFile), data + drawingSize, size - drawingSize);
  ConstructionOrder order;
  try {
    order = ReadConstructionOrder(drawingFile).value_or(ConstructionOrder{});
  } catch (const FileError&) {
  }
  DrawingRecord drawing;
  try {
    drawing = ReadDrawingFile(drawingFile);
  } catch (const FileError&) {
    return 0;
  }
  ConstructionOrder kept = OrderForDrawing(order, drawing);
  if (!kept.empty()) NoteRenamed(kept, kept.front(), kept.back());
  DrawingSvg(drawing, kept, 1, 1, &drawing, SvgLook{});
  return 0;
}
