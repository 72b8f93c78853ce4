#pragma once
// Which characters a numeric step of a tool accepts, and how its text is read
// as a number with the decimal comma.
#include <optional>
#include <string>

#include "model/fixed4.h"

namespace epure {

// The character to insert for `typed` in a numeric step holding `text` with
// the caret at `caret` (0-based), or nothing when the key is refused. A full
// stop and a comma both insert a comma.
std::optional<char> NumberRuleAccepts(const std::string& text, int caret, char typed);

// Reads "123,45" (comma as separator, optional leading minus) as a count of
// 1/10000, rounded ties to even. Nothing for text that is not a number.
std::optional<Fixed4> ParseDecimalComma(const std::string& text);

}  // namespace epure
