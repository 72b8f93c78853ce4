#pragma once
// Which part of a circle's outline lies in the field of its projection: the
// arcs to draw, counter-clockwise on the screen, in whole pixels.
#include <vector>

#include "model/fixed4.h"

namespace epure {

struct ArcSpan {
  int left = 0, top = 0, right = 0, bottom = 0;  // bounding box of the circle
  int startX = 0, startY = 0, endX = 0, endY = 0;
  friend bool operator==(const ArcSpan& a, const ArcSpan& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom &&
           a.startX == b.startX && a.startY == b.startY && a.endX == b.endX && a.endY == b.endY;
  }
};

// None when the circle does not reach into the field; one arc with start =
// end for a circle wholly inside it.
std::vector<ArcSpan> ClipCircle(bool frontal, Fixed4 cx, Fixed4 cy, Fixed4 radius);

}  // namespace epure
