/*
 * Builds one projection of a point, either from typed coordinates or from a Ctrl+click. Both ways
 * fill x_, one of y_ and z_, and frontal_, and then start the naming step. Once a name is
 * accepted, OnNameAccepted turns the stored model units into pixels and adds the point.
 */
#include "tools/a1_pixel.h"

#include <cmath>

#include "model/projection.h"

namespace epure {
namespace {

// The values are step ids, not positions: Z stands third in the table below but is numbered 5,
// after the name.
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
  // A click exactly on the axis row counts as frontal. This is settled before naming starts
  // because NameIsFrontal() answers from it.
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
  // Input that yields no number leaves the step and the stored coordinates as they were.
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

// An empty Enter at Y asks for Z instead, and at Z goes back to Y; at the other steps it does
// nothing.
void PixelTool::OnEmptyEnter() {
  if (Step() == kY) {
    GoTo(kZ);
  } else if (Step() == kZ) {
    GoTo(kY);
  }
}

void PixelTool::OnNameAccepted(const std::string& name) {
  const Fixed4 x = ModelXToPixel(x_);
  // Only the coordinate chosen by frontal_ is read; the other may still hold a value from an
  // earlier point.
  const Fixed4 y = frontal_ ? ModelZToPixel(z_) : ModelYToPixel(y_);
  AddNewPoint(name, {x, y});
  // Back to X with picking left stopped: from now on a click fills in
  // nothing and a Ctrl+click opens a fresh point tool.
  ClearText();
  GoTo(kX);
}

void PixelTool::OnPosition(int x, int) {
  const long double modelX = ToReal(PixelToModelX(ToFixed(x)));
  // Picked values are whole units. In the default rounding mode halves go to the even neighbour,
  // so 12.5 shows 12 and 13.5 shows 14.
  ShowPicked(std::to_string(static_cast<long long>(std::nearbyintl(modelX))));
}

const ToolPictures kPixelToolPictures{
    {48,
     48,
     {ArtLine{{4, 24}, {44, 24}, ArtInk::Axis, 1.5}, ArtLine{{30, 8}, {30, 40}, ArtInk::Given, 1, 3, 2},
      ArtDot{{30, 12}, 2.6, ArtInk::Given}, ArtDot{{30, 36}, 2.6, ArtInk::Given},
      ArtText{{18, 16}, "A\"", ArtInk::Given, 11, true, true},
      ArtText{{18, 42}, "A'", ArtInk::Given, 11, true, true}}},
    {34,
     34,
     {ArtLine{{2, 24}, {32, 24}, ArtInk::Axis, 1}, ArtLine{{17, 3}, {17, 31}, ArtInk::Given, 1},
      ArtCircle{{17, 13}, 4, ArtInk::Built, 2, ArtInk::Ground}, ArtLine{{21, 9}, {27, 5}, ArtInk::Mark, 1}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{150, 40}, {150, 120}, ArtInk::Link, 1, 5, 4},
      ArtLine{{250, 80}, {150, 80}, ArtInk::Link, 1.5}, ArtText{{195, 94}, "X", ArtInk::Link},
      ArtText{{154, 62}, "Z", ArtInk::Link}, ArtText{{154, 104}, "Y", ArtInk::Link},
      ArtNamedPoint{{150, 40}, "A\"", ArtInk::Built}, ArtNamedPoint{{150, 120}, "A'", ArtInk::Built}}},
    "point"};

}  // namespace epure
