// Numeric steps take at most three characters before the comma, two digits after it, one comma, and read the
// comma as the decimal separator.
#include "tools/number_rule.h"

#include <gtest/gtest.h>
#include "support/case_names.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

// Types `keys` at the caret (which follows the text unless '<' moves it left).
std::string TypeKeys(const std::string& keys, bool allowMinus = false) {
  std::string text;
  int caret = 0;
  for (char key : keys) {
    if (key == '<') {
      if (caret > 0) --caret;
      continue;
    }
    if (const auto c = NumberRuleAccepts(text, caret, static_cast<unsigned char>(key), allowMinus)) {
      text.insert(static_cast<std::size_t>(caret), 1, *c);
      ++caret;
    }
  }
  return text;
}

struct KeysCase {
  const char* keys;
  const char* text;
  bool allowMinus;
};

class NumberRuleKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(NumberRuleKeys, GivesText) {
  EXPECT_EQ(TypeKeys(GetParam().keys, GetParam().allowMinus), GetParam().text) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, NumberRuleKeys,
    ::testing::Values(KeysCase{"12.", "12,", false},            // a full stop inserts a comma
                      KeysCase{"12.,.", "12,", false},          // a second comma is discarded
                      KeysCase{"1234", "123", false},           // a fourth character without comma
                      KeysCase{"123,45", "123,45", false},      //
                      KeysCase{"1,234", "1,23", false},         // a third decimal
                      KeysCase{",5", "5", false},               // never first
                      KeysCase{"12,34<<<<9", "192,34", false},  // before a comma the integer part may grow
                      KeysCase{"1,23<<5", "1,23", false},       // right after the comma counts as a decimal
                      KeysCase{"1,23<<<5", "15,23", false},     // before it does not
                      KeysCase{"a1b2", "12", false},            // letters are discarded
                      KeysCase{"-12", "12", false},             // no minus where none is allowed
                      KeysCase{"-12", "-12", true},             // a minus counts as a character
                      KeysCase{"-1234", "-12", true},           //
                      KeysCase{"5<-", "-5", true},              // only at the start
                      KeysCase{"5-", "5", true},                //
                      KeysCase{"-<5", "-", true},               // nothing in front of it
                      KeysCase{"--", "-", true},                // only one
                      KeysCase{"-,", "-", true}),               // no comma right after it
    [](const ::testing::TestParamInfo<KeysCase>& info) {
      return testing::KeysName(info.param.keys) + (info.param.allowMinus ? "_MinusAllowed" : "");
    });

TEST(NumberRule, RefusesCharactersOutsideAscii) {
  // U+0431 would read as the digit 1 if it were cut to a byte.
  EXPECT_FALSE(NumberRuleAccepts("", 0, U'\u0431'));
  EXPECT_FALSE(NumberRuleAccepts("", 0, U'\uFF11'));
}

struct ParseCase {
  const char* text;
  std::optional<Fixed4> value;
};

class ParseDecimal : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimal, ReadsCommaNumbers) { EXPECT_EQ(ParseDecimalComma(GetParam().text), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(Texts, ParseDecimal,
                         ::testing::Values(ParseCase{"123,45", 1234500}, ParseCase{"100,5", 1005000},
                                           ParseCase{"0,15", 1500}, ParseCase{"12,", 120000},
                                           ParseCase{"-12,5", -125000}, ParseCase{"212", 2120000},
                                           ParseCase{"100,01", 1000100}, ParseCase{"1,00005", 10000},
                                           ParseCase{"1,00015", 10002}, ParseCase{"1,000051", 10001},
                                           ParseCase{"-", std::nullopt}, ParseCase{",5", std::nullopt},
                                           ParseCase{"-,5", std::nullopt}, ParseCase{"", std::nullopt},
                                           ParseCase{"1.5", std::nullopt}, ParseCase{"1,2,3", std::nullopt},
                                           ParseCase{"5-", std::nullopt}, ParseCase{" 5", std::nullopt},
                                           ParseCase{"12345678901234567890", std::nullopt}),
                         [](const ::testing::TestParamInfo<ParseCase>& info) {
                           return testing::KeysName(info.param.text) + (info.param.value ? "_Read" : "_Refused");
                         });

}  // namespace
}  // namespace epure
