/*
 * Guards a numeric field in two independent stages: one function judges each key before it is
 * inserted, the other turns the whole text into a count of 1/10000. The parser takes longer texts
 * than the key rule would let through, so it checks every character itself.
 */
#include "tools/number_rule.h"

#include <algorithm>

namespace epure {
namespace {

constexpr int kMaxCharsWithoutComma = 3;
constexpr int kMaxDecimals = 2;
constexpr int kMaxParsedIntegerDigits = 9;  // keeps every count far inside 64 bits
constexpr int kFixedDecimals = 4;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

std::optional<char> NumberRuleAccepts(const std::string& text, int caret, char32_t typed, bool allowMinus) {
  const int n = static_cast<int>(text.size());
  const int k = std::clamp(caret, 0, n);
  const auto comma = text.find(',');
  // One past the comma's index, or 0 without a comma: "12,5" gives c = 3, so n - c = 1 decimal,
  // and a caret at 3 or more stands after the comma.
  const int c = comma == std::string::npos ? 0 : static_cast<int>(comma) + 1;
  const bool hasMinus = !text.empty() && text.front() == '-';
  if (typed == U'-') {
    if (allowMinus && !hasMinus && k == 0) return '-';
    return std::nullopt;
  }
  // Nothing goes in front of a minus sign.
  if (hasMinus && k == 0) return std::nullopt;
  if (typed == U'.' || typed == U',') {
    if (c == 0 && k > 0 && n > 0 && IsDigit(static_cast<unsigned char>(text[k - 1]))) return ',';
    return std::nullopt;
  }
  if (!IsDigit(typed)) return std::nullopt;
  if (c > 0 && n - c >= kMaxDecimals && k >= c) return std::nullopt;
  // A minus counts as one of the three characters, so "-12" takes no further digit, though it
  // still takes a comma.
  if (c == 0 && n >= kMaxCharsWithoutComma) return std::nullopt;
  return static_cast<char>(typed);
}

std::optional<Fixed4> ParseDecimalComma(const std::string& text) {
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++pos;
  Fixed4 whole = 0;
  int wholeDigits = 0;
  for (; pos < text.size() && IsDigit(static_cast<unsigned char>(text[pos])); ++pos) {
    if (++wholeDigits > kMaxParsedIntegerDigits) return std::nullopt;
    whole = whole * 10 + (text[pos] - '0');
  }
  if (wholeDigits == 0) return std::nullopt;
  Fixed4 fraction = 0;  // the first four decimals as a count
  int decimals = 0;
  bool beyondHalf = false, exactlyHalf = false, rest = false;
  if (pos < text.size() && text[pos] == ',') {
    ++pos;
    for (; pos < text.size() && IsDigit(static_cast<unsigned char>(text[pos])); ++pos) {
      const int digit = text[pos] - '0';
      if (decimals < kFixedDecimals) {
        fraction = fraction * 10 + digit;
      } else if (decimals == kFixedDecimals) {
        beyondHalf = digit > 5;
        exactlyHalf = digit == 5;
      } else if (digit != 0) {
        rest = true;
      }
      ++decimals;
    }
  }
  if (pos != text.size()) return std::nullopt;
  for (int d = decimals; d < kFixedDecimals; ++d) fraction *= 10;
  // 1,00005 is a tie on the even count 10000 and stays, while 1,00015 is a tie on 10001 and
  // becomes 10002. The sign is applied last, so negative values round symmetrically.
  Fixed4 count = whole * kFixedOne + fraction;
  // Digits beyond the fourth decimal round the count, ties to even.
  if (beyondHalf || (exactlyHalf && (rest || count % 2 != 0))) ++count;
  return negative ? -count : count;
}

}  // namespace epure
