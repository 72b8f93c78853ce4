#pragma once
// The segment tool: lays a typed length off from a point A towards a point B
// of the same projection and names the new point there. It draws no line.
#include "tools/control_line.h"
#include "tools/tool_pictures.h"

namespace epure {

// Shown before the second point's prompt when B lies where A lies: the two
// give no direction.
std::string SamePlacePrompt(const std::string& a, const std::string& b);

class SegmentTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnEnter(const std::string& text) override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override;

 private:
  void TakeFirst(const std::string& name);
  void TakeSecond(const std::string& name);

  std::string firstName_;
  FoundPoint first_;
  int firstPlane_ = 0;
  std::string secondName_;
  FoundPoint second_;
  int secondPlane_ = 0;
  Fixed4 length_ = 0;  // model units, negative behind A
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kSegmentToolPictures;

}  // namespace epure
