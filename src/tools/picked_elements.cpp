#include "tools/picked_elements.h"

#include "model/projection.h"

namespace epure {

std::optional<PixelPoint> LookUpPoint(DrawingModel& model, const std::string& pointName) {
  if (pointName.empty() || model.PointNameFree(pointName)) return std::nullopt;
  const FoundPoint found = model.FindPoint(pointName);
  return PixelPoint{found.x, found.y};
}

std::optional<PickedLine> LookUpLine(DrawingModel& model, const std::string& lineName) {
  PickedLine line;
  line.name = lineName;
  line.firstEnd = SplitLineName(lineName, 1);
  line.secondEnd = SplitLineName(lineName, 2);
  const auto first = LookUpPoint(model, line.firstEnd);
  const auto second = LookUpPoint(model, line.secondEnd);
  if (!first || !second) return std::nullopt;
  line.first = *first;
  line.second = *second;
  line.plane = SegmentPlane(line.firstEnd, line.secondEnd, first->y, second->y);
  return line;
}

std::optional<CircleGeometry> LookUpCircle(DrawingModel& model, const std::string& circleName) {
  if (circleName.empty() || model.CircleNameFree(circleName)) return std::nullopt;
  const FoundCircle found = model.FindCircle(circleName);
  return CircleGeometry{found.cx, found.cy, found.radius};
}

}  // namespace epure
