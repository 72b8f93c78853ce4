// Colours read and write in the settings notation; error texts and settings integers are exact.
#include <gtest/gtest.h>

#include <climits>

#include "model/canvas.h"
#include "model/colour.h"
#include "model/errors.h"
#include "model/file_error.h"
#include "support/test_home.h"

namespace epure {
namespace {

// The values hold blue in the high byte and red in the low one, so clRed is 0x0000FF and clBlue
// 0xFF0000. Each name is checked in both directions.
TEST(ColourText, StandardNamesBothWays) {
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"clBlack", 0x000000},      {"clMaroon", 0x000080},  {"clGreen", 0x008000}, {"clOlive", 0x008080},
      {"clNavy", 0x800000},       {"clPurple", 0x800080},  {"clTeal", 0x808000},  {"clGray", 0x808080},
      {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},     {"clLime", 0x00FF00},  {"clYellow", 0x00FFFF},
      {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},  {"clWhite", 0xFFFFFF},
      {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
  };
  for (const auto& [name, value] : cases) {
    EXPECT_EQ(ColourToText(Colour{value}), name);
    EXPECT_EQ(ColourFromText(name).value, value) << name;
  }
}

TEST(ColourText, OtherValuesAsHexAndNumbers) {
  // A colour without a name is written as a dollar sign and eight hex digits, in the order blue,
  // green, red: red 0x12 comes last.
  EXPECT_EQ(ColourToText(Colour::FromRgb(0x12, 0x34, 0x56)), "$00563412");
  EXPECT_EQ(ColourFromText("$00563412"), Colour::FromRgb(0x12, 0x34, 0x56));
  // Reading is more lenient than writing: short and lower-case hex, plain decimal and names in
  // another case are accepted, and 16711680 is 0xFF0000, blue.
  EXPECT_EQ(ColourFromText("$ff"), colours::kRed);
  EXPECT_EQ(ColourFromText("16711680"), colours::kBlue);
  EXPECT_EQ(ColourFromText("clred"), colours::kRed);
  // Signs, stray letters and a bare dollar sign are refused, and so is $100000000, which needs 33
  // bits. The error must be thrown, with no fallback colour.
  for (const char* bad : {"", "$", "red", "12a", "$12G", "-1", "$100000000", "clRedd"}) {
    EXPECT_THROW(ColourFromText(bad), ConversionError) << bad;
  }
}

TEST(ErrorCatalogue, ExactTexts) {
  EXPECT_EQ(ErrorMessage(1),
            "Количество проекций точек на чертеже превышает 40 штук. Удалите ненужные точки.");
  EXPECT_EQ(ErrorMessage(9),
            "Заданный радиус окружности слишком велик. Проверьте правильность введённых данных.");
  EXPECT_EQ(ErrorMessage(13),
            "Для построения отрезка необходимо указать две различные точки. Проверьте правильность введённых "
            "данных.");
  // Message 4 names the coordinate with the Cyrillic capital Ha.
  EXPECT_NE(ErrorMessage(4).find("координаты \xD0\xA5."), std::string::npos);
  // The Latin X looks the same on screen, so the letter is checked by its bytes above and its
  // lookalike is ruled out here.
  EXPECT_EQ(ErrorMessage(4).find("координаты X"), std::string::npos);
  // Codes on either side of the valid ones, 0 and 14 among them, share one fallback text.
  for (int code : {0, 14, -1, 1000}) {
    EXPECT_EQ(ErrorMessage(code), "Неизвестная ошибка! Сообщите срочно сисамиду!") << code;
  }
  // Each valid code must have a text of its own in place of the fallback, and it must end with a
  // full stop, where the fallback ends with an exclamation mark.
  for (int code = 1; code <= kLastErrorCode; ++code) {
    EXPECT_NE(ErrorMessage(code), ErrorMessage(0));
    EXPECT_EQ(ErrorMessage(code).back(), '.') << code;
  }
}

TEST(PenStyles, CodesAndUnknownCodes) {
  EXPECT_EQ(PenStyleFromCode(0), PenStyle::Solid);
  EXPECT_EQ(PenStyleFromCode(3), PenStyle::DashDot);
  EXPECT_EQ(PenStyleFromCode(5), PenStyle::Clear);
  EXPECT_EQ(PenStyleFromCode(6), PenStyle::InsideFrame);
  // Codes outside 0..6, above or below, fall back to a solid line instead of failing.
  EXPECT_EQ(PenStyleFromCode(7), PenStyle::Solid);
  EXPECT_EQ(PenStyleFromCode(-1), PenStyle::Solid);
}

TEST(SettingsIntegers, ReadWithFallback) {
  testing::MemorySettings s;
  // The keys join section and name with a slash. Each value below tries one way in which a stored
  // text can or cannot be read as an integer.
  s.values = {{"A/n", "42"},
              {"A/neg", "-7"},
              {"A/text", "Нет"},
              {"A/hex", "$1F"},
              {"A/big", "99999999999"},
              {"A/blank", ""},
              {"A/mixed", "12x"},
              {"A/spaced", " 5 "},
              {"A/min", "-2147483648"},
              {"A/over", "2147483648"},
              {"A/sign", "-"}};
  EXPECT_EQ(s.ReadInteger("A", "n", 1), 42);
  EXPECT_EQ(s.ReadInteger("A", "neg", 1), -7);
  EXPECT_EQ(s.ReadInteger("A", "text", 1), 1);
  EXPECT_EQ(s.ReadInteger("A", "hex", 1), 31);
  // Text that does not fit into 32 bits gives the fallback, not a cut-off number. The limit is
  // exact: -2147483648 is still read, 2147483648 is not.
  EXPECT_EQ(s.ReadInteger("A", "big", 3), 3);
  EXPECT_EQ(s.ReadInteger("A", "blank", 4), 4);
  // Digits followed by a letter count as no number at all, so 12x gives the fallback and not 12;
  // spaces around a number, as in the next line, do no harm.
  EXPECT_EQ(s.ReadInteger("A", "mixed", 5), 5);
  EXPECT_EQ(s.ReadInteger("A", "spaced", 0), 5);
  EXPECT_EQ(s.ReadInteger("A", "missing", 9), 9);
  EXPECT_EQ(s.ReadInteger("A", "min", 0), INT_MIN);
  EXPECT_EQ(s.ReadInteger("A", "over", 6), 6);
  EXPECT_EQ(s.ReadInteger("A", "sign", 7), 7);
  EXPECT_EQ(s.ReadString("A", "missing", "Нет"), "Нет");
  EXPECT_EQ(s.ReadString("A", "text", ""), "Нет");
  s.WriteInteger("B", "k", -12);
  // Integers are stored as plain decimal text, under the same joined key.
  EXPECT_EQ(s.values["B/k"], "-12");
}

TEST(HomeFolders, CreatedWhenMissing) {
  testing::TempDir dir;
  // The home folder does not exist yet inside the temporary one, so CreateFolders has to make it
  // along with the folders in it.
  HomeFolder home(dir.path() / "home");
  home.CreateFolders();
  EXPECT_TRUE(std::filesystem::is_directory(home.UndoDir()));
  EXPECT_TRUE(std::filesystem::is_directory(home.ArchiveDir()));
  EXPECT_TRUE(std::filesystem::is_directory(home.ImagesDir()));
  home.CreateFolders();  // twice is fine
}

}  // namespace
}  // namespace epure
