#pragma once
// The parallel tool and, sharing all but the geometry, the perpendicular
// tool: within one projection, a line from a chosen point P to a new point
// placed near a click, parallel (or perpendicular) to a chosen line.
#include "tools/control_line.h"
#include "tools/geometry/placement.h"
#include "tools/tool_pictures.h"

namespace epure {

class ThroughPointTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override;
  void OnPosition(int x, int y) override;

  // Where the new point goes for the click.
  virtual Placed Place(const PlacementInput& in) const = 0;

 private:
  void Build(int clickX, int clickY);

  std::string pointName_;
  FoundPoint point_;
  int pointPlane_ = 0;
  FoundPoint lineFirst_;
  FoundPoint lineSecond_;
  int linePlane_ = 0;
  std::string newName_;
};

class ParallelTool : public ThroughPointTool {
 public:
  using ThroughPointTool::ThroughPointTool;

 protected:
  Placed Place(const PlacementInput& in) const override { return PlaceParallel(in); }
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kParallelToolPictures;

}  // namespace epure
