// The task index keeps its 204-byte records in section and number order and tasks start only once as the
// rules allow.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "fixtures/road/store_builder.h"
#include "model/file_error.h"
#include "session/records/results.h"
#include "session/store/task_store.h"
#include "support/session_home.h"

namespace epure {
namespace {

using testing::SessionHome;
using testing::StoreBuilder;

// Each test builds a small task store in a temporary folder, indexes it and checks what the index,
// the settings and the session state hold afterwards. The constructor points the shared state at
// the store, so files are added first, BuildTaskIndex then writes the index, and listing, picking
// and starting read that index. Tasks are addressed by their zero-based position in it, not by
// their number within a section. The services hand the same state, settings and error list to the
// code under test, which is how the tests see refusals and remembered picks.
class RoadTaskStore : public ::testing::Test {
 protected:
  RoadTaskStore() : store(t.dir.path() / "store") {
    // BuildTaskIndex and ConditionOfTask look for files under this path, so a test that wants
    // another store replaces it.
    t.state.DataPath = store.DataPath();
    CreateEmptyResults(t.home.Results());
  }

  // Section 1: A2, A1; section 2: B1, B2, B5 (B5 is beyond the count); section 3: C1.
  void BuildUsualStore() {
    // Files go in out of order, A2 before A1 and B5 before B2, so an index written in the order of
    // adding would fail. Section 2 gets three files, and number 5 is above 3, so B5 gets no
    // record. The positions become 0 A1, 1 A2, 2 B1, 3 B2, 4 C1, and later tests rely on them.
    store.AddTask(1, "A2.vlk");
    store.AddTask(1, "A1.vlk");
    store.AddTask(2, "B1.vlk");
    store.AddTask(2, "B5.vlk");
    store.AddTask(2, "B2.vlk");
    store.AddTask(3, "C1.vlk");
    BuildTaskIndex(t.home, t.state);
  }

  // Keeps the pairs in the order of the file and does not sort them, so a comparison with the
  // result also checks the order of the records.
  std::vector<std::pair<int, int>> IndexedTasks() {
    std::vector<std::pair<int, int>> tasks;
    for (const auto& r : ReadTaskIndex(t.home.TaskIndex())) tasks.emplace_back(r.section, r.task);
    return tasks;
  }

  // Must stay above store: members are initialised in order of declaration, and store takes its
  // folder from t.dir.
  SessionHome t;
  StoreBuilder store;
};

TEST_F(RoadTaskStore, IndexIsSortedAndDropsTasksBeyondTheSectionCount) {
  BuildUsualStore();
  const std::vector<std::pair<int, int>> expected = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}};
  EXPECT_EQ(IndexedTasks(), expected);
  EXPECT_EQ(t.state.SectionTaskCounts[0], 2);
  // The count is of files found, so it stays 3 although only two records of section 2 were kept;
  // CountSectionRecords below counts the records and gives 2.
  EXPECT_EQ(t.state.SectionTaskCounts[1], 3);
  EXPECT_EQ(t.state.SectionTaskCounts[2], 1);
  EXPECT_EQ(t.state.SectionTaskCounts[3], 0);
  EXPECT_EQ(CountSectionRecords(t.home, 2), 2);
  // The work file must be gone once the index is complete.
  EXPECT_FALSE(std::filesystem::exists(t.home.TaskIndexWork()));
}

