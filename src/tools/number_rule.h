#pragma once
// Which characters a numeric step of a tool accepts, and how its text is read
// as a number with the decimal comma.
#include <optional>
#include <string>

#include "model/fixed4.h"

namespace epure {

// The character to insert for `typed` in a numeric step holding `text` with
// the caret at `caret` (0-based), or nothing when the key is refused. A full
// stop and a comma both insert a comma; at most three characters without a
// comma and two digits after it. With `allowMinus` a minus sign is taken at
// the start of a text that has none.
std::optional<char> NumberRuleAccepts(const std::string& text, int caret, char32_t typed,
                                      bool allowMinus = false);

// Reads "123,45" (comma as separator, optional leading minus) as a count of
// 1/10000, rounded ties to even. Nothing for text that is not a number: no
// digit before the comma, a lone minus sign, any other character, or more
// integer digits than a drawing could use.
std::optional<Fixed4> ParseDecimalComma(const std::string& text);

}  // namespace epure
