#pragma once
// A position on the drawing image in counts of 1/10000 pixel (y downwards),
// as the tools' geometry takes and gives it.
#include "model/fixed4.h"

namespace epure {

struct PixelPoint {
  Fixed4 x = 0;
  Fixed4 y = 0;
  friend bool operator==(const PixelPoint& a, const PixelPoint& b) { return a.x == b.x && a.y == b.y; }
};

// Where the tools write a new point's name: 5 pixels right of it, at its height.
constexpr Fixed4 kLabelBesideOffset = ToFixed(5);
constexpr PixelPoint LabelBeside(PixelPoint point) { return {point.x + kLabelBesideOffset, point.y}; }

}  // namespace epure
