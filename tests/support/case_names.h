#pragma once
// Readable names for the cases of parameterised tests, given as the fourth
// argument of INSTANTIATE_TEST_SUITE_P: ctest shows them, so a failing case
// says what it is, and a case keeps its name when the table grows.
#include <gtest/gtest.h>

#include <string>

namespace epure::testing {

// A prose description as a test name: ASCII letters and digits stay, every
// other run of characters becomes one '_'. An empty text is "Empty".
inline std::string CaseName(const std::string& text) {
  std::string name;
  for (const char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "Empty" : name;
}

// Typed keys as a test name: letters and digits stay, the keys that tell
// cases apart are spelt out ("12.," is "12DotComma"), others become '_'.
inline std::string KeysName(const std::string& keys) {
  std::string name;
  for (const char c : keys) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      name += c;
      continue;
    }
    switch (c) {
      case '.': name += "Dot"; break;
      case ',': name += "Comma"; break;
      case '-': name += "Minus"; break;
      case ' ': name += "Space"; break;
      case '<': name += "Left"; break;
      case '\'': name += "Apostrophe"; break;
      case '"': name += "Quote"; break;
      default: name += '_';
    }
  }
  return name.empty() ? "Empty" : name;
}

}  // namespace epure::testing
