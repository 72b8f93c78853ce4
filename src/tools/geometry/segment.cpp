/*
 * Scales the direction from A to B to the wanted length and adds it to A.
 */
#include "tools/geometry/segment.h"

#include <cmath>

namespace epure {

std::optional<PixelPoint> SegmentEnd(PixelPoint a, PixelPoint b, Fixed4 length) {
  const long double scale = kFixedOne;
  const long double dx = static_cast<long double>(b.x - a.x);
  const long double dy = static_cast<long double>(b.y - a.y);
  const long double len = std::sqrt((dx / scale) * (dx / scale) + (dy / scale) * (dy / scale));
  if (len == 0) return std::nullopt;
  // Two pixels make one model unit: from (100, 100) towards (103, 104), length 10 covers 20 pixels
  // and ends at (112, 116).
  const long double twiceLength = 2.0L * static_cast<long double>(length);
  PixelPoint end;
  end.x = RoundFixed((twiceLength * dx / len + static_cast<long double>(a.x) * scale) / scale);
  end.y = RoundFixed((twiceLength * dy / len + static_cast<long double>(a.y) * scale) / scale);
  return end;
}

}  // namespace epure
