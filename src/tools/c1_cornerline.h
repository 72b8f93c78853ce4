#pragma once
// The line-at-angle tool: through a point P, a line making a typed angle with
// a reference line of the same projection, drawn from P to a new named point
// that the tool places 50 pixels along it, inside the band.
#include "tools/control_line.h"
#include "tools/geometry/angle_line.h"
#include "tools/tool_pictures.h"

namespace epure {

// Why nothing was built, said before the first prompt; empty when the
// outcome needs no word (a point placed, an angle out of range).
std::string AngleLineRefusal(AngleLineOutcome outcome);

class AngleLineTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override;

 private:
  void TakePoint(const std::string& name);
  void TakeLine(const std::string& name);

  std::string pointName_;
  FoundPoint point_;
  int pointPlane_ = 0;
  FoundPoint end1_;
  FoundPoint end2_;
  int linePlane_ = 0;
  Fixed4 angle_ = 0;  // degrees
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kAngleLineToolPictures;

}  // namespace epure
