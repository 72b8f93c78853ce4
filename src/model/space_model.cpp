/*
 * Rebuilds points, segments and spheres in space from the named flat elements of a drawing record.
 * BuildSpaceModel has FindPoints group projections by base name, and PairOf turns a group into a
 * point, an unpaired name or an off-link pair. FindSegments and FindSpheres then look up line ends
 * and circle centres in an index of those points, so the points must be complete first. Their
 * results hold positions in SpaceModel::points, so reordering that list afterwards would break
 * them.
 */
#include "model/space_model.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "model/cp1251.h"
#include "model/decimal_text.h"
#include "model/projection.h"

namespace epure {
namespace {

// The planes a projection mark puts an end of a line on.
constexpr int kOnFrontal = 1;
constexpr int kOnHorizontal = 2;

// The planes are bits so that FindSegments can intersect the two ends of a line with & and gather
// the planes of a repeated segment with |. An unmarked name gives 0 and so shares no plane with
// the other end.
int PlanesOfMark(char mark) {
  switch (mark) {
    case kFrontalMark:
      return kOnFrontal;
    case kHorizontalMark:
      return kOnHorizontal;
    case kAxisMark:
      return kOnFrontal | kOnHorizontal;
    default:
      return 0;
  }
}

// The projections of one base name met so far; the highest slot of a name wins.
struct Projections {
  std::string base;
  // Stays put when a later slot replaces frontal or horizontal, and fixes the result's place in
  // the model's order.
  std::size_t first = kNoSlot;
  std::size_t frontal = kNoSlot;
  std::size_t horizontal = kNoSlot;
};

// What one slot of the drawing turns into, in the order of that slot.
struct Found {
  // Exactly one of the three optionals below is set.
  std::size_t slot;
  std::optional<SpacePoint> point;
  std::optional<ElementName> unpaired;
  std::optional<OffLinkPair> offLink;
};

Fixed4 MeanColumn(Fixed4 a, Fixed4 b) { return RoundFixed((static_cast<long double>(a) + b) / 2); }

Found PairOf(const DrawingRecord& drawing, const Projections& group) {
  // A group is made when a marked projection is met, so at least one slot is set and the one
  // picked here is a valid index.
  if (group.frontal == kNoSlot || group.horizontal == kNoSlot) {
    const std::size_t slot = group.frontal != kNoSlot ? group.frontal : group.horizontal;
    return {group.first, std::nullopt, drawing.points[slot].name, std::nullopt};
  }
  const PointRec& f = drawing.points[group.frontal];
  const PointRec& h = drawing.points[group.horizontal];
  // The limit itself still pairs: columns exactly kLinkLineTolerance apart give a point, one count
  // more gives an off-link pair.
  if (std::llabs(f.x - h.x) > kLinkLineTolerance)
    return {group.first, std::nullopt, std::nullopt, OffLinkPair{f.name, h.name}};
  SpacePoint point;
  point.name = group.base;
  point.x = PixelToModelX(MeanColumn(f.x, h.x));
  point.z = PixelToModelZ(f.y);
  point.y = PixelToModelY(h.y);
  point.condition = f.condition != 0 && h.condition != 0;
  point.frontal = group.frontal;
  point.horizontal = group.horizontal;
  return {group.first, point, std::nullopt, std::nullopt};
}

std::vector<Found> FindPoints(const DrawingRecord& drawing) {
  std::vector<Found> found;
  std::vector<Projections> groups;
  for (std::size_t slot = 0; slot < drawing.pointCount; ++slot) {
    const PointRec& p = drawing.points[slot];
    const ProjectionName name = SplitProjectionName(p.name);
    // An axis mark makes a point by itself only on the axis row; y and z then keep their default
    // 0. Off that row the name falls through to the next test and is listed as unpaired.
    if (name.mark == kAxisMark && p.y == kAxisRow) {
      SpacePoint point;
      point.name = name.base;
      point.x = PixelToModelX(p.x);
      point.condition = p.condition != 0;
      point.frontal = point.horizontal = slot;
      found.push_back({slot, point, std::nullopt, std::nullopt});
      continue;
    }
    if (name.mark != kFrontalMark && name.mark != kHorizontalMark) {
      found.push_back({slot, std::nullopt, p.name, std::nullopt});
      continue;
    }
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const Projections& g) { return g.base == name.base; });
    if (group == groups.end()) group = groups.insert(groups.end(), Projections{name.base, slot});
    (name.mark == kFrontalMark ? group->frontal : group->horizontal) = slot;
  }
  for (const Projections& group : groups) found.push_back(PairOf(drawing, group));
  // Groups were appended after the axis and unpaired entries, so the sort restores slot order: for
  // slots A", B*, A' the list is B*, A before it and A, B after it.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.slot < b.slot; });
  return found;
}

class PointIndex {
 public:
  explicit PointIndex(const std::vector<SpacePoint>& points) {
    // emplace leaves an existing key alone, so when an axis point and a pair share a base name,
    // lines and circles attach to the earlier one.
    for (std::size_t i = 0; i < points.size(); ++i) index_.emplace(points[i].name, i);
  }
  std::optional<std::size_t> Of(const std::string& base) const {
    const auto it = index_.find(base);
    if (it == index_.end()) return std::nullopt;
    return it->second;
  }

 private:
  std::map<std::string, std::size_t> index_;  // the first point of a base name
};

