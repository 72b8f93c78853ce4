// A data path's variant folders are found only when numbered 1..N without gaps, each workstation keeps its
// own variant, and every read of the store then goes to that folder.
#include "session/store/store_variant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/road/store_builder.h"
#include "model/file_error.h"
#include "session/records/archive.h"
#include "session/records/session_report.h"
#include "session/store/task_store.h"
#include "support/case_names.h"
#include "support/session_home.h"

namespace epure {
namespace {

// The using-declaration stands in the same namespace as the case structs so that
// argument-dependent lookup finds the operator. gtest then prints a VariantFolderCase by its
// `name`.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::TempDir;

struct VariantFolderCase {
  // Also the suffix of the generated test name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<const char*> folders;  // made under the data path; a name ending in "!" is a file
  int count;                         // -1: refused
  const char* named;                 // the folder the refusal names
};

class VariantFolders : public ::testing::TestWithParam<VariantFolderCase> {};

TEST_P(VariantFolders, AreCountedOrRefusedNamingTheFolder) {
  TempDir dir;
  // Each name is copied into a std::string so that the marker can be cut off: "variant-2!" becomes
  // a file called variant-2. Names must not be empty, because back() needs at least one character.
  for (std::string folder : GetParam().folders) {
    if (folder.back() == '!') {
      folder.pop_back();
      std::ofstream(dir.path() / folder) << "x";
    } else {
      fs::create_directories(dir.path() / folder);
    }
  }
  if (GetParam().count >= 0) {
    EXPECT_EQ(CountVariantFolders(dir.path()), GetParam().count);
    return;
  }
  // Only FileError is caught here. An exception of another type leaves the test body, and gtest
  // reports that as a failure too.
  try {
    CountVariantFolders(dir.path());
    ADD_FAILURE() << "accepted";
  } catch (const FileError& error) {
    const std::string message = error.what();
    // The whole path must stand between the quotes, not just the folder's own name, so the closing
    // » also rules out a longer name such as variant-20 where variant-2 is meant.
    EXPECT_NE(message.find("«" + (dir.path() / GetParam().named).string() + "»"), std::string::npos)
        << message;
    // A path quoted twice, ««path»», would still pass the search above, so the doubled opening
    // quote is checked separately.
    EXPECT_EQ(message.find("««"), std::string::npos) << message;
  }
}

// In text order variant-10 comes before variant-2, so the cases with ten folders fail if names are
// compared as text. OneNumberTwice makes two folders that differ only in case and therefore needs
// a case-sensitive file system. The number in HugeNumber has twenty digits and exceeds the range
// of a 64-bit integer, yet it must be refused by name like the others.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariantFolders,
    ::testing::Values(
        VariantFolderCase{"NoVariants", {"DRAW_files", "STORY_files", "ANSWER_files"}, 0, ""},
        VariantFolderCase{"ThreeInOrder", {"variant-1", "variant-2", "variant-3"}, 3, ""},
        VariantFolderCase{"TenSortedAsNumbers",
                          {"variant-1", "variant-2", "variant-3", "variant-4", "variant-5", "variant-6",
                           "variant-7", "variant-8", "variant-9", "variant-10"},
                          10,
                          ""},
        VariantFolderCase{"AnyCaseOfThePrefix", {"Variant-1", "VARIANT-2"}, 2, ""},
        VariantFolderCase{
            "OtherNamesAndFilesAreNoVariants", {"variant-1", "variant-old", "variant-2!", "variants"}, 1, ""},
        VariantFolderCase{"GapNamesTheMissingFolder", {"variant-1", "variant-3"}, -1, "variant-2"},
        VariantFolderCase{"GapOfTenNamesTheMissingFolder",
                          {"variant-1", "variant-2", "variant-3", "variant-5", "variant-6", "variant-7",
                           "variant-8", "variant-9", "variant-10"},
                          -1,
                          "variant-4"},
        VariantFolderCase{"NoFirst", {"variant-2"}, -1, "variant-1"},
        VariantFolderCase{"Zero", {"variant-0", "variant-1"}, -1, "variant-0"},
        VariantFolderCase{"LeadingZero", {"variant-1", "variant-02"}, -1, "variant-02"},
        VariantFolderCase{"OneNumberTwice", {"variant-1", "Variant-1"}, -1, "variant-1"},
        VariantFolderCase{
            "HugeNumber", {"variant-1", "variant-99999999999999999999"}, -1, "variant-99999999999999999999"}),
    [](const auto& info) { return std::string(info.param.name); });

struct WorkstationCase {
  int workstation;
  int count;
  int variant;
};

TEST(VariantOfWorkstation, CyclesThroughTheVariantsFromTheFirstWorkstation) {
  // The expected variant is (workstation - 1) modulo count, plus 1, with a remainder that is never
  // negative. Workstation 25 of 10 gives 24 mod 10 = 4, so variant 5. Workstation 0 gives -1,
  // which wraps to 9 and so to variant 10; the % operator alone would leave -1 and yield 0.
  const WorkstationCase cases[] = {{1, 10, 1}, {3, 10, 3}, {10, 10, 10}, {11, 10, 1}, {25, 10, 5}, {3, 2, 1},
                                   {4, 2, 2},  {7, 1, 1},  {0, 10, 10},  {-1, 10, 9}, {50, 99, 50}};
  // The loop is a single test, so the message carries the inputs to show which row failed.
  for (const WorkstationCase& c : cases)
    EXPECT_EQ(VariantOfWorkstation(c.workstation, c.count), c.variant)
        << "workstation " << c.workstation << " of " << c.count;
}

// A data path of three variant folders, each a small store of one task whose condition names its variant.
class VariantStore : public ::testing::Test {
 protected:
  VariantStore() {
    // The variant number goes into the condition text, a coordinate and the answers, so a read
    // that lands in the wrong folder gives a visibly different value.
    for (int variant = 1; variant <= 3; ++variant) {
      testing::StoreBuilder store(dir.path() / "data" / VariantFolderName(variant));
      store.AddTask(1, "A1.vlk", "Вариант " + std::to_string(variant), "K'", 300, 300 + variant);
      store.SetAnswers({{1, 1, ToFixed(variant), ToFixed(variant), ToFixed(variant)}});
    }
    home.home.CreateFolders();
    // The data path is the parent of the variant folders. StoreVariant decides which of them
    // TaskStoreFolder returns.
    home.state.DataPath = (dir.path() / "data").u8string();
  }
  // Call this before ChooseStoreVariant, which is expected to pick the variant by this setting.
  void Workstation(int number) { home.settings.WriteInteger("Work", "Computer", number); }

