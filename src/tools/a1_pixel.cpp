#include "tools/a1_pixel.h"

#include <cmath>

#include "model/projection.h"

namespace epure {
namespace {

enum Step { kX = 1, kY = 2, kName = 3, kZ = 5 };

// After Z the hint carries two blanks before the bracket.
constexpr std::string_view kNameHintAfterZ = "Для выбора имени нажмите на кнопку  [...]";

}  // namespace

const std::vector<StepSpec>& PixelTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kX, "Введите координату Х: ", StepInput::kNumber, StepClick::kPosition},
      {kY, "Введите координату Y: ", StepInput::kNumber, StepClick::kFocus},
      {kZ, "Введите координату Z: ", StepInput::kNumber, StepClick::kFocus},
      {kName, "Введите имя проекции точки: ", StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void PixelTool::OnStart(bool ctrlClick) {
  if (ctrlClick) {
    QuickStart();
  } else {
    Tool::OnStart(ctrlClick);
  }
}

void PixelTool::QuickStart() {
  const Fixed4 px = ToFixed(State().PickX);
  const Fixed4 py = ToFixed(State().PickY);
  frontal_ = py <= kAxisRow;
  x_ = PixelToModelX(px);
  if (frontal_) {
    z_ = PixelToModelZ(py);
  } else {
    y_ = PixelToModelY(py);
  }
  // The coordinates come from the click, so nothing can be typed for the
  // rest of this window's life.
  SetReadOnly(true);
  BeginNaming(kName);
}

void PixelTool::OnEnter(const std::string& text) {
  const auto value = ReadNumber(text);
  if (!value) return;
  switch (Step()) {
    case kX:
      x_ = *value;
      ClearText();
      GoTo(kY);
      return;
    case kY:
      y_ = *value;
      frontal_ = false;
      BeginNaming(kName);
      return;
    case kZ:
      z_ = *value;
      frontal_ = true;
      BeginNaming(kName, kNameHintAfterZ);
      return;
  }
}

void PixelTool::OnEmptyEnter() {
  if (Step() == kY) {
    GoTo(kZ);
  } else if (Step() == kZ) {
    GoTo(kY);
  }
}

void PixelTool::OnNameAccepted(const std::string& name) {
  const Fixed4 x = ModelXToPixel(x_);
  const Fixed4 y = frontal_ ? ModelZToPixel(z_) : ModelYToPixel(y_);
  AddNewPoint(name, {x, y});
  // Back to X with picking left stopped: from now on a click fills in
  // nothing and a Ctrl+click opens a fresh point tool.
  ClearText();
  GoTo(kX);
}

void PixelTool::OnPosition(int x, int) {
  const long double modelX = ToReal(PixelToModelX(ToFixed(x)));
  ShowPicked(std::to_string(static_cast<long long>(std::nearbyintl(modelX))));
}

}  // namespace epure
