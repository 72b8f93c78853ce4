/*
 * Finds the crossings of two circles and adds them as points under two names typed beforehand. The
 * circles are remembered by name and looked up again when the second new name is accepted, so both
 * are read from one current drawing record. The projection of the first circle is fixed at its
 * pick; the second must match it, and the name chooser is given the same value.
 */
#include "tools/b6_crosscircir.h"

#include "model/elements.h"

namespace epure {
namespace {

enum Step { kFirstCircle = 1, kSecondCircle = 2, kFirstName = 3, kSecondName = 4 };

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
  const DrawingRecord drawing = Drawing();
  // A name that is not found is dropped silently: the field is already empty and the step stays.
  if (!LookUpCircle(drawing, text)) return;
  if (Step() == kFirstCircle) {
    firstCircle_ = text;
    frontal_ = CircleIsFrontal(drawing, ElementName::FromText(text));
    GoTo(kSecondCircle);
    return;
  }
  // On a mismatch the first circle is kept, so just the second has to be picked again.
  if (CircleIsFrontal(drawing, ElementName::FromText(text)) != frontal_) {
    Errors().ShowError(refusal::kPlanesDiffer);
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
  const DrawingRecord drawing = Drawing();
  const auto first = LookUpCircle(drawing, firstCircle_);
  const auto second = LookUpCircle(drawing, secondCircle_);
  // Two names are always asked for, but the number of points follows the geometry: one crossing
  // takes the first name, and none adds nothing.
  if (first && second) AddNewPoints({firstNewName_, name}, CrossCircles(*first, *second));
  StartOver();
}

// In the help picture the centres are 50 apart with radii 30 and 35, so the crossings lie (900 -
// 1225 + 2500) / 100 = 21.75 from the first centre, at x = 131.75, and 20.66 above and below the
// axis of centres.
const ToolPictures kCrossCirclesToolPictures{
    {48,
     48,
     {ArtCircle{{18, 24}, 12, ArtInk::Given, 2}, ArtCircle{{31, 24}, 12, ArtInk::Given, 2},
      ArtDot{{24.5, 13.8}, 3, ArtInk::Built}, ArtDot{{24.5, 34.2}, 3, ArtInk::Built}}},
    {33,
     33,
     {ArtCircle{{12, 16.5}, 9, ArtInk::Built, 2}, ArtCircle{{21, 16.5}, 9, ArtInk::Built, 2},
      ArtCircle{{16.5, 8.7}, 2.5, ArtInk::Mark, 1, ArtInk::Ground},
      ArtCircle{{16.5, 24.3}, 2.5, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtCircle{{110, 120}, 30, ArtInk::Given, 1.5},
      ArtCircle{{160, 120}, 35, ArtInk::Given, 1.5}, ArtNamedPoint{{131.75, 99.34}, "K'", ArtInk::Built},
      ArtNamedPoint{{131.75, 140.66}, "M'", ArtInk::Built}}},
    "circles"};

}  // namespace epure
