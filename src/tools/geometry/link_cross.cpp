#include "tools/geometry/link_cross.h"

#include <cmath>

namespace epure {
namespace {

using Real = long double;
constexpr Real kScale = 10000.0L;

// The crossing along AB, in ten-thousandths of AB, then the other coordinate.
// `along` is the coordinate the invisible line fixes, `across` the one found.
std::optional<Fixed4> CrossLine(Fixed4 alongA, Fixed4 acrossA, Fixed4 alongB, Fixed4 acrossB, Fixed4 fixed) {
  if (alongB == alongA) return std::nullopt;
  const Fixed4 t = RoundFixed(kScale * static_cast<Real>(fixed - alongA) / static_cast<Real>(alongB - alongA));
  return RoundFixed((static_cast<Real>(acrossA) * kScale + static_cast<Real>(acrossB - acrossA) * t) / kScale);
}

// u² + b·u + c = 0 with the leading coefficient one (10000 counts), u being
// the coordinate along the invisible line: `acrossCentre` is the centre's
// coordinate in that direction, `fixedMinusCentre` how far the invisible
// line passes from the centre.
CircleCrossing CrossCircle(Fixed4 acrossCentre, Fixed4 fixedMinusCentre, Fixed4 r) {
  const Fixed4 b = RoundFixed(-2.0L * acrossCentre);
  const Real d = static_cast<Real>(fixedMinusCentre) / kScale;
  const Real centre = static_cast<Real>(acrossCentre) / kScale;
  const Real radius = static_cast<Real>(r) / kScale;
  const Real bracket = centre * centre - radius * radius;
  const Fixed4 c = RoundFixed((d * d + bracket) * kScale);
  const Real bs = static_cast<Real>(b) / kScale;
  const Fixed4 disc = RoundFixed((bs * bs * 100000000.0L - 4.0L * kScale * static_cast<Real>(c)) / kScale);
  CircleCrossing crossing;
  if (disc < 0) return crossing;
  const Real s = std::sqrt(static_cast<Real>(disc) / kScale) * kScale;
  crossing.first = RoundFixed((s - b) / 20000.0L * kScale);
  crossing.second = RoundFixed((-static_cast<Real>(b) - s) / 20000.0L * kScale);
  crossing.count = disc == 0 ? 1 : 2;
  return crossing;
}

}  // namespace

std::optional<Fixed4> VerticalCrossLine(Fixed4 ax, Fixed4 ay, Fixed4 bx, Fixed4 by, Fixed4 xp) {
  return CrossLine(ax, ay, bx, by, xp);
}

std::optional<Fixed4> HorizontalCrossLine(Fixed4 ax, Fixed4 ay, Fixed4 bx, Fixed4 by, Fixed4 yp) {
  return CrossLine(ay, ax, by, bx, yp);
}

CircleCrossing VerticalCrossCircle(Fixed4 xc, Fixed4 yc, Fixed4 r, Fixed4 xp) {
  return CrossCircle(yc, xp - xc, r);
}

CircleCrossing HorizontalCrossCircle(Fixed4 xc, Fixed4 yc, Fixed4 r, Fixed4 yp) {
  return CrossCircle(xc, yp - yc, r);
}

}  // namespace epure
