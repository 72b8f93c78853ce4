// Paths read back from the program's files open only what lies in the task store or the home folder, and
// paths the files cannot hold are named at once.
#include <gtest/gtest.h>

#include <fstream>

#include "fixtures/road/store_builder.h"
#include "model/cp1251.h"
#include "model/file_error.h"
#include "model/temporary_files.h"
#include "session/path_check.h"
#include "session/record_text.h"
#include "session/records/archive.h"
#include "session/records/results.h"
#include "session/store/task_store.h"
#include "support/case_names.h"
#include "support/session_home.h"

namespace epure {
namespace {

// The tests feed altered or unusual paths to the code that reads them back and expect a refusal
// before anything is opened. Containment is first tested on plain strings, then through a real
// task index whose record 0 is rewritten, and then for solution pictures and archive names. A
// refusal is an exception whose text often matters as much as its type, since it should name the
// file or the character at fault. The last test separates leftover temporary files from real ones
// by name and then removes them.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::StoreBuilder;
using testing::TestHome;

struct Containment {
  const char* name;
  const char* path;
  bool inside;
};

class InsideFolder : public ::testing::TestWithParam<Containment> {};

TEST_P(InsideFolder, IsDecidedByWholeComponents) {
  EXPECT_EQ(IsInsideFolder(GetParam().path, "/data/TASKS"), GetParam().inside);
  // The trailing slash on the folder must not change the answer, so each row is checked against
  // both spellings.
  EXPECT_EQ(IsInsideFolder(GetParam().path, "/data/TASKS/"), GetParam().inside);
}

// Dots are resolved before comparing: a/../STORY_files/ stays in the store, while
// STORY_files/../../../etc/ climbs through /data to the root and ends in /etc/. TASKS2 begins with
// the same letters as TASKS but is another component. A relative path is refused even though a
// folder of that name could exist in the store.
INSTANTIATE_TEST_SUITE_P(
    Paths, InsideFolder,
    ::testing::Values(Containment{"TheStoreItself", "/data/TASKS", true},
                      Containment{"SectionFolder", "/data/TASKS/STORY_files/Razdel_1/", true},
                      Containment{"DotsThatStayInside", "/data/TASKS/a/../STORY_files/", true},
                      Containment{"ParentOfTheStore", "/data/TASKS/../", false},
                      Containment{"EscapeThroughDots", "/data/TASKS/STORY_files/../../../etc/", false},
                      Containment{"AbsoluteElsewhere", "/etc/", false},
                      Containment{"SiblingSharingThePrefix", "/data/TASKS2/STORY_files/", false},
                      Containment{"Relative", "STORY_files/Razdel_1/", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InsideFolder, NulInTheMiddleOfAPathIsRefused) {
  // The NUL is added as a character because a string literal would end at it. The 23 characters
  // before it name a folder inside the store, and a system call would read no further than that.
  const std::string withNul = std::string("/data/TASKS/STORY_files", 23) + '\0' + "/../../etc/";
  EXPECT_FALSE(IsInsideFolder(fs::u8path(withNul), "/data/TASKS"));
  EXPECT_FALSE(HasNoNul(withNul));
}

class TamperedTaskIndex : public ::testing::Test {
 protected:
  TamperedTaskIndex() : store(t.dir.path() / "store"), elsewhere(t.dir.path() / "elsewhere") {
    t.state.DataPath = store.DataPath();
    store.AddTask(1, "A1.vlk", "Условие в базе");
    // Both stores hold a task of the same name with different text, so the paths put in by Tamper
    // lead to real files. A refusal then comes from the path check and not from a missing file.
    elsewhere.AddTask(1, "A1.vlk", "Секрет вне базы");
    BuildTaskIndex(t.home, t.state);
  }

  // Record 0 with both folders replaced by `folder`, as a tampered fileinfo.dat holds it.
  void Tamper(const std::string& folder) {
    std::vector<TaskIndexRecord> records = ReadTaskIndex(t.home.TaskIndex());
    // Both folders are replaced because the two readers in ExpectRefused need different ones: the
    // condition's text and the drawing.
    records[0].conditionDir = folder + "/STORY_files/Razdel_1/";
    records[0].drawingDir = folder + "/DRAW_files/Razdel_1/";
    WriteTaskIndex(t.home.TaskIndex(), records);
  }

  void ExpectRefused(const std::string& what) {
    // Pass 0 reads the condition and pass 1 starts the task. An unexpected success is recorded
    // without leaving the loop, so the second reader is tried even when the first one fails.
    for (int reader = 0; reader < 2; ++reader) {
      try {
        if (reader == 0) {
          ADD_FAILURE() << what << ": read «" << ConditionOfTask(t.home, t.state.DataPath, 0) << "»";
        } else {
          StartTask(t.Services(), 0);
          ADD_FAILURE() << what << ": task started";
        }
      } catch (const FileFormatError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("fileinfo.dat"), std::string::npos) << message;
        EXPECT_NE(message.find("вне базы задач"), std::string::npos) << message;
      }
    }
    // The session drawing must still have no points, which shows that the refusal came before
    // anything was copied into it.
    EXPECT_EQ(ReadDrawingFile(t.home.SessionDrawing()).pointCount, 0) << what;
  }

  // Declared ahead of the stores because both are built inside its folder; destruction runs in
  // reverse, so the folder goes last.
  testing::SessionHome t;
  StoreBuilder store;
  StoreBuilder elsewhere;
};

TEST_F(TamperedTaskIndex, UntouchedIndexReadsFromTheStore) {
  EXPECT_EQ(ConditionOfTask(t.home, t.state.DataPath, 0), "Условие в базе");
  EXPECT_NO_THROW(StartTask(t.Services(), 0));
}

TEST_F(TamperedTaskIndex, AbsolutePathElsewhereIsRefused) {
  Tamper(elsewhere.DataPath());
  ExpectRefused("absolute");
}

TEST_F(TamperedTaskIndex, DotDotPathOutOfTheStoreIsRefused) {
  // As text this path begins with the store's own folder, but once the dots are resolved it is the
  // other store.
  Tamper(store.DataPath() + "/../elsewhere");
  ExpectRefused("../");
}

TEST_F(TamperedTaskIndex, NulCharacterIsRefused) {
  // The one-character string is needed because appending a literal "\0" would add nothing.
  Tamper(store.DataPath() + std::string(1, '\0') + "/../../elsewhere");
  ExpectRefused("NUL");
}

TEST(UnstorablePaths, CharactersOutsideCodePage1251AreNamed) {
  // An empty string means that the path can be stored. The number sign № belongs to the code page
  // as well as the Cyrillic letters.
  EXPECT_EQ(DataPathProblem("/home/Иванов/Задачи №1"), "");
  for (const std::string character : {"Δ", "李", "€"}) {
    if (character == "€") {
      EXPECT_EQ(DataPathProblem("/home/" + character), "") << "€ is in code page 1251";
      continue;
    }
    const std::string message = DataPathProblem("/home/x/" + character + "/TASKS");
    EXPECT_NE(message.find("«" + character + "»"), std::string::npos) << message;
    EXPECT_NE(message.find("/home/x/" + character + "/TASKS"), std::string::npos) << message;
  }
  EXPECT_NE(HomeFolderProblem("/opt/李/epure").find("рисунки решений"), std::string::npos);
  EXPECT_EQ(HomeFolderProblem("/opt/Эпюр"), "");
}

TEST(UnstorablePaths, TaskIndexBuildRefusesADataPathTheIndexCannotHold) {
  TestHome t;
  // The store exists and holds a task, so only the letter in its folder name can make the build
  // fail.
  StoreBuilder store(t.dir.path() / "Δ-store");
  store.AddTask(1, "A1.vlk");
  t.state.DataPath = store.DataPath();
  try {
    BuildTaskIndex(t.home, t.state);
    FAIL() << "built";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("«Δ»"), std::string::npos) << e.what();
  }
}

TEST(SolutionPictures, OnlyPicturesInTheImagesFolderAreOpened) {
  TestHome t;
  const fs::path images = t.home.ImagesDir();
  const fs::path inside = images / "1_2_9_05_00.jpg";
  EXPECT_EQ(SolutionPicture(images, inside.u8string(), t.home.Results()), inside);
  // The second path starts in the images folder and climbs out of it, and the third hides its
  // climb behind a NUL. The last names the right folder but is relative, and that alone is enough
  // for a refusal.
  for (const std::string& hostile :
       {std::string("/etc/passwd"), (images / ".." / ".." / "velkar.ini").u8string(),
        images.u8string() + std::string(1, '\0') + "/../x.jpg", std::string("IMAGES/1.jpg")}) {
    try {
      SolutionPicture(images, hostile, t.home.Results());
      ADD_FAILURE() << hostile << " accepted";
    } catch (const FileFormatError& e) {
      EXPECT_NE(std::string(e.what()).find("result.dat"), std::string::npos) << e.what();
    }
  }
}

TEST(ArchiveIndexNames, NamesThatLeaveTheArchiveAreRefused) {
  TestHome t;
  // The stored name carries a leading backslash that is dropped before the name is joined to the
  // archive folder: \2_7.vlk gives 2_7.vlk.
  ArchiveRecord record{2, 7, 0, "\\2_7.vlk"};
  EXPECT_EQ(ArchivedDrawing(t.home, record), t.home.ArchiveDir() / "2_7.vlk");
  record.fileName = "\\..\\..\\x";  // a backslash is an ordinary character here: one name
  EXPECT_EQ(ArchivedDrawing(t.home, record).parent_path(), t.home.ArchiveDir());
  // With the leading separator dropped, these leave the parent folder twice, an empty name, and a
  // name with a NUL in it.
  for (const std::string& hostile :
       {std::string("\\.."), std::string("/.."), std::string("\\"), std::string("\\2_7") + '\0' + ".vlk"}) {
    record.fileName = hostile;
    EXPECT_THROW(ArchivedDrawing(t.home, record), FileFormatError) << hostile;
  }
}

TEST(StaleTemporaries, OnlyTheWritersTemporariesAreRemoved) {
  TestHome t;
  // The flag tells whether the name is a writer's temporary: either .tmp at the end or six
  // characters after a complete file name. The suffix a1B2 is too short, and notes.backup stays
  // although its ending has six letters, because no other extension stands before it.
  const std::vector<std::pair<fs::path, bool>> files = {
      {t.home.UserResult() / "sesion.vlk.tmp", true},
      {t.home.UserResult() / "velkar.ini.a1B2c3", true},
      {t.home.UserResult() / "result.dat.tmp", true},
      {t.home.UndoDir() / "index.dat.tmp", true},
      {t.home.ArchiveDir() / "2_7.vlk.tmp", true},
      {t.home.ImagesDir() / "1_2_9_05_00.jpg.Xy12Zq", true},
      {t.home.UserResult() / "sesion.vlk", false},
      {t.home.UserResult() / "velkar.ini", false},
      {t.home.UndoDir() / "3.vlk", false},
      {t.home.ArchiveDir() / "index.dat", false},
      {t.home.ImagesDir() / "1_2_9_05_00.jpg", false},
      {t.home.UserResult() / "notes.backup", false},
      {t.home.UserResult() / "velkar.ini.a1B2", false},
  };
  for (const auto& [file, temporary] : files) {
    std::ofstream(file) << "x";
    EXPECT_EQ(IsWriterTemporary(file), temporary) << file;
  }
  fs::create_directories(t.home.UserResult() / "folder.tmp");
  // Six is the number of rows marked true. The folder ending in .tmp is neither counted nor
  // removed.
  EXPECT_EQ(RemoveStaleTemporaries(t.home), 6);
  for (const auto& [file, temporary] : files) EXPECT_EQ(fs::exists(file), !temporary) << file;
  EXPECT_TRUE(fs::is_directory(t.home.UserResult() / "folder.tmp"));
}

}  // namespace
}  // namespace epure
