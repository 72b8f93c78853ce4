#pragma once
// Decimal numbers as text, read into and written from counts: the model's
// numbers in task sources and listings ("12,5"), the answers file ("12.5").
// At most four decimals, so every number read is an exact count.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/fixed4.h"

namespace epure {

struct DecimalRule {
  std::string_view separators;  // the characters allowed between whole part and decimals
  bool plusAllowed = false;     // a leading '+' besides '-'
  std::size_t maxWholeDigits = 6;
};

// An optional sign, whole digits, then a separator and one to four decimals;
// nothing when the text is anything else.
std::optional<Fixed4> ParseDecimal(std::string_view text, const DecimalRule& rule);

// The shortest text of `value`: no trailing zeros, no separator for a whole number.
std::string FormatDecimal(Fixed4 value, char separator);

}  // namespace epure
