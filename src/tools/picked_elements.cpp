/*
 * Turns picked names into coordinates. Each lookup checks that a name is not empty and is in use
 * before fetching its position, and gives nothing otherwise; a line is found through its two end
 * points.
 */
#include "tools/picked_elements.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {

namespace {

std::optional<PixelPoint> LookUpStoredPoint(const DrawingRecord& drawing, const ElementName& name) {
  if (name.empty() || PointNameFree(drawing, name)) return std::nullopt;
  const FoundPoint found = FindPoint(drawing, name);
  return PixelPoint{found.x, found.y};
}

}  // namespace

std::optional<PixelPoint> LookUpPoint(const DrawingRecord& drawing, const std::string& pointName) {
  return LookUpStoredPoint(drawing, ElementName::FromText(pointName));
}

// The name is split into two end names, and both must be points of the drawing; one missing end is
// enough to give nothing.
std::optional<PickedLine> LookUpLine(const DrawingRecord& drawing, const std::string& lineName) {
  PickedLine line;
  line.name = lineName;
  line.firstEnd = LineEndFromText(lineName, 1);
  line.secondEnd = LineEndFromText(lineName, 2);
  const auto first = LookUpStoredPoint(drawing, line.firstEnd);
  const auto second = LookUpStoredPoint(drawing, line.secondEnd);
  if (!first || !second) return std::nullopt;
  line.first = *first;
  line.second = *second;
  // Needs the heights of both ends, so it can only follow the test above.
  line.plane = SegmentPlane(line.firstEnd.str(), line.secondEnd.str(), first->y, second->y);
  return line;
}

std::optional<CircleGeometry> LookUpCircle(const DrawingRecord& drawing, const std::string& circleName) {
  const ElementName name = ElementName::FromText(circleName);
  if (name.empty() || CircleNameFree(drawing, name)) return std::nullopt;
  const FoundCircle found = FindCircle(drawing, name);
  return CircleGeometry{found.cx, found.cy, found.radius};
}

}  // namespace epure
