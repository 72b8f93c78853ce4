#pragma once
// The pictures of wrong attempts beside the teacher's solution: the drawing
// the workstation archived, redrawn by the program's own canvas with the
// solution's elements over it in kSolutionOverlayColour, as PNG files in
// the report folder.
#include <QGuiApplication>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cli/report/report_data.h"

namespace epure::report {

// Whether any attempt of the report has an archived drawing to draw.
bool NeedsOverlays(const ClassReport& report);

// Labels are painted with fonts, which need a QGuiApplication. A command-line
// program has none: this makes one while it lives, on the offscreen platform
// unless QT_QPA_PLATFORM names another, and nothing when an application
// exists already.
class DrawingApplication {
 public:
  DrawingApplication();
  DrawingApplication(const DrawingApplication&) = delete;
  DrawingApplication& operator=(const DrawingApplication&) = delete;
  ~DrawingApplication();

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<QGuiApplication> application_;
};

// Draws the picture of every compared attempt of the workstation in row
// `row` to OverlayPictureName under `out`. Throws FileError when a picture
// cannot be written.
void WriteOverlayPictures(const ClassReport& report, std::size_t row, const std::filesystem::path& out);

}  // namespace epure::report
