#include "tools/measurements.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace epure {
namespace {

using Real = long double;

constexpr Real kOne = kFixedOne;
constexpr Real kDegreesPerRadian = 57.29577951L;

Real Length(Real x, Real y) { return std::sqrt((x / kOne) * (x / kOne) + (y / kOne) * (y / kOne)); }

}  // namespace

Fixed4 MeasureDistance(PixelPoint first, PixelPoint second) {
  const Real dx = (Real(second.x) - first.x) / kOne;
  const Real dy = (Real(second.y) - first.y) / kOne;
  return RoundFixed(std::sqrt(dx * dx + dy * dy) / 2 * kOne);
}

std::optional<Fixed4> MeasureAngle(PixelPoint p1, PixelPoint p2, PixelPoint p3, PixelPoint p4) {
  const Real ux = Real(p2.x) - p1.x, uy = Real(p2.y) - p1.y;
  const Real vx = Real(p4.x) - p3.x, vy = Real(p4.y) - p3.y;
  const Real lengths = Length(ux, uy) * Length(vx, vy);
  if (lengths == 0) return std::nullopt;
  // In extended precision the cosine of parallel directions can land just
  // outside [-1, 1], where arccos has no value.
  const Real cosine = std::clamp((ux * vx + uy * vy) / 100000000 / lengths, Real(-1), Real(1));
  return RoundFixed(std::acos(cosine) * kDegreesPerRadian * kOne);
}

std::string FormatMeasure(Fixed4 value) {
  const bool negative = value < 0;
  std::uint64_t counts = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  int integerDigits = 0;
  for (std::uint64_t whole = counts / kFixedOne; whole > 0; whole /= 10) ++integerDigits;
  // Three significant digits and never more than two decimals: the step of
  // the last kept digit, in counts.
  std::uint64_t step = 100;
  for (int keep = std::min(2, 3 - integerDigits); keep < 2; ++keep) step *= 10;
  counts = (counts + step / 2) / step * step;
  const std::uint64_t hundredths = counts / 100;
  std::string text = std::to_string(hundredths / 100) + ',';
  text += static_cast<char>('0' + hundredths % 100 / 10);
  text += static_cast<char>('0' + hundredths % 10);
  if (negative && counts != 0) text.insert(0, 1, '-');
  return text;
}

}  // namespace epure
