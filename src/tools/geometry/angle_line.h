#pragma once
// The line through a point P at a given angle to a reference line of the same
// projection, and the place of the new point that ends it. Positions are
// counts of 1/10000 pixel with rows growing downwards; the lines are written
// with the upward row Y' = 5000000 - y, as a*x + b*Y' + 10000*c = 0; the
// angle is a count of 1/10000 degree, counter-clockwise.
#include "model/fixed4.h"
#include "tools/geometry/segment.h"

namespace epure {

struct AngleLineInput {
  PixelPoint end1;  // the reference line's end points in the order of its name
  PixelPoint end2;
  int linePlane = 0;  // PlaneCode of the reference line
  PixelPoint p;
  Fixed4 angle = 0;
  bool frontal = true;  // the construction's effective plane is the frontal one
};

enum class AngleLineOutcome {
  kPlaced,
  kAngleOutOfRange,  // not strictly between 0 and 180 degrees, or 90
  kAngleTooSmall,    // so small that the new line runs along the reference line
  kNoDirection,      // the reference line's end points coincide
  kNoRule,           // P on the other side of the axis than the plane it is built in
  kNoRoom,           // the new point would fall on P: no room inside the band
};

struct AngleLineResult {
  AngleLineOutcome outcome = AngleLineOutcome::kAngleOutOfRange;
  // The reference line, its slope (0 for a vertical line, whose angle is
  // measured from the horizontal instead) and the angle in 1/10000 radian.
  Fixed4 a = 0, b = 0, c = 0;
  Fixed4 k = 0;
  Fixed4 u = 0;
  // The new line through P.
  Fixed4 a2 = 0, b2 = 0, c2 = 0;
  // Where the two lines meet, with the upward row.
  Fixed4 ix = 0, iyUp = 0;
  // The new point, when placed.
  PixelPoint point;
};

AngleLineResult BuildAngleLine(const AngleLineInput& input);

}  // namespace epure
