#include "tools/b6_crosscircir.h"

namespace epure {
namespace {

enum Step { kFirstCircle = 1, kSecondCircle = 2, kFirstName = 3, kSecondName = 4 };

constexpr int kPlanesDifferError = 10;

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
  if (!LookUpCircle(Model(), text)) return;
  if (Step() == kFirstCircle) {
    firstCircle_ = text;
    frontal_ = Model().CircleIsFrontal(text);
    GoTo(kSecondCircle);
    return;
  }
  if (Model().CircleIsFrontal(text) != frontal_) {
    Model().Errors().ShowError(kPlanesDifferError);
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
  const auto first = LookUpCircle(Model(), firstCircle_);
  const auto second = LookUpCircle(Model(), secondCircle_);
  if (first && second) {
    const std::vector<PixelPoint> points = CrossCircles(*first, *second);
    const std::string names[] = {firstNewName_, name};
    if (!points.empty()) State().SnapshotPending = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const PixelPoint label = LabelBeside(points[i]);
      Model().AddPoint(false, names[i], points[i].x, points[i].y, label.x, label.y);
    }
  }
  Arm(true);
  GoTo(kFirstCircle);
}

}  // namespace epure
