/*
 * Turns a click into the end of a line through P, parallel or perpendicular to a reference line.
 * Level and upright new lines take one coordinate from P and the other from the click, which also
 * keeps zero divisors out of the slanted formulas. On a slanted line only the click's column
 * counts, and the row follows from the slope. Where rows are limited, a plane code picks the band:
 * 10 to 250 for the frontal plane, else 250 to 490.
 */
#include "tools/geometry/placement.h"

#include "model/projection.h"

namespace epure {
namespace {

constexpr Fixed4 kLeftmost = 50000;
constexpr Fixed4 kRightmost = 5250000;
constexpr Fixed4 kFrontalTop = 100000;
constexpr Fixed4 kHorizontalBottom = 4900000;
// A perpendicular to a line on the axis, clicked on the wrong side of it,
// stays 50 pixels from the axis on its point's side.
constexpr Fixed4 kFrontalFallback = 2000000;
constexpr Fixed4 kHorizontalFallback = 3000000;

using Real = long double;

}  // namespace

Fixed4 HoldX(Fixed4 x) {
  if (x < kLeftmost) x = kLeftmost;
  if (x > kRightmost) x = kRightmost;
  return x;
}

Placed PlaceParallel(const PlacementInput& in) {
  const Real x1 = in.x1, y1 = in.y1, x2 = in.x2, y2 = in.y2, px = in.px, py = in.py;
  Placed p;
  if (in.lineCode == kAxisPlane) {
    p.y = in.py;
    p.x = HoldX(in.cx);
    return p;
  }
  const bool frontal = in.lineCode == kFrontalPlane;
  if (in.x2 == in.x1) {
    p.x = in.px;
    p.y = in.cy;
    if (frontal) {
      if (p.y < kFrontalTop) p.y = kFrontalTop;
      if (p.y > kAxisRow) p.y = kAxisRow;
    } else {
      if (p.y > kHorizontalBottom) p.y = kHorizontalBottom;
      if (p.y < kAxisRow) p.y = kAxisRow;
    }
    return p;
  }
  if (in.y2 == in.y1) {
    p.y = in.py;
    p.x = HoldX(in.cx);
    return p;
  }
  p.x = HoldX(in.cx);
  p.y = RoundFixed(static_cast<Real>(p.x - in.px) * (y2 - y1) / (x2 - x1) + py);
  if (frontal) {
    if (p.y > kAxisRow) p.y = kAxisRow;
    if (p.y < kFrontalTop) p.y = kFrontalTop;
  } else {
    if (p.y < kAxisRow) p.y = kAxisRow;
    if (p.y > kHorizontalBottom) p.y = kHorizontalBottom;
  }
  // Solving for x again keeps the end on the line after the row was limited. With a reference
  // direction of (100, 50) pixels, P at (200, 200) and a click at column 400, the row 300 is cut
  // to 250 and x becomes 300. While P lies inside the band this only moves x towards P.
  p.x = RoundFixed(static_cast<Real>(p.y - in.py) * (x2 - x1) / (y2 - y1) + px);
  return p;
}

Placed PlacePerpendicular(const PlacementInput& in) {
  const Real x1 = in.x1, y1 = in.y1, x2 = in.x2, y2 = in.y2, px = in.px, py = in.py;
  Placed p;
  if (in.lineCode == kAxisPlane) {
    p.x = in.px;
    p.y = in.cy;
    if (in.pointCode == kFrontalPlane) {
      if (p.y < kFrontalTop) p.y = kFrontalTop;
      // Limiting to the axis row instead would drop the end onto P whenever P lies on the axis.
      if (p.y > kAxisRow) p.y = kFrontalFallback;
    } else {
      if (p.y < kAxisRow) p.y = kHorizontalFallback;
      if (p.y > kHorizontalBottom) p.y = kHorizontalBottom;
    }
    return p;
  }
  const bool frontal = in.lineCode == kFrontalPlane;
  if (in.y2 == in.y1) {
    p.x = in.px;
    p.y = in.cy;
    if (frontal) {
      if (p.y < kFrontalTop) p.y = kFrontalTop;
      if (p.y > kAxisRow) p.y = kAxisRow;
    } else {
      if (p.y < kAxisRow) p.y = kAxisRow;
      if (p.y > kHorizontalBottom) p.y = kHorizontalBottom;
    }
    return p;
  }
  if (in.x2 == in.x1) {
    p.y = in.py;
    p.x = HoldX(in.cx);
    return p;
  }
  p.x = HoldX(in.cx);
  const Real X = p.x;
  // The dot product of the two directions is zero: for direction (100, 50), P at (200, 100) and
  // column 260 the row is -20, which is cut to 10 and gives x = 245 below.
  p.y = RoundFixed(((x1 - x2) * X + y2 * py - y1 * py - x1 * px + x2 * px) / (y2 - y1));
  if (InField(frontal, p.x, p.y)) return p;
  if (frontal) {
    if (p.y < kFrontalTop) p.y = kFrontalTop;
    if (p.y > kAxisRow) p.y = kAxisRow;
  } else {
    if (p.y > kHorizontalBottom) p.y = kHorizontalBottom;
    if (p.y < kAxisRow) p.y = kAxisRow;
  }
  const Real Y = p.y;
  p.x = RoundFixed(((y2 - y1) * Y - y2 * py + y1 * py + x1 * px - x2 * px) / (x1 - x2));
  return p;
}

}  // namespace epure
