/*
 * Paints a stored attempt into an in-memory image, then paints the elements the solution built
 * over it in a second colour, and can encode the result as PNG. One drawing model and one canvas
 * serve both passes: the model's record is emptied between them while the image keeps what was
 * painted. Before the second pass the solution's labels are moved, in a copy, off those already
 * taken, measured with the same canvas that paints them.
 */
#include "session/records/attempt_overlay.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "canvas/qimage_canvas.h"
#include "model/drawing_frame.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "model/label_font.h"
#include "model/solution_diagnosis.h"

namespace epure {
namespace {

// Refusals while redrawing a stored drawing leave the element out, as the program's redraw does.
class IgnoredRefusals : public ErrorSink {
 public:
  void ShowError(int) override {}
};

// No redraw follows, so the order of the calls is the painting order: circles, then lines, then
// points on top.
void AddSolutionElements(DrawingModel& model, const DrawingRecord& solution) {
  for (const CircleRec& c : SolutionBuiltCircles(solution))
    model.AddCircle(false, c.name, c.centreName, c.cx, c.cy, c.radius, c.labelX, c.labelY, c.penStyle,
                    c.penWidth);
  for (const LineRec& l : SolutionBuiltLines(solution))
    model.AddLine(l.name1, l.name2, false, l.x1, l.y1, l.x2, l.y2, l.penStyle, l.penWidth);
  for (const PointRec& p : SolutionBuiltPoints(solution))
    model.AddPoint(false, p.name, p.x, p.y, p.labelX, p.labelY);
}

// How far from its anchor a moved label is tried, in pixels, nearest first.
constexpr int kLabelDistances[] = {3, 8, 14, 22, 32};
// Labels closer than this read as one word ("C'1'").
constexpr int kLabelGap = 2;

int Pixel(Fixed4 count) { return RoundToPixel(count); }

class LabelPlacer {
 public:
  // Only a reference is kept, so `measure` must outlive the placer.
  explicit LabelPlacer(const LabelMeasure& measure) : measure_(measure) {}

  // Takes the place without testing it: the attempt's labels stay where they are, even if they
  // overlap each other.
  void Occupy(Fixed4 x, Fixed4 y, const ElementName& name) {
    taken_.push_back(measure_(Pixel(x), Pixel(y), name.text()));
  }

  // A free place for the label of `name` now at labelX, labelY, tried around (anchorX, anchorY).
  void Place(Fixed4 anchorX, Fixed4 anchorY, Fixed4& labelX, Fixed4& labelY, const ElementName& name) {
    const std::string text = name.text();
    const QRect first = measure_(Pixel(labelX), Pixel(labelY), text);
    // A label that is already free keeps its place, without the image-bounds test that moved ones
    // must pass.
    if (Free(first)) return Take(first);
    const int w = first.width();
    const int h = first.height();
    const int ax = Pixel(anchorX);
    const int ay = Pixel(anchorY);
    for (int d : kLabelDistances) {
      // Eight spots around the anchor: four diagonal, then above, below, right and left. For an
      // anchor at 100, 100, a 10 by 12 label and distance 3, the first is 103, 85 and the last 87,
      // 94.
      const QPoint corners[] = {{ax + d, ay - h - d}, {ax + d, ay + d},         {ax - w - d, ay - h - d},
                                {ax - w - d, ay + d}, {ax - w / 2, ay - h - d}, {ax - w / 2, ay + d},
                                {ax + d, ay - h / 2}, {ax - w - d, ay - h / 2}};
      for (const QPoint& corner : corners) {
        // Measured anew at each spot, since the box of a text need not begin exactly at the point
        // it is painted from.
        const QRect box = measure_(corner.x(), corner.y(), text);
        if (!kImage.contains(box) || !Free(box)) continue;
        labelX = ToFixed(corner.x());
        labelY = ToFixed(corner.y());
        return Take(box);
      }
    }
    // Nothing was free: the label stays put, but its box is still recorded so that later labels
    // avoid it.
    Take(first);
  }

 private:
  bool Free(const QRect& box) const {
    // The box is grown by the gap on each side. With a taken box ending at pixel 49, one starting
    // at 51 is refused and one starting at 52 is accepted.
    for (const QRect& taken : taken_)
      if (taken.intersects(box.adjusted(-kLabelGap, -kLabelGap, kLabelGap, kLabelGap))) return false;
    return true;
  }
  void Take(const QRect& box) { taken_.push_back(box); }

