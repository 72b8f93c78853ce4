/*
 * Measures the distance between two points of the drawing that are picked one after the other.
 * Each confirmed name is looked up for its coordinates and plane; the first set waits in the tool
 * until the second arrives, then both go through MeasureDistance into a text that serves the
 * prompt and LastResult. The model is left unchanged, and the tool goes back to its first step
 * still armed, so one measurement can follow another.
 */
#include "tools/b3_distance.h"

#include "model/elements.h"
#include "model/projection.h"
#include "tools/picked_elements.h"

namespace epure {
namespace {

enum Step { kFirstPoint = 1, kSecondPoint = 2 };
constexpr std::string_view kFirstPrompt = "Укажите первую точку: ";

}  // namespace

std::string DistanceText(const std::string& first, const std::string& second, Fixed4 distance) {
  return "Расстояние от " + first + " до " + second + " = " + FormatMeasure(distance);
}

const std::vector<StepSpec>& DistanceTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirstPoint, kFirstPrompt, StepInput::kNone, StepClick::kPoint},
      {kSecondPoint, "Укажите вторую точку: ", StepInput::kNone, StepClick::kPoint},
  };
  return steps;
}

void DistanceTool::OnEnter(const std::string& name) {
  const auto point = LookUpPoint(Drawing(), name);
  ClearText();
  // A name that is not found leaves the step as it is, with the field already cleared for another
  // pick.
  if (!point) return;
  const int plane = PointPlane(name, point->x, point->y);
  if (Step() == kFirstPoint) {
    firstName_ = name;
    first_ = *point;
    firstPlane_ = plane;
    GoTo(kSecondPoint);
    return;
  }
  // After a refusal the step and the first point stay, so another second point can be picked at
  // once. The previous result_ stays as well.
  if (!PlanesCompatible(firstPlane_, plane)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  result_ = DistanceText(firstName_, name, MeasureDistance(first_, *point));
  GoTo(kFirstPoint);
  // GoTo has just written the plain first prompt, so the result must be set after it or it would
  // be overwritten at once.
  View().SetPrompt(result_ + ". " + std::string(kFirstPrompt));
}

const ToolPictures kDistanceToolPictures{
    {48,
     48,
     {ArtDot{{8, 30}, 2.6, ArtInk::Given}, ArtDot{{40, 30}, 2.6, ArtInk::Given},
      ArtLine{{8, 20}, {40, 20}, ArtInk::Given, 1.5},
      ArtPolyline{{{13, 16}, {8, 20}, {13, 24}}, ArtInk::Given, 1.5},
      ArtPolyline{{{35, 16}, {40, 20}, {35, 24}}, ArtInk::Given, 1.5},
      ArtLine{{8, 14}, {8, 34}, ArtInk::Given, 1, 2, 2},
      ArtLine{{40, 14}, {40, 34}, ArtInk::Given, 1, 2, 2}}},
    {33,
     33,
     {ArtCircle{{6, 22}, 3, ArtInk::Mark, 1, ArtInk::Ground},
      ArtCircle{{27, 22}, 3, ArtInk::Mark, 1, ArtInk::Ground}, ArtLine{{6, 12}, {27, 12}, ArtInk::Built, 2},
      ArtLine{{6, 12}, {10, 9}, ArtInk::Built, 2}, ArtLine{{6, 12}, {10, 15}, ArtInk::Built, 2},
      ArtLine{{27, 12}, {23, 9}, ArtInk::Built, 2}, ArtLine{{27, 12}, {23, 15}, ArtInk::Built, 2},
      ArtLine{{6, 7}, {6, 18}, ArtInk::Given, 1}, ArtLine{{27, 7}, {27, 18}, ArtInk::Given, 1}}},
    {260,
     160,
     {ArtAxis{80}, ArtNamedPoint{{210, 100}, "A'", ArtInk::Given},
      ArtNamedPoint{{90, 140}, "B'", ArtInk::Given}, ArtLine{{210, 100}, {90, 140}, ArtInk::Built, 1, 5, 4},
      ArtText{{128, 112}, "63,20", ArtInk::Built}}},
    "distance"};

}  // namespace epure
