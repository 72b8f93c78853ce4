#pragma once
// Laying off a length from a point along the direction towards another point
// of the same projection. Positions are counts of 1/10000 pixel, the length
// a count of 1/10000 model unit (2 pixels per unit).
#include <optional>

#include "model/fixed4.h"
#include "tools/geometry/pixel_point.h"

namespace epure {

// The point `length` model units from A on the ray from A through B (beyond A,
// away from B, for a negative length); nothing when A and B share one
// position, since they give no direction.
std::optional<PixelPoint> SegmentEnd(PixelPoint a, PixelPoint b, Fixed4 length);

}  // namespace epure
