/*
 * Draws a line through a picked point at a typed angle to a picked reference line. The point, the
 * line and the angle are collected step by step in OnEnter, with their coordinates and planes
 * stored in the tool. Once a name for the far end is accepted, BuildAngleLine chooses the
 * position, and the new point and the line to it are added to the model. If nothing could be
 * built, the reason is shown in front of the first prompt of the next round.
 */
#include "tools/c1_cornerline.h"

#include "model/projection.h"
#include "tools/picked_elements.h"

namespace epure {
namespace {

enum Step { kPoint = 1, kLine = 2, kAngle = 3, kName = 4 };

constexpr int kSolidPen = 0;
constexpr int kPenWidth = 1;
constexpr std::string_view kFirstPrompt = "Укажите точку: ";

}  // namespace

std::string AngleLineRefusal(AngleLineOutcome outcome) {
  switch (outcome) {
    case AngleLineOutcome::kAngleTooSmall:
      return "Угол слишком мал, прямая не построена.";
    case AngleLineOutcome::kNoRoom:
      return "Нет места для новой точки в поле чертежа.";
    case AngleLineOutcome::kNoDirection:
      return "Концы прямой совпадают, угол не от чего отложить.";
    case AngleLineOutcome::kNoRule:
      return "Точка лежит по другую сторону оси.";
    case AngleLineOutcome::kPlaced:
    case AngleLineOutcome::kAngleOutOfRange:
      break;
  }
  return {};
}

const std::vector<StepSpec>& AngleLineTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kPoint, kFirstPrompt, StepInput::kNone, StepClick::kPoint},
      {kLine, "Укажите прямую: ", StepInput::kNone, StepClick::kLine},
      {kAngle, "Введите угол: ", StepInput::kNumber, StepClick::kFocus},
      {kName, kNewPointNamePrompt, StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

// Used both for the name chooser and as input to BuildAngleLine, so the point is placed on the
// same projection that its name was offered for.
bool AngleLineTool::NameIsFrontal() const { return JointPlane(pointPlane_, linePlane_) == kFrontalPlane; }

void AngleLineTool::OnEnter(const std::string& text) {
  // Tool::Enter handles the naming step itself, so it has no case here. An unreadable angle keeps
  // this step, and ReadNumber changes the prompt.
  switch (Step()) {
    case kPoint:
      TakePoint(text);
      return;
    case kLine:
      TakeLine(text);
      return;
    case kAngle:
      if (const auto angle = ReadNumber(text)) {
        angle_ = *angle;
        BeginNaming(kName);
      }
      return;
  }
}

void AngleLineTool::TakePoint(const std::string& name) {
  ClearText();
  // A name that is no point of the drawing (undone since it was picked) has no position.
  const DrawingRecord drawing = Drawing();
  const auto point = LookUpPoint(drawing, name);
  if (!point) return;
  pointName_ = name;
  point_ = {point->x, point->y};
  pointPlane_ = PointPlane(name, point_.x, point_.y);
  GoTo(kLine);
}

void AngleLineTool::TakeLine(const std::string& name) {
  ClearText();
  const ElementName name1 = LineEndFromText(name, 1);
  const ElementName name2 = LineEndFromText(name, 2);
  const DrawingRecord drawing = Drawing();
  // PointNameFree returns true when the drawing has no such point, so this stops a line text with
  // a missing end before FindPoint is asked for it. The step stays and the field is empty.
  if (name1.empty() || name2.empty() || PointNameFree(drawing, name1) || PointNameFree(drawing, name2))
    return;
  end1_ = FindPoint(drawing, name1);
  end2_ = FindPoint(drawing, name2);
  // The ends and the plane are stored before the check below. A refused line does no harm, because
  // the step does not advance and the next pick replaces them.
  linePlane_ = SegmentPlane(name1.str(), name2.str(), end1_.y, end2_.y);
  if (!PlanesCompatible(pointPlane_, linePlane_)) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  // The angle and the name are typed, so clicks are released here; StartOver captures them again.
  Arm(false);
  GoTo(kAngle);
}

void AngleLineTool::OnNameAccepted(const std::string& name) {
  ClearText();
  const AngleLineResult built = BuildAngleLine(
      {{end1_.x, end1_.y}, {end2_.x, end2_.y}, linePlane_, {point_.x, point_.y}, angle_, NameIsFrontal()});
  const PixelPoint p = built.point;
  // The order matters: the line refers to the new point by name, so it is added after the point
  // and is skipped when the point was not placed or the model did not take it. AddNewPoint also
  // raises SnapshotPending, which covers the line too.
  if (built.outcome == AngleLineOutcome::kPlaced && AddNewPoint(name, p)) {
    Model().AddLine(ElementName::FromText(pointName_), ElementName::FromText(name), false, point_.x, point_.y,
                    p.x, p.y, kSolidPen, kPenWidth);
  }
  // StartOver writes the first prompt, so the refusal has to be set after it. For an angle out of
  // range the refusal is empty and the plain prompt stays.
  StartOver();
  const std::string refusal = AngleLineRefusal(built.outcome);
  if (!refusal.empty()) View().SetPrompt(refusal + " " + std::string(kFirstPrompt));
}

// The arc on the button ends at 41.19 degrees because the slanted line rises 28 over a run of 32.
const ToolPictures kAngleLineToolPictures{
    {48,
     48,
     {ArtLine{{6, 38}, {44, 38}, ArtInk::Given, 2}, ArtLine{{6, 38}, {38, 10}, ArtInk::Given, 2},
      ArtArc{{6, 38}, 16, 0, 41.19, ArtInk::Given, 2}, ArtDot{{6, 38}, 2.6, ArtInk::Given}}},
    {33,
     33,
     {ArtLine{{2, 27}, {31, 27}, ArtInk::Mark, 1}, ArtLine{{8, 27}, {26, 7}, ArtInk::Built, 2},
      ArtLine{{17, 27}, {14.5, 21}, ArtInk::Given, 1},
      ArtCircle{{26, 7}, 3, ArtInk::Mark, 1, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{40, 70}, {230, 70}, ArtInk::Given, 1.5},
      ArtNamedPoint{{40, 70}, "A\"", ArtInk::Given}, ArtNamedPoint{{230, 70}, "B\"", ArtInk::Given},
      ArtNamedPoint{{150, 25}, "P\"", ArtInk::Given},
      ArtLine{{121.7, 53.3}, {105, 70}, ArtInk::Link, 1, 5, 4},
      ArtLine{{150, 25}, {121.7, 53.3}, ArtInk::Built, 1.5},
      ArtCircle{{121.7, 53.3}, 3, ArtInk::Built, 1, ArtInk::Ground}, ArtText{{100, 50}, "Q\"", ArtInk::Built},
      ArtArc{{105, 70}, 20, 0, 45, ArtInk::Built, 1}, ArtText{{128, 66}, "α", ArtInk::Built}}},
    "angleline"};

}  // namespace epure
