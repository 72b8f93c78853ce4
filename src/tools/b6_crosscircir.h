#pragma once
// The circle-circle intersection tool: the crossings of two circles of the
// same projection, as new named points.
#include "tools/control_line.h"
#include "tools/picked_elements.h"
#include "tools/tool_pictures.h"

namespace epure {

class CrossCirclesTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override { return frontal_; }

 private:
  std::string firstCircle_;
  std::string secondCircle_;
  bool frontal_ = false;  // the projection of the first circle's centre
  std::string firstNewName_;
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kCrossCirclesToolPictures;

}  // namespace epure
