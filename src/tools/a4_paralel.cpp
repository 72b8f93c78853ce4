/*
 * Collects a point, a line, a name and a rough click, then adds a new point and the line joining
 * it to the chosen point. OnEnter takes the first two, OnNameAccepted keeps the name, and
 * OnPosition hands the click to Build. The geometry is left to the virtual Place(), so derived
 * tools differ only in where the new point goes.
 */
#include "tools/a4_paralel.h"

#include "model/elements.h"
#include "model/projection.h"
#include "tools/picked_elements.h"

namespace epure {
namespace {

enum Step { kPoint = 1, kLine = 2, kName = 3, kPlace = 4 };

constexpr int kSolidPen = 0;
constexpr int kPenWidth = 1;

}  // namespace

const std::vector<StepSpec>& ThroughPointTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kPoint, "Укажите точку: ", StepInput::kNone, StepClick::kPoint},
      {kLine, "Укажите прямую: ", StepInput::kNone, StepClick::kLine},
      {kName, kNewPointNamePrompt, StepInput::kPointName, StepClick::kFocus},
      {kPlace, "Примерно укажите место новой точки. ", StepInput::kNone, StepClick::kPosition},
  };
  return steps;
}

void ThroughPointTool::OnEnter(const std::string& text) {
  const DrawingRecord drawing = Drawing();
  if (Step() == kPoint) {
    // A name that is no point of the drawing (undone since it was picked) has no position.
    const auto point = LookUpPoint(drawing, text);
    ClearText();
    if (!point) return;
    pointName_ = text;
    point_ = {point->x, point->y};
    pointPlane_ = PointPlane(text, point_.x, point_.y);
    GoTo(kLine);
    return;
  }
  if (Step() != kLine) return;
  const auto line = LookUpLine(drawing, text);
  ClearText();
  if (!line) return;
  lineFirst_ = {line->first.x, line->first.y};
  lineSecond_ = {line->second.x, line->second.y};
  linePlane_ = line->plane;
  // The line's data is stored before this check, but a refusal stays at the line step, so the next
  // line picked overwrites it and the chosen point is kept.
  if (!PlanesCompatible(pointPlane_, linePlane_)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  BeginNaming(kName);
}

// Needs both planes, so its answer counts only after a line compatible with the point has been
// picked.
bool ThroughPointTool::NameIsFrontal() const { return JointPlane(pointPlane_, linePlane_) == kFrontalPlane; }

void ThroughPointTool::OnNameAccepted(const std::string& name) {
  newName_ = name;
  ClearText();
  Arm(true);
  GoTo(kPlace);
  // The place is given by a click alone, so the edit field is hidden until OnPosition shows it
  // again.
  View().ShowEdit(false);
}

void ThroughPointTool::OnPosition(int x, int y) {
  Build(x, y);
  // Runs whether or not Build added anything, so a refusal also ends the round and brings the
  // field back.
  StartOver();
  View().ShowEdit(true);
  View().FocusEdit();
}

void ThroughPointTool::Build(int clickX, int clickY) {
  const ElementName newName = ElementName::FromText(newName_);
  // The name was accepted a step earlier and the drawing may have changed before the click, so it
  // is checked again here.
  if (!PointNameFree(Drawing(), newName)) {
    Errors().ShowError(refusal::kPointNameTaken);
    return;
  }
  PlacementInput in;
  in.x1 = lineFirst_.x;
  in.y1 = lineFirst_.y;
  in.x2 = lineSecond_.x;
  in.y2 = lineSecond_.y;
  in.px = point_.x;
  in.py = point_.y;
  in.cx = ToFixed(clickX);
  in.cy = ToFixed(clickY);
  in.lineCode = linePlane_;
  in.pointCode = pointPlane_;
  const Placed p = Place(in);
  // The point goes in before the line that ends at it; if it is not added, no line is drawn.
  if (!AddNewPoint(newName_, {p.x, p.y})) return;
  Model().AddLine(ElementName::FromText(pointName_), newName, false, point_.x, point_.y, p.x, p.y, kSolidPen,
                  kPenWidth);
}

const ToolPictures kParallelToolPictures{
    {48,
     48,
     {ArtLine{{4, 34}, {34, 6}, ArtInk::Given, 2}, ArtLine{{14, 42}, {44, 14}, ArtInk::Given, 2},
      ArtDot{{29, 27.5}, 2.6, ArtInk::Given}}},
    {33,
     33,
     {ArtLine{{3, 20}, {20, 3}, ArtInk::Given, 2}, ArtLine{{12, 30}, {30, 12}, ArtInk::Built, 2},
      ArtCircle{{12, 30}, 2.5, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{220, 20}, {140, 60}, ArtInk::Given, 1.5},
      ArtNamedPoint{{220, 20}, "A\"", ArtInk::Given}, ArtNamedPoint{{140, 60}, "B\"", ArtInk::Given},
      ArtLine{{120, 20}, {60, 50}, ArtInk::Built, 1.5}, ArtNamedPoint{{120, 20}, "C\"", ArtInk::Given},
      ArtNamedPoint{{60, 50}, "D\"", ArtInk::Built}}},
    "parallel"};

}  // namespace epure