std::vector<SpaceSegment> FindSegments(const DrawingRecord& drawing, const PointIndex& index) {
  std::vector<SpaceSegment> segments;
  // Runs parallel to segments: entry i gathers the plane bits of the lines merged into segment i,
  // so the two must grow together.
  std::vector<int> planesSeen;
  for (std::size_t slot = 0; slot < drawing.lineCount; ++slot) {
    const LineRec& line = drawing.lines[slot];
    const ProjectionName end1 = SplitProjectionName(line.name1);
    const ProjectionName end2 = SplitProjectionName(line.name2);
    const int planes = PlanesOfMark(end1.mark) & PlanesOfMark(end2.mark);
    // A" to B* gives 1 & 3 = 1, the frontal plane; A" to B' gives 1 & 2 = 0 and is skipped. Equal
    // bases would join a point to itself.
    if (planes == 0 || end1.base == end2.base) continue;
    const std::optional<std::size_t> a = index.Of(end1.base);
    const std::optional<std::size_t> b = index.Of(end2.base);
    if (!a || !b) continue;
    const auto same = std::find_if(segments.begin(), segments.end(), [&](const SpaceSegment& s) {
      return (s.a == *a && s.b == *b) || (s.a == *b && s.b == *a);
    });
    const bool given = line.condition != 0;
    if (same == segments.end()) {
      segments.push_back({*a, *b, false, given});
      planesSeen.push_back(planes);
    } else {
      const std::size_t at = static_cast<std::size_t>(same - segments.begin());
      same->condition = same->condition && given;
      planesSeen[at] |= planes;
    }
  }
  for (std::size_t i = 0; i < segments.size(); ++i)
    segments[i].bothProjections = planesSeen[i] == (kOnFrontal | kOnHorizontal);
  return segments;
}

// A circle's plane is decided by its own name, as the drawing draws it.
bool IsFrontalCircle(const CircleRec& c) { return c.name.str().find(kFrontalMark) != std::string::npos; }

std::vector<SpaceSphere> FindSpheres(const DrawingRecord& drawing, const PointIndex& index) {
  std::vector<SpaceSphere> spheres;
  std::vector<bool> used(drawing.circleCount, false);
  for (std::size_t f = 0; f < drawing.circleCount; ++f) {
    const CircleRec& front = drawing.circles[f];
    const ProjectionName centre = SplitProjectionName(front.centreName);
    if (!IsFrontalCircle(front) || centre.mark == kHorizontalMark) continue;
    const std::optional<std::size_t> point = index.Of(centre.base);
    if (!point) continue;
    for (std::size_t h = 0; h < drawing.circleCount; ++h) {
      const CircleRec& top = drawing.circles[h];
      const ProjectionName other = SplitProjectionName(top.centreName);
      // Radii must match to the count, with no tolerance. The used flag keeps one horizontal
      // circle from completing two spheres.
      if (used[h] || IsFrontalCircle(top) || other.mark == kFrontalMark || other.base != centre.base ||
          top.radius != front.radius)
        continue;
      used[h] = true;
      spheres.push_back({*point, RoundFixed(static_cast<long double>(front.radius) / kPixelsPerUnit),
                         front.condition != 0 && top.condition != 0});
      break;
    }
  }
  return spheres;
}

std::string Number(Fixed4 value) { return FormatDecimal(value, '.'); }

}  // namespace

// Looks at the last byte alone and removes one mark at most; a name that is just a mark leaves an
// empty base.
ProjectionName SplitProjectionName(const ElementName& name) {
  std::string bytes = name.str();
  if (bytes.empty()) return {};
  const char last = bytes.back();
  if (last != kFrontalMark && last != kHorizontalMark && last != kAxisMark) return {bytes, 0};
  bytes.pop_back();
  return {bytes, last};
}

SpaceModel BuildSpaceModel(const DrawingRecord& drawing) {
  SpaceModel model;
  for (Found& found : FindPoints(drawing)) {
    if (found.point) model.points.push_back(std::move(*found.point));
    if (found.unpaired) model.unpaired.push_back(*found.unpaired);
    if (found.offLink) model.offLink.push_back(*found.offLink);
  }
  const PointIndex index(model.points);
  model.segments = FindSegments(drawing, index);
  model.spheres = FindSpheres(drawing, index);
  return model;
}

std::vector<std::string> SpaceModelLines(const SpaceModel& model) {
  std::vector<std::string> lines;
  const auto name = [&](std::size_t point) { return Cp1251ToUtf8(model.points[point].name); };
  for (const SpacePoint& p : model.points)
    lines.push_back("point " + Cp1251ToUtf8(p.name) + " " + Number(p.x) + " " + Number(p.y) + " " +
                    Number(p.z));
  for (const SpaceSegment& s : model.segments) lines.push_back("segment " + name(s.a) + " " + name(s.b));
  for (const SpaceSphere& s : model.spheres) {
    const SpacePoint& c = model.points[s.centre];
    lines.push_back("sphere " + name(s.centre) + " " + Number(c.x) + " " + Number(c.y) + " " + Number(c.z) +
                    " " + Number(s.radius));
  }
  for (const ElementName& n : model.unpaired) lines.push_back("unpaired " + n.text());
  for (const OffLinkPair& pair : model.offLink)
    lines.push_back("off-link " + pair.frontal.text() + " " + pair.horizontal.text());
  return lines;
}

std::string SpacePointCaption(const SpacePoint& point) {
  return Cp1251ToUtf8(point.name) + ": x = " + FormatDecimal(point.x, ',') +
         "; y = " + FormatDecimal(point.y, ',') + "; z = " + FormatDecimal(point.z, ',') + " мм";
}

}  // namespace epure
