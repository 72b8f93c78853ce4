#pragma once
// The drawing image and its two projection fields, named once: every size,
// border and scale of the drawing comes from here.
#include "model/fixed4.h"

namespace epure {

// The drawing image, in pixels.
constexpr int kImageWidth = 545;
constexpr int kImageHeight = 500;

// The x axis runs along this pixel row; the frontal field lies above it, the
// horizontal field below. Model x grows to the left of the origin column.
constexpr int kAxisRowPixel = 250;
constexpr int kOriginColumnPixel = 525;

// The borders of the projection fields, in pixels (inclusive).
constexpr int kFieldLeftPixel = 5;
constexpr int kFieldRightPixel = 526;
constexpr int kFrontalTopPixel = 10;
constexpr int kHorizontalBottomPixel = 490;

// One model unit is two pixels.
constexpr int kPixelsPerUnit = 2;

// The same in 1/10000 pixel, as the drawing record stores coordinates.
constexpr Fixed4 kAxisRow = ToFixed(kAxisRowPixel);
constexpr Fixed4 kOriginColumn = ToFixed(kOriginColumnPixel);
constexpr Fixed4 kFieldLeft = ToFixed(kFieldLeftPixel);
constexpr Fixed4 kFieldRight = ToFixed(kFieldRightPixel);
constexpr Fixed4 kFrontalTop = ToFixed(kFrontalTopPixel);
constexpr Fixed4 kHorizontalBottom = ToFixed(kHorizontalBottomPixel);

// The largest radius a circle may have, in pixels (as counts): 100 units.
constexpr Fixed4 kMaxRadius = 100 * kPixelsPerUnit * kFixedOne;

}  // namespace epure
