/*
 * Compares the condition elements of two drawings by position alone. For each kind of element, the
 * marked ones are gathered in slot order and compared pair by pair; the first kind that differs
 * settles the answer.
 */
#include "model/given_part.h"

#include <array>
#include <cstddef>
#include <vector>

namespace epure {
namespace {

bool SamePlace(const PointRec& a, const PointRec& b) { return a.x == b.x && a.y == b.y; }

// The order of the ends matters here, unlike in LineIsNew: a given line stored from its other end
// does not match.
bool SamePlace(const LineRec& a, const LineRec& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

bool SamePlace(const CircleRec& a, const CircleRec& b) {
  return a.cx == b.cx && a.cy == b.cy && a.radius == b.radius;
}

// The pointers refer into the caller's array and hold only while that record lives. The second
// bound keeps a count larger than the array from reading past its end.
template <class Rec, std::size_t N>
std::vector<const Rec*> GivenOf(const std::array<Rec, N>& slots, int count) {
  std::vector<const Rec*> given;
  for (int i = 0; i < count && i < static_cast<int>(N); ++i)
    if (slots[static_cast<std::size_t>(i)].condition) given.push_back(&slots[static_cast<std::size_t>(i)]);
  return given;
}

// Pairs go by rank among the given elements, not by slot: with given elements in slots 0 and 2 on
// one side and 0 and 1 on the other, slot 2 is compared with slot 1.
template <class Rec, std::size_t N>
bool GivenEqual(const std::array<Rec, N>& a, int countA, const std::array<Rec, N>& b, int countB) {
  const std::vector<const Rec*> givenA = GivenOf(a, countA);
  const std::vector<const Rec*> givenB = GivenOf(b, countB);
  if (givenA.size() != givenB.size()) return false;
  for (std::size_t i = 0; i < givenA.size(); ++i)
    if (!SamePlace(*givenA[i], *givenB[i])) return false;
  return true;
}

}  // namespace

bool HoldsGivenPart(const DrawingRecord& drawing, const DrawingRecord& taskDrawing) {
  return GivenEqual(drawing.points, drawing.pointCount, taskDrawing.points, taskDrawing.pointCount) &&
         GivenEqual(drawing.lines, drawing.lineCount, taskDrawing.lines, taskDrawing.lineCount) &&
         GivenEqual(drawing.circles, drawing.circleCount, taskDrawing.circles, taskDrawing.circleCount);
}

}  // namespace epure