// The layout is one byte for the section, one for the task, then two path fields of 101 bytes,
// each a length byte followed by room for 100 characters: 2 + 101 + 101 = 204. The first field
// therefore starts at byte 2 and the second at byte 103.
TEST_F(RoadTaskStore, IndexRecordBytes) {
  store.AddTask(2, "B1.vlk");
  BuildTaskIndex(t.home, t.state);
  std::ifstream in(t.home.TaskIndex(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(bytes.size(), 204u);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 1);
  const std::string story = store.DataPath() + "/STORY_files/Razdel_2/";
  const std::string draw = store.DataPath() + "/DRAW_files/Razdel_2/";
  EXPECT_EQ(static_cast<unsigned char>(bytes[2]), story.size());
  EXPECT_EQ(bytes.substr(3, story.size()), story);
  EXPECT_EQ(static_cast<unsigned char>(bytes[103]), draw.size());
  EXPECT_EQ(bytes.substr(104, draw.size()), draw);
}

TEST_F(RoadTaskStore, ListLinesAndConditions) {
  BuildUsualStore();
  // Added after the index was built: the index holds folders, not texts, so ConditionOfTask picks
  // up the file as it is at the time of the call. Only its first line is returned, converted from
  // code page 1251 and without the line break.
  store.AddCondition(1, "A2.txt", Utf8ToCp1251("Первая строка\r\nвторая строка\r\n"));
  const auto lines = TaskListLines(t.home);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "1.   Раздел:  1   Задача:  1");
  // The leading number is the position plus one, so position 3, which is task 2 of section 2,
  // shows as 4.
  EXPECT_EQ(lines[3], "4.   Раздел:  2   Задача:  2");
  EXPECT_EQ(ConditionOfTask(t.home, t.state.DataPath, 0), "Условие A1");
  EXPECT_EQ(ConditionOfTask(t.home, t.state.DataPath, 1), "Первая строка");
}

TEST_F(RoadTaskStore, ConditionInUtf8IsAcceptedAndMissingConditionIsNamed) {
  BuildUsualStore();
  // The byte order mark marks the text as UTF-8 and must not reach the result; a bare line feed
  // ends the first line just as a carriage return and line feed do.
  store.AddCondition(3, "C1.txt", "\xEF\xBB\xBFТочка на конусе\nещё");
  EXPECT_EQ(ConditionOfTask(t.home, t.state.DataPath, 4), "Точка на конусе");
  std::filesystem::remove(store.Root() / "STORY_files" / "Razdel_1" / "A1.txt");
  try {
    ConditionOfTask(t.home, t.state.DataPath, 0);
    // Without this line the test would pass if no exception came at all.
    FAIL() << "a missing condition was read";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("A1.txt"), std::string::npos) << e.what();
  }
}

TEST_F(RoadTaskStore, StoreCopiedWithOtherCaseIsFound) {
  store.AddTask(1, "A1.vlk", "Условие");
  // Folders are renamed from the outside in, so each later call has to use the names already
  // changed. The index is built only afterwards and has to find the drawing and the condition
  // under the new spelling.
  std::filesystem::rename(store.Root() / "DRAW_files", store.Root() / "draw_files");
  std::filesystem::rename(store.Root() / "draw_files" / "Razdel_1", store.Root() / "draw_files" / "RAZDEL_1");
  std::filesystem::rename(store.Root() / "draw_files" / "RAZDEL_1" / "A1.vlk",
                          store.Root() / "draw_files" / "RAZDEL_1" / "a1.VLK");
  std::filesystem::rename(store.Root() / "STORY_files" / "Razdel_1" / "A1.txt",
                          store.Root() / "STORY_files" / "Razdel_1" / "A1.TXT");
  BuildTaskIndex(t.home, t.state);
  ASSERT_EQ(IndexedTasks().size(), 1u);
  EXPECT_EQ(ConditionOfTask(t.home, t.state.DataPath, 0), "Условие");
  StartTask(t.Services(), 0);
  EXPECT_EQ(ReadDrawingFile(t.home.SessionDrawing()).pointCount, 1);
}

TEST_F(RoadTaskStore, BadStoresGiveNamedErrors) {
  // A store without tasks gives an empty index and an empty list, not an error.
  BuildTaskIndex(t.home, t.state);
  EXPECT_TRUE(IndexedTasks().empty());
  EXPECT_TRUE(TaskListLines(t.home).empty());

  // The names fail in different ways: a letter where the number belongs, no number, no leading
  // letter, and a letter after the number.
  for (const char* bad : {"Bx.vlk", "B.vlk", "12.vlk", "B1a.vlk"}) {
    // Every bad name gets a store of its own, so an error can come only from the name being tried.
    StoreBuilder other(t.dir.path() / ("bad" + std::string(bad)));
    other.AddTask(2, bad);
    t.state.DataPath = other.DataPath();
    try {
      BuildTaskIndex(t.home, t.state);
      FAIL() << bad << " was indexed";
    } catch (const ConversionError& e) {
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
  }
}

// The limit follows from the 100 characters of a path field: "/STORY_files/Razdel_2/" takes 22 of
// them, which leaves 78 for the data path.
TEST_F(RoadTaskStore, DataPathLongerThanTheIndexHoldsIsRefused) {
  const std::string base = t.dir.path().u8string() + "/";
  // Pads the path to exactly 78 characters, so base must not be longer than that, as the
  // subtraction is unsigned. The folder is not created, and building the index still succeeds.
  const std::string fits = base + std::string(78 - base.size(), 'p');
  const std::string tooLong = fits + "q";
  t.state.DataPath = fits;
  EXPECT_NO_THROW(BuildTaskIndex(t.home, t.state));
  t.state.DataPath = tooLong;
  try {
    BuildTaskIndex(t.home, t.state);
    FAIL() << "a path of 79 characters was accepted";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(tooLong), std::string::npos);
  }
}

