/*
 * Measures the angle between two lines picked one after the other and shows it in the prompt. The
 * first line is stored whole, with its ends, name and plane, so the second pick is compared with
 * that copy and not with a new lookup. AngleText turns the pair into a number or an explanation,
 * which is also kept for LastResult, and the tool goes back to its first step without touching the
 * model.
 */
#include "tools/c3_corner.h"

#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

enum Step { kFirstLine = 1, kSecondLine = 2 };
constexpr std::string_view kFirstPrompt = "Укажите первую прямую: ";

}  // namespace

std::string AngleText(const PickedLine& first, const PickedLine& second) {
  if (const auto angle = MeasureAngle(first.first, first.second, second.first, second.second))
    return "Угол между " + first.name + " и " + second.name + " = " + FormatMeasure(*angle);
  // Without an angle, the line whose ends coincide is named. If both lines are such, the first one
  // is named.
  const PickedLine& pointLike =
      first.first.x == first.second.x && first.first.y == first.second.y ? first : second;
  return "Угол не определён: у прямой " + pointLike.name + " нет длины";
}

const std::vector<StepSpec>& CornerTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kFirstLine, kFirstPrompt, StepInput::kNone, StepClick::kLine},
      {kSecondLine, "Укажите вторую прямую: ", StepInput::kNone, StepClick::kLine},
  };
  return steps;
}

void CornerTool::OnEnter(const std::string& text) {
  const auto line = LookUpLine(Drawing(), text);
  ClearText();
  if (!line) return;
  if (Step() == kFirstLine) {
    first_ = *line;
    GoTo(kSecondLine);
    return;
  }
  // A refused second line leaves the first one stored and the step unchanged, so another can be
  // picked at once.
  if (!PlanesCompatible(first_.plane, line->plane)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  result_ = AngleText(first_, *line);
  GoTo(kFirstLine);
  // Set after GoTo, which would otherwise replace the result with the plain prompt.
  View().SetPrompt(result_ + ". " + std::string(kFirstPrompt));
}

// In the help picture the lines slope about 14.0 and 24.6 degrees in opposite senses, which
// together make the angle of about 38.7.
const ToolPictures kCornerToolPictures{
    {48,
     48,
     {ArtLine{{8, 38}, {44, 38}, ArtInk::Given, 2}, ArtLine{{8, 38}, {40, 10}, ArtInk::Given, 2},
      ArtArc{{8, 38}, 16, 0, 41.19, ArtInk::Given, 2},
      ArtText{{32, 33}, "α", ArtInk::Given, 12, true, true}}},
    {33,
     33,
     {ArtLine{{4, 27}, {30, 27}, ArtInk::Built, 2}, ArtLine{{4, 27}, {26, 6}, ArtInk::Built, 2},
      ArtLine{{16, 27}, {15.5, 23}, ArtInk::Given, 1}, ArtLine{{15.5, 23}, {13.6, 19.5}, ArtInk::Given, 1},
      ArtLine{{13.6, 19.5}, {12.7, 18.6}, ArtInk::Given, 1}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{220, 70}, {60, 30}, ArtInk::Given, 1.5},
      ArtLine{{200, 20}, {80, 75}, ArtInk::Given, 1.5}, ArtNamedPoint{{220, 70}, "A\"", ArtInk::Given},
      ArtNamedPoint{{60, 30}, "B\"", ArtInk::Given}, ArtNamedPoint{{200, 20}, "C\"", ArtInk::Given},
      ArtNamedPoint{{80, 75}, "D\"", ArtInk::Given}, ArtText{{150, 44}, "α", ArtInk::Built},
      ArtText{{8, 150}, "Угол между A\"B\" и C\"D\" = 38,70", ArtInk::Built}}},
    "angle"};

}  // namespace epure
