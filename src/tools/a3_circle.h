#pragma once
// The circle tool: a circle around an existing point projection with a typed
// radius (at most 100 units) and a name from the circle names.
#include "tools/control_line.h"
#include "tools/tool_pictures.h"

namespace epure {

class CircleTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override { return frontal_; }

 private:
  std::string centreName_;
  FoundPoint centre_;
  bool frontal_ = false;
  Fixed4 radius_ = 0;  // model units
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kCircleToolPictures;

}  // namespace epure
