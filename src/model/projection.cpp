/*
 * Converts between model units and image pixels, both held as fixed-point counts, and decides
 * which projection plane an element belongs to. The plane functions start from the position
 * against the axis row and then let the marks in the names overrule it, so the order of their
 * tests sets which mark wins.
 */
#include "model/projection.h"

namespace epure {
namespace {

constexpr long double kScale = kPixelsPerUnit;

bool Contains(std::string_view name, char mark) { return name.find(mark) != std::string_view::npos; }

}  // namespace

// Model x runs to the left of the origin column, y down from the axis row and z up from it, hence
// the differing signs here and in the inverses.
Fixed4 ModelXToPixel(Fixed4 x) { return RoundFixed(kOriginColumn - kScale * x); }
Fixed4 ModelYToPixel(Fixed4 y) { return RoundFixed(kAxisRow + kScale * y); }
Fixed4 ModelZToPixel(Fixed4 z) { return RoundFixed(kAxisRow - kScale * z); }
Fixed4 PixelToModelX(Fixed4 px) {
  return RoundFixed(static_cast<long double>(kOriginColumn - px) / kScale);
}
Fixed4 PixelToModelY(Fixed4 py) {
  return RoundFixed(static_cast<long double>(py - kAxisRow) / kScale);
}
Fixed4 PixelToModelZ(Fixed4 py) {
  return RoundFixed(static_cast<long double>(kAxisRow - py) / kScale);
}

bool InField(bool frontal, Fixed4 px, Fixed4 py) {
  if (px < kFieldLeft || px > kFieldRight) return false;
  // The axis row belongs to both fields, and the outer edges are included.
  return frontal ? (py >= kFrontalTop && py <= kAxisRow) : (py >= kAxisRow && py <= kHorizontalBottom);
}

bool IsFrontalPoint(std::string_view name, Fixed4 /*px*/, Fixed4 py) {
  // A point on the axis row counts as frontal unless a mark says otherwise; the horizontal mark is
  // tested last and wins over the frontal one.
  bool frontal = py <= kAxisRow;
  if (Contains(name, kFrontalMark)) frontal = true;
  if (Contains(name, kHorizontalMark)) frontal = false;
  return frontal;
}

int PointPlane(std::string_view name, Fixed4 /*px*/, Fixed4 py) {
  int plane = py > kAxisRow ? kHorizontalPlane : kFrontalPlane;
  // Being on the axis row is not enough: the name must carry the axis mark too, and a frontal or
  // horizontal mark still overrides it.
  if (py == kAxisRow && Contains(name, kAxisMark)) plane = kAxisPlane;
  if (Contains(name, kFrontalMark)) plane = kFrontalPlane;
  if (Contains(name, kHorizontalMark)) plane = kHorizontalPlane;
  return plane;
}

int SegmentPlane(std::string_view name1, std::string_view name2, Fixed4 py1, Fixed4 py2) {
  // One end below the axis row is enough to make the segment horizontal.
  int plane = (py1 > kAxisRow || py2 > kAxisRow) ? kHorizontalPlane : kFrontalPlane;
  if (Contains(name1, kFrontalMark) || Contains(name2, kFrontalMark)) plane = kFrontalPlane;
  if (Contains(name1, kHorizontalMark) || Contains(name2, kHorizontalMark)) plane = kHorizontalPlane;
  // Tested last, so here the axis overrules the other marks, unlike in PointPlane; both ends must
  // be marked and lie exactly on the row.
  if (Contains(name1, kAxisMark) && Contains(name2, kAxisMark) && py1 == kAxisRow && py2 == kAxisRow) {
    plane = kAxisPlane;
  }
  return plane;
}

bool PlanesCompatible(int a, int b) { return a == b || a == kAxisPlane || b == kAxisPlane; }

int JointPlane(int first, int second) { return first != kAxisPlane ? first : second; }

// The products of two counts carry the scale twice; the whole raw expression
// is summed exactly in extended precision (the products stay well inside its
// 64-bit significand) and divided by the scale once, so one rounding decides,
// ties to even.
LineCoefficientsResult LineCoefficients(Fixed4 px1, Fixed4 py1, Fixed4 px2, Fixed4 py2) {
  const long double x1 = px1, y1 = py1, x2 = px2, y2 = py2;
  // This is the fixed-point scale and hides the pixels-per-unit constant of the same name above.
  constexpr long double kScale = kFixedOne;
  LineCoefficientsResult r;
  r.A = RoundFixed(y1 - y2);
  r.B = RoundFixed(x1 - x2);
  // The 500 is multiplied by the scale so that its term matches the two products. From (0, 400) to
  // (100, 400) in pixels, A is 0, B is -100 and C is 50000 - 40000 = 10000.
  r.C = RoundFixed(((x2 - x1) * 500.0L * kScale + y2 * x1 - y1 * x2) / kScale);
  return r;
}

}  // namespace epure
