#pragma once
// The point tool: one projection of a point from its coordinates, X and Y
// below the axis or X and Z above it, then a name. A Ctrl+click on the
// drawing starts it at the clicked pixel and goes straight to the name.
#include "tools/control_line.h"
#include "tools/tool_pictures.h"

namespace epure {

class PixelTool : public Tool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;

 protected:
  void OnStart(bool ctrlClick) override;
  void OnEnter(const std::string& text) override;
  void OnEmptyEnter() override;
  void OnNameAccepted(const std::string& name) override;
  bool NameIsFrontal() const override { return frontal_; }
  void OnPosition(int x, int y) override;
  bool TakenNameRestoresHint() const override { return false; }

 private:
  void QuickStart();

  Fixed4 x_ = 0;  // model units
  Fixed4 y_ = 0;
  Fixed4 z_ = 0;
  bool frontal_ = false;
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kPixelToolPictures;

}  // namespace epure
