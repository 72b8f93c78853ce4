#pragma once
// The angle tool: the angle between the directions of two clicked lines of
// one plane, shown in the prompt; nothing is drawn or stored.
#include "tools/control_line.h"
#include "tools/measurements.h"
#include "tools/picked_elements.h"
#include "tools/tool_pictures.h"

namespace epure {

// "Угол между A"B" и C"D" = 90,00", or, when a line has no length, a short
// sentence saying so instead of a number ("Угол не определён: у прямой A"A1" нет
// длины"): the result without the prompt that follows it.
std::string AngleText(const PickedLine& first, const PickedLine& second);

class CornerTool : public Tool, public MeasuringTool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;
  const std::string& LastResult() const override { return result_; }

 protected:
  void OnEnter(const std::string& text) override;

 private:
  std::string result_;
  PickedLine first_;
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kCornerToolPictures;

}  // namespace epure
