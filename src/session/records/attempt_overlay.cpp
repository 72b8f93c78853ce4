#include "session/records/attempt_overlay.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <stdexcept>

#include "canvas/qimage_canvas.h"
#include "model/drawing_frame.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "model/solution_diagnosis.h"

namespace epure {
namespace {

// Refusals while redrawing a stored drawing leave the element out, as the program's redraw does.
class IgnoredRefusals : public ErrorSink {
 public:
  void ShowError(int) override {}
};

void AddSolutionElements(DrawingModel& model, const DrawingRecord& solution) {
  for (const CircleRec& c : SolutionBuiltCircles(solution))
    model.AddCircle(false, c.name, c.centreName, c.cx, c.cy, c.radius, c.labelX, c.labelY, c.penStyle,
                    c.penWidth);
  for (const LineRec& l : SolutionBuiltLines(solution))
    model.AddLine(l.name1, l.name2, false, l.x1, l.y1, l.x2, l.y2, l.penStyle, l.penWidth);
  for (const PointRec& p : SolutionBuiltPoints(solution))
    model.AddPoint(false, p.name, p.x, p.y, p.labelX, p.labelY);
}

}  // namespace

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
  state.SolutionColour = look.solution;
  AddSolutionElements(model, solution);
  return image;
}

void WritePngFile(const std::filesystem::path& file, const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw FileError("Не удаётся записать рисунок " + PathText(file) + ".");
  ReplaceFile(file, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
              static_cast<std::size_t>(bytes.size()));
}

}  // namespace epure
