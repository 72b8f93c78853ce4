/*
 * Turns colours into the text kept in the settings and back. Both directions share one table of
 * names: ColourToText falls back to "$" and eight hex digits when no name fits, and ColourFromText
 * tries the names before it reads digits. What ColourToText writes, ColourFromText reads back to
 * the same value.
 */
#include "model/colour.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

#include "model/file_error.h"

namespace epure {
namespace {

const std::array<std::pair<const char*, std::uint32_t>, 20> kStandardColours = {{
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
}};

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

// Digits of one base, at least one, the value fitting 32 bits.
std::optional<std::uint32_t> ParseDigits(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    // Signs, spaces and, in base 10, hex letters all end here.
    if (digit < 0) return std::nullopt;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // Checked after each digit, so the 64-bit value cannot wrap however long the text is.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::string ColourToText(Colour colour) {
  for (const auto& [name, value] : kStandardColours) {
    // All 32 bits are compared, so 0xFF000000 is not clBlack and comes out as "$FF000000".
    if (value == colour.value) return name;
  }
  char text[16];
  std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour.value));
  return text;
}

Colour ColourFromText(std::string_view text) {
  for (const auto& [name, value] : kStandardColours) {
    if (SameTextIgnoringCase(text, name)) return Colour{value};
  }
  // An empty text and a lone "$" both reach ParseDigits with no digits and so end in the
  // exception.
  const std::optional<std::uint32_t> value =
      (!text.empty() && text.front() == '$') ? ParseDigits(text.substr(1), 16) : ParseDigits(text, 10);
  if (!value) throw ConversionError("«" + std::string(text) + "» не является допустимым значением цвета.");
  return Colour{*value};
}

}  // namespace epure
