// Code page 1251 texts of the files convert to and from UTF-8 without loss, and nothing converts to the byte
// it leaves unassigned.
#include "model/cp1251.h"

#include <gtest/gtest.h>

namespace epure {
namespace {

constexpr unsigned char kUnassignedByte = 0x98;

TEST(Cp1251, RoundTripOfEveryAssignedByte) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != kUnassignedByte) all += static_cast<char>(b);
  const std::string utf8 = Cp1251ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToCp1251(utf8), all);
  EXPECT_EQ(FirstCharacterOutsideCp1251(utf8), "");
}

// Every high byte but one is a character of its own that is no control character; the one left is read as the
// replacement character, and neither it nor the control character of its number is ever written.
TEST(Cp1251, TheUnassignedByteIsNeitherReadAsACharacterNorWritten) {
  for (int b = 0x80; b < 256; ++b) {
    const std::string utf8 = Cp1251ToUtf8(std::string(1, static_cast<char>(b)));
    const bool control = utf8.size() == 2 && utf8[0] == '\xC2' && static_cast<unsigned char>(utf8[1]) < 0xA0;
    EXPECT_FALSE(control) << "byte " << b;
  }
  EXPECT_EQ(Cp1251ToUtf8(std::string(1, static_cast<char>(kUnassignedByte))), "\uFFFD");
  for (const char* character : {"\u0098", "\uFFFD", "\u0080", "\u009F"}) {
    EXPECT_EQ(Utf8ToCp1251(character), "?") << character;
    EXPECT_EQ(FirstCharacterOutsideCp1251(std::string("Угол") + character), character);
  }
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
