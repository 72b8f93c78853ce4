#pragma once
// The line-circle intersection tool: the crossings of a line (taken as an
// infinite line) with a circle of the same projection, as new named points.
#include "tools/control_line.h"
#include "tools/picked_elements.h"
#include "tools/tool_pictures.h"

namespace epure {

class CrossLineCircleTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override { return lineFrontal_; }

 private:
  std::string lineName_;
  std::string circleName_;
  // The projection of the line: its first end's mark, else the side of the
  // axis the click that picked it was on; the circle's is found the same
  // way from its own name.
  bool lineFrontal_ = false;
  std::string firstNewName_;
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kCrossLineCircleToolPictures;

}  // namespace epure