  const QRect kImage{0, 0, kImageWidth, kImageHeight};
  const LabelMeasure& measure_;
  std::vector<QRect> taken_;
};

}  // namespace

DrawingRecord PlaceSolutionLabels(const DrawingRecord& attempt, const DrawingRecord& solution,
                                  const LabelMeasure& measure) {
  LabelPlacer placer(measure);
  // The count comes from the record, so it is capped at the slots to keep the index inside the
  // array; the loops below do the same.
  for (std::size_t i = 0; i < std::min<std::size_t>(attempt.pointCount, layout::kPointSlots); ++i) {
    const PointRec& p = attempt.points[i];
    placer.Occupy(p.labelX, p.labelY, p.name);
  }
  for (std::size_t i = 0; i < std::min<std::size_t>(attempt.circleCount, layout::kCircleSlots); ++i) {
    const CircleRec& c = attempt.circles[i];
    placer.Occupy(c.labelX, c.labelY, c.name);
  }
  DrawingRecord placed = solution;
  for (std::size_t i = 0; i < std::min<std::size_t>(placed.pointCount, layout::kPointSlots); ++i) {
    PointRec& p = placed.points[i];
    // Given elements are not painted over the attempt, so their labels neither move nor take up a
    // place. Earlier points choose first, and circles come after all the points.
    if (!p.condition) placer.Place(p.x, p.y, p.labelX, p.labelY, p.name);
  }
  for (std::size_t i = 0; i < std::min<std::size_t>(placed.circleCount, layout::kCircleSlots); ++i) {
    CircleRec& c = placed.circles[i];
    // The label's own position serves as the anchor, so a circle's name shifts slightly from where
    // it stood instead of jumping to the centre. Place takes the anchor by value, so writing the
    // new position does not disturb it.
    if (!c.condition) placer.Place(c.labelX, c.labelY, c.labelX, c.labelY, c.name);
  }
  return placed;
}

QImage RenderSolutionOverlay(const DrawingRecord& attempt, const DrawingRecord& solution, TaskNumber task,
                             const OverlayLook& look) {
  // Without it Qt ends the process at the first label.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    throw std::logic_error("RenderSolutionOverlay needs a QGuiApplication (the offscreen platform will do)");
  QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
  QImageCanvas canvas(image);
  SharedState state;
  state.BackgroundColour = look.drawing.background;
  state.AxisColour = look.drawing.axis;
  state.ConditionColour = look.drawing.condition;
  state.SolutionColour = look.drawing.solution;
  // The flag is the reverse of the look's: the default, with the number shown, leaves
  // AutomaticMode off.
  state.AutomaticMode = !look.taskNumber;
  IgnoredRefusals refusals;
  // The drawing is kept in memory: a picture writes no file but its own.
  DrawingRecord drawing = EmptyDrawing();
  DrawingModel model(state, drawing, canvas, refusals);
  model.EmptySessionDrawing();
  model.RedrawDrawing(attempt, task);
  // The solution's elements are checked among themselves only: the attempt
  // may hold the same names or the same lines.
  model.EmptySessionDrawing();
  // Changed only after the attempt is painted, so its elements keep their own colour and just the
  // added ones take this one.
  state.SolutionColour = look.solution;
  AddSolutionElements(
      model, PlaceSolutionLabels(attempt, solution, [&canvas](int x, int y, const std::string& text) {
        // The box depends on the font set on the canvas, so the label size is set before each
        // measurement.
        canvas.SetFontSize(kLabelFontSize);
        return canvas.TextBox(x, y, text);
      }));
  return image;
}

// Encodes in memory and writes nothing; `file` serves only to name the target in the error.
QByteArray PngBytes(const QImage& image, const std::filesystem::path& file) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw FileError("Не удаётся записать рисунок " + PathText(file) + ".");
  return bytes;
}

void WritePngFile(const std::filesystem::path& file, const QImage& image) {
  // Encoding finishes before the file is touched, so a failure here leaves an existing picture as
  // it was.
  const QByteArray bytes = PngBytes(image, file);
  ReplaceFile(file, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
              static_cast<std::size_t>(bytes.size()));
}

}  // namespace epure
