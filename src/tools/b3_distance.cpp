#include "tools/b3_distance.h"

#include "model/elements.h"
#include "model/projection.h"
#include "tools/picked_elements.h"

namespace epure {
namespace {

enum Step { kFirstPoint = 1, kSecondPoint = 2 };
constexpr std::string_view kFirstPrompt = "Укажите первую точку: ";

}  // namespace

std::string DistanceText(const std::string& first, const std::string& second, Fixed4 distance) {
  return "Расстояние от " + first + " до " + second + " = " + FormatMeasure(distance);
}

const std::vector<StepSpec>& DistanceTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirstPoint, kFirstPrompt, StepInput::kNone, StepClick::kPoint},
      {kSecondPoint, "Укажите вторую точку: ", StepInput::kNone, StepClick::kPoint},
  };
  return steps;
}

void DistanceTool::OnEnter(const std::string& name) {
  const auto point = LookUpPoint(Drawing(), name);
  ClearText();
  if (!point) return;
  const int plane = PointPlane(name, point->x, point->y);
  if (Step() == kFirstPoint) {
    firstName_ = name;
    first_ = *point;
    firstPlane_ = plane;
    GoTo(kSecondPoint);
    return;
  }
  if (!PlanesCompatible(firstPlane_, plane)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  result_ = DistanceText(firstName_, name, MeasureDistance(first_, *point));
  GoTo(kFirstPoint);
  View().SetPrompt(result_ + ". " + std::string(kFirstPrompt));
}

}  // namespace epure
