/*
 * Joins two picked points with a line. Each pick reaches OnEnter as a point's name, and the
 * current step decides whether it becomes the stored first end or completes the line. The first
 * end's name, position and plane are kept in members between the two calls, then passed to the
 * model together with the second end.
 */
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
  // Cleared before the check, so a name that is not found also leaves the field empty and the step
  // unchanged.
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
  // A refusal stays at the second step with the first point kept, so only the second point has to
  // be picked again.
  if (!PlanesCompatible(firstPlane_, plane)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  // Set only once both points have passed the checks, right before the model changes.
  State().SnapshotPending = true;
  Model().AddLine(ElementName::FromText(firstName_), ElementName::FromText(name), false, first_.x, first_.y,
                  found.x, found.y, kSolidPen, kPenWidth);
  GoTo(kFirst);
}

const ToolPictures kLineToolPictures{
    {48,
     48,
     {ArtLine{{6, 40}, {42, 8}, ArtInk::Given, 2}, ArtDot{{12, 34.7}, 2.6, ArtInk::Given},
      ArtDot{{36, 13.3}, 2.6, ArtInk::Given}}},
    {33,
     33,
     {ArtLine{{6, 27}, {27, 6}, ArtInk::Built, 2}, ArtCircle{{6, 27}, 3, ArtInk::Mark, 1, ArtInk::Ground},
      ArtCircle{{27, 6}, 3, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtNamedPoint{{200, 30}, "A\"", ArtInk::Given},
      ArtNamedPoint{{80, 60}, "B\"", ArtInk::Given}, ArtNamedPoint{{200, 130}, "A'", ArtInk::Given},
      ArtNamedPoint{{80, 100}, "B'", ArtInk::Given}, ArtLine{{200, 30}, {80, 60}, ArtInk::Built, 1.5},
      ArtLine{{200, 130}, {80, 100}, ArtInk::Built, 1.5}}},
    "line"};

}  // namespace epure
