#include "tools/picked_elements.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {

std::optional<PixelPoint> LookUpPoint(const DrawingRecord& drawing, const std::string& pointName) {
  if (pointName.empty() || PointNameFree(drawing, pointName)) return std::nullopt;
  const FoundPoint found = FindPoint(drawing, pointName);
  return PixelPoint{found.x, found.y};
}

std::optional<PickedLine> LookUpLine(const DrawingRecord& drawing, const std::string& lineName) {
  PickedLine line;
  line.name = lineName;
  line.firstEnd = SplitLineName(lineName, 1);
  line.secondEnd = SplitLineName(lineName, 2);
  const auto first = LookUpPoint(drawing, line.firstEnd);
  const auto second = LookUpPoint(drawing, line.secondEnd);
  if (!first || !second) return std::nullopt;
  line.first = *first;
  line.second = *second;
  line.plane = SegmentPlane(line.firstEnd, line.secondEnd, first->y, second->y);
  return line;
}

std::optional<CircleGeometry> LookUpCircle(const DrawingRecord& drawing, const std::string& circleName) {
  if (circleName.empty() || CircleNameFree(drawing, circleName)) return std::nullopt;
  const FoundCircle found = FindCircle(drawing, circleName);
  return CircleGeometry{found.cx, found.cy, found.radius};
}

}  // namespace epure
