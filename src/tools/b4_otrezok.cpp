/*
 * Builds a new point at a typed distance from one picked point in the direction of another.
 * OnEnter collects the two points and the length, one step each, and each step relies on the
 * fields filled by the one before. The name comes last, through the naming step of Tool, and
 * OnNameAccepted then computes the position, adds the point and starts again.
 */
#include "tools/b4_otrezok.h"

#include "model/projection.h"
#include "tools/geometry/segment.h"
#include "tools/picked_elements.h"

namespace epure {
namespace {

enum Step { kFirst = 1, kSecond = 2, kLength = 3, kName = 4 };

constexpr std::string_view kSecondPrompt = "Укажите вторую точку: ";

}  // namespace

std::string SamePlacePrompt(const std::string& a, const std::string& b) {
  return "Точки " + a + " и " + b + " совпадают. " + std::string(kSecondPrompt);
}

const std::vector<StepSpec>& SegmentTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirst, "Укажите первую точку: ", StepInput::kNone, StepClick::kPoint},
      {kSecond, kSecondPrompt, StepInput::kNone, StepClick::kPoint},
      {kLength, "Введите длину отрезка: ", StepInput::kSignedNumber, StepClick::kFocus},
      {kName, kNewPointNamePrompt, StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

bool SegmentTool::NameIsFrontal() const { return JointPlane(firstPlane_, secondPlane_) == kFrontalPlane; }

void SegmentTool::OnEnter(const std::string& text) {
  // The naming step has no case here because Tool::Enter sends it to EnterName. A length that
  // cannot be read leaves the step and the typed text in place, with the prompt changed by
  // ReadNumber.
  switch (Step()) {
    case kFirst:
      TakeFirst(text);
      return;
    case kSecond:
      TakeSecond(text);
      return;
    case kLength:
      if (const auto length = ReadNumber(text)) {
        length_ = *length;
        BeginNaming(kName);
      }
      return;
  }
}

void SegmentTool::TakeFirst(const std::string& name) {
  ClearText();
  // A name that is no point of the drawing (undone since it was picked) has no position.
  const DrawingRecord drawing = Drawing();
  const auto point = LookUpPoint(drawing, name);
  if (!point) return;
  firstName_ = name;
  first_ = {point->x, point->y};
  firstPlane_ = PointPlane(name, first_.x, first_.y);
  GoTo(kSecond);
}

void SegmentTool::TakeSecond(const std::string& name) {
  // The name refers to the copy made in Tool::Enter, so it outlives the clearing of the field.
  ClearText();
  const DrawingRecord drawing = Drawing();
  const auto point = LookUpPoint(drawing, name);
  if (!point) return;
  secondName_ = name;
  second_ = {point->x, point->y};
  secondPlane_ = PointPlane(name, second_.x, second_.y);
  // The second point's fields are filled before the checks. That does no harm, since each refusal
  // stays in this step and the next pick overwrites them.
  if (name == firstName_) {
    Errors().ShowError(refusal::kSegmentNeedsTwoPoints);
    return;
  }
  if (!PlanesCompatible(firstPlane_, secondPlane_)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  // Two different names can still share one position, which gives no direction for laying off the
  // length.
  if (first_.x == second_.x && first_.y == second_.y) {
    View().SetPrompt(SamePlacePrompt(firstName_, secondName_));
    return;
  }
  Arm(false);
  GoTo(kLength);
}

void SegmentTool::OnNameAccepted(const std::string& name) {
  ClearText();
  // When SegmentEnd gives no position, no point is added and the tool starts over all the same.
  if (const auto end = SegmentEnd({first_.x, first_.y}, {second_.x, second_.y}, length_))
    AddNewPoint(name, *end);
  StartOver();
}

// In the help picture the new point is 87.3 left of and 21.8 above the first one, which is 90
// along the line to the second.
const ToolPictures kSegmentToolPictures{
    {48,
     48,
     {ArtLine{{4, 40}, {44, 8}, ArtInk::Given, 1.5}, ArtLine{{12, 33.6}, {32, 17.6}, ArtInk::Built, 4},
      ArtDot{{12, 33.6}, 2.6, ArtInk::Given}, ArtDot{{32, 17.6}, 2.6, ArtInk::Given}}},
    {33,
     33,
     {ArtLine{{5, 27}, {28, 6}, ArtInk::Given, 1}, ArtLine{{5, 27}, {18, 15}, ArtInk::Built, 2},
      ArtCircle{{5, 27}, 3, ArtInk::Mark, 1, ArtInk::Ground},
      ArtCircle{{28, 6}, 3, ArtInk::Mark, 1, ArtInk::Ground},
      ArtCircle{{18, 15}, 3, ArtInk::Built, 2, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{220, 60}, {60, 20}, ArtInk::Link, 1.5},
      ArtNamedPoint{{220, 60}, "A\"", ArtInk::Given}, ArtNamedPoint{{60, 20}, "B\"", ArtInk::Given},
      ArtNamedPoint{{132.7, 38.2}, "C\"", ArtInk::Built}, ArtText{{175, 62}, "L", ArtInk::Built}}},
    "segment"};

}  // namespace epure
