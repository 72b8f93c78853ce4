/*
 * Leads the user through picking a point, then a line or a circle, then naming, and adds points
 * where an unseen vertical or horizontal line through the picked point meets the element. OnEnter
 * keeps each accepted pick in members and moves the step on; OnNameAccepted takes the names, calls
 * Build and starts over. Build works only from what the picks left in the members, so the steps
 * have to run in order. The flag vertical_ decides which coordinate is held, which menu comes back
 * on closing and whether the two picks must lie in the same projection.
 */
#include "tools/link_cross_tools.h"

#include "model/elements.h"
#include "model/projection.h"
#include "tools/geometry/link_cross.h"
#include "tools/picked_elements.h"
#include "tools/tool_number.h"

namespace epure {
namespace {

// Numbers of the steps listed by Steps() and compared with Step(). The line tool ends at
// kFirstName; only the circle tool goes on to kSecondName, since a circle can be crossed twice.
enum Step { kPoint = 1, kElement = 2, kFirstName = 3, kSecondName = 4 };

}  // namespace

const std::string_view kVerticalMenuLabel =
    "C каким обьектом искать пересечение? (1/L -  прямая;   2/С -  окружность) :";
const std::string_view kHorizontalMenuLabel =
    "C каким обьектом искать пересечение? (1/L -  прямая;   2/С - окружность) :";

// The letters work in either case and in both keyboard layouts: Д shares a key with L, and the
// Cyrillic С is a different character from the Latin C although it looks the same. Any other key
// gives kNone.
LinkMenuChoice LinkMenuChoiceFor(char32_t key) {
  switch (key) {
    case U'1':
    case U'L':
    case U'l':
    case U'Д':
    case U'д':
      return LinkMenuChoice::kLine;
    case U'2':
    case U'C':
    case U'c':
    case U'С':
    case U'с':
      return LinkMenuChoice::kCircle;
    default:
      return LinkMenuChoice::kNone;
  }
}

LinkCrossLineTool::LinkCrossLineTool(const ToolServices& services, bool vertical)
    : Tool(services), vertical_(vertical) {}

const std::vector<StepSpec>& LinkCrossLineTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kPoint, "Укажите точку: ", StepInput::kNone, StepClick::kPoint},
      {kElement, "Укажите прямую: ", StepInput::kNone, StepClick::kLine},
      {kFirstName, kNewPointNamePrompt, StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void LinkCrossLineTool::Close() {
  Tool::Close();
  // Set after Tool::Close, so the menu's number is the value that remains in the shared state.
  State().ActiveTool = vertical_ ? kVerticalMenu : kHorizontalMenu;
}

// Handles the two picks. A text that names nothing in the drawing only clears the field: the step
// stays as it is and the user can pick again.
void LinkCrossLineTool::OnEnter(const std::string& text) {
  const DrawingRecord drawing = Drawing();
  if (Step() == kPoint) {
    // A name that is no point of the drawing (undone since it was picked) has no position.
    const auto point = LookUpPoint(drawing, text);
    ClearText();
    if (!point) return;
    point_ = {point->x, point->y};
    // Kept for the line pick, where only the horizontal tool compares it.
    pointPlane_ = PointPlane(text, point_.x, point_.y);
    GoTo(kElement);
    return;
  }
  // In a naming step nothing happens here; a name arrives through OnNameAccepted.
  if (Step() != kElement) return;
  const auto line = LookUpLine(drawing, text);
  ClearText();
  if (!line) return;
  a_ = {line->first.x, line->first.y};
  b_ = {line->second.x, line->second.y};
  if (vertical_) {
    // The names offered are those of the projection the crossed line lies in.
    frontal_ = IsFrontalPoint(line->firstEnd.str(), a_.x, ToFixed(State().PickY));
  } else {
    const int linePlane = line->plane;
    // A horizontal line stays within one projection, so the point and the line must be able to
    // share a plane. After a refusal the step is still kElement and the point is kept, so another
    // line can be picked straight away.
    if (!PlanesCompatible(pointPlane_, linePlane)) {
      Errors().ShowError(refusal::kPlanesDiffer);
      return;
    }
    frontal_ = JointPlane(pointPlane_, linePlane) == kFrontalPlane;
  }
  // NameIsFrontal answers from frontal_, so both branches above settle it before naming begins.
  BeginNaming(kFirstName);
  // Only the vertical tool makes the field read-only while naming; OnNameAccepted lifts this
  // before the next round.
  if (vertical_) SetReadOnly(true);
}

void LinkCrossLineTool::OnNameAccepted(const std::string& name) {
  SetReadOnly(false);
  ClearText();
  Build(name);
  StartOver();
}

// The picked point supplies the held coordinate and the crossed line the other one. When there is
// no crossing value, no point is added, yet the caller still starts over.
void LinkCrossLineTool::Build(const std::string& name) {
  if (vertical_) {
    if (const auto y = VerticalCrossLine(a_.x, a_.y, b_.x, b_.y, point_.x)) AddNewPoint(name, {point_.x, *y});
  } else {
    if (const auto x = HorizontalCrossLine(a_.x, a_.y, b_.x, b_.y, point_.y))
      AddNewPoint(name, {*x, point_.y});
  }
}

LinkCrossCircleTool::LinkCrossCircleTool(const ToolServices& services, bool vertical)
    : Tool(services), vertical_(vertical) {}

const std::vector<StepSpec>& LinkCrossCircleTool::Steps() const {
  static const std::vector<StepSpec> steps = {
      {kPoint, "Укажите точку: ", StepInput::kNone, StepClick::kPoint},
      {kElement, "Укажите окружность: ", StepInput::kNone, StepClick::kCircle},
      {kFirstName, "Введите имя первой новой точки: ", StepInput::kPointName, StepClick::kFocus},
      {kSecondName, "Введите имя второй новой точки: ", StepInput::kPointName, StepClick::kFocus},
  };
  return steps;
}

void LinkCrossCircleTool::Close() {
  Tool::Close();
  State().ActiveTool = vertical_ ? kVerticalMenu : kHorizontalMenu;
}

// Differs from the line tool in where the projection comes from: the horizontal tool takes it from
// the point and the vertical one from the circle.
void LinkCrossCircleTool::OnEnter(const std::string& text) {
  const DrawingRecord drawing = Drawing();
  if (Step() == kPoint) {
    const auto point = LookUpPoint(drawing, text);
    if (!point) {
      ClearText();
      return;
    }
    point_ = {point->x, point->y};
    // For a name without a projection mark the side of the picking click decides.
    if (!vertical_) frontal_ = IsFrontalPoint(text, point_.x, ToFixed(State().PickY));
    ClearText();
    GoTo(kElement);
    return;
  }
  if (Step() != kElement) return;
  ClearText();
  const ElementName circle = ElementName::FromText(text);
  // A free name means the drawing has no such circle, so this test has to come before FindCircle.
  if (CircleNameFree(drawing, circle)) return;
  circle_ = FindCircle(drawing, circle);
  const bool circleFrontal = CircleIsFrontal(drawing, circle);
  // A vertical link line passes through both projections, so the circle alone decides. A
  // horizontal one must stay on the side fixed by the point; after a refusal the next pick
  // overwrites circle_.
  if (vertical_) {
    frontal_ = circleFrontal;
  } else if (circleFrontal != frontal_) {
    Errors().ShowError(refusal::kPlanesDiffer);
    return;
  }
  BeginNaming(kFirstName);
  if (vertical_) SetReadOnly(true);
}

// Runs twice a round. The first name is only stored, because the crossings are not worked out
// until Build, after both names are in.
void LinkCrossCircleTool::OnNameAccepted(const std::string& name) {
  if (Step() == kFirstName) {
    firstName_ = name;
    BeginNaming(kSecondName);
    if (!vertical_) {
      ClearText();
      View().SetGrey(false);
    }
    return;
  }
  SetReadOnly(false);
  ClearText();
  Build(name);
  StartOver();
}

// Both names are handed over whatever the count, so the list of points can be shorter than the
// list of names, or empty. The second crossing is read only when the count is 2.
void LinkCrossCircleTool::Build(const std::string& secondName) {
  const CircleCrossing crossing =
      vertical_ ? VerticalCrossCircle(circle_.cx, circle_.cy, circle_.radius, point_.x)
                : HorizontalCrossCircle(circle_.cx, circle_.cy, circle_.radius, point_.y);
  // Puts the held coordinate back beside the computed one: with a vertical line at x = 148, a
  // value of 82 becomes (148, 82).
  const auto at = [this](Fixed4 along) {
    return vertical_ ? PixelPoint{point_.x, along} : PixelPoint{along, point_.y};
  };
  std::vector<PixelPoint> points;
  if (crossing.count >= 1) points.push_back(at(crossing.first));
  if (crossing.count == 2) points.push_back(at(crossing.second));
  AddNewPoints({firstName_, secondName}, points);
}

// The help picture is true to the geometry: x = 140 is halfway between (220, 100) and (60, 140),
// so the built point has y = 120. Keep this when moving any of them.
const ToolPictures kVerticalCrossToolPictures{
    {48,
     48,
     {ArtLine{{6, 36}, {42, 12}, ArtInk::Given, 2}, ArtLine{{24, 4}, {24, 44}, ArtInk::Given, 1.5, 4, 3},
      ArtDot{{24, 24}, 3.2, ArtInk::Built}, ArtDot{{24, 40}, 2.6, ArtInk::Given}}},
    {33,
     33,
     {ArtLine{{3, 26}, {30, 12}, ArtInk::Given, 2}, ArtLine{{16.5, 2}, {16.5, 31}, ArtInk::Link, 1},
      ArtCircle{{16.5, 19}, 3, ArtInk::Built, 2, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{140, 40}, {140, 150}, ArtInk::Link, 1, 5, 4},
      ArtLine{{220, 100}, {60, 140}, ArtInk::Given, 1.5}, ArtNamedPoint{{220, 100}, "A'", ArtInk::Given},
      ArtNamedPoint{{60, 140}, "B'", ArtInk::Given}, ArtNamedPoint{{140, 40}, "K\"", ArtInk::Given},
      ArtNamedPoint{{140, 120}, "K'", ArtInk::Built}}},
    "vertical"};

// The palette drawing is empty because the menu's row in the tool table uses the line tool's
// pictures. In the help picture x = 148 is 18 from the centre of a circle of radius 32, so the
// crossings lie about 26 above and below y = 108.
const ToolPictures kVerticalCrossCircleToolPictures{
    {},
    {33,
     33,
     {ArtCircle{{16.5, 16.5}, 11, ArtInk::Given, 2}, ArtLine{{21, 2}, {21, 31}, ArtInk::Link, 1},
      ArtCircle{{21, 6.5}, 2.5, ArtInk::Built, 2, ArtInk::Ground},
      ArtCircle{{21, 26.5}, 2.5, ArtInk::Built, 2, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{60}, ArtLine{{148, 8}, {148, 152}, ArtInk::Link, 1, 5, 2},
      ArtCircle{{130, 108}, 32, ArtInk::Given, 1.5},
      ArtCircle{{130, 108}, 2, ArtInk::Given, 1, ArtInk::Ground}, ArtText{{96, 152}, "R1'", ArtInk::Given},
      ArtNamedPoint{{148, 30}, "K\"", ArtInk::Given}, ArtNamedPoint{{148, 82}, "1'", ArtInk::Built, {5, -2}},
      ArtNamedPoint{{148, 134}, "K'", ArtInk::Built, {5, 14}}}},
    "vertical_circle"};

// In the help picture y = 50 is three fifths of the way from (160, 20) to (60, 70), which puts the
// built point at x = 100.
const ToolPictures kHorizontalCrossToolPictures{
    {48,
     48,
     {ArtLine{{6, 40}, {42, 8}, ArtInk::Given, 2}, ArtLine{{4, 20}, {44, 20}, ArtInk::Given, 1.5, 4, 3},
      ArtDot{{24, 20}, 3.2, ArtInk::Built}, ArtDot{{8, 20}, 2.6, ArtInk::Given}}},
    {33,
     33,
     {ArtLine{{8, 30}, {24, 3}, ArtInk::Given, 2}, ArtLine{{2, 16.5}, {31, 16.5}, ArtInk::Link, 1},
      ArtCircle{{16, 16.5}, 3, ArtInk::Built, 2, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{80}, ArtLine{{240, 50}, {20, 50}, ArtInk::Link, 1, 5, 4},
      ArtLine{{160, 20}, {60, 70}, ArtInk::Given, 1.5}, ArtNamedPoint{{160, 20}, "A\"", ArtInk::Given},
      ArtNamedPoint{{60, 70}, "B\"", ArtInk::Given}, ArtNamedPoint{{220, 50}, "K\"", ArtInk::Given},
      ArtNamedPoint{{100, 50}, "N\"", ArtInk::Built}}},
    "horizontal"};

const ToolPictures kHorizontalCrossCircleToolPictures{
    {},
    {33,
     33,
     {ArtCircle{{16.5, 16.5}, 11, ArtInk::Given, 2}, ArtLine{{2, 21}, {31, 21}, ArtInk::Link, 1},
      ArtCircle{{6.5, 21}, 2.5, ArtInk::Built, 2, ArtInk::Ground},
      ArtCircle{{26.5, 21}, 2.5, ArtInk::Built, 2, ArtInk::Ground}}},
    {260,
     160,
     {ArtAxis{110}, ArtLine{{8, 70}, {250, 70}, ArtInk::Link, 1, 5, 2},
      ArtCircle{{120, 55}, 32, ArtInk::Given, 1.5}, ArtCircle{{120, 55}, 2, ArtInk::Given, 1, ArtInk::Ground},
      ArtText{{148, 24}, "R1\"", ArtInk::Given}, ArtNamedPoint{{220, 70}, "A\"", ArtInk::Given},
      ArtNamedPoint{{149, 70}, "1\"", ArtInk::Built, {4, 14}},
      ArtNamedPoint{{91, 70}, "2\"", ArtInk::Built, {-14, 14}}}},
    "horizontal_circle"};

}  // namespace epure
