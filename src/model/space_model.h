#pragma once
// The space an epure stands for, rebuilt from the drawing record alone: the
// two projections of one base name on one link line are one point in space,
// a line whose ends are such points a segment, and a circle drawn with the
// same centre point and radius in both projections a sphere. Pure functions
// over the record, like model/elements.h; the window and epure-tasks show
// what these give.
#include <cstddef>
#include <string>
#include <vector>

#include "model/drawing_record.h"

namespace epure {

// A point name without its projection mark, and the mark ('"', '\'', '*',
// or 0 for a name without one). The mark is the name's last character.
struct ProjectionName {
  std::string base;  // stored bytes (code page 1251)
  char mark = 0;
};
ProjectionName SplitProjectionName(const ElementName& name);

// The slot of a projection in the record's points; kNoSlot when there is none.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

struct SpacePoint {
  std::string name;  // the base name, stored bytes
  // Model units as counts: x from both projections (their mean), z from
  // the frontal one, y from the horizontal one; 0 and 0 on the axis.
  Fixed4 x = 0;
  Fixed4 y = 0;
  Fixed4 z = 0;
  bool condition = false;         // every projection of it is given
  std::size_t frontal = kNoSlot;  // its projections' slots; an axis point has the same slot in both
  std::size_t horizontal = kNoSlot;
};

// A line whose two ends are points in space.
struct SpaceSegment {
  std::size_t a = 0;  // indices into SpaceModel::points
  std::size_t b = 0;
  bool bothProjections = false;  // drawn on both planes, not on one only
  bool condition = false;        // every projection of it drawn is given
};

struct SpaceSphere {
  std::size_t centre = 0;  // index into SpaceModel::points
  Fixed4 radius = 0;       // model units as counts
  bool condition = false;
};

// Two projections of one name that lie on two link lines.
struct OffLinkPair {
  ElementName frontal;
  ElementName horizontal;
};

struct SpaceModel {
  std::vector<SpacePoint> points;  // in the slot order of their first projection
  std::vector<SpaceSegment> segments;
  std::vector<SpaceSphere> spheres;
  std::vector<ElementName> unpaired;  // projections without their other projection
  std::vector<OffLinkPair> offLink;
};

// Two projections pair when their columns differ by at most this: the
// tolerance the drawing's own check of a second projection allows.
constexpr Fixed4 kLinkLineTolerance = kFixedOne;

SpaceModel BuildSpaceModel(const DrawingRecord& drawing);

// What the model is built of, one line each, names as text, numbers in model
// units with a decimal point: "point A 200 20 30", "segment A B",
// "sphere O 130 60 60 35", "unpaired C\"", "off-link D\" D'".
std::vector<std::string> SpaceModelLines(const SpaceModel& model);

// A point in space as the window names it under the pointer:
// "A: x = 200; y = 20; z = 30,5 мм".
std::string SpacePointCaption(const SpacePoint& point);

}  // namespace epure
