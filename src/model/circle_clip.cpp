/*
 * Cuts a circle down to the arcs of its outline that show in the frontal or the horizontal field.
 * ClipCircle tests the circle's four extreme points against the field, gets a half chord from
 * HalfChord for each border, and chooses the arcs by which extremes fall outside. The work is done
 * in Fixed4, and only the finished arcs are rounded to whole pixels.
 */
#include "model/circle_clip.h"

#include <cmath>
#include <optional>

#include "model/projection.h"

namespace epure {
namespace {

// The half chord where the circle crosses a border at `distance` from its
// centre, to 1/10000 pixel; none when the circle does not reach the border.
std::optional<Fixed4> HalfChord(Fixed4 radius, Fixed4 distance) {
  const long double r = radius, d = distance;
  // A radius of 50 pixels and a border 30 away give 40. The distance is squared, so its sign does
  // not matter to callers; a circle that just touches the border gives 0, not none.
  const long double square = r * r - d * d;
  if (square < 0) return std::nullopt;
  return RoundFixed(std::sqrt(square));
}

struct FixedPoint {
  Fixed4 x, y;
};

}  // namespace

std::vector<ArcSpan> ClipCircle(bool frontal, Fixed4 cx, Fixed4 cy, Fixed4 radius) {
  const Fixed4 top = frontal ? kFrontalTop : kAxisRow;
  const Fixed4 bottom = frontal ? kAxisRow : kHorizontalBottom;
  const bool outT = !InField(frontal, cx, cy - radius);
  const bool outB = !InField(frontal, cx, cy + radius);
  const bool outL = !InField(frontal, cx - radius, cy);
  const bool outR = !InField(frontal, cx + radius, cy);
  // Past this line at most one of outL and outR holds, which the branches below rely on.
  if (outL && outR) return {};

  const auto hT = HalfChord(radius, cy - top);
  const auto hB = HalfChord(radius, cy - bottom);
  const auto hL = HalfChord(radius, kFieldLeft - cx);
  const auto hR = HalfChord(radius, kFieldRight - cx);
  // A border point outside the field with its chord missing happens only for
  // a centre outside the field; nothing of the table fits then.
  if ((outT && !hT) || (outB && !hB) || (outL && !hL) || (outR && !hR)) return {};

  std::vector<std::pair<FixedPoint, FixedPoint>> arcs;
  // Each of these dereferences its half chord, so it may be called only in a branch where that
  // side is out; the check above has made sure of the chord there.
  const auto topLeft = [&] { return FixedPoint{cx - *hT, top}; };
  const auto topRight = [&] { return FixedPoint{cx + *hT, top}; };
  const auto bottomLeft = [&] { return FixedPoint{cx - *hB, bottom}; };
  const auto bottomRight = [&] { return FixedPoint{cx + *hB, bottom}; };
  const auto leftUpper = [&] { return FixedPoint{kFieldLeft, cy - *hL}; };
  const auto leftLower = [&] { return FixedPoint{kFieldLeft, cy + *hL}; };
  const auto rightUpper = [&] { return FixedPoint{kFieldRight, cy - *hR}; };
  const auto rightLower = [&] { return FixedPoint{kFieldRight, cy + *hR}; };

  // Rows grow downwards, so counter-clockwise from the top runs down the left side and back up the
  // right one.
  if (outT && outB) {
    if (!outL) arcs.push_back({topLeft(), bottomLeft()});
    if (!outR) arcs.push_back({bottomRight(), topRight()});
  } else if (outT) {
    if (outR) {
      arcs.push_back({topLeft(), rightLower()});
    } else if (outL) {
      arcs.push_back({leftLower(), topRight()});
    } else {
      arcs.push_back({topLeft(), topRight()});
    }
  } else if (outB) {
    if (outR) {
      arcs.push_back({rightUpper(), bottomLeft()});
    } else if (outL) {
      arcs.push_back({bottomRight(), leftUpper()});
    } else {
      arcs.push_back({bottomRight(), bottomLeft()});
    }
  } else if (outR) {
    arcs.push_back({rightUpper(), rightLower()});
  } else if (outL) {
    arcs.push_back({leftLower(), leftUpper()});
  } else {
    const FixedPoint east{cx + radius, cy};
    arcs.push_back({east, east});
  }

  std::vector<ArcSpan> spans;
  for (const auto& [start, end] : arcs) {
    spans.push_back(ArcSpan{RoundToPixel(cx - radius), RoundToPixel(cy - radius), RoundToPixel(cx + radius),
                            RoundToPixel(cy + radius), RoundToPixel(start.x), RoundToPixel(start.y),
                            RoundToPixel(end.x), RoundToPixel(end.y)});
  }
  return spans;
}

}  // namespace epure
