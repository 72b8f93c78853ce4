#include "tools/b5_crosslincir.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

enum Step { kLine = 1, kCircle = 2, kFirstName = 3, kSecondName = 4 };

}  // namespace

const std::vector<StepSpec>& CrossLineCircleTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kLine, "Укажите прямую: ", StepInput::kNone, StepClick::kLine},
      {kCircle, "Укажите окружность: ", StepInput::kNone, StepClick::kCircle},
      {kFirstName, "Введите имя первой новой точки: ", StepInput::kPointName, StepClick::kFocus},
      {kSecondName, "Введите имя второй новой точки: ", StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void CrossLineCircleTool::OnEnter(const std::string& text) {
  ClearText();
  // The field holds what the latest captured click picked.
  const Fixed4 clickY = ToFixed(State().PickY);
  if (Step() == kLine) {
    const auto line = LookUpLine(Drawing(), text);
    if (!line) return;
    lineName_ = text;
    lineFrontal_ = IsFrontalPoint(line->firstEnd.str(), line->first.x, clickY);
    GoTo(kCircle);
    return;
  }
  if (!LookUpCircle(Drawing(), text)) return;
  if (IsFrontalPoint(text, 0, clickY) != lineFrontal_) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  circleName_ = text;
  BeginNaming(kFirstName);
}

void CrossLineCircleTool::OnNameAccepted(const std::string& name) {
  if (Step() == kFirstName) {
    firstNewName_ = name;
    BeginNaming(kSecondName);
    return;
  }
  ClearText();
  const DrawingRecord drawing = Drawing();
  const auto line = LookUpLine(drawing, lineName_);
  const auto circle = LookUpCircle(drawing, circleName_);
  if (line && circle)
    AddNewPoints({firstNewName_, name}, CrossLineCircle(line->first, line->second, *circle));
  StartOver();
}

}  // namespace epure
