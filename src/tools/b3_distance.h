#pragma once
// The distance tool: the distance between two clicked point projections of
// one plane, shown in the prompt; nothing is drawn or stored.
#include "tools/control_line.h"
#include "tools/measurements.h"
#include "tools/tool_pictures.h"

namespace epure {

// "Расстояние от A" до B" = 10,00": the result without the prompt that follows it.
std::string DistanceText(const std::string& first, const std::string& second, Fixed4 distance);

class DistanceTool : public Tool, public MeasuringTool {
 public:
  using Tool::Tool;

  const std::vector<StepSpec>& Steps() const override;
  const std::string& LastResult() const override { return result_; }

 protected:
  void OnEnter(const std::string& text) override;

 private:
  std::string result_;
  std::string firstName_;
  PixelPoint first_;
  int firstPlane_ = 0;
};

// Its palette button, control-line and help pictures.
extern const ToolPictures kDistanceToolPictures;

}  // namespace epure
