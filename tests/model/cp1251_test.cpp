// Code page 1251 texts of the files convert to and from UTF-8 without loss.
#include "model/cp1251.h"

#include <gtest/gtest.h>

namespace epure {
namespace {

TEST(Cp1251, RoundTripOfEveryByte) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Cp1251ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToCp1251(utf8), all);
}

TEST(Cp1251, KnownLetters) {
  EXPECT_EQ(Cp1251ToUtf8("\xD5"), "Х");
  EXPECT_EQ(Cp1251ToUtf8("\xC0\xFF\xA8\xB8"), "АяЁё");
  EXPECT_EQ(Utf8ToCp1251("Задача 1."), "\xC7\xE0\xE4\xE0\xF7\xE0 1.");
  EXPECT_EQ(Utf8ToCp1251("日"), "?");
  EXPECT_EQ(Utf8ToCp1251("a\xFF"
                         "b"),
            "a?b");
}

TEST(Cp1251, Utf8Validation) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_TRUE(IsValidUtf8("Ошибка"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(IsValidUtf8("\xE0\x80"));      // cut short
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
  EXPECT_FALSE(
      IsValidUtf8("\xC6"
                  "1"));
}

}  // namespace
}  // namespace epure
