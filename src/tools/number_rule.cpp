#include "tools/number_rule.h"

#include <cctype>

namespace epure {

std::optional<char> NumberRuleAccepts(const std::string& text, int caret, char typed) {
  const int n = static_cast<int>(text.size());
  const auto comma = text.find(',');
  const int c = comma == std::string::npos ? 0 : static_cast<int>(comma) + 1;
  if (typed == '.' || typed == ',') {
    if (c == 0 && caret > 0 && n > 0) return ',';
    return std::nullopt;
  }
  if (!std::isdigit(static_cast<unsigned char>(typed))) return std::nullopt;
  if (c > 0 && n - c > 1 && caret >= c) return std::nullopt;
  if (c == 0 && n > 2) return std::nullopt;
  return typed;
}

std::optional<Fixed4> ParseDecimalComma(const std::string& text) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && text[pos] == '-') {
    negative = true;
    ++pos;
  }
  long double whole = 0;
  int wholeDigits = 0;
  while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
    whole = whole * 10 + (text[pos] - '0');
    ++wholeDigits;
    ++pos;
  }
  long double fraction = 0;
  long double scale = 1;
  int fractionDigits = 0;
  if (pos < text.size() && text[pos] == ',') {
    ++pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
      scale /= 10;
      fraction += (text[pos] - '0') * scale;
      ++fractionDigits;
      ++pos;
    }
  }
  if (pos != text.size() || wholeDigits == 0) return std::nullopt;
  const long double value = (whole + fraction) * kFixedOne;
  return RoundFixed(negative ? -value : value);
}

}  // namespace epure
