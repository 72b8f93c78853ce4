#include "tools/a2_line.h"

#include "model/projection.h"
#include "tools/picked_elements.h"

namespace epure {
namespace {

enum Step { kFirst = 1, kSecond = 2 };

constexpr int kSolidPen = 0;
constexpr int kPenWidth = 1;

}  // namespace

const std::vector<StepSpec>& LineTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirst, "Укажите первую точку прямой: ", StepInput::kNone, StepClick::kPoint},
      {kSecond, "Укажите вторую точку прямой: ", StepInput::kNone, StepClick::kPoint},
  };
  return steps;
}

void LineTool::OnEnter(const std::string& name) {
  // A name that is no point of the drawing (undone since it was picked)
  // would join the line to the image's corner.
  const DrawingRecord drawing = Drawing();
  const auto point = LookUpPoint(drawing, name);
  ClearText();
  if (!point) return;
  const FoundPoint found{point->x, point->y};
  const int plane = PointPlane(name, found.x, found.y);
  if (Step() == kFirst) {
    firstName_ = name;
    first_ = found;
    firstPlane_ = plane;
    GoTo(kSecond);
    return;
  }
  if (!PlanesCompatible(firstPlane_, plane)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  State().SnapshotPending = true;
  Model().AddLine(ElementName::FromText(firstName_), ElementName::FromText(name), false, first_.x, first_.y,
                  found.x, found.y, kSolidPen, kPenWidth);
  GoTo(kFirst);
}

}  // namespace epure
