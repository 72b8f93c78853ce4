#include <string>

#include "model/drawing_model.h"
#include "model/file_error.h"

namespace epure {
namespace {

constexpr int kAxisFontHeight = 20;
constexpr int kTaskNumberFontHeight = 30;
constexpr int kTaskNumberX = 10;
constexpr int kTaskNumberY = 20;

struct AxisLetter {
  int x, y;
  const char* text;
};
constexpr AxisLetter kAxisLetters[] = {{457, 238, "x"}, {522, 170, "z"}, {520, 307, "y"}};

struct Segment {
  int x1, y1, x2, y2;
};
// The x axis stub with its arrow head to the left; the vertical stub through
// the origin with arrow heads up and down.
constexpr Segment kAxisLines[] = {
    {466, 250, 530, 250}, {466, 250, 476, 246}, {466, 250, 476, 254}, {525, 190, 525, 310},
    {525, 190, 530, 200}, {525, 190, 520, 200}, {525, 310, 530, 300}, {525, 310, 520, 300},
};

constexpr int kDotStep = 10;
constexpr int kOriginColumnPx = kOriginColumnPixel, kAxisRowPx = kAxisRowPixel, kLeftColumn = kFieldLeftPixel,
              kTopRow = kFrontalTopPixel, kBottomRow = kHorizontalBottomPixel;
constexpr int kSideDots = 25;  // i = 0 .. 24 along the left and right edges
constexpr int kRowDots = 53;   // i = 0 .. 52 along the top, the axis and the bottom

}  // namespace

void DrawingModel::DrawAxes() {
  const Colour axis = state_.AxisColour;
  canvas_.SetPen(axis, 1, PenStyle::Solid);
  canvas_.SetBrush(state_.BackgroundColour);
  canvas_.SetFontColour(axis);
  canvas_.SetFontHeight(kAxisFontHeight);
  for (const AxisLetter& letter : kAxisLetters) canvas_.Text(letter.x, letter.y, letter.text);
  for (int i = 0; i < kSideDots; ++i) {
    canvas_.Pixel(kOriginColumnPx, kAxisRowPx - kDotStep * i, axis);
    canvas_.Pixel(kOriginColumnPx, kAxisRowPx + kDotStep * i, axis);
    canvas_.Pixel(kLeftColumn, kAxisRowPx - kDotStep * i, axis);
    canvas_.Pixel(kLeftColumn, kAxisRowPx + kDotStep * i, axis);
  }
  for (int i = 0; i < kRowDots; ++i) {
    canvas_.Pixel(kOriginColumnPx - kDotStep * i, kTopRow, axis);
    canvas_.Pixel(kOriginColumnPx - kDotStep * i, kAxisRowPx, axis);
    canvas_.Pixel(kOriginColumnPx - kDotStep * i, kBottomRow, axis);
  }
  for (const Segment& s : kAxisLines) canvas_.Line(s.x1, s.y1, s.x2, s.y2);
}

void DrawingModel::DrawTaskNumber(TaskNumber task) {
  canvas_.SetFontColour(state_.ConditionColour);
  canvas_.SetFontHeight(kTaskNumberFontHeight);
  canvas_.Text(kTaskNumberX, kTaskNumberY, std::to_string(task.section) + "." + std::to_string(task.task) + ".");
}

// Re-adding elements is no construction: a snapshot left pending by a
// refused command must not capture the just-emptied drawing. The elements are
// re-added to one record and the file is written once, when all are in (or
// as far as they got, when painting fails).
void DrawingModel::RedrawDrawing(const DrawingRecord& record, TaskNumber task) {
  const DrawingRecord copy = record;
  state_.SnapshotPending = false;
  canvas_.SetPen(state_.BackgroundColour, 1, PenStyle::Solid);
  canvas_.SetBrush(state_.BackgroundColour);
  canvas_.FillRect(0, 0, kImageWidth, kImageHeight);
  DrawAxes();
  if (!state_.AutomaticMode) DrawTaskNumber(task);
  DrawingRecord drawing = ReadSessionDrawing();
  try {
    // Each element passes through the same constructors as a new one.
    for (int i = 0; i < copy.circleCount; ++i) {
      const CircleRec& c = copy.circles[i];
      AddCircleTo(drawing, NewCircle(c.condition != 0, c.name, c.centreName, c.cx, c.cy, c.radius, c.labelX,
                                     c.labelY, c.penStyle, c.penWidth));
    }
    for (int i = 0; i < copy.lineCount; ++i) {
      const LineRec& l = copy.lines[i];
      AddLineTo(drawing,
                NewLine(l.name1, l.name2, l.condition != 0, l.x1, l.y1, l.x2, l.y2, l.penStyle, l.penWidth));
    }
    for (int i = 0; i < copy.pointCount; ++i) {
      const PointRec& p = copy.points[i];
      AddPointTo(drawing, NewPoint(p.condition != 0, p.name, p.x, p.y, p.labelX, p.labelY));
    }
  } catch (...) {
    WriteSessionDrawing(drawing);
    throw;
  }
  WriteSessionDrawing(drawing);
}

void DrawingModel::RebuildSessionDrawing(TaskNumber task) {
  const DrawingRecord drawing = ReadSessionDrawing();
  EmptySessionDrawing();
  DrawAxes();
  RedrawDrawing(drawing, task);
}

}  // namespace epure
