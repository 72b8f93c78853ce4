#pragma once
// Colours as the settings file stores them: 0x00BBGGRR values with standard
// names ("clRed") or the "$00BBGGRR" form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace epure {

struct Colour {
  std::uint32_t value = 0;  // red + 256 * green + 65536 * blue
  constexpr int red() const { return value & 0xFF; }
  constexpr int green() const { return (value >> 8) & 0xFF; }
  constexpr int blue() const { return (value >> 16) & 0xFF; }
  static constexpr Colour FromRgb(int r, int g, int b) {
    return Colour{static_cast<std::uint32_t>(r | (g << 8) | (b << 16))};
  }
  friend constexpr bool operator==(Colour a, Colour b) { return a.value == b.value; }
  friend constexpr bool operator!=(Colour a, Colour b) { return a.value != b.value; }
};

namespace colours {
constexpr Colour kBlack{0x000000};
constexpr Colour kWhite{0xFFFFFF};
constexpr Colour kRed{0x0000FF};
constexpr Colour kBlue{0xFF0000};
constexpr Colour kNavy{0x800000};
constexpr Colour kCream{0xF0FBFF};
}  // namespace colours

// The name of a standard colour, or "$00BBGGRR".
std::string ColourToText(Colour colour);
// Accepts a standard name, "$" + hex digits, or a decimal number; throws
// ConversionError for anything else.
Colour ColourFromText(std::string_view text);

}  // namespace epure
