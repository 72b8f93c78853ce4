// Undo snapshots are numbered before each construction, undone in order, and discarded once overtaken.
#include <gtest/gtest.h>

#include "model/drawing_model.h"
#include "model/file_error.h"
#include "model/undo_index.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::FileBytes;
using testing::MakeDrawing;
using testing::MakePoint;
using testing::Px;
using testing::WriteBytes;

class Undo : public ::testing::Test {
 protected:
  testing::TestHome t;
  DrawingModel& m = t.model;

  // One construction command adding one point.
  void Construct(const std::string& name, long double x) {
    t.state.SnapshotPending = true;
    m.AddPoint(false, ElementName::FromText(name), Px(x), Px(100), Px(x), Px(90));
  }
  std::vector<std::string> Names() {
    const DrawingRecord d = ReadDrawingFile(t.home.SessionDrawing());
    std::vector<std::string> names;
    for (int i = 0; i < d.pointCount; ++i) names.push_back(d.points[i].name.str());
    return names;
  }
  std::filesystem::path Snapshot(int n) { return t.home.UndoDir() / (std::to_string(n) + ".vlk"); }
  void ExpectIndex(int count, int current) {
    const UndoIndex i = m.ReadUndoIndex();
    EXPECT_EQ(i.count, count);
    EXPECT_EQ(i.current, current);
  }
};

TEST_F(Undo, ResetDeletesSnapshotsOnlyAndZeroesTheIndex) {
  WriteBytes(Snapshot(7), {'x'});
  WriteBytes(t.home.UndoDir() / "keep.txt", {'k'});
  m.ResetUndoStore();
  EXPECT_FALSE(std::filesystem::exists(Snapshot(7)));
  EXPECT_TRUE(std::filesystem::exists(t.home.UndoDir() / "keep.txt"));
  EXPECT_EQ(FileBytes(t.home.UndoIndex()), std::vector<char>(8, 0));
  ExpectIndex(0, 0);
}

TEST_F(Undo, ThreeCommandsTwoUndosAndANewCommand) {
  WriteDrawingFile(t.home.SessionDrawing(), MakeDrawing({MakePoint("T\"", 50, 100, true)}));
  m.ResetUndoStore();
  Construct("A\"", 100);
  Construct("B\"", 120);
  Construct("C\"", 140);
  ExpectIndex(3, 3);
  for (int n : {1, 2, 3}) EXPECT_TRUE(std::filesystem::exists(Snapshot(n))) << n;
  const auto snapshot3 = FileBytes(Snapshot(3));

  m.UndoLastChange({});
  m.UndoLastChange({});
  ExpectIndex(3, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"T\"", "A\""}));  // as before command 2
  EXPECT_TRUE(std::filesystem::exists(Snapshot(3)));

  Construct("D\"", 160);
  ExpectIndex(2, 2);
  EXPECT_FALSE(std::filesystem::exists(Snapshot(3)));
  EXPECT_NE(FileBytes(Snapshot(2)), snapshot3);
  EXPECT_EQ(ReadDrawingFile(Snapshot(2)).pointCount, 2);  // T" and A"
  EXPECT_EQ(Names(), (std::vector<std::string>{"T\"", "A\"", "D\""}));
}

TEST_F(Undo, UndoAfterOneCommandGivesTheTaskDrawingBack) {
  WriteDrawingFile(t.home.SessionDrawing(), MakeDrawing({MakePoint("T\"", 50, 100, true)}));
  m.ResetUndoStore();
  Construct("A\"", 100);
  t.canvas.Clear();
  m.UndoLastChange({});
  ExpectIndex(1, 0);
  const DrawingRecord d = ReadDrawingFile(t.home.SessionDrawing());
  ASSERT_EQ(d.pointCount, 1);
  EXPECT_EQ(d.points[0].condition, 1);
  EXPECT_EQ(t.canvas.Starting("fill").size(), 1u);  // redrawn
  m.UndoLastChange({});                             // nothing left: no change
  ExpectIndex(1, 0);
}

TEST_F(Undo, RefusedCommandTakesNoSnapshotAndALaterRedrawNoneEither) {
  m.ResetUndoStore();
  Construct("A\"", 100);
  Construct("A\"", 200);  // name taken: refused, flag stays set
  EXPECT_EQ(t.errors.codes, std::vector<int>{3});
  EXPECT_TRUE(t.state.SnapshotPending);
  ExpectIndex(1, 1);
  m.UndoLastChange({});
  ExpectIndex(1, 0);
  EXPECT_FALSE(t.state.SnapshotPending);
  EXPECT_TRUE(Names().empty());
}

TEST_F(Undo, FolderIsCreatedWhenMissingAndAMissingIndexIsAnEmptyStore) {
  std::filesystem::remove_all(t.home.UndoDir());
  ExpectIndex(0, 0);
  Construct("A\"", 100);
  ExpectIndex(1, 1);
  EXPECT_TRUE(std::filesystem::exists(Snapshot(1)));
}

