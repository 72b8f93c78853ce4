#include "tools/link_cross_tools.h"

#include "model/elements.h"
#include "model/projection.h"
#include "tools/geometry/link_cross.h"
#include "tools/picked_elements.h"
#include "tools/tool_table.h"

namespace epure {
namespace {

enum Step { kPoint = 1, kElement = 2, kFirstName = 3, kSecondName = 4 };

constexpr Fixed4 kLabelOffsetX = 50000;

void AddCrossing(DrawingModel& model, const std::string& name, Fixed4 x, Fixed4 y) {
  model.AddPoint(false, ElementName::FromText(name), x, y, x + kLabelOffsetX, y);
}

}  // namespace

const std::string_view kVerticalMenuLabel =
    "C каким обьектом искать пересечение? (1/L -  прямая;   2/С -  окружность) :";
const std::string_view kHorizontalMenuLabel =
    "C каким обьектом искать пересечение? (1/L -  прямая;   2/С - окружность) :";

LinkMenuChoice LinkMenuChoiceFor(char32_t key) {
  switch (key) {
    case U'1':
    case U'L':
    case U'l':
    case U'Д':
    case U'д':
      return LinkMenuChoice::kLine;
    case U'2':
    case U'C':
    case U'c':
    case U'С':
    case U'с':
      return LinkMenuChoice::kCircle;
    default:
      return LinkMenuChoice::kNone;
  }
}

LinkCrossLineTool::LinkCrossLineTool(const ToolServices& services, bool vertical)
    : Tool(services), vertical_(vertical) {}

const std::vector<StepSpec>& LinkCrossLineTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kPoint, "Укажите точку: ", StepInput::kNone, StepClick::kPoint},
      {kElement, "Укажите прямую: ", StepInput::kNone, StepClick::kLine},
      {kFirstName, kNewPointNamePrompt, StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void LinkCrossLineTool::Close() {
  Tool::Close();
  State().ActiveTool = vertical_ ? kVerticalMenu : kHorizontalMenu;
}

void LinkCrossLineTool::OnEnter(const std::string& text) {
  const DrawingRecord drawing = Drawing();
  if (Step() == kPoint) {
    // A name that is no point of the drawing (undone since it was picked) has no position.
    const auto point = LookUpPoint(drawing, text);
    ClearText();
    if (!point) return;
    point_ = {point->x, point->y};
    pointPlane_ = PointPlane(text, point_.x, point_.y);
    GoTo(kElement);
    return;
  }
  if (Step() != kElement) return;
  const auto line = LookUpLine(drawing, text);
  ClearText();
  if (!line) return;
  a_ = {line->first.x, line->first.y};
  b_ = {line->second.x, line->second.y};
  if (vertical_) {
    // The names offered are those of the projection the crossed line lies in.
    frontal_ = IsFrontalPoint(line->firstEnd.str(), a_.x, ToFixed(State().PickY));
  } else {
    const int linePlane = line->plane;
    if (!PlanesCompatible(pointPlane_, linePlane)) {
      Errors().ShowError(refusal::kPlanesDiffer);
      return;
    }
    const int effective = pointPlane_ != kAxisPlane ? pointPlane_ : linePlane;
    frontal_ = effective == kFrontalPlane;
  }
  BeginNaming(kFirstName);
  if (vertical_) SetReadOnly(true);
}

void LinkCrossLineTool::OnNameAccepted(const std::string& name) {
  SetReadOnly(false);
  ClearText();
  Build(name);
  Arm(true);
  GoTo(kPoint);
}

void LinkCrossLineTool::Build(const std::string& name) {
  if (vertical_) {
    const auto y = VerticalCrossLine(a_.x, a_.y, b_.x, b_.y, point_.x);
    if (!y) return;
    State().SnapshotPending = true;
    AddCrossing(Model(), name, point_.x, *y);
  } else {
    const auto x = HorizontalCrossLine(a_.x, a_.y, b_.x, b_.y, point_.y);
    if (!x) return;
    State().SnapshotPending = true;
    AddCrossing(Model(), name, *x, point_.y);
  }
}

LinkCrossCircleTool::LinkCrossCircleTool(const ToolServices& services, bool vertical)
    : Tool(services), vertical_(vertical) {}

const std::vector<StepSpec>& LinkCrossCircleTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kPoint, "Укажите точку: ", StepInput::kNone, StepClick::kPoint},
      {kElement, "Укажите окружность: ", StepInput::kNone, StepClick::kCircle},
      {kFirstName, "Введите имя первой новой точки: ", StepInput::kPointName, StepClick::kFocus},
      {kSecondName, "Введите имя второй новой точки: ", StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void LinkCrossCircleTool::Close() {
  Tool::Close();
  State().ActiveTool = vertical_ ? kVerticalMenu : kHorizontalMenu;
}

void LinkCrossCircleTool::OnEnter(const std::string& text) {
  const DrawingRecord drawing = Drawing();
  if (Step() == kPoint) {
    const auto point = LookUpPoint(drawing, text);
    if (!point) {
      ClearText();
      return;
    }
    point_ = {point->x, point->y};
    // For a name without a projection mark the side of the picking click decides.
    if (!vertical_) frontal_ = IsFrontalPoint(text, point_.x, ToFixed(State().PickY));
    ClearText();
    GoTo(kElement);
    return;
  }
  if (Step() != kElement) return;
  ClearText();
  const ElementName circle = ElementName::FromText(text);
  if (CircleNameFree(drawing, circle)) return;
  circle_ = FindCircle(drawing, circle);
  const bool circleFrontal = CircleIsFrontal(drawing, circle);
  if (vertical_) {
    frontal_ = circleFrontal;
  } else if (circleFrontal != frontal_) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  BeginNaming(kFirstName);
  if (vertical_) SetReadOnly(true);
}

void LinkCrossCircleTool::OnNameAccepted(const std::string& name) {
  if (Step() == kFirstName) {
    firstName_ = name;
    BeginNaming(kSecondName);
    if (!vertical_) {
      ClearText();
      View().SetGrey(false);
    }
    return;
  }
  SetReadOnly(false);
  ClearText();
  Build(name);
  Arm(true);
  GoTo(kPoint);
}

void LinkCrossCircleTool::Build(const std::string& secondName) {
  const CircleCrossing crossing =
      vertical_ ? VerticalCrossCircle(circle_.cx, circle_.cy, circle_.radius, point_.x)
                : HorizontalCrossCircle(circle_.cx, circle_.cy, circle_.radius, point_.y);
  if (crossing.count == 0) return;
  State().SnapshotPending = true;
  const auto add = [&](const std::string& name, Fixed4 along) {
    if (vertical_) {
      AddCrossing(Model(), name, point_.x, along);
    } else {
      AddCrossing(Model(), name, along, point_.y);
    }
  };
  add(firstName_, crossing.first);
  if (crossing.count == 2) add(secondName, crossing.second);
}

}  // namespace epure
