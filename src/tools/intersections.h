#pragma once
// Where lines and circles of one projection meet, in raw counts of the
// drawing image's pixels (y grows downwards). Each formula keeps the order of
// its operations, works in long double and rounds every stored value to the
// nearest count, ties to even: the last digit of a stored point depends on it.
#include <optional>
#include <vector>

#include "model/fixed4.h"
#include "tools/geometry/pixel_point.h"

namespace epure {

// The crossing of two infinite lines, the first through (x1, y1), (x2, y2),
// the second through (x3, y3), (x4, y4).
struct LinesCrossing {
  Fixed4 d = 0;  // the scaled cross product of the two directions
  Fixed4 t = 0;  // parameter along the first line, 10000 at its second end
  Fixed4 x = 0;
  Fixed4 y = 0;  // not rounded to a whole pixel
  // Where the new point goes: its height rounded to a whole pixel.
  PixelPoint Position() const;
  // Its label: 5 pixels right, at the unrounded height.
  PixelPoint Label() const;
};
// Nothing when the lines are taken as parallel (the scaled cross product rounds to 0).
std::optional<LinesCrossing> CrossLines(PixelPoint p1, PixelPoint p2, PixelPoint p3, PixelPoint p4);

struct CircleGeometry {
  Fixed4 cx = 0;
  Fixed4 cy = 0;
  Fixed4 radius = 0;
};

// The crossings of the infinite line through a and b with a circle: none,
// one (the line touches it) or two. With a vertical line the lower crossing
// (larger y) comes first, otherwise the one further right.
std::vector<PixelPoint> CrossLineCircle(PixelPoint a, PixelPoint b, const CircleGeometry& circle);

// The crossings of two circles: none (apart, nested, concentric) or two,
// which coincide when the circles touch. The first lies to the left of the
// direction from the first centre to the second as seen on the drawing.
std::vector<PixelPoint> CrossCircles(const CircleGeometry& first, const CircleGeometry& second);

}  // namespace epure
