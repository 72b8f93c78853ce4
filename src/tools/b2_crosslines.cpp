#include "tools/b2_crosslines.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

enum Step { kFirstLine = 1, kSecondLine = 2, kName = 3 };

}  // namespace

const std::vector<StepSpec>& CrossLinesTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirstLine, "Укажите первую прямую: ", StepInput::kNone, StepClick::kLine},
      {kSecondLine, "Укажите вторую прямую: ", StepInput::kNone, StepClick::kLine},
      {kName, kNewPointNamePrompt, StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void CrossLinesTool::OnEnter(const std::string& text) {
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
  second_ = *line;
  BeginNaming(kName);
}

bool CrossLinesTool::NameIsFrontal() const {
  return JointPlane(first_.plane, second_.plane) == kFrontalPlane;
}

void CrossLinesTool::OnNameAccepted(const std::string& name) {
  ClearText();
  if (const auto crossing = CrossLines(first_.first, first_.second, second_.first, second_.second))
    AddNewPoint(name, crossing->Position(), crossing->Label());
  StartOver();
}

}  // namespace epure
