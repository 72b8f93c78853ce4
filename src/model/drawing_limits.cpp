/*
 * Checks every used slot of a drawing against the ranges in drawing_limits and throws
 * FileFormatError at the first value outside them. Points are checked first, then lines, then
 * circles, so a message names the earliest fault in that order. The record is only read, never
 * corrected.
 */
#include "model/drawing_limits.h"

#include <cstdint>

#include "model/file_error.h"

namespace epure {
namespace {

using namespace drawing_limits;

// Pixels with a decimal comma and no trailing zeros, exact for every count.
std::string PixelText(Fixed4 value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / kFixedOne);
  std::string fraction = std::to_string(magnitude % kFixedOne);
  // Restores the leading zeros that to_string drops: 500 becomes "0500" and then "05". A zero
  // fraction becomes "0000", which is stripped completely, so no comma is written.
  fraction.insert(0, 4 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "," + fraction;
  return text;
}

// Keeps a reference to the source name, not a copy, so the name must outlive the check; it serves
// only to build the message.
class LimitCheck {
 public:
  explicit LimitCheck(const std::string& source) : source_(source) {}

  // Both bounds are inclusive.
  void Position(const std::string& element, const char* field, Fixed4 value, Fixed4 min, Fixed4 max) const {
    if (value < min || value > max) {
      Fail(element + ": " + field + " = " + PixelText(value) + " пикс. вне допустимых пределов " +
           PixelText(min) + " .. " + PixelText(max));
    }
  }
  void X(const std::string& element, const char* field, Fixed4 value) const {
    Position(element, field, value, kMinX, kMaxX);
  }
  void Y(const std::string& element, const char* field, Fixed4 value) const {
    Position(element, field, value, kMinY, kMaxY);
  }
  void Pen(const std::string& element, int style, int width) const {
    if (style > kLastPenStyle) Fail(element + ": неизвестный стиль линии " + std::to_string(style));
    // A width of -20 passes and -21 does not.
    if (width < -kMaxPenWidth || width > kMaxPenWidth)
      Fail(element + ": толщина линии " + std::to_string(width) + " вне пределов " +
           std::to_string(-kMaxPenWidth) + " .. " + std::to_string(kMaxPenWidth));
  }

  // Always throws, so a caller's next test runs only when the previous one passed.
  [[noreturn]] void Fail(const std::string& what) const {
    throw FileFormatError("Файл чертежа " + source_ + " повреждён: " + what + ".");
  }

 private:
  const std::string& source_;
};

// Slots count from 0 in the record but from 1 in the message.
std::string Slot(const char* kind, const std::string& name, int slot) {
  return std::string(kind) + " " + name + " (№ " + std::to_string(slot + 1) + ")";
}

}  // namespace

void CheckDrawingLimits(const DrawingRecord& record, const std::string& source) {
  const LimitCheck check(source);
  for (int i = 0; i < record.pointCount; ++i) {
    const PointRec& p = record.points[static_cast<std::size_t>(i)];
    const std::string element = Slot("точка", p.name.text(), i);
    // x may run from -1090 to 1635 pixels and y from -1090 to 1590, for labels as well as
    // positions.
    check.X(element, "x", p.x);
    check.Y(element, "y", p.y);
    check.X(element, "x подписи", p.labelX);
    check.Y(element, "y подписи", p.labelY);
  }
  for (int i = 0; i < record.lineCount; ++i) {
    const LineRec& l = record.lines[static_cast<std::size_t>(i)];
    const std::string element = Slot("прямая", l.name1.text() + l.name2.text(), i);
    check.X(element, "x1", l.x1);
    check.Y(element, "y1", l.y1);
    check.X(element, "x2", l.x2);
    check.Y(element, "y2", l.y2);
    check.Pen(element, l.penStyle, l.penWidth);
  }
  for (int i = 0; i < record.circleCount; ++i) {
    const CircleRec& c = record.circles[static_cast<std::size_t>(i)];
    const std::string element = Slot("окружность", c.name.text(), i);
    check.X(element, "x центра", c.cx);
    check.Y(element, "y центра", c.cy);
    // Zero passes, and so does anything up to 1090 pixels: the 200 pixel limit on radii is not
    // applied here.
    check.Position(element, "радиус", c.radius, 0, kMaxStoredRadius);
    check.X(element, "x подписи", c.labelX);
    check.Y(element, "y подписи", c.labelY);
    check.Pen(element, c.penStyle, c.penWidth);
  }
}

}  // namespace epure