// A list is a run of numbers each closed by a slash, compared by value: "05/" holds 5, while "12/"
// holds neither 1 nor 2. An empty list does not hold 0.
TEST(RoadTaskLists, MembershipIsByWholeIndex) {
  EXPECT_FALSE(IndexListed("12/", 1));
  EXPECT_FALSE(IndexListed("12/", 2));
  EXPECT_TRUE(IndexListed("12/", 12));
  EXPECT_TRUE(IndexListed("05/12/", 5));
  EXPECT_FALSE(IndexListed("", 0));
  EXPECT_TRUE(IndexListed("0/", 0));
}

TEST_F(RoadTaskStore, AutomaticDrawsNeverRepeatAndThenRefuseWithError11) {
  store.AddTask(1, "A1.vlk");
  for (const char* name : {"B1.vlk", "B2.vlk", "B5.vlk", "B3.vlk"}) store.AddTask(2, name);
  store.AddTask(3, "C1.vlk");
  store.AddTask(3, "C2.vlk");
  BuildTaskIndex(t.home, t.state);  // index: A1 | B1 B2 B3 | C1 C2 (B5 dropped)
  std::mt19937 random(7);
  std::set<int> drawn;
  // The order of the picks depends on the generator, so they are gathered in a set; three
  // different values from three calls prove that none repeated.
  for (int i = 0; i < 3; ++i) drawn.insert(PickTaskAutomatically(t.Services(), 2, random));
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
  EXPECT_TRUE(t.errors.codes.empty());
  EXPECT_EQ(PickTaskAutomatically(t.Services(), 2, random), -1);
  EXPECT_EQ(t.errors.codes, std::vector<int>{11});
  // Section 3 begins after the three kept tasks of section 2, not after its four files.
  std::set<int> third = {PickTaskAutomatically(t.Services(), 3, random),
                         PickTaskAutomatically(t.Services(), 3, random)};
  // Positions 0 to 3 belong to A1, B1, B2 and B3, so section 3 starts at 4. Counting the four
  // files of section 2 would start it at 5.
  EXPECT_EQ(third, (std::set<int>{4, 5}));
}

TEST_F(RoadTaskStore, StartTaskWritesTodayAndPutsTheDrawingOnScreen) {
  BuildUsualStore();
  // Set beforehand so that the check below shows the start clearing it.
  t.state.SnapshotPending = true;
  ASSERT_EQ(StartChosenTask(t.Services(), 3), StartResult::Started);
  EXPECT_EQ(t.settings.values["Today/Razdel"], "2");
  EXPECT_EQ(t.settings.values["Today/Task"], "2");
  // Num is the zero-based position in the index, whereas Razdel and Task are the numbers from the
  // record.
  EXPECT_EQ(t.settings.values["Today/Num"], "3");
  EXPECT_EQ(t.state.ChosenTaskIndex, 3);
  EXPECT_TRUE(t.state.TaskStarted);
  EXPECT_FALSE(t.state.SnapshotPending);
  const DrawingRecord session = ReadDrawingFile(t.home.SessionDrawing());
  ASSERT_EQ(session.pointCount, 1);
  EXPECT_EQ(session.points[0].name.str(), "K'");
  EXPECT_EQ(session.points[0].condition, 1);
}

