// The settings file keeps every value as typed, reads hand-edited files as a teacher writes them, and the
// shared keys keep their defaults.
#include "session/run/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "model/file_error.h"
#include "support/file_bytes.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::MemorySettings;
using testing::TempDir;

using testing::ReadBytes;
using testing::WriteBytes;

// Records the order of writes, to see which keys an operation touches.
class WriteLog : public MemorySettings {
 public:
  // One entry for each call, as section/key=value, in call order. Values put straight into the
  // base class's map leave no entry.
  std::vector<std::string> writes;
  // Logs first, then stores through the base class, so that code under test can read back what it
  // wrote.
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    writes.push_back(section + "/" + key + "=" + value);
    MemorySettings::Write(section, key, value);
  }
};

// The members are built in this order: the folder, the path inside it, then the store on that
// path. The file itself does not exist until a test writes it.
struct IniFile : ::testing::Test {
  TempDir dir;
  std::filesystem::path file = dir.path() / "velkar.ini";
  IniSettings ini{file};
};

// Three kinds of absence give nullopt rather than an empty string: no file, no key in a section
// that exists, and no section.
TEST_F(IniFile, MissingFileAndKeyGiveNothing) {
  EXPECT_EQ(ini.Read("Work", "Time"), std::nullopt);
  ini.Write("Work", "Time", "45");
  EXPECT_EQ(ini.Read("Work", "Computer"), std::nullopt);
  EXPECT_EQ(ini.Read("Clock", "Time"), std::nullopt);
}

