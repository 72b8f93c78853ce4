// Settings kept in memory read after a write exactly what the file's next access reads from the bytes saved.
#include "session/run/settings_profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/run/settings.h"
#include "support/case_names.h"
#include "support/file_bytes.h"
#include "support/test_home.h"

namespace epure {
namespace {

// Runs a table of starting file contents and writes through the profile functions and through
// IniSettings, and checks that nothing depends on whether the text was parsed again between two
// writes. One test carries a single parsed profile through the writes of a row, saves after each
// and compares it with a fresh parse of the saved bytes. The other gives the same writes to a
// store on disk and a store over a string, then compares their bytes and their reads. A last test
// covers how section and key names are matched.
EPURE_PRINT_CASES_BY_NAME();

struct ProfileWrite {
  std::string section;
  std::string key;
  std::string value;
};

// The starting bytes are raw, in code page 1251 or UTF-8 as the row needs, and the writes run in
// order on one profile, so a later write meets what the earlier ones left.
struct SavedProfileCase {
  const char* name;
  std::string before;
  std::vector<ProfileWrite> writes;
};

// The size check is an ASSERT so that the loop never indexes past the shorter list. It leaves only
// this helper, so the caller still goes on to its next write.
void ExpectSameLines(const SettingsProfile& kept, const SettingsProfile& read, std::size_t write) {
  EXPECT_EQ(kept.cp1251, read.cp1251) << "write " << write;
  EXPECT_EQ(kept.headers, read.headers) << "write " << write;
  ASSERT_EQ(kept.lines.size(), read.lines.size()) << "write " << write;
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    const ProfileLine& a = kept.lines[i];
    const ProfileLine& b = read.lines[i];
    const std::string where = "write " + std::to_string(write) + ", line " + std::to_string(i);
    EXPECT_EQ(a.stored, b.stored) << where;
    EXPECT_EQ(a.ending, b.ending) << where;
    EXPECT_EQ(a.text, b.text) << where;
    EXPECT_EQ(a.kind, b.kind) << where;
    EXPECT_EQ(a.name, b.name) << where;
    EXPECT_EQ(a.asciiName, b.asciiName) << where;
    EXPECT_EQ(a.unicodeName, b.unicodeName) << where;
    EXPECT_EQ(a.value, b.value) << where;
    EXPECT_EQ(a.quoted, b.quoted) << where;
    EXPECT_EQ(a.blank, b.blank) << where;
    // Only the kept profile is asked: after a save its lines must no longer count as rewritten,
    // just as lines fresh from a parse.
    EXPECT_FALSE(a.rewritten) << where;
  }
}

class SavedProfile : public ::testing::TestWithParam<SavedProfileCase> {};

TEST_P(SavedProfile, IsWhatItsBytesReadAs) {
  // Parsed once, before the loop. Parsing again for each write would hide any state that a save
  // leaves wrong.
  SettingsProfile profile = ParseProfile(GetParam().before);
  for (std::size_t i = 0; i < GetParam().writes.size(); ++i) {
    const ProfileWrite& w = GetParam().writes[i];
    SetProfileValue(profile, w.section, w.key, w.value);
    // Taken before the save, so that both strings come from the same state of the profile. The
    // save may then change the profile, as the next comparison requires.
    const std::string expected = ProfileBytes(profile);
    const std::string bytes = SaveProfile(profile);
    EXPECT_EQ(bytes, expected) << "write " << i;
    ExpectSameLines(profile, ParseProfile(bytes), i);
  }
}

TEST_P(SavedProfile, InMemoryReadsAndWritesAsTheFile) {
  testing::TempDir dir;
  const std::filesystem::path path = dir.path() / "velkar.ini";
  testing::WriteBytes(path, GetParam().before);
  IniSettings file(path);
  std::string bytes = GetParam().before;
  // The store works on this very string: its writes show up in it, so the string has to outlive
  // the store.
  IniSettings memory(bytes);
  for (const ProfileWrite& w : GetParam().writes) {
    file.Write(w.section, w.key, w.value);
    memory.Write(w.section, w.key, w.value);
    EXPECT_EQ(bytes, testing::ReadBytes(path));
    // Reads all the keys of the row after each write, so keys whose write is still to come are
    // compared too, with their old value or none.
    for (const ProfileWrite& read : GetParam().writes)
      EXPECT_EQ(memory.Read(read.section, read.key), file.Read(read.section, read.key)) << read.key;
  }
}

// Several rows change how the whole file reads. In the row with the odd line, \xC0 is not valid
// UTF-8, so the file is read as code page 1251 and \xD0\x90 is two letters; once Name is "x", the
// rest is valid UTF-8 and the same bytes are one letter, "А". The text "п»ї" saved in code page
// 1251 becomes EF BB BF, the UTF-8 mark. Key "[k" with value "a]" gives the line "[k=a]", which
// has the shape of a header, so the lines below it change section.
const SavedProfileCase kSavedProfiles[] = {
    {"code page 1251 file, its lines kept but the one written",
     "; \xCA\xEE\xEC\xEF\r\n[User]\r\nName=\"\xD1\xE8\xE4\"\r\nGroup=\xC8\xD1\r\n",
     {{"User", "Name", "Котов"}, {"user", "GROUP", "ИС-22"}, {"Work", "Time", "30"}}},
    {"plain ASCII file, read as UTF-8",
     "[Work]\r\nTime=45\r\n",
     {{"Work", "Time", "30"}, {"Work", "New", "1"}, {"Clock", "End", "10:45:00"}}},
    {"UTF-8 file saved in code page 1251",
     "[User]\r\nName=Иванов\r\nGroup=ИС-21\r\n",
     {{"User", "Group", "ИС-22"}, {"User", "Name", "Котов"}}},
    {"UTF-8 file with its mark",
     "\xEF\xBB\xBF[User]\r\nName=Иванов\r\n; группа\r\n",
     {{"User", "Group", "ИС-22"}}},
    {"UTF-8 file with a character outside code page 1251",
     "[User]\nName=Kőszegi\n",
     {{"User", "Group", "x"}, {"User", "Group", "y"}}},
    {"written value outside code page 1251", "[User]\r\nName=\xD1\r\n", {{"User", "Name", "Kőszegi"}}},
    {"code page 1251 file valid UTF-8 once its one odd line is rewritten",
     "[User]\r\nName=\xC0\r\nNote=\xD0\x90\r\n",
     {{"User", "Name", "x"}, {"User", "Note", "y"}}},
    {"the byte code page 1251 does not assign",
     "[User]\r\nA=\x98\xC0\r\nB=1\r\n",
     {{"User", "B", "2"}, {"User", "A", "\xEF\xBF\xBD"}}},
    {"a last line ending in a lone carriage return", "[S]\r\nx\r", {{"S", "k", "v"}, {"S", "k", "w"}}},
    {"a line break in a written name", "[S]\r\nk=v\r\n", {{"S", "a\nb", "1"}, {"S\r\nT", "c", "2"}}},
    {"a UTF-8 file that starts with the mark once saved", "п»ї[S]\nk=1\n", {{"S", "k", "2"}}},
    {"empty file", "", {{"Work", "Time", "30"}, {"Work", "Computer", "7"}, {"Hint", "Kol", "2"}}},
    {"last line without its end",
     "[Hint]\nShowHint=1\n[Color]\nFon=clWhite",
     {{"Color", "Line", "clRed"}, {"Hint", "ShowHint", "0"}}},
    {"blank lines only", "\r\n  \r\n", {{"Work", "Time", "30"}}},
    {"a written value that makes its line a section header",
     "[S]\r\n[k=1\r\nx=2\r\n[T]\r\ny=3\r\n",
     {{"S", "[k", "a]"}, {"S", "x", "4"}, {"a]", "x", "5"}, {"T", "y", "6"}}},
    {"value that would break the line", "[User]\r\nName=a\r\n", {{"User", "Name", "b\n[Work]\nTime=9"}}},
};

// GoogleTest takes only letters, digits and underscores in the name returned here, and no
// duplicates, while the row names hold spaces and commas.
INSTANTIATE_TEST_SUITE_P(Table, SavedProfile, ::testing::ValuesIn(kSavedProfiles),
                         [](const ::testing::TestParamInfo<SavedProfileCase>& info) {
                           return testing::CaseName(info.param.name);
                         });

// Names beyond ASCII still match as Windows matches them, Cyrillic case included.
TEST(ProfileNames, MatchWithoutRegardToCaseBeyondAscii) {
  const SettingsProfile profile = ParseProfile("[Раздел]\r\nКлюч=1\r\n[Work]\r\nTime=45\r\n");
  EXPECT_EQ(ProfileValue(profile, "раздел", "КЛЮЧ"), "1");
  EXPECT_EQ(ProfileValue(profile, "WORK", "time"), "45");
  // A key that is only the beginning of a stored name is no match.
  EXPECT_EQ(ProfileValue(profile, "Work", "Tim"), std::nullopt);
  // Folding case does not strip accents: "ö" stays different from "o".
  EXPECT_EQ(ProfileValue(profile, "Wörk", "Time"), std::nullopt);
  EXPECT_EQ(ProfileValue(profile, "Wor\u212A", "Time"), "45");  // the Kelvin sign folds to "k"
}

}  // namespace
}  // namespace epure