TEST_F(RoadTaskStore, SolvedTaskIsRefusedWithError12ByWholeIndex) {
  BuildUsualStore();
  // The leading zero makes no difference: "04/" refuses position 4.
  t.state.SolvedTasks = "04/";
  EXPECT_EQ(StartChosenTask(t.Services(), 4), StartResult::Refused);
  EXPECT_EQ(t.errors.codes, std::vector<int>{12});
  EXPECT_FALSE(t.state.TaskStarted);
  t.state.SolvedTasks = "12/";
  EXPECT_EQ(StartChosenTask(t.Services(), 1), StartResult::Started);
  // A task may be started while another is already under way; the error count stays at the one
  // from the first refusal.
  EXPECT_EQ(StartChosenTask(t.Services(), 2), StartResult::Started);
  EXPECT_EQ(t.errors.codes.size(), 1u);
}

TEST_F(RoadTaskStore, MissingDrawingLeavesTodayAsItWas) {
  BuildUsualStore();
  // Removed after indexing, so the record still leads to the drawing and the failure comes only
  // when it is read. That has to happen before the Today keys are written, or the settings would
  // name a task that never started.
  std::filesystem::remove(store.Root() / "DRAW_files" / "Razdel_3" / "C1.vlk");
  try {
    StartTask(t.Services(), 4);
    FAIL() << "a missing drawing was started";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("C1.vlk"), std::string::npos);
  }
  EXPECT_EQ(t.settings.values.count("Today/Num"), 0u);
  // Five records occupy positions 0 to 4, so 5 is the first one past the end.
  EXPECT_THROW(StartTask(t.Services(), 5), FileFormatError);
}

TEST_F(RoadTaskStore, AutomaticModeStartsFromASectionAndReportsAnEmptyOne) {
  BuildUsualStore();
  t.state.AutomaticMode = true;
  std::mt19937 random(1);
  // In automatic mode the number is a section, not a position: section 3 holds only C1, at
  // position 4, which is then noted as given.
  EXPECT_EQ(StartChosenTask(t.Services(), 3, random), StartResult::Started);
  EXPECT_EQ(t.settings.values["Today/Num"], "4");
  EXPECT_EQ(t.state.GivenTasks, "4/");
  // Section 4 has no tasks, which is told by the result alone. Section 3 has one that was already
  // given, so it is refused, and that refusal accounts for the single error 11.
  EXPECT_EQ(StartChosenTask(t.Services(), 4, random), StartResult::SectionEmpty);
  EXPECT_EQ(StartChosenTask(t.Services(), 3, random), StartResult::Refused);
  EXPECT_EQ(t.errors.codes, std::vector<int>{11});
}

TEST_F(RoadTaskStore, SectionsCloseByAttemptsAndCompletion) {
  for (int i = 0; i < 5; ++i) AppendResult(t.home.Results(), {3, 1, false, ""});
  AppendResult(t.home.Results(), {1, 1, true, ""});
  AppendResult(t.home.Results(), {1, 2, true, ""});
  // One character per section: the five wrong attempts set the third, and the two right answers in
  // section 1 set nothing.
  EXPECT_EQ(SectionAttemptFlags(t.home), "00100");
  // The first number is how many right answers are required, the second is the section. Section 1
  // has two, enough for 2 but not for 3, and a requirement of 0 is met without any attempt.
  EXPECT_TRUE(IsSectionComplete(t.home, 2, 1));
  EXPECT_FALSE(IsSectionComplete(t.home, 3, 1));
  EXPECT_TRUE(IsSectionComplete(t.home, 0, 4));

  struct Case {
    std::array<std::uint8_t, 5> counts;
    std::array<bool, 5> enabled;
    bool exhausted;
  };
  // In the first row section 1 has two of its three answers, and sections 2 and 5 have none of
  // theirs, so these stay open. Section 3 is closed by its attempts although four answers are
  // wanted, and section 4 wants none.
  const Case cases[] = {
      {{3, 1, 4, 0, 2}, {true, true, false, false, true}, false},
      {{0, 0, 0, 0, 0}, {false, false, false, false, false}, true},
      // Section 3 closed by attempts, the others complete: nothing left to choose.
      {{2, 0, 4, 0, 0}, {false, false, false, false, false}, true},
  };
  for (const auto& c : cases) {
    t.state.ProgrammeCounts = c.counts;
    const SectionChoice choice = EvaluateSections(t.home, t.state);
    EXPECT_EQ(choice.enabled, c.enabled);
    EXPECT_EQ(choice.exhausted, c.exhausted);
  }
}

}  // namespace
}  // namespace epure
