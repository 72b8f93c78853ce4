/*
 * Reads and writes decimal numbers as integer counts of 1/10000, without floating point, so no
 * digit is rounded.
 */
#include "model/decimal_text.h"

#include <cstdint>

namespace epure {
namespace {

// A fifth decimal would bring the scale in ParseDecimal down to 0 and be lost silently.
constexpr std::size_t kMaxDecimals = 4;

bool Digits(std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; }

}  // namespace

std::optional<Fixed4> ParseDecimal(std::string_view text, const DecimalRule& rule) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || (rule.plusAllowed && text.front() == '+'))) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const std::size_t separator = text.find_first_of(rule.separators);
  const std::string_view whole = text.substr(0, separator);
  const std::string_view decimals =
      separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
  // Digits accepts an empty text, hence the separate emptiness tests. A second separator fails as
  // a non-digit, and the limit on whole digits keeps the sum below from overflowing.
  if (whole.empty() || whole.size() > rule.maxWholeDigits || !Digits(whole) || !Digits(decimals) ||
      decimals.size() > kMaxDecimals || (separator != std::string_view::npos && decimals.empty()))
    return std::nullopt;
  Fixed4 value = 0;
  for (char c : whole) value = value * 10 + (c - '0');
  value *= kFixedOne;
  Fixed4 scale = kFixedOne;
  // For "12,5" the whole part gives 120000 and the first decimal adds 5 * 1000, making 125000.
  for (char c : decimals) {
    scale /= 10;
    value += (c - '0') * scale;
  }
  return negative ? -value : value;
}

std::string FormatDecimal(Fixed4 value, char separator) {
  std::string text = value < 0 ? "-" : "";
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  text += std::to_string(magnitude / kFixedOne);
  std::string decimals = std::to_string(magnitude % kFixedOne + kFixedOne).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += separator + decimals;
  return text;
}

}  // namespace epure
