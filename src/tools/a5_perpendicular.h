#pragma once
// The perpendicular tool: the parallel tool's steps with the perpendicular's
// placement of the new point.
#include "tools/a4_paralel.h"
#include "tools/tool_pictures.h"

namespace epure {

class PerpendicularTool : public ThroughPointTool {
 public:
  using ThroughPointTool::ThroughPointTool;

 protected:
  Placed Place(const PlacementInput& in) const override { return PlacePerpendicular(in); }
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kPerpendicularToolPictures;

}  // namespace epure
