#include "tools/b6_crosscircir.h"

#include "model/elements.h"

namespace epure {
namespace {

enum Step { kFirstCircle = 1, kSecondCircle = 2, kFirstName = 3, kSecondName = 4 };

}  // namespace

const std::vector<StepSpec>& CrossCirclesTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirstCircle, "Укажите первую окружность: ", StepInput::kNone, StepClick::kCircle},
      {kSecondCircle, "Укажите вторую окружность: ", StepInput::kNone, StepClick::kCircle},
      {kFirstName, "Введите имя первой новой точки: ", StepInput::kPointName, StepClick::kFocus},
      {kSecondName, "Введите имя второй новой точки: ", StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void CrossCirclesTool::OnEnter(const std::string& text) {
  ClearText();
  const DrawingRecord drawing = Drawing();
  if (!LookUpCircle(drawing, text)) return;
  if (Step() == kFirstCircle) {
    firstCircle_ = text;
    frontal_ = CircleIsFrontal(drawing, ElementName::FromText(text));
    GoTo(kSecondCircle);
    return;
  }
  if (CircleIsFrontal(drawing, ElementName::FromText(text)) != frontal_) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  secondCircle_ = text;
  BeginNaming(kFirstName);
}

void CrossCirclesTool::OnNameAccepted(const std::string& name) {
  if (Step() == kFirstName) {
    firstNewName_ = name;
    BeginNaming(kSecondName);
    return;
  }
  ClearText();
  const DrawingRecord drawing = Drawing();
  const auto first = LookUpCircle(drawing, firstCircle_);
  const auto second = LookUpCircle(drawing, secondCircle_);
  if (first && second) AddNewPoints({firstNewName_, name}, CrossCircles(*first, *second));
  StartOver();
}

}  // namespace epure
