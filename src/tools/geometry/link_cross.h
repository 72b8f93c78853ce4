#pragma once
// Where an invisible vertical link line or horizontal line through a point
// crosses a line (taken as infinite) or a circle of the drawing. Drawing
// coordinates in counts of 1/10000 pixel, y growing downwards; every step
// works on the raw counts in extended precision and rounds to the nearest
// count, ties to even, in the order the tools have always computed it.
#include <optional>

#include "model/fixed4.h"

namespace epure {

// The y where the vertical x = xp crosses line AB; nothing for a vertical AB.
std::optional<Fixed4> VerticalCrossLine(Fixed4 ax, Fixed4 ay, Fixed4 bx, Fixed4 by, Fixed4 xp);
// The x where the horizontal y = yp crosses line AB; nothing for a horizontal AB.
std::optional<Fixed4> HorizontalCrossLine(Fixed4 ax, Fixed4 ay, Fixed4 bx, Fixed4 by, Fixed4 yp);

// Crossings of a straight line with a circle along the line: none, one for a
// tangent, or two with `first` the larger coordinate (lower on the drawing
// for the vertical, further right for the horizontal).
struct CircleCrossing {
  int count = 0;
  Fixed4 first = 0;
  Fixed4 second = 0;
};

// The vertical x = xp with the circle of centre (xc, yc) and radius r: ys.
CircleCrossing VerticalCrossCircle(Fixed4 xc, Fixed4 yc, Fixed4 r, Fixed4 xp);
// The horizontal y = yp with the circle: xs.
CircleCrossing HorizontalCrossCircle(Fixed4 xc, Fixed4 yc, Fixed4 r, Fixed4 yp);

}  // namespace epure
