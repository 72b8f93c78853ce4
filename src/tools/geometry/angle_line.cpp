#include "tools/geometry/angle_line.h"

#include <cmath>
#include <optional>

#include "model/projection.h"

namespace epure {
namespace {

constexpr long double kPi = 3.1415926535897932385L;
constexpr long double kScale = kFixedOne;
constexpr Fixed4 kImageHeight = 5000000;  // 500 pixels
constexpr Fixed4 kRightAngle = 900000;
constexpr Fixed4 kStraightAngle = 1800000;
constexpr Fixed4 kStep = 500000;  // the new point goes 50 pixels from P
constexpr int kSearchPixels = 50;
constexpr Fixed4 kFrontalTop = 100000;
constexpr Fixed4 kHorizontalBottom = 4900000;
constexpr Fixed4 kLeftColumn = 50000;
constexpr Fixed4 kRightColumn = 5250000;
// Thresholds of the upward row that say where P lies in its band.
constexpr Fixed4 kFrontalNearTop = 4400000;
constexpr Fixed4 kFrontalNearAxis = 3000000;
constexpr Fixed4 kHorizontalNearAxis = 2100000;
constexpr Fixed4 kHorizontalNearBottom = 600000;
// An intersection farther than this is no point of any drawing: the lines
// are taken as parallel.
constexpr long double kFarAway = 1e17L;

long double R(Fixed4 v) { return static_cast<long double>(v); }

Fixed4 Clamp(Fixed4 v, Fixed4 low, Fixed4 high) { return v < low ? low : (v > high ? high : v); }

// The row of the new line at column x, counted upwards.
Fixed4 UpwardRowAt(const AngleLineResult& r, Fixed4 x) {
  return RoundFixed((-R(r.a2) * R(x) - kScale * R(r.c2)) / R(r.b2));
}

// Walks from P towards T along the new line, 50 pixels first and one pixel
// less each time, and takes the first place inside the field. Reaching P
// itself finds nothing.
std::optional<PixelPoint> SearchTowards(const AngleLineResult& r, PixelPoint p, Fixed4 tx, Fixed4 tyUp,
                                        bool frontalField) {
  const Fixed4 y0Up = kImageHeight - p.y;
  const long double dx = R(tx - p.x) / kScale;
  const long double dy = R(tyUp - y0Up) / kScale;
  const long double length = std::sqrt(dx * dx + dy * dy);
  for (int d = kSearchPixels; d > 0; --d) {
    const Fixed4 x = RoundFixed(R(p.x) + R(tx - p.x) * d / length);
    const Fixed4 y = RoundFixed(R(kImageHeight) - (-R(r.a2) * R(x) - kScale * R(r.c2)) / R(r.b2));
    if (InField(frontalField, x, y)) return PixelPoint{x, y};
  }
  return std::nullopt;
}

// A vertical new line: X = x0, the row 50 pixels up or down, kept in the band.
PixelPoint PlaceOnVertical(const AngleLineResult& r, PixelPoint p, bool frontalBand) {
  const Fixed4 y0Up = kImageHeight - p.y;
  Fixed4 y;
  if (r.iyUp == y0Up) {
    if (frontalBand) {
      y = p.y - kStep;
      if (y < kFrontalTop) y = p.y + kStep;
    } else {
      y = p.y + kStep;
      if (y > kHorizontalBottom) y = p.y - kStep;
    }
    return {p.x, y};
  }
  y = r.iyUp >= y0Up ? p.y - kStep : p.y + kStep;
  y = frontalBand ? Clamp(y, kFrontalTop, kAxisRow) : Clamp(y, kAxisRow, kHorizontalBottom);
  return {p.x, y};
}

// A horizontal new line: Y = y0, the column 50 pixels to the side of I.
PixelPoint PlaceOnHorizontal(const AngleLineResult& r, PixelPoint p) {
  Fixed4 x;
  if (r.ix == p.x) {
    x = p.x + kStep;
    if (x > kRightColumn) x = p.x - kStep;
    return {x, p.y};
  }
  x = r.ix >= p.x ? p.x + kStep : p.x - kStep;
  return {Clamp(x, kLeftColumn, kRightColumn), p.y};
}

// P on the reference line: the new point goes 50 pixels along the new line,
// into the band when P is near one of its edges.
Fixed4 TargetColumnFromLine(const AngleLineResult& r, PixelPoint p, bool frontalBand) {
  const Fixed4 y0Up = kImageHeight - p.y;
  const Fixed4 s = RoundFixed(-R(r.a2) / R(r.b2) * kScale);
  const Fixed4 left = p.x - kStep, right = p.x + kStep;
  const bool nearUpperEdge = frontalBand ? y0Up >= kFrontalNearTop : y0Up >= kHorizontalNearAxis;
  const bool nearLowerEdge = frontalBand ? y0Up <= kFrontalNearAxis : y0Up <= kHorizontalNearBottom;
  if (nearUpperEdge) return s > 0 ? left : right;  // downwards
  if (nearLowerEdge) return s > 0 ? right : left;  // upwards
  return right;
}

void Place(AngleLineResult& r, const AngleLineInput& in) {
  const PixelPoint p = in.p;
  const Fixed4 y0Up = kImageHeight - p.y;
  std::optional<PixelPoint> placed;
  if (in.linePlane == kFrontalPlane || in.linePlane == kHorizontalPlane) {
    const bool frontalBand = in.linePlane == kFrontalPlane;
    if (r.b2 == 0) {
      placed = PlaceOnVertical(r, p, frontalBand);
    } else if (r.a2 == 0) {
      placed = PlaceOnHorizontal(r, p);
    } else if (r.ix == p.x || r.iyUp == y0Up) {
      // Either equality alone comes from rounding a P that lies on the line.
      const Fixed4 tx = TargetColumnFromLine(r, p, frontalBand);
      placed = SearchTowards(r, p, tx, UpwardRowAt(r, tx), frontalBand);
    } else {
      placed = SearchTowards(r, p, r.ix, r.iyUp, frontalBand);
    }
  } else {
    // The axis: the new line is neither vertical nor horizontal.
    if (r.iyUp == y0Up) {
      const Fixed4 s = RoundFixed(-R(r.a2) / R(r.b2) * kScale);
      const bool rightwards = in.frontal ? s > 0 : s <= 0;
      const Fixed4 tx = rightwards ? p.x + kStep : p.x - kStep;
      placed = SearchTowards(r, p, tx, UpwardRowAt(r, tx), in.frontal);
    } else if (in.frontal == (r.iyUp < y0Up)) {
      placed = SearchTowards(r, p, r.ix, r.iyUp, in.frontal);
    } else {
      r.outcome = AngleLineOutcome::kNoRule;
      return;
    }
  }
  if (!placed || *placed == p) {
    r.outcome = AngleLineOutcome::kNoRoom;
    return;
  }
  r.point = *placed;
  r.outcome = AngleLineOutcome::kPlaced;
}

}  // namespace

AngleLineResult BuildAngleLine(const AngleLineInput& in) {
  AngleLineResult r;
  Fixed4 angle = in.angle;
  if (angle <= 0 || angle >= kStraightAngle || angle == kRightAngle) {
    r.outcome = AngleLineOutcome::kAngleOutOfRange;
    return r;
  }
  const PixelPoint e1 = in.end1, e2 = in.end2;
  r.a = e1.y - e2.y;
  r.b = e1.x - e2.x;
  r.c = RoundFixed((R(e2.x - e1.x) * R(kImageHeight) + R(e2.y) * R(e1.x) - R(e1.y) * R(e2.x)) / kScale);
  if (r.a == 0 && r.b == 0) {
    r.outcome = AngleLineOutcome::kNoDirection;
    return r;
  }
  // The slope is measured from a horizontal line; a vertical reference line
  // has none, so the angle is turned by 90 degrees instead. The crossing
  // below is still taken with the line itself.
  Fixed4 slopeA = r.a, slopeB = r.b;
  if (r.b == 0) {
    slopeA = 0;
    slopeB = kFixedOne;
    angle = angle < kRightAngle ? angle + kRightAngle : angle - kRightAngle;
  }
  if (angle > kRightAngle) angle -= kStraightAngle;
  r.u = RoundFixed(R(angle) * kPi / 180);
  if (r.u == 0) {
    r.outcome = AngleLineOutcome::kAngleTooSmall;
    return r;
  }
  r.k = RoundFixed(-R(slopeA) / R(slopeB) * kScale);
  const long double t = std::sin(R(r.u) / kScale) / std::cos(R(r.u) / kScale);
  const long double b2 = kScale - R(r.k) * t;
  if (RoundFixed(b2) == 0) {
    r.a2 = kFixedOne;
    r.b2 = 0;
    r.c2 = -in.p.x;
  } else {
    r.a2 = RoundFixed(-(t * kScale + R(r.k)));
    r.b2 = RoundFixed(b2);
    r.c2 = RoundFixed((-R(in.p.x) * R(r.a2) - R(kImageHeight - in.p.y) * R(r.b2)) / kScale);
  }
  const long double ix =
      (R(r.b) * R(r.c2) - R(r.c) * R(r.b2)) / (R(r.a) * R(r.b2) - R(r.b) * R(r.a2)) * kScale;
  const long double iy =
      (R(r.a) * R(r.c2) - R(r.c) * R(r.a2)) / (R(r.b) * R(r.a2) - R(r.a) * R(r.b2)) * kScale;
  if (!std::isfinite(ix) || !std::isfinite(iy) || std::fabs(ix) > kFarAway || std::fabs(iy) > kFarAway) {
    r.outcome = AngleLineOutcome::kAngleTooSmall;
    return r;
  }
  r.ix = RoundFixed(ix);
  r.iyUp = RoundFixed(iy);
  Place(r, in);
  return r;
}

}  // namespace epure
