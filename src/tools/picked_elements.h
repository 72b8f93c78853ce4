#pragma once
// The lines and circles a picking step names, looked up in the drawing. The
// names come as the control line holds them (program text).
#include <optional>
#include <string>

#include "model/drawing_record.h"
#include "tools/intersections.h"

namespace epure {

struct PickedLine {
  std::string name;      // as picked (program text)
  ElementName firstEnd;  // the end names as stored
  ElementName secondEnd;
  PixelPoint first;
  PixelPoint second;
  int plane = 0;  // SegmentPlane of the two end points
};

// The line of that name through the positions of its two end points, or
// nothing when the name splits into no two points of the drawing (a name
// picked before an undo took a point away).
std::optional<PickedLine> LookUpLine(const DrawingRecord& drawing, const std::string& lineName);

// The circle of that name, or nothing when the drawing has none.
std::optional<CircleGeometry> LookUpCircle(const DrawingRecord& drawing, const std::string& circleName);

// The position of the point of that name, or nothing when there is none.
std::optional<PixelPoint> LookUpPoint(const DrawingRecord& drawing, const std::string& pointName);

}  // namespace epure
