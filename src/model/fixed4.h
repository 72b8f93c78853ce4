#pragma once
// Fixed-point values of the drawing: a signed count of 1/10000.
#include <cmath>
#include <cstdint>

namespace epure {

using Fixed4 = std::int64_t;

constexpr Fixed4 kFixedOne = 10000;

// Every result of a formula returns to a count by rounding to the nearest
// integer, ties to even (the default rounding mode).
inline Fixed4 RoundFixed(long double value) { return static_cast<Fixed4>(std::nearbyintl(value)); }

// A whole pixel or unit as a count.
constexpr Fixed4 ToFixed(std::int64_t whole) { return whole * kFixedOne; }

// A count rounded to a whole pixel for drawing, ties to even.
inline int RoundToPixel(Fixed4 value) {
  return static_cast<int>(std::nearbyintl(static_cast<long double>(value) / kFixedOne));
}

inline long double ToReal(Fixed4 value) { return static_cast<long double>(value) / kFixedOne; }

}  // namespace epure
