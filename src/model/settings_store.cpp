/*
 * Builds typed access on the Read and Write that a derived class supplies. For integers, a missing
 * key and unreadable text both end in the caller's fallback, and numbers are written as plain
 * decimals that ParseInteger can read back.
 */
#include "model/settings_store.h"

#include <climits>
#include <string_view>

namespace epure {
namespace {

// Decimal with an optional sign, or "$" and hexadecimal digits; blanks around are allowed.
std::optional<int> ParseInteger(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // A sign is accepted only without "$": "$1F" gives 31 and "-12" gives -12, but "$-5" fails at
  // the digit test.
  int base = 10;
  bool negative = false;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches blank text as well as a lone sign or "$".
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    // One above INT_MAX is let through, as -2147483648 needs that magnitude before its sign is
    // applied. Testing at each digit also keeps long input from overflowing value.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Refuses 2147483648 when no minus sign came with it.
  if (value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace

std::string SettingsStore::ReadString(const std::string& section, const std::string& key,
                                      const std::string& fallback) const {
  return Read(section, key).value_or(fallback);
}

int SettingsStore::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  const std::optional<std::string> text = Read(section, key);
  if (!text) return fallback;
  return ParseInteger(*text).value_or(fallback);
}

void SettingsStore::WriteInteger(const std::string& section, const std::string& key, int value) {
  Write(section, key, std::to_string(value));
}

}  // namespace epure
