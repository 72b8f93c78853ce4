// The four drawing colours are stored in the settings file in order and read back as chosen, with their
// defaults when absent.
#include <gtest/gtest.h>

#include "model/file_error.h"
#include "session/run/settings.h"
#include "support/test_home.h"

namespace epure {
namespace {

// Keeps each write as "section/key=value" in the order it arrives and then passes it on to the
// settings in memory, so a test can check the sequence and not only the final contents. The tests
// around it write four colours, read them back from memory or from a real file, and expect an
// error naming the key when a value is no colour.
class WriteOrder : public testing::MemorySettings {
 public:
  std::vector<std::string> writes;
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    writes.push_back(section + "/" + key + "=" + value);
    MemorySettings::Write(section, key, value);
  }
};

TEST(ColourSettings, DefaultsWithoutAFile) {
  testing::TempDir dir;
  // Nothing has been written at this path, so each of the four colours has to come from its
  // default.
  const IniSettings settings(dir.path() / "velkar.ini");
  const DrawingColours colours = ReadDrawingColours(settings);
  EXPECT_EQ(colours.background, colours::kWhite);
  EXPECT_EQ(colours.axis, colours::kRed);
  EXPECT_EQ(colours.condition, colours::kBlack);
  EXPECT_EQ(colours.solution, colours::kBlue);
}

TEST(ColourSettings, WrittenInOrderAsNamesOrHex) {
  WriteOrder settings;
  // The lowest byte of a colour is red, so 0x00FFFF is red plus green and gets the name clYellow.
  // A colour without a name is written in hex with blue first: red 12, green 34, blue 56 become
  // $00563412.
  WriteDrawingColours(settings, {Colour{0x00FFFF}, Colour::FromRgb(0x12, 0x34, 0x56), colours::kBlack,
                                 Colour::FromRgb(1, 2, 3)});
  EXPECT_EQ(settings.writes, (std::vector<std::string>{"Color/Fon=clYellow", "Color/Line=$00563412",
                                                       "Color/Uslovie=clBlack", "Color/Reshenie=$00030201"}));
}

TEST(ColourSettings, StoredInTheFileAndReadBack) {
  testing::TempDir dir;
  IniSettings settings(dir.path() / "velkar.ini");
  const DrawingColours chosen{colours::kNavy, Colour::FromRgb(200, 100, 50), Colour{0x00FFFF},
                              Colour::FromRgb(0, 128, 1)};
  WriteDrawingColours(settings, chosen);
  // A second object opened on the same path reads what really reached the file, not values the
  // first one may still hold.
  const IniSettings again(dir.path() / "velkar.ini");
  const DrawingColours read = ReadDrawingColours(again);
  EXPECT_EQ(read.background, chosen.background);
  EXPECT_EQ(read.axis, chosen.axis);
  EXPECT_EQ(read.condition, chosen.condition);
  EXPECT_EQ(read.solution, chosen.solution);
  // 200, 100 and 50 are C8, 64 and 32 in hex, written from blue to red.
  EXPECT_EQ(again.Read("Color", "Line").value_or(""), "$003264C8");
}

TEST(ColourSettings, ABadValueNamesItsKey) {
  testing::MemorySettings settings;
  settings.Write("Color", "Uslovie", "чёрный");
  try {
    ReadDrawingColours(settings);
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("Uslovie"), std::string::npos) << e.what();
  }
}

// The background holds text that is no colour, yet the condition colour is still read, so this
// function must not go through the reading of all four. A bad value under its own key still
// throws.
TEST(ColourSettings, ConditionColourAloneIgnoresTheOtherKeys) {
  testing::MemorySettings settings;
  EXPECT_EQ(ReadConditionColour(settings), colours::kBlack);
  settings.Write("Color", "Fon", "not a colour");
  settings.Write("Color", "Uslovie", "clNavy");
  EXPECT_EQ(ReadConditionColour(settings), colours::kNavy);
  settings.Write("Color", "Uslovie", "$00XYZ");
  try {
    ReadConditionColour(settings);
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("Uslovie"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace epure
