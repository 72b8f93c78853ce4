#pragma once
// The line tool: joins two existing point projections of one plane, chosen
// by clicking near them, with a line named by the two points in click order.
#include "tools/control_line.h"
#include "tools/tool_pictures.h"

namespace epure {

class LineTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;

 private:
  std::string firstName_;
  FoundPoint first_;
  int firstPlane_ = 0;
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kLineToolPictures;

}  // namespace epure
