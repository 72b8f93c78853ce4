/*
 * Turns a drawing record into text in two forms. ListDrawing passes twice over the same slot
 * arrays, given elements first and built ones second; ListPart picks the records of the current
 * pass and hands them to the formatter of their kind. Coordinates and radii there are converted
 * from pixels to model units, while ListDrawingCounts prints the stored numbers as they are,
 * without the split and without pens. Neither changes the record.
 */
#include "tasks/drawing_listing.h"

#include <sstream>

#include "model/projection.h"
#include "tasks/task_source.h"

namespace epure::tasks {
namespace {

// Style 0 and width 1 add nothing, so style 0 with width 3 gives " 3" alone. A style that has no
// word is written with its number instead.
std::string PenSuffix(int style, int width) {
  std::string text;
  if (style != 0) {
    const char* word = PenStyleWord(style);
    text += " " + (word ? std::string(word) : "стиль" + std::to_string(style));
  }
  if (width != 1) text += " " + std::to_string(width);
  return text;
}

std::string PointLine(const PointRec& p) {
  std::string text = "point " + p.name.text() + " " + FormatModelNumber(PixelToModelX(p.x));
  // The plane decides what the second number means: the same p.y is read as Z on the frontal plane
  // and as Y on the horizontal one. A point on neither keeps its X alone.
  switch (PointPlane(p.name.str(), p.x, p.y)) {
    case kFrontalPlane:
      return text + " " + FormatModelNumber(PixelToModelZ(p.y));
    case kHorizontalPlane:
      return text + " " + FormatModelNumber(PixelToModelY(p.y));
    default:
      return text;
  }
}

template <typename Record, typename Format>
void ListPart(std::ostringstream& out, const Record* records, int count, bool condition, Format format) {
  // Slot order is kept within a pass, and a nonzero condition of whatever value counts as given.
  for (int i = 0; i < count; ++i)
    if ((records[i].condition != 0) == condition) out << format(records[i]) << '\n';
}

}  // namespace

// Condition elements first, then those built by a student, under a comment.
std::string ListDrawing(const DrawingRecord& drawing) {
  std::ostringstream out;
  out << "# точек " << int(drawing.pointCount) << ", прямых " << int(drawing.lineCount) << ", окружностей "
      << int(drawing.circleCount) << '\n';
  const auto points = [](const PointRec& p) { return PointLine(p); };
  const auto lines = [](const LineRec& l) {
    return "line " + l.name1.text() + " " + l.name2.text() + PenSuffix(l.penStyle, l.penWidth);
  };
  const auto circles = [](const CircleRec& c) {
    return "circle " + c.name.text() + " " + c.centreName.text() + " " +
           FormatModelNumber(RoundFixed(c.radius / static_cast<long double>(kPixelsPerUnit))) + PenSuffix(c.penStyle, c.penWidth);
  };
  for (bool condition : {true, false}) {
    // The pass is gathered apart so that the heading is written only when something stands under
    // it.
    std::ostringstream part;
    ListPart(part, drawing.points.data(), drawing.pointCount, condition, points);
    ListPart(part, drawing.lines.data(), drawing.lineCount, condition, lines);
    ListPart(part, drawing.circles.data(), drawing.circleCount, condition, circles);
    if (part.str().empty()) continue;
    if (!condition) out << "# построено при решении:\n";
    out << part.str();
  }
  return out.str();
}

std::string ListDrawingCounts(const DrawingRecord& drawing) {
  std::ostringstream out;
  for (int i = 0; i < drawing.pointCount; ++i) {
    const PointRec& p = drawing.points[static_cast<std::size_t>(i)];
    out << "point " << p.name.text() << ' ' << p.x << ' ' << p.y << ' ' << p.labelX << ' ' << p.labelY
        << '\n';
  }
  for (int i = 0; i < drawing.lineCount; ++i) {
    const LineRec& l = drawing.lines[static_cast<std::size_t>(i)];
    out << "line " << l.name1.text() << ' ' << l.name2.text() << ' ' << l.x1 << ' ' << l.y1 << ' ' << l.x2
        << ' ' << l.y2 << '\n';
  }
  for (int i = 0; i < drawing.circleCount; ++i) {
    const CircleRec& c = drawing.circles[static_cast<std::size_t>(i)];
    out << "circle " << c.name.text() << ' ' << c.cx << ' ' << c.cy << ' ' << c.radius << '\n';
  }
  return out.str();
}

}  // namespace epure::tasks
