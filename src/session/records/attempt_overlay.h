#pragma once
// A student's drawing with the elements the teacher's solution built drawn
// over it in another colour: the drawing model's own redraw on a QImage of
// the drawing's size, no window, so that a report can show it beside the
// attempt's picture.
#include <QImage>
#include <filesystem>

#include "model/colour.h"
#include "model/drawing_model.h"
#include "session/run/settings.h"

namespace epure {

// Apart from the axes (red), the condition (black) and the student's own elements (blue).
constexpr Colour kSolutionOverlayColour = Colour::FromRgb(0, 160, 0);

struct OverlayLook {
  DrawingColours drawing;  // the attempt's colours; the settings file's defaults
  Colour solution = kSolutionOverlayColour;
  bool taskNumber = true;  // the task's number in the corner, as the list mode paints it
};

// The attempt redrawn as the program redraws a drawing (an element its
// checks refuse is left out), then every circle, line and point that
// `solution` built (not its given part) added over it in `look.solution`.
// It paints text: the caller needs a QGuiApplication (std::logic_error
// without one). Throws FileError when the scratch folder the model works in
// cannot be made.
QImage RenderSolutionOverlay(const DrawingRecord& attempt, const DrawingRecord& solution, TaskNumber task,
                             const OverlayLook& look = {});

// The image as a PNG file, through a temporary beside it. Throws FileError naming the file.
void WritePngFile(const std::filesystem::path& file, const QImage& image);

}  // namespace epure
