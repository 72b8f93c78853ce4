#include "tools/c3_corner.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

enum Step { kFirstLine = 1, kSecondLine = 2 };
constexpr std::string_view kFirstPrompt = "Укажите первую прямую: ";

}  // namespace

std::string AngleText(const PickedLine& first, const PickedLine& second) {
  if (const auto angle = MeasureAngle(first.first, first.second, second.first, second.second))
    return "Угол между " + first.name + " и " + second.name + " = " + FormatMeasure(*angle);
  const PickedLine& pointLike =
      first.first.x == first.second.x && first.first.y == first.second.y ? first : second;
  return "Угол не определён: у прямой " + pointLike.name + " нет длины";
}

const std::vector<StepSpec>& CornerTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirstLine, kFirstPrompt, StepInput::kNone, StepClick::kLine},
      {kSecondLine, "Укажите вторую прямую: ", StepInput::kNone, StepClick::kLine},
  };
  return steps;
}

void CornerTool::OnEnter(const std::string& text) {
  const auto line = LookUpLine(Drawing(), text);
  ClearText();
  if (!line) return;
  if (Step() == kFirstLine) {
    first_ = *line;
    GoTo(kSecondLine);
    return;
  }
  if (!PlanesCompatible(first_.plane, line->plane)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  result_ = AngleText(first_, *line);
  GoTo(kFirstLine);
  View().SetPrompt(result_ + ". " + std::string(kFirstPrompt));
}

}  // namespace epure