TEST_F(Undo, DeleteUndoFilesRange) {
  for (int n = 1; n <= 4; ++n) WriteBytes(Snapshot(n), {'x'});
  m.DeleteUndoFiles(3, 2);
  m.DeleteUndoFiles(1, 4);  // last < first: nothing
  m.DeleteUndoFiles(9, 8);  // missing files are skipped
  EXPECT_TRUE(std::filesystem::exists(Snapshot(1)));
  EXPECT_FALSE(std::filesystem::exists(Snapshot(2)));
  EXPECT_FALSE(std::filesystem::exists(Snapshot(3)));
  EXPECT_TRUE(std::filesystem::exists(Snapshot(4)));
}

TEST_F(Undo, CorruptIndexIsAFormatError) {
  const std::vector<std::vector<char>> bad = {
      {1, 0, 0, 0, 1},                               // short
      {1, 0, 0, 0, 2, 0, 0, 0},                      // current above count
      {'\xFF', '\xFF', '\xFF', '\xFF', 0, 0, 0, 0},  // negative count
      {0x11, 0x27, 0, 0, 0, 0, 0, 0},                // 10001 snapshots, one above what the store holds
      {'\xFF', '\xFF', '\xFF', 0x7F, 0, 0, 0, 0},    // two billion snapshots to delete one by one
  };
  for (const auto& bytes : bad) {
    WriteBytes(t.home.UndoIndex(), bytes);
    EXPECT_THROW(m.ReadUndoIndex(), FileFormatError);
    EXPECT_THROW(DecodeUndoIndex(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), t.home.UndoIndex()),
                 FileFormatError);
    EXPECT_THROW(Construct("A\"", 100), FileFormatError);
    EXPECT_EQ(FileBytes(t.home.UndoIndex()), bytes);
    EXPECT_TRUE(Names().empty());
  }
}

// The checks in memory read what the file reader reads: the first 8 bytes.
TEST_F(Undo, TheIndexDecodedInMemoryIsTheOneTheFileGives) {
  const std::vector<std::uint8_t> bytes = {3, 0, 0, 0, 2, 0, 0, 0, 0x7F};
  WriteBytes(t.home.UndoIndex(), std::vector<char>(bytes.begin(), bytes.end()));
  const UndoIndex fromFile = m.ReadUndoIndex();
  const UndoIndex inMemory = DecodeUndoIndex(bytes, t.home.UndoIndex());
  EXPECT_EQ(inMemory.count, 3);
  EXPECT_EQ(inMemory.current, 2);
  EXPECT_EQ(fromFile.count, inMemory.count);
  EXPECT_EQ(fromFile.current, inMemory.current);
}

TEST_F(Undo, FullStoreStartsAgainInsteadOfWritingAnIndexNoReaderAccepts) {
  WriteBytes(t.home.UndoIndex(), {0x10, 0x27, 0, 0, 0x10, 0x27, 0, 0});  // 10000, 10000: the most it holds
  ExpectIndex(kMaxUndoSnapshots, kMaxUndoSnapshots);
  WriteBytes(Snapshot(kMaxUndoSnapshots), {});
  Construct("A\"", 100);
  ExpectIndex(1, 1);
  EXPECT_FALSE(std::filesystem::exists(Snapshot(kMaxUndoSnapshots)));
  EXPECT_EQ(Names(), std::vector<std::string>{"A\""});
}

// A lost snapshot is passed over silently: the drawing stays as it is, the index steps back, and the next
// undo still reaches the snapshot before it.
TEST_F(Undo, MissingSnapshotStepsBackWithoutChangingTheDrawing) {
  m.ResetUndoStore();
  Construct("A\"", 100);
  Construct("B\"", 120);
  std::filesystem::remove(Snapshot(2));
  EXPECT_NO_THROW(m.UndoLastChange({}));
  ExpectIndex(2, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A\"", "B\""}));
  m.UndoLastChange({});
  ExpectIndex(2, 0);
  EXPECT_TRUE(Names().empty());
}

// Snapshots left without their index cannot be numbered on: the snapshot fails, nothing is added, and the
// store starts again so that the repeated command succeeds and can be undone.
TEST_F(Undo, SnapshotsWithoutTheirIndexFailTheSnapshotAndRestartTheStore) {
  m.ResetUndoStore();
  Construct("A\"", 100);
  Construct("B\"", 120);
  std::filesystem::remove(t.home.UndoIndex());
  EXPECT_THROW(Construct("C\"", 140), FileError);
  EXPECT_EQ(Names(), (std::vector<std::string>{"A\"", "B\""}));
  EXPECT_FALSE(std::filesystem::exists(Snapshot(2)));
  ExpectIndex(0, 0);
  Construct("C\"", 140);
  ExpectIndex(1, 1);
  m.UndoLastChange({});
  EXPECT_EQ(Names(), (std::vector<std::string>{"A\"", "B\""}));
}

}  // namespace
}  // namespace epure