  TempDir dir;
  testing::SessionHome home;
};

TEST_F(VariantStore, TheWorkstationsVariantIsChosenRecordedAndReadEverywhere) {
  // With three variants, workstation 5 gives (5 - 1) mod 3 + 1 = 2. A number above the count shows
  // that the cycling is applied here as well.
  Workstation(5);
  ChooseStoreVariant(home.state, home.settings);
  EXPECT_EQ(home.state.StoreVariant, 2);
  EXPECT_EQ(ReadSessionReport(home.settings).variant, 2);
  EXPECT_EQ(TaskStoreFolder(home.state), (dir.path() / "data" / "variant-2").u8string());

  EXPECT_FALSE(ResetSessionFiles(home.Services(), TaskStoreFolder(home.state)));
  // The index has to be built after the variant is chosen, because it records that variant's
  // folder and StartTask depends on it.
  BuildTaskIndex(home.home, home.state);
  EXPECT_EQ(ConditionOfTask(home.home, TaskStoreFolder(home.state), 0), "Вариант 2");
  StartTask(home.Services(), 0);
  // The fixture gives the point of variant 2 the y value 300 + 2, held in the drawing as a
  // fixed-point number.
  EXPECT_EQ(home.model.ReadSessionDrawing().points[0].y, 302 * kFixedOne);

  // A later session on the same workstation gets the same variant; the store's own reads find it again.
  home.state.StoreVariant = 0;
  // The field was just cleared, so the 2 expected below can only come from choosing again, not
  // from what the state still held.
  ChooseStoreVariant(home.state, home.settings);
  EXPECT_EQ(home.state.StoreVariant, 2);
}

TEST_F(VariantStore, ADataPathWithoutVariantsIsTheStoreAndEmptiesAnEarlierRecord) {
  // A variant is recorded first, so that its removal further down can be observed.
  Workstation(3);
  ChooseStoreVariant(home.state, home.settings);
  EXPECT_EQ(ReadSessionReport(home.settings).variant, 3);

  testing::StoreBuilder plain(dir.path() / "plain");
  plain.AddTask(1, "A1.vlk", "Без вариантов");
  home.state.DataPath = plain.DataPath();
  ChooseStoreVariant(home.state, home.settings);
  EXPECT_EQ(home.state.StoreVariant, 0);
  EXPECT_EQ(TaskStoreFolder(home.state), plain.DataPath());
  // The 3 recorded earlier must be gone; otherwise the report would name a variant that this data
  // path does not have.
  EXPECT_FALSE(ReadSessionReport(home.settings).variant);
  BuildTaskIndex(home.home, home.state);
  EXPECT_EQ(ConditionOfTask(home.home, TaskStoreFolder(home.state), 0), "Без вариантов");
}

TEST_F(VariantStore, FoldersOutOfOrderAreRefusedAndNothingIsChosen) {
  // This leaves folders 1, 3 and 4, so number 2 is missing.
  fs::rename(dir.path() / "data" / "variant-2", dir.path() / "data" / "variant-4");
  Workstation(2);
  // A stale value other than 0 is set beforehand, so the final check proves that the refused call
  // cleared the field and did not merely leave it alone.
  home.state.StoreVariant = 7;
  EXPECT_THROW(ChooseStoreVariant(home.state, home.settings), FileError);
  EXPECT_EQ(home.state.StoreVariant, 0);
}

// The index records the variant folder, so a task record of another folder is refused as outside the store.
TEST_F(VariantStore, AnIndexOfAnotherVariantIsOutsideTheStore) {
  Workstation(1);
  ChooseStoreVariant(home.state, home.settings);
  BuildTaskIndex(home.home, home.state);
  // Only the choice moves on to variant 2. The index is deliberately not rebuilt and still names
  // the folder of variant 1, which is what StartTask must refuse.
  home.settings.WriteInteger("Work", "Computer", 2);
  ChooseStoreVariant(home.state, home.settings);
  EXPECT_THROW(StartTask(home.Services(), 0), FileFormatError);
}

}  // namespace
}  // namespace epure
