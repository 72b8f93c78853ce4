/*
 * Finds where a line meets a circle and adds the crossings as points under two names typed
 * beforehand. The picks are kept as names, and the geometry is looked up again once both names are
 * accepted, so the points come from the drawing as it is then. The projection found for the line
 * decides which circles are accepted and what NameIsFrontal tells the name chooser.
 */
#include "tools/b5_crosslincir.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

enum Step { kLine = 1, kCircle = 2, kFirstName = 3, kSecondName = 4 };

}  // namespace

const std::vector<StepSpec>& CrossLineCircleTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kLine, "Укажите прямую: ", StepInput::kNone, StepClick::kLine},
      {kCircle, "Укажите окружность: ", StepInput::kNone, StepClick::kCircle},
      {kFirstName, "Введите имя первой новой точки: ", StepInput::kPointName, StepClick::kFocus},
      {kSecondName, "Введите имя второй новой точки: ", StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void CrossLineCircleTool::OnEnter(const std::string& text) {
  ClearText();
  // The field holds what the latest captured click picked.
  const Fixed4 clickY = ToFixed(State().PickY);
  if (Step() == kLine) {
    const auto line = LookUpLine(Drawing(), text);
    if (!line) return;
    lineName_ = text;
    lineFrontal_ = IsFrontalPoint(line->firstEnd.str(), line->first.x, clickY);
    GoTo(kCircle);
    return;
  }
  if (!LookUpCircle(Drawing(), text)) return;
  // A circle of the other projection is refused before its name is stored; the line stays chosen
  // and another circle can be picked.
  if (IsFrontalPoint(text, 0, clickY) != lineFrontal_) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  circleName_ = text;
  BeginNaming(kFirstName);
}

void CrossLineCircleTool::OnNameAccepted(const std::string& name) {
  // The first name is just remembered here. Nothing enters the model until the second name is
  // accepted.
  if (Step() == kFirstName) {
    firstNewName_ = name;
    BeginNaming(kSecondName);
    return;
  }
  ClearText();
  const DrawingRecord drawing = Drawing();
  const auto line = LookUpLine(drawing, lineName_);
  const auto circle = LookUpCircle(drawing, circleName_);
  // If the line or the circle can no longer be found, nothing is added. With a single crossing
  // AddNewPoints uses the first name and drops the second; with none it changes nothing.
  if (line && circle)
    AddNewPoints({firstNewName_, name}, CrossLineCircle(line->first, line->second, *circle));
  StartOver();
}

const ToolPictures kCrossLineCircleToolPictures{
    {48,
     48,
     {ArtCircle{{26, 24}, 13, ArtInk::Given, 2}, ArtLine{{4, 40}, {44, 12}, ArtInk::Given, 2},
      ArtDot{{15.3, 32.4}, 3, ArtInk::Built}, ArtDot{{38.5, 16.4}, 3, ArtInk::Built}}},
    {33,
     33,
     {ArtCircle{{18, 16.5}, 10, ArtInk::Built, 2}, ArtLine{{2, 28}, {31, 8}, ArtInk::Built, 2},
      ArtCircle{{9.4, 22.9}, 2.5, ArtInk::Mark, 1, ArtInk::Ground},
      ArtCircle{{27.1, 10.7}, 2.5, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtCircle{{130, 120}, 30, ArtInk::Given, 1.5},
      ArtLine{{40, 100}, {230, 135}, ArtInk::Given, 1.5}, ArtNamedPoint{{40, 100}, "A'", ArtInk::Given},
      ArtNamedPoint{{230, 135}, "B'", ArtInk::Given}, ArtNamedPoint{{159.9, 122.1}, "K'", ArtInk::Built},
      ArtNamedPoint{{101.3, 111.3}, "M'", ArtInk::Built}}},
    "linecircle"};

}  // namespace epure
