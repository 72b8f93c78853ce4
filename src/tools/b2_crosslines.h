#pragma once
// The line intersection tool: the point where two lines of one projection
// meet, taken as infinite lines, as a new named point.
#include "tools/control_line.h"
#include "tools/picked_elements.h"
#include "tools/tool_pictures.h"

namespace epure {

class CrossLinesTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override;

 private:
  PickedLine first_;
  PickedLine second_;
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kCrossLinesToolPictures;

}  // namespace epure
