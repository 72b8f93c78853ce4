#pragma once
// The distance between two point projections and the angle between two
// lines, from raw counts of the drawing image's pixels, and the way the
// measuring tools show a value.
#include <optional>
#include <string>

#include "tools/intersections.h"

namespace epure {

// The distance in model units (a count), at 2 pixels per unit.
Fixed4 MeasureDistance(PixelPoint first, PixelPoint second);

// The angle in degrees (a count, 0 to 180) between the directions p1 → p2
// and p3 → p4; swapping the ends of one line gives 180 minus the angle.
// Nothing when either line has no length.
std::optional<Fixed4> MeasureAngle(PixelPoint p1, PixelPoint p2, PixelPoint p3, PixelPoint p4);

// A measured value as the tools show it: rounded half away from zero to at
// most three significant digits and at most two decimals, then written with
// exactly two decimals and a decimal comma (12,3456 gives "12,30").
std::string FormatMeasure(Fixed4 value);

// A tool that measures: what it found last, as it shows it before its first
// prompt ("Расстояние от A" до B" = 10,00"); empty before the first measure.
class MeasuringTool {
 public:
  virtual ~MeasuringTool() = default;
  virtual const std::string& LastResult() const = 0;
};

}  // namespace epure
