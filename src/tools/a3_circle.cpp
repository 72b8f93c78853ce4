/*
 * Draws a circle around an existing point in three steps: centre, radius, name. OnEnter handles
 * the first two and stores the centre's name, pixel position and plane, and the radius in model
 * units. OnNameAccepted then adds the circle from these members and starts the tool over, so
 * nothing enters the model before the name is accepted.
 */
#include "tools/a3_circle.h"

#include "model/projection.h"
#include "tools/picked_elements.h"

namespace epure {
namespace {

enum Step { kCentre = 1, kRadius = 2, kName = 3 };

constexpr Fixed4 kLabelOffsetX = 400000;  // 40 pixels right of the centre
constexpr int kSolidPen = 0;
constexpr int kPenWidth = 1;

}  // namespace

const std::vector<StepSpec>& CircleTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kCentre, "Укажите точку - центр окружности: ", StepInput::kNone, StepClick::kPoint},
      {kRadius, "Введите радиус окружности: ", StepInput::kNumber, StepClick::kFocus},
      {kName, "Введите имя окружности: ", StepInput::kCircleName, StepClick::kFocus},
  };
  return steps;
}

void CircleTool::OnEnter(const std::string& text) {
  if (Step() == kCentre) {
    // A name that is no point of the drawing (undone since it was picked)
    // has no position to draw around.
    const DrawingRecord drawing = Drawing();
    const auto centre = LookUpPoint(drawing, text);
    if (!centre) {
      ClearText();
      return;
    }
    centreName_ = text;
    centre_ = {centre->x, centre->y};
    // Decided from the centre, since the circle lies in the same projection; NameIsFrontal()
    // returns it when the circle is named.
    frontal_ = IsFrontalPoint(text, centre_.x, centre_.y);
    Arm(false);
    ClearText();
    GoTo(kRadius);
    return;
  }
  const auto radius = ReadNumber(text);
  if (!radius) return;
  // The limit is compared in pixels, and a radius exactly at it passes. A refusal keeps the radius
  // step and leaves radius_ unchanged.
  if (kPixelsPerUnit * *radius > kMaxRadius) {  // the radius is typed in units
    Errors().ShowError(refusal::kRadiusTooLarge);
    return;
  }
  radius_ = *radius;
  BeginNaming(kName);
}

void CircleTool::OnNameAccepted(const std::string& name) {
  ClearText();
  State().SnapshotPending = true;
  // The centre is already in pixels but the radius is in units, two pixels each, hence the
  // doubling: a typed 30 is stored as 300000 and passed as 600000, which is 60 pixels.
  Model().AddCircle(false, ElementName::FromText(name), ElementName::FromText(centreName_), centre_.x,
                    centre_.y, 2 * radius_, centre_.x + kLabelOffsetX, centre_.y, kSolidPen, kPenWidth);
  StartOver();
}

const ToolPictures kCircleToolPictures{
    {48,
     48,
     {ArtCircle{{24, 24}, 16, ArtInk::Given, 2}, ArtDot{{24, 24}, 2.6, ArtInk::Given},
      ArtLine{{24, 24}, {35.3, 12.7}, ArtInk::Given, 1.5}}},
    {33,
     33,
     {ArtCircle{{16.5, 16.5}, 13, ArtInk::Built, 2}, ArtLine{{16.5, 16.5}, {29.5, 16.5}, ArtInk::Given, 1},
      ArtCircle{{16.5, 16.5}, 2.5, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtNamedPoint{{130, 120}, "O'", ArtInk::Given},
      ArtCircle{{130, 120}, 30, ArtInk::Built, 1.5}, ArtText{{160, 100}, "R1'", ArtInk::Built},
      ArtLine{{130, 120}, {160, 120}, ArtInk::Link, 1.5}, ArtText{{138, 134}, "r", ArtInk::Link}}},
    "circle"};

}  // namespace epure
