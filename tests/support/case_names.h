#pragma once
// Readable names for the cases of parameterised tests, given as the fourth
// argument of INSTANTIATE_TEST_SUITE_P: ctest shows them, so a failing case
// says what it is, and a case keeps its name when the table grows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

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

// What a case calls itself: its `name`, else `title`, `what`, `keys` or `text`.
namespace case_label {
struct ByText {};
struct ByKeys : ByText {};
struct ByWhat : ByKeys {};
struct ByTitle : ByWhat {};
struct ByName : ByTitle {};
template <typename Case>
auto Of(const Case& c, ByName) -> decltype(std::string_view(c.name)) { return c.name; }
template <typename Case>
auto Of(const Case& c, ByTitle) -> decltype(std::string_view(c.title)) { return c.title; }
template <typename Case>
auto Of(const Case& c, ByWhat) -> decltype(std::string_view(c.what)) { return c.what; }
template <typename Case>
auto Of(const Case& c, ByKeys) -> decltype(std::string_view(c.keys)) { return c.keys; }
template <typename Case>
auto Of(const Case& c, ByText) -> decltype(std::string_view(c.text)) { return c.text; }

// Prints a case struct by what it calls itself; reached by a test file's
// EPURE_PRINT_CASES_BY_NAME() (a stream operator, not PrintTo: a PrintTo
// template would be as general as gtest's own).
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(Of(c, ByName{}), std::declval<std::ostream&>()) {
  return os << Of(c, ByName{});
}
}  // namespace case_label

}  // namespace epure::testing

// gtest prints a case's parameter beside its name (--gtest_list_tests, failure
// messages); without a printer that is the struct's raw bytes, pointers
// included. Placed inside a test file's own namespace, this prints every case
// struct there by what it calls itself (see case_label). A using-declaration
// may be repeated, so files built together in one unity batch share it.
#define EPURE_PRINT_CASES_BY_NAME() using ::epure::testing::case_label::operator<<
