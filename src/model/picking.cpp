/*
 * Finds the elements of a drawing that lie near a given place in the image. PickPoint lists the
 * points in reach, while PickLine and PickCircle return a single name, empty when nothing is near.
 * A picked line is named by its two end names run together, and SplitLineName parts such a text
 * again by its length.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/cp1251.h"
#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

constexpr Fixed4 kPickTolerance = ToFixed(5);
constexpr std::size_t kHitNameLength = 3;
// In square pixels, compared in square counts.
constexpr long double kCircleBand = 500.0L * kFixedOne * kFixedOne;

// The bound is strict: a distance of exactly five pixels is not near.
bool Near(Fixed4 a, Fixed4 b) { return std::llabs(a - b) < kPickTolerance; }

bool LineNear(const LineRec& l, Fixed4 x, Fixed4 y) {
  // A vertical line needs its own branch, since the slope below divides by x2 - x1.
  if (l.x1 == l.x2) {
    const Fixed4 low = ToFixed(RoundToPixel(std::min(l.y1, l.y2)));
    const Fixed4 high = ToFixed(RoundToPixel(std::max(l.y1, l.y2)));
    return Near(x, l.x1) && low <= y && y <= high;
  }
  const int first = RoundToPixel(std::min(l.x1, l.x2));
  const int last = RoundToPixel(std::max(l.x1, l.x2));
  const long double x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
  // Walks the pixel columns and tests the line's row at each one near x. For a line from (0, 0) to
  // (100, 50) and the place (42, 20), column 38 is the first in reach; its row 19 is near 20, so
  // the line is hit.
  for (int column = first; column <= last; ++column) {
    const Fixed4 c = ToFixed(column);
    if (!Near(c, x)) continue;
    const long double row = (y1 + (c - x1) * (y2 - y1) / (x2 - x1)) / kFixedOne;
    if (Near(ToFixed(static_cast<std::int64_t>(std::nearbyintl(row))), y)) return true;
  }
  return false;
}

}  // namespace

PointPick PickPoint(const DrawingRecord& drawing, Fixed4 x, Fixed4 y) {
  PointPick pick;
  PointHitList& hits = pick.hits;
  for (int i = 0; i < drawing.pointCount; ++i) {
    const PointRec& p = drawing.points[i];
    if (!Near(p.x, x) || !Near(p.y, y)) continue;
    // A full list takes no more names, but pick.name below still moves on to the last match.
    if (hits.count < PointHitList::kCapacity) {
      hits.names[hits.count] = p.name.str().substr(0, kHitNameLength);
      ++hits.count;
    }
    pick.name = p.name.str();
  }
  return pick;
}

std::string PickLine(const DrawingRecord& drawing, Fixed4 x, Fixed4 y) {
  // Searched from the end, so of overlapping lines the later one in the record wins.
  for (int i = drawing.lineCount - 1; i >= 0; --i) {
    const LineRec& l = drawing.lines[i];
    if (LineNear(l, x, y)) return l.name1.str() + l.name2.str();
  }
  return {};
}

std::string PickCircle(const DrawingRecord& drawing, Fixed4 x, Fixed4 y) {
  for (int i = drawing.circleCount - 1; i >= 0; --i) {
    const CircleRec& c = drawing.circles[i];
    const long double dx = x - c.cx, dy = y - c.cy, r = c.radius;
    // The band is on squared distances, so it narrows as circles grow: about 2.5 pixels either way
    // at a radius of 100.
    if (std::fabs(dx * dx + dy * dy - r * r) < kCircleBand) return c.name.str();
  }
  return {};
}

std::string SplitLineName(std::string_view lineName, int part) {
  const auto isMark = [](char c) { return c == kHorizontalMark || c == kFrontalMark || c == kAxisMark; };
  std::size_t firstLength = 0;
  switch (lineName.size()) {
    case 4:
      firstLength = 2;
      break;
    case 5:
      // One end has three characters and the other two; a mark in third place closes the first.
      // A1"B" splits into A1" and B", while A"B1" splits into A" and B1".
      firstLength = isMark(lineName[2]) ? 3 : 2;
      break;
    case 6:
      firstLength = 3;
      break;
    default:
      return {};
  }
  if (part != 1 && part != 2) return {};
  const std::string_view end = part == 1 ? lineName.substr(0, firstLength) : lineName.substr(firstLength);
  return std::string(end.substr(0, layout::kNameCapacity));
}

ElementName LineEndFromText(std::string_view lineText, int part) {
  return ElementName::FromBytes(SplitLineName(Utf8ToCp1251(lineText), part));
}

}  // namespace epure
