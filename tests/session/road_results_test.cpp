// The results file keeps its 104-byte records and the grade follows its formula, ties to even.
#include <gtest/gtest.h>

#include <fstream>

#include "model/file_error.h"
#include "session/results.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::TempDir;

TEST(RoadResults, RecordBytesFollowTheLayout) {
  const ResultRecord record{2, 7, true, "/home/Кафедра/IMAGES/2_7_9_05_00.jpg"};
  const ResultBytes bytes = EncodeResult(record);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 7);
  EXPECT_EQ(bytes[2], 1);
  EXPECT_EQ(bytes[3], 36);  // one byte per character in code page 1251
  EXPECT_EQ(bytes[4], '/');
  EXPECT_EQ(bytes[10], 0xCA);  // "К" in code page 1251
  EXPECT_EQ(bytes[3 + 36], 'g');
  EXPECT_EQ(bytes[103], 0);
  const ResultRecord back = DecodeResult(bytes.data());
  EXPECT_EQ(back.imagePath, record.imagePath);
  EXPECT_TRUE(back.right);
}

TEST(RoadResults, LongPathIsCutToOneHundredCharacters) {
  const std::string path = "/" + std::string(120, 'x') + ".jpg";
  const ResultBytes bytes = EncodeResult({1, 1, false, path});
  EXPECT_EQ(bytes[3], 100);
  EXPECT_EQ(DecodeResult(bytes.data()).imagePath, path.substr(0, 100));
}

TEST(RoadResults, LengthByteBeyondCapacityNeverReadsPastTheRecord) {
  ResultBytes bytes = EncodeResult({1, 1, false, "abc"});
  bytes[3] = 255;
  EXPECT_EQ(DecodeResult(bytes.data()).imagePath.size(), 100u);
}

TEST(RoadResults, AppendedRecordsReadBackInOrderWithCounts) {
  TempDir dir;
  const auto file = dir.path() / "result.dat";
  CreateEmptyResults(file);
  EXPECT_TRUE(ReadResults(file).empty());
  AppendResult(file, {1, 2, true, "a.jpg"});
  AppendResult(file, {1, 3, false, "b.jpg"});
  AppendResult(file, {2, 1, true, "c.jpg"});
  EXPECT_EQ(std::filesystem::file_size(file), 3 * 104u);
  const auto records = ReadResults(file);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].task, 3);
  EXPECT_FALSE(records[1].right);
  EXPECT_EQ(records[2].imagePath, "c.jpg");
  EXPECT_EQ(CountAttempts(records, 1), 2);
  EXPECT_EQ(CountRightResults(records, 1), 1);
  EXPECT_EQ(CountAttempts(records, 3), 0);
  EXPECT_EQ(CountRight(records), 2);
}

TEST(RoadResults, TruncatedOrMissingFileIsAnErrorNamingIt) {
  TempDir dir;
  const auto file = dir.path() / "result.dat";
  EXPECT_THROW(ReadResults(file), FileError);
  EXPECT_THROW(AppendResult(file, {1, 1, true, ""}), FileError);
  CreateEmptyResults(file);
  AppendResult(file, {1, 1, true, ""});
  std::ofstream(file, std::ios::binary | std::ios::app) << "xyz";
  try {
    ReadResults(file);
    FAIL() << "a truncated file was read";
  } catch (const FileFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("result.dat"), std::string::npos);
  }
  EXPECT_THROW(AppendResult(file, {1, 1, true, ""}), FileFormatError);
  EXPECT_EQ(std::filesystem::file_size(file), 107u);
}

struct GradeCase {
  int total, right, required, grade;
};

TEST(RoadResults, GradeTable) {
  const GradeCase cases[] = {
      {5, 3, 6, 4},   // 30 / 7
      {8, 8, 6, 13},  // 80 / 6, not capped
      {3, 2, 4, 4},   // 20 / 4.5
      {2, 1, 2, 4},   // 10 / 2.5
      {3, 2, 6, 3},   // 20 / 6.5
      {1, 1, 4, 2},   // 2.5 rounds to even
      {7, 7, 20, 4},  // 3.5 rounds to even
      {0, 0, 6, 0},   // no attempts
      {2, 0, 6, 0},   // nothing right
      {1, 1, 0, 0},   // no task count chosen: no division by zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeGrade(c.total, c.right, c.required), c.grade)
        << c.total << " " << c.right << " " << c.required;
  }
}

}  // namespace
}  // namespace epure
