#pragma once
// A student's drawing with the elements the teacher's solution built drawn
// over it in another colour: the drawing model's own redraw on a QImage of
// the drawing's size, no window, so that a report can show it beside the
// attempt's picture.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <filesystem>
#include <functional>
#include <string>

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
// `solution` built (not its given part) added over it in `look.solution`,
// its labels placed off the attempt's (PlaceSolutionLabels).
// It paints text: the caller needs a QGuiApplication (std::logic_error
// without one). Throws FileError when the scratch folder the model works in
// cannot be made.
QImage RenderSolutionOverlay(const DrawingRecord& attempt, const DrawingRecord& solution, TaskNumber task,
                             const OverlayLook& look = {});

// Where a name painted at x, y (the top-left corner, pixels) stands.
using LabelMeasure = std::function<QRect(int x, int y, const std::string& text)>;

// `solution` with the labels of the points and circles it built moved, where
// they would cover a label of `attempt` or one of the solution's placed
// before, to the nearest free place around their element (within the
// image); a label that finds none stays where the author put it. Nothing else changes.
DrawingRecord PlaceSolutionLabels(const DrawingRecord& attempt, const DrawingRecord& solution,
                                  const LabelMeasure& measure);

// The image as a PNG file, through a temporary beside it. Throws FileError naming the file.
void WritePngFile(const std::filesystem::path& file, const QImage& image);
// The image's PNG bytes, to become `file`. Throws FileError naming the file.
QByteArray PngBytes(const QImage& image, const std::filesystem::path& file);

}  // namespace epure
