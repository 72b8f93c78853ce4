/*
 * Computes where lines and circles of the drawing cross, taking lines as infinite, so a crossing
 * may lie beyond the given end points. Intermediate values are rounded to counts before the next
 * step uses them, so regrouping a formula can shift results. Absent crossings come back as an
 * empty result.
 */
#include "tools/intersections.h"

#include <cmath>
#include <cstdlib>

namespace epure {
namespace {

using Real = long double;

constexpr Real kOne = kFixedOne;

Real Square(Real v) { return v * v; }

// A square root that never sees the rounding noise of a difference that is
// zero in exact arithmetic.
Real Root(Real v) { return std::sqrt(v < 0 ? Real(0) : v); }

}  // namespace

// Only the row snaps to a whole pixel (123.4567 becomes 123); the label keeps the unsnapped row.
PixelPoint LinesCrossing::Position() const { return {x, RoundFixed(RoundFixed(Real(y) / kOne) * kOne)}; }

PixelPoint LinesCrossing::Label() const { return LabelBeside({x, y}); }

std::optional<LinesCrossing> CrossLines(PixelPoint p1, PixelPoint p2, PixelPoint p3, PixelPoint p4) {
  const Real x1 = p1.x, y1 = p1.y, x2 = p2.x, y2 = p2.y, x3 = p3.x, y3 = p3.y, x4 = p4.x, y4 = p4.y;
  LinesCrossing crossing;
  crossing.d = RoundFixed(((y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1)) / kOne);
  if (crossing.d == 0) return std::nullopt;
  // The fraction of the way from p1 to p2, in ten-thousandths: 2500 is a quarter of the way.
  // Values below 0 or above 10000 are valid.
  crossing.t = RoundFixed(((x4 - x3) * (y1 - y3) - (y4 - y3) * (x1 - x3)) / Real(crossing.d));
  const Real t = crossing.t;
  crossing.x = RoundFixed(((x2 - x1) * t + x1 * kOne) / kOne);
  crossing.y = RoundFixed(((y2 - y1) * t + y1 * kOne) / kOne);
  return crossing;
}

std::vector<PixelPoint> CrossLineCircle(PixelPoint a, PixelPoint b, const CircleGeometry& circle) {
  const Real ax = a.x, ay = a.y, bx = b.x, by = b.y;
  const Real xc = circle.cx, yc = circle.cy, r = circle.radius;
  if (a.x == b.x) {
    // A vertical line has no slope, so the quadratic is solved for y. Centre (100, 100), radius 50
    // and column 130 give b = -200, c = 8400 and a discriminant of 6400, hence rows 140 and 60,
    // the larger first.
    const Fixed4 qb = RoundFixed(-2 * yc);
    const Fixed4 qc = RoundFixed((Square((ax - xc) / kOne) + (Square(yc / kOne) - Square(r / kOne))) * kOne);
    const Fixed4 disc = RoundFixed((Square(Real(qb) / kOne) * 100000000 - 4 * kOne * Real(qc)) / kOne);
    if (disc < 0) return {};
    const Real s = Root(Real(disc) / kOne) * kOne;
    std::vector<PixelPoint> points{{a.x, RoundFixed((s - qb) / 20000 * kOne)}};
    if (disc != 0) points.push_back({a.x, RoundFixed((-qb - s) / 20000 * kOne)});
    return points;
  }
  const Fixed4 k = RoundFixed((by - ay) / (bx - ax) * kOne);
  // The line's row at column 0, so that y = k*x + m can be put into the circle's equation.
  const Fixed4 m = RoundFixed((ax * ay - ax * by) / (bx - ax) + ay);
  const Real kr = k, mr = m;
  const Fixed4 qa = RoundFixed((Square(kr / kOne) + 1) * kOne);
  const Fixed4 qb = RoundFixed((2 * kr * (mr - yc) - 2 * xc * kOne) / kOne);
  const Fixed4 qc = RoundFixed(((Square((mr - yc) / kOne) + Square(xc / kOne)) - Square(r / kOne)) * kOne);
  const Fixed4 disc = RoundFixed((Square(Real(qb) / kOne) * 100000000 - 4 * Real(qa) * Real(qc)) / kOne);
  if (disc < 0) return {};
  const Real s = Root(Real(disc) / kOne) * kOne;
  const auto onLine = [&](Real x) -> PixelPoint {
    const Fixed4 px = RoundFixed(x / (2 * Real(qa)) * kOne);
    return {px, RoundFixed((kr * Real(px) + mr * kOne) / kOne)};
  };
  std::vector<PixelPoint> points{onLine(s - qb)};
  // A discriminant that rounds to zero is a tangent and yields one point, not two equal ones.
  if (disc != 0) points.push_back(onLine(-qb - s));
  return points;
}

std::vector<PixelPoint> CrossCircles(const CircleGeometry& first, const CircleGeometry& second) {
  const Real x1 = first.cx, y1 = first.cy, r1 = first.radius, r2 = second.radius;
  const Real dx = Real(second.cx) - x1, dy = Real(second.cy) - y1;
  const Fixed4 d = RoundFixed(Root(Square(dx / kOne) + Square(dy / kOne)) * kOne);
  // Equal circles on one centre pass the first two tests; the last one stops them before the
  // division by d.
  if (d > first.radius + second.radius || d < std::abs(first.radius - second.radius) || d == 0) return {};
  const Real dr = d;
  const Fixed4 p =
      RoundFixed(((Square(r1 / kOne) - Square(r2 / kOne)) + Square(dr / kOne)) / (2 * dr) * 100000000);
  const Real pr = p;
  const Real h = RoundFixed(Root(Square(r1 / kOne) - Square(pr / kOne)) * kOne);
  const Real mx = RoundFixed(pr * dx / dr + x1), my = RoundFixed(pr * dy / dr + y1);
  return {{RoundFixed(dy * h / dr + mx), RoundFixed(my - dx * h / dr)},
          {RoundFixed(mx - dy * h / dr), RoundFixed(my + dx * h / dr)}};
}

}  // namespace epure
