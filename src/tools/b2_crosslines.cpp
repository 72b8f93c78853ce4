/*
 * Adds a named point where two picked lines cross. OnEnter looks up each line by name and keeps a
 * copy, and after the second one starts naming. OnNameAccepted computes the crossing from the
 * copied ends and starts over.
 */
#include "tools/b2_crosslines.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

enum Step { kFirstLine = 1, kSecondLine = 2, kName = 3 };

}  // namespace

const std::vector<StepSpec>& CrossLinesTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirstLine, "Укажите первую прямую: ", StepInput::kNone, StepClick::kLine},
      {kSecondLine, "Укажите вторую прямую: ", StepInput::kNone, StepClick::kLine},
      {kName, kNewPointNamePrompt, StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void CrossLinesTool::OnEnter(const std::string& text) {
  const auto line = LookUpLine(Drawing(), text);
  ClearText();
  if (!line) return;
  if (Step() == kFirstLine) {
    first_ = *line;
    GoTo(kSecondLine);
    return;
  }
  // A second line of another plane is refused without being stored; the first stays, and the step
  // still waits for a second line.
  if (!PlanesCompatible(first_.plane, line->plane)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  // Stored before naming starts, because NameIsFrontal() reads the planes of both lines.
  second_ = *line;
  BeginNaming(kName);
}

bool CrossLinesTool::NameIsFrontal() const {
  return JointPlane(first_.plane, second_.plane) == kFrontalPlane;
}

void CrossLinesTool::OnNameAccepted(const std::string& name) {
  ClearText();
  // When there is no crossing, no point is added and the tool starts over all the same.
  if (const auto crossing = CrossLines(first_.first, first_.second, second_.first, second_.second))
    AddNewPoint(name, crossing->Position(), crossing->Label());
  StartOver();
}

// K in the help picture is computed, not placed by eye: at x = 140 both lines reach y = 48.57, for
// AB 20 + 50 * 80 / 140.
const ToolPictures kCrossLinesToolPictures{
    {48,
     48,
     {ArtLine{{6, 40}, {42, 10}, ArtInk::Given, 2}, ArtLine{{6, 8}, {42, 40}, ArtInk::Given, 2},
      ArtDot{{24, 24.5}, 3.4, ArtInk::Built}}},
    {33,
     33,
     {ArtLine{{4, 28}, {29, 8}, ArtInk::Built, 2}, ArtLine{{4, 6}, {29, 28}, ArtInk::Built, 2},
      ArtCircle{{16.6, 17.3}, 3, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{220, 20}, {80, 70}, ArtInk::Given, 1.5},
      ArtLine{{200, 70}, {60, 20}, ArtInk::Given, 1.5}, ArtNamedPoint{{220, 20}, "A\"", ArtInk::Given},
      ArtNamedPoint{{80, 70}, "B\"", ArtInk::Given}, ArtNamedPoint{{200, 70}, "C\"", ArtInk::Given},
      ArtNamedPoint{{60, 20}, "D\"", ArtInk::Given}, ArtNamedPoint{{140, 48.6}, "K\"", ArtInk::Built}}},
    "crosslines"};

}  // namespace epure
