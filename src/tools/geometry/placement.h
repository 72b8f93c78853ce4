#pragma once
// Where the parallel and perpendicular tools put the end of their new line.
// Everything is in drawing coordinates (counts of 1/10000 pixel, y growing
// downwards, the axis at row 250); every step works on the raw counts in
// extended precision and rounds to the nearest count, ties to even.
#include "model/fixed4.h"

namespace epure {

struct PlacementInput {
  Fixed4 x1 = 0, y1 = 0;  // the reference line's first end point
  Fixed4 x2 = 0, y2 = 0;  // its second end point
  Fixed4 px = 0, py = 0;  // the point the new line passes through
  Fixed4 cx = 0, cy = 0;  // the click, whole pixels as counts
  int lineCode = 0;       // plane code of the reference line (1, 2, 3)
  int pointCode = 0;      // plane code of the point
};

struct Placed {
  Fixed4 x = 0;
  Fixed4 y = 0;
  bool operator==(const Placed& o) const { return x == o.x && y == o.y; }
};

// x kept between the columns 5 and 525.
Fixed4 HoldX(Fixed4 x);

// The new point of the line through P parallel to the reference line.
Placed PlaceParallel(const PlacementInput& in);
// The new point of the line through P perpendicular to the reference line.
Placed PlacePerpendicular(const PlacementInput& in);

}  // namespace epure