// The values hold characters that other settings formats escape or treat as comments: semicolon,
// comma, backslash, "#", "@". They must reach the file as they are. The empty value must come back
// as an empty string, which differs from an absent key.
TEST_F(IniFile, ValuesComeBackExactly) {
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Name", "Иванов-Петров"}, {"Group", "ИС-21, подгр. 2; вечер"}, {"BasePath", "C:\\DATA\\tasks\\new"},
      {"Spaces", "a  b"},        {"Odd", "@Variant(x) \\x41 #1"},     {"Empty", ""},
  };
  for (const auto& [key, value] : values) ini.Write("User", key, value);
  for (const auto& [key, value] : values) EXPECT_EQ(ini.Read("User", key), value) << key;
  const std::string text = ReadBytes(file);
  // "Иванов-Петров" in code page 1251.
  EXPECT_NE(text.find("Name=\xC8\xE2\xE0\xED\xEE\xE2-\xCF\xE5\xF2\xF0\xEE\xE2\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("BasePath=C:\\DATA\\tasks\\new\r\n"), std::string::npos) << text;
}

// The second write of Computer replaces its line in place. Extra arrives when Clock already
// exists, and still goes to the end of Work, above the blank line that separates the sections.
TEST_F(IniFile, NewKeysAndSectionsGoWhereATeacherExpectsThem) {
  ini.Write("Work", "Computer", "3");
  ini.Write("Work", "Time", "45");
  ini.Write("Clock", "End", "10:45:00");
  ini.Write("Work", "Computer", "12");
  ini.Write("Work", "Extra", "x");
  EXPECT_EQ(ReadBytes(file),
            "[Work]\r\nComputer=12\r\nTime=45\r\nExtra=x\r\n\r\n[Clock]\r\nEnd=10:45:00\r\n");
  // No temporary file may stay beside the settings after a write.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

// A teacher's file in code page 1251: a write changes the bytes of its own line only.
TEST_F(IniFile, TeachersFileKeepsEveryLineButTheOneWritten) {
  const std::string surname = "\xD1\xE8\xE4\xEE\xF0\xEE\xE2";  // "Сидоров" in code page 1251
  const std::string before =
      "; \xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0 \xB9 7\r\n"  // "; Компьютер № 7"
      "[work]\r\n"
      "  TIME = 45 \r\n"
      "Computer=7\r\n"
      "Unknown=\"keep me\"\r\n"
      "\r\n"
      "[User]\r\n"
      "Name=\"" +
      surname +
      "\"\r\n"
      "[System]\r\n"
      "BasePath=D:\\\xC7\xE0\xE4\xE0\xF7\xE8\r\n";  // "D:\Задачи"
  WriteBytes(file, before);
  // The names match without regard to case, and the line keeps its indent and the spelling TIME.
  // The spaces around "=" and after the value go: "  TIME = 45 " becomes "  TIME=30".
  ini.Write("Work", "Time", "30");
  ini.Write("User", "Name", "Котов");
  ini.Write("Work", "Computer", "8");
  // A new key follows the last line of its section that is not blank, so it lands under Unknown
  // and the empty line before [User] stays where it was.
  ini.Write("Work", "New", "1");
  const std::string after =
      "; \xCA\xEE\xEC\xEF\xFC\xFE\xF2\xE5\xF0 \xB9 7\r\n"
      "[work]\r\n"
      "  TIME=30\r\n"
      "Computer=8\r\n"
      "Unknown=\"keep me\"\r\n"
      "New=1\r\n"
      "\r\n"
      "[User]\r\n"
      "Name=\"\xCA\xEE\xF2\xEE\xE2\"\r\n"  // "Котов", still in quotes
      "[System]\r\n"
      "BasePath=D:\\\xC7\xE0\xE4\xE0\xF7\xE8\r\n";
  EXPECT_EQ(ReadBytes(file), after);
  EXPECT_EQ(ini.Read("User", "Name"), "Котов");
  EXPECT_EQ(ini.Read("System", "BasePath"), "D:\\Задачи");
}

// Settings held in memory read and write the very bytes the file would hold.
TEST_F(IniFile, SettingsInMemoryHoldTheBytesOfTheFile) {
  // The line ends are mixed on purpose: CRLF, a lone line feed after Name, and none after the last
  // line.
  const std::string before = "; \xCA\r\n[work]\r\n  TIME = 45 \r\nName=\"\xD1\"\n[User]\nX=1";
  WriteBytes(file, before);
  std::string bytes = before;
  IniSettings memory(bytes);
  // Both stores get the same three writes: a key on an indented line, a key whose value is in
  // quotes, and a new section that has to follow a last line without an end.
  for (SettingsStore* settings : {static_cast<SettingsStore*>(&ini), static_cast<SettingsStore*>(&memory)}) {
    settings->Write("Work", "Time", "30");
    settings->Write("Work", "Name", "Котов");
    settings->Write("Clock", "Begin", "10:00:00");
  }
  EXPECT_EQ(bytes, ReadBytes(file));
  EXPECT_EQ(memory.Read("Work", "Name"), "Котов");
  EXPECT_EQ(memory.Read("User", "X"), "1");
  EXPECT_EQ(memory.Read("Clock", "Begin"), ini.Read("Clock", "Begin"));
}

// The added line takes the line feed the file already uses, not CRLF, and the unfinished last line
// is ended first. Otherwise the result would be one line, "Fon=clWhiteLine=clRed".
TEST_F(IniFile, UnixLineEndsAndAMissingLastLineEndStay) {
  WriteBytes(file, "[Hint]\nShowHint=1\n[Color]\nFon=clWhite");
  ini.Write("Color", "Line", "clRed");
  EXPECT_EQ(ReadBytes(file), "[Hint]\nShowHint=1\n[Color]\nFon=clWhite\nLine=clRed\n");
}

// A carriage return alone at the end (an old Mac editor's) ends no line: a
// key added after it goes on a line of its own and reads back.
TEST_F(IniFile, ACarriageReturnAloneAtTheEndLeavesNoKeyGlued) {
  WriteBytes(file, "[Color]\r\nFon=clWhite\r");
  ini.Write("Color", "Line", "clRed");
  ini.Write("Hint", "Kol", "3");
  EXPECT_EQ(ReadBytes(file), "[Color]\r\nFon=clWhite\r\nLine=clRed\r\n\r\n[Hint]\r\nKol=3\r\n");
  EXPECT_EQ(ini.ReadString("Color", "Line", ""), "clRed");
  EXPECT_EQ(ini.ReadString("Hint", "Kol", ""), "3");
  // Here the file has no complete line end to copy and its only key stands outside any section.
  // The new header must still begin a line, or the section could not be found.
  WriteBytes(file, "A=1\r");
  ini.Write("B", "C", "2");
  EXPECT_EQ(ini.ReadString("B", "C", ""), "2");
}

// A file has one encoding, so writing one key converts every line, the untouched comment included,
// and drops the UTF-8 mark. "Иванов" shrinks from twelve bytes to six, and both names must still
// read the same afterwards.
TEST_F(IniFile, Utf8FileIsReadAndSavedInCodePage1251) {
  WriteBytes(file, "\xEF\xBB\xBF[User]\r\nName=Иванов\r\n; группа ниже\r\nGroup=ИС-21\r\n");
  EXPECT_EQ(ini.Read("User", "Name"), "Иванов");
  ini.Write("User", "Group", "ИС-22");
  EXPECT_EQ(ReadBytes(file),
            "[User]\r\nName=\xC8\xE2\xE0\xED\xEE\xE2\r\n; \xE3\xF0\xF3\xEF\xEF\xE0 \xED\xE8\xE6\xE5\r\n"
            "Group=\xC8\xD1-22\r\n");
  EXPECT_EQ(ini.Read("User", "Name"), "Иванов");
  EXPECT_EQ(ini.Read("User", "Group"), "ИС-22");
}

// With duplicates the first match counts for reading and for writing alike. Time becomes 15 in the
// first [Work], while the second key and the second section keep 20 and 30. If a write picked
// another line than a read, the new value would never be seen.
TEST_F(IniFile, FirstSectionAndKeyOfANameCount) {
  WriteBytes(file, "[Work]\r\nTime=10\r\ntime=20\r\n[WORK]\r\nTime=30\r\n");
  EXPECT_EQ(ini.Read("work", "TIME"), "10");
  ini.Write("Work", "Time", "15");
  EXPECT_EQ(ReadBytes(file), "[Work]\r\nTime=15\r\ntime=20\r\n[WORK]\r\nTime=30\r\n");
}

// Spaces around the name and the value are dropped, as is one pair of quotes around the value,
// while a comma and backslashes inside it stay. The reads are repeated after two writes because
// saving changes the encoding of the lines nobody touched.
TEST_F(IniFile, HandEditedFileReadsAsWindowsDoes) {
  WriteBytes(file,
             "\xEF\xBB\xBF; a comment\r\n"
             "[USER]\r\n"
             "  name = Сидоров, Иван  \r\n"
             "Group=\"ИС-21\"\r\n"
             "\r\n"
             "[system]\r\n"
             "BasePath=D:\\Задачи\\2024\r\n"
             "[Work]\r\n");
  EXPECT_EQ(ini.Read("User", "Name"), "Сидоров, Иван");
  EXPECT_EQ(ini.Read("User", "Group"), "ИС-21");
  EXPECT_EQ(ini.Read("System", "BasePath"), "D:\\Задачи\\2024");
  // [Work] is the last line and has no keys, so this write adds the first one.
  ini.Write("Work", "Time", "30");
  ini.Write("User", "Name", "Котов");
  EXPECT_EQ(ini.Read("Work", "Time"), "30");
  EXPECT_EQ(ini.Read("User", "Name"), "Котов");
  EXPECT_EQ(ini.Read("User", "Group"), "ИС-21");
  EXPECT_EQ(ini.Read("System", "BasePath"), "D:\\Задачи\\2024");
}

// The encoding is found from the bytes: \xC8 opens a two-byte UTF-8 character, but \xE2 cannot
// continue it, so the text is not UTF-8 and is read as code page 1251.
TEST_F(IniFile, OldCodePage1251FileReadsBack) {
  // "Иванов" in code page 1251.
  WriteBytes(file, "[User]\r\nName=\xC8\xE2\xE0\xED\xEE\xE2\r\n");
  EXPECT_EQ(ini.Read("User", "Name"), "Иванов");
}

// Each line feed in the value is stored as a space. Kept as it was, the value would add a [Work]
// section of its own, and Time would read 999.
TEST_F(IniFile, ValueCannotBreakIntoTwoLines) {
  ini.Write("User", "Name", "Иванов\n[Work]\nTime=999");
  EXPECT_EQ(ini.Read("Work", "Time"), std::nullopt);
  EXPECT_EQ(ini.Read("User", "Name"), "Иванов [Work] Time=999");
}

TEST_F(IniFile, UnwritableFileIsFileError) {
  // A plain file stands where the parent folder should be, so the settings file can be neither
  // created nor opened. Writing must report that, while reading treats it like an absent file.
  WriteBytes(dir.path() / "not-a-folder", "x");
  IniSettings lost(dir.path() / "not-a-folder" / "velkar.ini");
  EXPECT_THROW(lost.Write("Work", "Time", "1"), FileError);
  EXPECT_EQ(lost.Read("Work", "Time"), std::nullopt);
}

TEST(WorkSettings, AbsentOrUnreadableKeysGiveZero) {
  MemorySettings settings;
  EXPECT_EQ(LoadWorkSettings(settings).computer, 0);
  EXPECT_EQ(LoadWorkSettings(settings).minutes, 0);
  settings.Write("Work", "Computer", "abc");
  // The leading zero does not make the number octal: "080" is 80.
  settings.Write("Work", "Time", "080");
  EXPECT_EQ(LoadWorkSettings(settings).computer, 0);
  EXPECT_EQ(LoadWorkSettings(settings).minutes, 80);
}

// An absent key counts as zero, so saving zeros to a fresh file writes nothing. The comparison is
// between numbers, not texts: a stored "045" equals 45 and keeps the form it was typed in.
TEST(WorkSettings, SaveWritesOnlyWhatChanged) {
  struct Case {
    const char* name;
    std::optional<std::string> storedComputer, storedTime;
    int computer, minutes;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {"fresh file, zeros", std::nullopt, std::nullopt, 0, 0, {}},
      {"fresh file", std::nullopt, std::nullopt, 7, 45, {"Work/Computer=7", "Work/Time=45"}},
      {"same values", "7", "45", 7, 45, {}},
      {"time changed", "7", "45", 7, 30, {"Work/Time=30"}},
      {"computer changed", "7", "45", 8, 45, {"Work/Computer=8"}},
      {"typed text of the same number", "7", "045", 7, 45, {}},
  };
  for (const Case& c : cases) {
    WriteLog settings;
    // Put into the map directly, past Write, so that the log holds only what SaveWorkSettings
    // writes.
    if (c.storedComputer) settings.values["Work/Computer"] = *c.storedComputer;
    if (c.storedTime) settings.values["Work/Time"] = *c.storedTime;
    SaveWorkSettings(settings, c.computer, c.minutes);
    EXPECT_EQ(settings.writes, c.writes) << c.name;
  }
}

// Text that is no number, or no text at all, shows as "0". A longer number is cut to its first
// five characters, so "123456" gives "12345".
TEST(WorkSettings, WorkstationNumberIsShortText) {
  struct Case {
    std::optional<std::string> stored;
    std::string shown;
  };
  const Case cases[] = {{std::nullopt, "0"}, {"7", "7"}, {"42", "42"}, {"123456", "12345"}, {"x", "0"}};
  for (const Case& c : cases) {
    MemorySettings settings;
    if (c.stored) settings.values["Work/Computer"] = *c.stored;
    EXPECT_EQ(ReadWorkstationNumber(settings), c.shown) << c.stored.value_or("absent");
  }
}

// Only a stored 1, or no stored value, shows the hint. Any other number, such as 2, hides it just
// as 0 does.
TEST(HintSettings, ShownUnlessStoredOtherThanOne) {
  MemorySettings settings;
  EXPECT_TRUE(ReadShowHint(settings));
  WriteShowHint(settings, 0);
  EXPECT_EQ(settings.values["Hint/ShowHint"], "0");
  EXPECT_FALSE(ReadShowHint(settings));
  settings.values["Hint/ShowHint"] = "2";
  EXPECT_FALSE(ReadShowHint(settings));
  WriteShowHint(settings, 1);
  EXPECT_TRUE(ReadShowHint(settings));
}

// Before registration both fields read as empty strings. The log then fixes the order of the
// writes, the name before the group.
TEST(StudentSettings, RegistrationComesBackAsWritten) {
  WriteLog settings;
  EXPECT_EQ(ReadStudent(settings).surname, "");
  EXPECT_EQ(ReadStudent(settings).group, "");
  WriteStudent(settings, {"Петров", "ИС-21"});
  EXPECT_EQ(settings.writes, (std::vector<std::string>{"User/Name=Петров", "User/Group=ИС-21"}));
  const Student read = ReadStudent(settings);
  EXPECT_EQ(read.surname, "Петров");
  EXPECT_EQ(read.group, "ИС-21");
}

TEST(HintSettings, PageCountIsStoredUnderKol) {
  MemorySettings settings;
  // An absent count reads as zero.
  EXPECT_EQ(ReadHintPageCount(settings), 0);
  WriteHintPageCount(settings, 9);
  EXPECT_EQ(settings.values["Hint/Kol"], "9");
  EXPECT_EQ(ReadHintPageCount(settings), 9);
}

// Comparing the whole log checks the order of the three writes and that no other key is touched.
TEST(CurrentTask, WrittenInItsOrder) {
  WriteLog settings;
  WriteCurrentTask(settings, 3, 12, 40);
  EXPECT_EQ(settings.writes, (std::vector<std::string>{"Today/Razdel=3", "Today/Task=12", "Today/Num=40"}));
}

// An absent path reads as "Error", a text that must itself fail the check for a usable folder. The
// root "/" is refused although it exists, and so is a path that leads to a plain file.
TEST(BasePath, UsableOnlyWhenAnExistingFolder) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "Задачи");
  WriteBytes(dir.path() / "file.txt", "x");
  MemorySettings settings;
  EXPECT_EQ(ReadBasePath(settings), "Error");
  // The folder has a Cyrillic name, so the path is passed as UTF-8, the encoding settings values
  // have in memory.
  WriteBasePath(settings, (dir.path() / "Задачи").u8string());
  EXPECT_TRUE(IsUsableBasePath(ReadBasePath(settings)));
  EXPECT_FALSE(IsUsableBasePath("Error"));
  EXPECT_FALSE(IsUsableBasePath("/"));
  EXPECT_FALSE(IsUsableBasePath(""));
  EXPECT_FALSE(IsUsableBasePath((dir.path() / "missing").u8string()));
  EXPECT_FALSE(IsUsableBasePath((dir.path() / "file.txt").u8string()));
}

}  // namespace
}  // namespace epure
