#include <cstdlib>

#include "model/circle_clip.h"
#include "model/drawing_model.h"
#include "model/projection.h"

namespace epure {
namespace {

constexpr Fixed4 kMarkRadius = ToFixed(3);
constexpr Fixed4 kProjectionXTolerance = ToFixed(1);
constexpr Fixed4 kMaxRadius = ToFixed(200);
constexpr int kLabelFontSize = 6;

namespace code {
constexpr int kTooManyPoints = 1, kPointOutsideField = 2, kPointNameTaken = 3, kProjectionXDiffers = 4,
              kTooManyLines = 5, kLineExists = 6, kTooManyCircles = 7, kCircleNameTaken = 8,
              kRadiusTooLarge = 9;
}

int FindPointSlot(const DrawingRecord& record, const ElementName& name) {
  for (int i = record.pointCount - 1; i >= 0; --i) {
    if (record.points[i].name == name) return i;
  }
  return -1;
}

int FindCircleSlot(const DrawingRecord& record, const ElementName& name) {
  for (int i = record.circleCount - 1; i >= 0; --i) {
    if (record.circles[i].name == name) return i;
  }
  return -1;
}

bool LineIsNewIn(const DrawingRecord& record, Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2) {
  for (int i = 0; i < record.lineCount; ++i) {
    const LineRec& l = record.lines[i];
    const bool same = l.x1 == x1 && l.y1 == y1 && l.x2 == x2 && l.y2 == y2;
    const bool swapped = l.x1 == x2 && l.y1 == y2 && l.x2 == x1 && l.y2 == y1;
    if (same || swapped) return false;
  }
  return true;
}

// The name of the point's other projection: the projection mark in the
// second or third place swapped; empty when the name carries none there.
std::string OtherProjectionName(const std::string& name) {
  std::string other;
  const auto swapAt = [&](std::size_t at) {
    if (name.size() <= at) return;
    if (name[at] == kFrontalMark) other = name.substr(0, at) + kHorizontalMark;
    if (name[at] == kHorizontalMark) other = name.substr(0, at) + kFrontalMark;
  };
  swapAt(1);
  swapAt(2);
  return other;
}

bool ProjectionXAgreesIn(const DrawingRecord& record, const ElementName& name, Fixed4 x) {
  const std::string text = name.str();
  if (!text.empty() && text.back() == kAxisMark) return true;
  const std::string other = OtherProjectionName(text);
  if (other.empty()) return true;
  // Compared as stored bytes: a code page 1251 name may also read as UTF-8.
  for (int i = 0; i < record.pointCount; ++i) {
    const PointRec& p = record.points[i];
    if (p.name.str() == other && std::llabs(x - p.x) > kProjectionXTolerance) return false;
  }
  return true;
}

}  // namespace

DrawingModel::DrawingModel(SharedState& state, const HomeFolder& home, Canvas& canvas, ErrorSink& errors,
                           SettingsStore& settings)
    : state_(state), home_(home), canvas_(canvas), errors_(errors), settings_(settings) {}

const DrawingRecord& DrawingModel::ReadSessionDrawing() {
  if (!redrawing_) sessionDrawing_ = ReadDrawingFile(home_.SessionDrawing());
  return sessionDrawing_;
}

void DrawingModel::WriteSessionDrawing() {
  if (!redrawing_) WriteDrawingFile(home_.SessionDrawing(), sessionDrawing_);
}

void DrawingModel::EmptySessionDrawing() { EmptyDrawingFile(home_.SessionDrawing()); }

void DrawingModel::TakePendingSnapshot() {
  if (!state_.SnapshotPending) return;
  TakeUndoSnapshot();
  state_.SnapshotPending = false;
}

void DrawingModel::AddPoint(bool condition, std::string_view nameText, Fixed4 x, Fixed4 y, Fixed4 labelX,
                            Fixed4 labelY) {
  const ElementName name = ElementName::From(nameText);
  const Colour colour = condition ? state_.ConditionColour : state_.SolutionColour;
  const DrawingRecord& record = ReadSessionDrawing();
  const bool roomLeft = record.pointCount < kMaxPoints;
  const bool inField = InField(IsFrontalPoint(name.str(), x, y), x, y);
  const bool nameFree = FindPointSlot(record, name) < 0;
  const bool xAgrees = ProjectionXAgreesIn(record, name, x);
  if (!(roomLeft && inField && nameFree && xAgrees)) {
    if (!roomLeft) errors_.ShowError(code::kTooManyPoints);
    if (!inField) errors_.ShowError(code::kPointOutsideField);
    if (!nameFree) {
      errors_.ShowError(code::kPointNameTaken);
    } else if (!xAgrees) {
      errors_.ShowError(code::kProjectionXDiffers);
    }
    return;
  }

  TakePendingSnapshot();
  canvas_.SetPen(colour, 1, PenStyle::Solid);
  canvas_.SetFontColour(colour);
  canvas_.SetBrush(state_.BackgroundColour);
  canvas_.Ellipse(RoundToPixel(x - kMarkRadius), RoundToPixel(y - kMarkRadius), RoundToPixel(x + kMarkRadius),
                  RoundToPixel(y + kMarkRadius));
  canvas_.SetFontSize(kLabelFontSize);
  canvas_.Text(RoundToPixel(labelX), RoundToPixel(labelY), name.text());

  DrawingRecord& stored = sessionDrawing_;
  PointRec& p = stored.points[stored.pointCount];
  p.x = x;
  p.y = y;
  p.name = name;
  p.condition = condition ? 1 : 0;
  p.labelX = labelX;
  p.labelY = labelY;
  ++stored.pointCount;
  WriteSessionDrawing();
}

void DrawingModel::AddLine(std::string_view name1, std::string_view name2, bool condition, Fixed4 x1,
                           Fixed4 y1, Fixed4 x2, Fixed4 y2, int penStyle, int penWidth) {
  const Colour colour = condition ? state_.ConditionColour : state_.SolutionColour;
  const DrawingRecord& record = ReadSessionDrawing();
  const bool roomLeft = record.lineCount < kMaxLines;
  const bool isNew = LineIsNewIn(record, x1, y1, x2, y2);
  if (!(roomLeft && isNew)) {
    if (!roomLeft) errors_.ShowError(code::kTooManyLines);
    if (!isNew) errors_.ShowError(code::kLineExists);
    return;
  }

  TakePendingSnapshot();
  canvas_.SetPen(colour, penWidth, PenStyleFromCode(penStyle));
  canvas_.Line(RoundToPixel(x1), RoundToPixel(y1), RoundToPixel(x2), RoundToPixel(y2));

  DrawingRecord& stored = sessionDrawing_;
  LineRec& l = stored.lines[stored.lineCount];
  l.name1 = ElementName::From(name1);
  l.name2 = ElementName::From(name2);
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
  l.condition = condition ? 1 : 0;
  l.penStyle = static_cast<std::uint8_t>(penStyle);
  l.penWidth = penWidth;
  ++stored.lineCount;
  WriteSessionDrawing();
}

void DrawingModel::AddCircle(bool condition, std::string_view nameText, std::string_view centreName,
                             Fixed4 cx, Fixed4 cy, Fixed4 radius, Fixed4 labelX, Fixed4 labelY, int penStyle,
                             int penWidth) {
  const ElementName name = ElementName::From(nameText);
  const Colour colour = condition ? state_.ConditionColour : state_.SolutionColour;
  const DrawingRecord& record = ReadSessionDrawing();
  const bool roomLeft = record.circleCount < kMaxCircles;
  const bool nameFree = FindCircleSlot(record, name) < 0;
  const bool radiusFits = radius <= kMaxRadius;
  if (!(roomLeft && nameFree && radiusFits)) {
    if (!roomLeft) errors_.ShowError(code::kTooManyCircles);
    if (!nameFree) errors_.ShowError(code::kCircleNameTaken);
    if (!radiusFits) errors_.ShowError(code::kRadiusTooLarge);
    return;
  }

  TakePendingSnapshot();
  canvas_.SetPen(colour, penWidth, PenStyleFromCode(penStyle));
  canvas_.SetFontColour(colour);
  canvas_.SetBrush(state_.BackgroundColour);
  const bool frontal = name.str().find(kFrontalMark) != std::string::npos;
  for (const ArcSpan& a : ClipCircle(frontal, cx, cy, radius)) {
    canvas_.Arc(a.left, a.top, a.right, a.bottom, a.startX, a.startY, a.endX, a.endY);
  }
  canvas_.SetFontSize(kLabelFontSize);
  canvas_.Text(RoundToPixel(labelX), RoundToPixel(labelY), name.text());

  DrawingRecord& stored = sessionDrawing_;
  CircleRec& c = stored.circles[stored.circleCount];
  c.cx = cx;
  c.cy = cy;
  c.centreName = ElementName::From(centreName);
  c.name = name;
  c.radius = radius;
  c.labelX = labelX;
  c.labelY = labelY;
  c.condition = condition ? 1 : 0;
  c.penStyle = static_cast<std::uint8_t>(penStyle);
  c.penWidth = penWidth;
  ++stored.circleCount;
  WriteSessionDrawing();
}

FoundPoint DrawingModel::FindPoint(std::string_view name) {
  const DrawingRecord& record = ReadSessionDrawing();
  const int slot = FindPointSlot(record, ElementName::From(name));
  if (slot < 0) return {};
  return {record.points[slot].x, record.points[slot].y};
}

FoundCircle DrawingModel::FindCircle(std::string_view name) {
  const DrawingRecord& record = ReadSessionDrawing();
  const int slot = FindCircleSlot(record, ElementName::From(name));
  if (slot < 0) return {};
  const CircleRec& c = record.circles[slot];
  return {c.cx, c.cy, c.radius};
}

Fixed4 DrawingModel::FindPointX(std::string_view name) {
  const DrawingRecord& record = ReadSessionDrawing();
  const int slot = FindPointSlot(record, ElementName::From(name));
  return slot < 0 ? kNoPointX : record.points[slot].x;
}

bool DrawingModel::PointNameFree(std::string_view name) {
  return FindPointSlot(ReadSessionDrawing(), ElementName::From(name)) < 0;
}

bool DrawingModel::CircleNameFree(std::string_view name) {
  return FindCircleSlot(ReadSessionDrawing(), ElementName::From(name)) < 0;
}

bool DrawingModel::LineIsNew(Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2) {
  return LineIsNewIn(ReadSessionDrawing(), x1, y1, x2, y2);
}

bool DrawingModel::ProjectionXAgrees(std::string_view name, Fixed4 x) {
  return ProjectionXAgreesIn(ReadSessionDrawing(), ElementName::From(name), x);
}

bool DrawingModel::CircleIsFrontal(std::string_view circleName) {
  const DrawingRecord& record = ReadSessionDrawing();
  const int slot = FindCircleSlot(record, ElementName::From(circleName));
  if (slot < 0) return false;
  const CircleRec& c = record.circles[slot];
  return IsFrontalPoint(c.centreName.str(), c.cx, c.cy);
}

}  // namespace epure
