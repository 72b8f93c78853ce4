/*
 * Turns the stored pixel counts of a drawing into the text lines of the information window. Each
 * entry converts x directly, but picks y or z for the row by the side of the axis it lies on.
 * Nothing is changed in the record, and the texts are rebuilt on every call.
 */
#include "model/drawing_info.h"

#include <cstdlib>

#include "model/projection.h"

namespace epure {
namespace {

// Pixel rows grow downwards, so a greater value is lower; the axis row itself counts as above and
// is shown as z.
bool BelowAxis(Fixed4 y) { return y > kAxisRow; }

// The model value of a row: y below the axis, z on it or above.
Fixed4 HeightOf(Fixed4 row, bool belowAxis) { return belowAxis ? PixelToModelY(row) : PixelToModelZ(row); }

std::string End(const ElementName& name, Fixed4 x, Fixed4 y) {
  return name.text() + "(" + FixedText(PixelToModelX(x)) + ";" + FixedText(HeightOf(y, BelowAxis(y))) + ")";
}

}  // namespace

std::string FixedText(Fixed4 value) {
  const bool negative = value < 0;
  // Negating as unsigned keeps even the lowest Fixed4 value exact.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : value;
  std::string text = std::to_string(magnitude / kFixedOne);
  // Adding one whole unit preserves leading zeros: a remainder of 500 becomes "10500", then
  // "0500", and finally "05".
  std::string fraction = std::to_string(magnitude % kFixedOne + kFixedOne).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "," + fraction;
  return negative ? "-" + text : text;
}

std::string PointEntry(const PointRec& point) {
  const bool below = BelowAxis(point.y);
  return "Точка  " + point.name.text() + "  X=" + FixedText(PixelToModelX(point.x)) + "  " +
         (below ? "Y" : "Z") + "=" + FixedText(HeightOf(point.y, below));
}

std::string LineEntry(const LineRec& line) {
  return "Прямая от " + End(line.name1, line.x1, line.y1) + "  До  " + End(line.name2, line.x2, line.y2);
}

std::string CircleEntry(const DrawingRecord& record, const CircleRec& circle) {
  const PointRec* centre = nullptr;
  for (int i = 0; i < record.pointCount; ++i) {
    // The search does not stop at a match, so the last point of that name wins.
    if (record.points[i].name == circle.centreName) centre = &record.points[i];
  }
  // A circle whose centre point is gone still knows where its centre is.
  const Fixed4 x = PixelToModelX(centre ? centre->x : circle.cx);
  const bool below = BelowAxis(centre ? centre->y : circle.cy);
  // The radius is stored in pixels and a unit is two pixels, so 50 pixels read as 25. The 2 has to
  // follow kPixelsPerUnit.
  const Fixed4 radius = RoundFixed(static_cast<long double>(circle.radius) / 2);
  return "Окр. " + circle.name.text() + " Центр:" + circle.centreName.text() + "(" + FixedText(x) + ";" +
         FixedText(HeightOf(circle.cy, below)) + ") Радиус=" + FixedText(radius);
}

DrawingEntries DrawingInformation(const DrawingRecord& record) {
  DrawingEntries entries;
  for (int i = 0; i < record.pointCount; ++i) entries.points.push_back(PointEntry(record.points[i]));
  for (int i = 0; i < record.lineCount; ++i) entries.lines.push_back(LineEntry(record.lines[i]));
  for (int i = 0; i < record.circleCount; ++i)
    entries.circles.push_back(CircleEntry(record, record.circles[i]));
  return entries;
}

std::string InformationTitle(const DrawingRecord& record) {
  return "Элементы " + std::to_string(record.pointCount) + ":" + std::to_string(record.lineCount) + ":" +
         std::to_string(record.circleCount);
}

}  // namespace epure
