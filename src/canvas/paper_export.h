#pragma once
// The drawing on paper at true scale, as SVG or PDF: the record redrawn by
// the model's own redraw through a QPainter whose units are millimetres,
// cut to the area the drawing uses, on the smallest sheet that holds it.
// Files are written whole (a temporary, then a rename) or not at all.
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/drawing_record.h"
#include "model/paper_layout.h"

namespace epure {

// What makes an export impossible: a drawing too big for the sheet, an
// output of another kind; the message says what and names the file.
class PaperError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class PaperFormat { kSvg, kPdf };
// By the file's extension (.svg or .pdf, any case).
std::optional<PaperFormat> PaperFormatOf(const std::filesystem::path& file);

struct PaperOptions {
  PaperScale scale = PaperScale::k1to1;
  bool mono = false;  // black, the condition in the thick line and the rest in the thin one
};

// "М 1:1".
std::string ScaleMark(PaperScale scale);

// Writes `drawing` to `file` (SVG or PDF by its extension) at the asked
// scale; throws PaperError when it does not fit A3 (naming the scale that
// does) and FileError when the file cannot be written.
void ExportDrawing(const DrawingRecord& drawing, const std::filesystem::path& file,
                   const PaperOptions& options);

// One page of a set of task sheets: its heading lines and the task drawing.
struct TaskSheet {
  std::vector<std::string> heading;
  DrawingRecord drawing;
};

// One PDF page per sheet, each at 1:1 (or the largest scale that fits) on
// the smallest sheet that holds its heading and drawing.
void WriteTaskSheets(const std::vector<TaskSheet>& sheets, const std::filesystem::path& file);

}  // namespace epure
