#pragma once
// The values a drawing file may hold. The tools only ever write positions
// inside the two fields, labels a few pixels from their elements, radii up to
// 200 px, style 0 and width 1; task drawings keep to the fields as well. A
// file holding a value far beyond all that was damaged or forged, and is
// refused when it is read (CheckDrawingLimits, model/drawing_record.h), before
// any conversion or loop can be driven by it.
#include "model/drawing_frame.h"
#include "model/fixed4.h"

namespace epure {

namespace drawing_limits {
// Positions and labels may lie up to two image widths beyond every edge of
// the image (a moved label may leave the drawing area and come back).
constexpr Fixed4 kMargin = ToFixed(2 * kImageWidth);
constexpr Fixed4 kMinX = -kMargin;
constexpr Fixed4 kMaxX = ToFixed(kImageWidth) + kMargin;
constexpr Fixed4 kMinY = -kMargin;
constexpr Fixed4 kMaxY = ToFixed(kImageHeight) + kMargin;
// Radii above the 200 px that creation accepts are read (and then refused
// with error 9 when the drawing is put on the screen), up to the margin.
constexpr Fixed4 kMaxStoredRadius = kMargin;
// Pen style codes 0 solid .. 6 solid inside the frame. Widths in pixels up to
// kMaxPenWidth either side of 0: a width below 1 is drawn one pixel wide, so
// small negative widths are harmless and read as they always were.
constexpr int kLastPenStyle = 6;
constexpr int kMaxPenWidth = 20;
}  // namespace drawing_limits

}  // namespace epure
