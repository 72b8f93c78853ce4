/*
 * Builds point, line and circle records, tests whether a drawing can take them, appends them and
 * looks them up again. The caller makes a record with a New function, passes it to the matching
 * Check function and appends it only if the returned list of codes is empty. The checks and the
 * public lookups share the slot searches below, so a name counts as taken exactly when a lookup
 * would find it. All state lives in the caller's DrawingRecord: its slot arrays and their counts.
 */
#include "model/elements.h"

#include <cstdlib>

#include "model/projection.h"

namespace epure {
namespace {

// The limit itself still agrees: a difference of 10000 counts passes, 10001 does not.
constexpr Fixed4 kProjectionXTolerance = ToFixed(1);

// Scans from the last used slot down, so among points of one name the latest appended is found.
// Gives -1 when none matches, which is also the result for an empty record.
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

// A line drawn from the other end is the same line: with (0,0)-(5,5) stored, (5,5)-(0,0) is not
// new. Pen and condition mark play no part.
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
  // Both swaps read the unchanged name, so if both places carry a mark the third place decides.
  // Whatever follows the swapped mark is dropped: a name of letter, frontal mark and one more
  // character gives just the letter and the horizontal mark.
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

// Passes whenever there is nothing to compare: a name ending in the axis mark, a name without a
// projection mark, or a partner not yet drawn. Otherwise every point bearing the partner's name
// must agree, not just the one in the highest slot.
bool ProjectionXAgreesIn(const DrawingRecord& record, const ElementName& name, Fixed4 x) {
  const std::string text = name.str();
  if (!text.empty() && text.back() == kAxisMark) return true;
  const std::string other = OtherProjectionName(text);
  if (other.empty()) return true;
  for (int i = 0; i < record.pointCount; ++i) {
    const PointRec& p = record.points[i];
    if (p.name.str() == other && std::llabs(x - p.x) > kProjectionXTolerance) return false;
  }
  return true;
}

}  // namespace

PointRec NewPoint(bool condition, const ElementName& name, Fixed4 x, Fixed4 y, Fixed4 labelX, Fixed4 labelY) {
  PointRec p;
  p.x = x;
  p.y = y;
  p.name = name;
  p.condition = condition ? 1 : 0;
  p.labelX = labelX;
  p.labelY = labelY;
  return p;
}

LineRec NewLine(const ElementName& name1, const ElementName& name2, bool condition, Fixed4 x1, Fixed4 y1,
                Fixed4 x2, Fixed4 y2, int penStyle, int penWidth) {
  LineRec l;
  l.name1 = name1;
  l.name2 = name2;
  l.x1 = x1;
  l.y1 = y1;
  l.x2 = x2;
  l.y2 = y2;
  l.condition = condition ? 1 : 0;
  l.penStyle = static_cast<std::uint8_t>(penStyle);
  l.penWidth = penWidth;
  return l;
}

CircleRec NewCircle(bool condition, const ElementName& name, const ElementName& centreName, Fixed4 cx,
                    Fixed4 cy, Fixed4 radius, Fixed4 labelX, Fixed4 labelY, int penStyle, int penWidth) {
  CircleRec c;
  c.cx = cx;
  c.cy = cy;
  c.centreName = centreName;
  c.name = name;
  c.radius = radius;
  c.labelX = labelX;
  c.labelY = labelY;
  c.condition = condition ? 1 : 0;
  c.penStyle = static_cast<std::uint8_t>(penStyle);
  c.penWidth = penWidth;
  return c;
}

// The tests do not stop at the first refusal, so a full drawing and a point outside its field are
// reported together. The field to test against is chosen first, from the point's name and
// position.
std::vector<int> CheckPoint(const DrawingRecord& drawing, const PointRec& point) {
  std::vector<int> codes;
  if (drawing.pointCount >= kMaxPoints) codes.push_back(refusal::kTooManyPoints);
  if (!InField(IsFrontalPoint(point.name.str(), point.x, point.y), point.x, point.y))
    codes.push_back(refusal::kPointOutsideField);
  // A taken name hides a disagreeing other projection: one of the two is told.
  if (FindPointSlot(drawing, point.name) >= 0) {
    codes.push_back(refusal::kPointNameTaken);
  } else if (!ProjectionXAgreesIn(drawing, point.name, point.x)) {
    codes.push_back(refusal::kProjectionXDiffers);
  }
  return codes;
}

std::vector<int> CheckLine(const DrawingRecord& drawing, const LineRec& line) {
  std::vector<int> codes;
  if (drawing.lineCount >= kMaxLines) codes.push_back(refusal::kTooManyLines);
  if (!LineIsNewIn(drawing, line.x1, line.y1, line.x2, line.y2)) codes.push_back(refusal::kLineExists);
  return codes;
}

// A radius equal to kMaxRadius is accepted; only a larger one is refused.
std::vector<int> CheckCircle(const DrawingRecord& drawing, const CircleRec& circle) {
  std::vector<int> codes;
  if (drawing.circleCount >= kMaxCircles) codes.push_back(refusal::kTooManyCircles);
  if (FindCircleSlot(drawing, circle.name) >= 0) codes.push_back(refusal::kCircleNameTaken);
  if (circle.radius > kMaxRadius) codes.push_back(refusal::kRadiusTooLarge);
  return codes;
}

// The count is the index of the next free slot and is not tested here, so CheckPoint must have
// passed on this same drawing. The count grows only after the slot is filled.
void AppendPoint(DrawingRecord& drawing, const PointRec& point) {
  drawing.points[drawing.pointCount] = point;
  ++drawing.pointCount;
}

void AppendLine(DrawingRecord& drawing, const LineRec& line) {
  drawing.lines[drawing.lineCount] = line;
  ++drawing.lineCount;
}

void AppendCircle(DrawingRecord& drawing, const CircleRec& circle) {
  drawing.circles[drawing.circleCount] = circle;
  ++drawing.circleCount;
}

// Zeros for a missing point look the same as a point at (0, 0); PointNameFree tells the two apart.
FoundPoint FindPoint(const DrawingRecord& drawing, const ElementName& name) {
  const int slot = FindPointSlot(drawing, name);
  if (slot < 0) return {};
  return {drawing.points[slot].x, drawing.points[slot].y};
}

FoundCircle FindCircle(const DrawingRecord& drawing, const ElementName& name) {
  const int slot = FindCircleSlot(drawing, name);
  if (slot < 0) return {};
  const CircleRec& c = drawing.circles[slot];
  return {c.cx, c.cy, c.radius};
}

Fixed4 FindPointX(const DrawingRecord& drawing, const ElementName& name) {
  const int slot = FindPointSlot(drawing, name);
  return slot < 0 ? kNoPointX : drawing.points[slot].x;
}

bool PointNameFree(const DrawingRecord& drawing, const ElementName& name) {
  return FindPointSlot(drawing, name) < 0;
}

bool CircleNameFree(const DrawingRecord& drawing, const ElementName& name) {
  return FindCircleSlot(drawing, name) < 0;
}

bool LineIsNew(const DrawingRecord& drawing, Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2) {
  return LineIsNewIn(drawing, x1, y1, x2, y2);
}

bool ProjectionXAgrees(const DrawingRecord& drawing, const ElementName& name, Fixed4 x) {
  return ProjectionXAgreesIn(drawing, name, x);
}

// Judged from the centre's name and coordinates kept in the circle itself, so the centre need not
// exist as a point of the drawing.
bool CircleIsFrontal(const DrawingRecord& drawing, const ElementName& circleName) {
  const int slot = FindCircleSlot(drawing, circleName);
  if (slot < 0) return false;
  const CircleRec& c = drawing.circles[slot];
  return IsFrontalPoint(c.centreName.str(), c.cx, c.cy);
}

}  // namespace epure
