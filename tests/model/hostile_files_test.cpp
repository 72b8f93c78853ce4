// Files the fuzzers found harmful are refused naming the file, and nothing is done on their say-so.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/drawing_model.h"
#include "model/file_error.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

const std::filesystem::path kHostile = std::filesystem::path(EPURE_FIXTURES) / "hostile";

// A drawing whose coordinates overflowed the conversion to whole pixels.
TEST(HostileFiles, DrawingWithCoordinatesNear64BitsIsRefused) {
  const auto file = kHostile / "drawing_fixed4_overflow.vlk";
  try {
    ReadDrawingFile(file);
    FAIL() << "read";
  } catch (const FileFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("drawing_fixed4_overflow.vlk"), std::string::npos) << e.what();
  }
}

// An undo index claiming 67 million snapshots made the next snapshot delete
// them one by one.
TEST(HostileFiles, UndoIndexWithAHugeCountIsRefusedBeforeDeletingAnything) {
  testing::TestHome t;
  std::filesystem::copy_file(kHostile / "undo_index_huge_count.dat", t.home.UndoIndex());
  const auto kept = t.home.UndoDir() / "5.vlk";
  testing::WriteBytes(kept, {1});
  EXPECT_THROW(t.model.ReadUndoIndex(), FileFormatError);
  t.state.SnapshotPending = true;
  EXPECT_THROW(
      t.model.AddPoint(false, ElementName::FromText("A\""), testing::Px(100), testing::Px(100), 0, 0),
      FileFormatError);
  EXPECT_TRUE(std::filesystem::exists(kept));
}

}  // namespace
}  // namespace epure
