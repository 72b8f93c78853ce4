// The results file keeps its 104-byte records and the grade follows its formula, ties to even.
#include <gtest/gtest.h>

#include <fstream>

#include "model/file_error.h"
#include "session/records/results.h"
#include "support/case_names.h"
#include "support/file_bytes.h"
#include "support/test_home.h"

namespace epure {
namespace {

// Checks the results file from single bytes up to the grade computed from the counts. EncodeResult
// and DecodeResult turn one attempt into 104 bytes and back, while AppendResult and ReadResults
// work on files and refuse damaged ones. ReadWholeResults instead returns the good records before
// the first bad one together with a flag, so earlier attempts can still be shown. The file has to
// be made by CreateEmptyResults before anything is appended.
EPURE_PRINT_CASES_BY_NAME();

using testing::TempDir;

TEST(RoadResults, RecordBytesFollowTheLayout) {
  const ResultRecord record{2, 7, true, "/home/Кафедра/IMAGES/2_7_9_05_00.jpg"};
  const ResultBytes bytes = EncodeResult(record);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[1], 7);
  EXPECT_EQ(bytes[2], 1);
  // In UTF-8 the seven Cyrillic letters would take two bytes each, giving 43.
  EXPECT_EQ(bytes[3], 36);  // one byte per character in code page 1251
  EXPECT_EQ(bytes[4], '/');
  // The path starts at byte 4 and six characters stand before this letter, so it falls on byte 10.
  EXPECT_EQ(bytes[10], 0xCA);  // "К" in code page 1251
  EXPECT_EQ(bytes[3 + 36], 'g');
  // The rest of the path field is filled with zeros up to the last byte of the record.
  EXPECT_EQ(bytes[103], 0);
  const ResultRecord back = DecodeResult(bytes.data());
  EXPECT_EQ(back.imagePath, record.imagePath);
  EXPECT_TRUE(back.right);
}

TEST(RoadResults, LongPathIsCutToOneHundredCharacters) {
  // 1 + 120 + 4 makes 125 characters, so the cut takes the extension and part of the name as well.
  const std::string path = "/" + std::string(120, 'x') + ".jpg";
  const ResultBytes bytes = EncodeResult({1, 1, false, path});
  EXPECT_EQ(bytes[3], 100);
  EXPECT_EQ(DecodeResult(bytes.data()).imagePath, path.substr(0, 100));
}

TEST(RoadResults, LengthByteBeyondCapacityNeverReadsPastTheRecord) {
  ResultBytes bytes = EncodeResult({1, 1, false, "abc"});
  // The field holds 100 characters; a length of 255 taken at its word would run beyond the 104
  // bytes.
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
  // The second argument is a section: section 1 has two attempts, one of them right, and section 3
  // has none.
  EXPECT_EQ(CountAttempts(records, 1), 2);
  EXPECT_EQ(CountRightResults(records, 1), 1);
  EXPECT_EQ(CountAttempts(records, 3), 0);
  EXPECT_EQ(CountRight(records), 2);
}

TEST(RoadResults, TruncatedOrMissingFileIsAnErrorNamingIt) {
  TempDir dir;
  const auto file = dir.path() / "result.dat";
  EXPECT_THROW(ReadResults(file), FileError);
  // Appending does not create the file.
  EXPECT_THROW(AppendResult(file, {1, 1, true, ""}), FileError);
  CreateEmptyResults(file);
  AppendResult(file, {1, 1, true, ""});
  // Three bytes after a whole record make 107, which is not a multiple of 104.
  std::ofstream(file, std::ios::binary | std::ios::app) << "xyz";
  try {
    ReadResults(file);
    FAIL() << "a truncated file was read";
  } catch (const FileFormatError& e) {
    EXPECT_NE(std::string(e.what()).find("result.dat"), std::string::npos);
  }
  EXPECT_THROW(AppendResult(file, {1, 1, true, ""}), FileFormatError);
  // The refused record left nothing behind. Written after the stray bytes it would start at 107,
  // where no reader looks for a record.
  EXPECT_EQ(std::filesystem::file_size(file), 107u);
}

// EncodeResult does not check section or task, so bad records can be built here that AppendResult
// would refuse. The string keeps all 104 bytes, zeros included.
std::string ResultBytesOf(const ResultRecord& record) {
  const ResultBytes bytes = EncodeResult(record);
  return std::string(bytes.begin(), bytes.end());
}

// Two attempts of the session, as the program writes them.
const std::string kTwoAttempts = ResultBytesOf({1, 2, true, "/h/IMAGES/1_2_9_05_00.jpg"}) +
                                 ResultBytesOf({2, 1, false, "/h/IMAGES/2_1_9_10_00.jpg"});

// `record` with byte `offset` set to `value`.
std::string WithByte(const ResultRecord& record, std::size_t offset, std::uint8_t value) {
  // Patches the finished bytes, because a bool cannot hold 2 and the encoder cuts a path before
  // its length could exceed 100. The offset must be below 104.
  std::string bytes = ResultBytesOf(record);
  bytes[offset] = static_cast<char>(value);
  return bytes;
}

// bytes is the content of the whole file, so a case can place bad records between good ones.
struct ResultsFileCase {
  const char* name;
  std::string bytes;
  std::size_t readable;  // records shown before the damage
  bool damaged;
};

class ResultsFile : public ::testing::TestWithParam<ResultsFileCase> {};

// A record no writer produces makes the file damaged from it on, exactly as a cut record does: the
// attempts before it are shown, none after it is counted, and every reader that needs the whole file refuses
// it.
TEST_P(ResultsFile, IsReadUpToItsFirstRecordNoWriterMakes) {
  TempDir dir;
  const auto file = dir.path() / "result.dat";
  testing::WriteBytes(file, GetParam().bytes);
  // This reader does not throw on damage; it stops at the first bad record and reports it in
  // damaged.
  const ReadableResults readable = ReadWholeResults(file);
  EXPECT_EQ(readable.damaged, GetParam().damaged);
  EXPECT_EQ(readable.records.size(), GetParam().readable);
  // Whatever the damage, a record that is returned has a valid section and task, so callers can
  // use them without checking again.
  for (const ResultRecord& record : readable.records) {
    EXPECT_GE(record.section, 1);
    EXPECT_LE(record.section, 5);
    EXPECT_GE(record.task, 1);
  }
  if (GetParam().damaged) {
    try {
      ReadResults(file);
      ADD_FAILURE() << "a damaged file was read whole";
    } catch (const FileFormatError& e) {
      EXPECT_NE(std::string(e.what()).find("result.dat"), std::string::npos) << e.what();
    }
    // Even a good record is refused, since behind the damage it would not be counted.
    EXPECT_THROW(AppendResult(file, {1, 1, true, ""}), FileFormatError);
    const std::string message = DamagedResultsMessage(file, readable.records.size());
    EXPECT_NE(message.find("повреждён"), std::string::npos);
    // The message tells how many attempts could be read, for example ': 2.' when the third record
    // is bad.
    EXPECT_NE(message.find(": " + std::to_string(GetParam().readable) + "."), std::string::npos) << message;
  } else {
    EXPECT_EQ(ReadResults(file).size(), GetParam().readable);
  }
}

// The limits are tried from both sides: section 5, task 255 and a path of 100 characters pass,
// while section 0, task 0, a result byte of 2 and a length of 101 do not. In
// GoodRecordsAfterGarbageAreNotCounted one good record precedes the bad one and two follow, and
// only the first counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsFile,
    ::testing::Values(
        ResultsFileCase{"TwoAttempts", kTwoAttempts, 2, false}, ResultsFileCase{"Empty", "", 0, false},
        ResultsFileCase{"HighestSectionAndTaskAndLongestPath",
                        ResultBytesOf({5, 255, true, std::string(100, 'p')}), 1, false},
        ResultsFileCase{"CutLastRecord", kTwoAttempts + ResultBytesOf({1, 3, true, "x"}).substr(0, 50), 2,
                        true},
        ResultsFileCase{"SectionBeyondFive", kTwoAttempts + ResultBytesOf({165, 77, false, "x"}), 2, true},
        ResultsFileCase{"SectionZero", kTwoAttempts + ResultBytesOf({0, 1, false, "x"}), 2, true},
        ResultsFileCase{"TaskZero", kTwoAttempts + ResultBytesOf({1, 0, false, "x"}), 2, true},
        ResultsFileCase{"ResultByteTwo", kTwoAttempts + WithByte({1, 1, true, "x"}, 2, 2), 2, true},
        ResultsFileCase{"PathLengthOverOneHundred", kTwoAttempts + WithByte({1, 1, true, "x"}, 3, 101), 2,
                        true},
        ResultsFileCase{"GarbageFirst", ResultBytesOf({165, 77, false, ""}) + kTwoAttempts, 0, true},
        ResultsFileCase{"GoodRecordsAfterGarbageAreNotCounted",
                        kTwoAttempts.substr(0, 104) + ResultBytesOf({9, 9, true, ""}) + kTwoAttempts, 1,
                        true},
        ResultsFileCase{"GarbageThenCut", kTwoAttempts + ResultBytesOf({7, 1, true, ""}) + "cut", 2, true}),
    [](const ::testing::TestParamInfo<ResultsFileCase>& info) { return std::string(info.param.name); });

// The writer never makes a record the reader refuses: the file would be damaged from it on.
TEST(RoadResults, RecordNoReaderAcceptsIsNotAppended) {
  TempDir dir;
  const auto file = dir.path() / "result.dat";
  CreateEmptyResults(file);
  AppendResult(file, {1, 1, true, ""});
  // The checks come before the write: after the three refusals the file still has the 104 bytes of
  // its one good record.
  EXPECT_THROW(AppendResult(file, {0, 1, true, ""}), FileError);
  EXPECT_THROW(AppendResult(file, {6, 1, true, ""}), FileError);
  EXPECT_THROW(AppendResult(file, {1, 0, true, ""}), FileError);
  EXPECT_EQ(std::filesystem::file_size(file), 104u);
  EXPECT_EQ(ReadResults(file).size(), 1u);
}

// The grade is ten times the right answers, divided by the required number plus half a task for
// each wrong one. With 5 attempts, 3 right and 6 required that is 30 / (6 + 1) = 4.29, so 4.
struct GradeCase {
  int total, right, required, grade;
};

TEST(RoadResults, GradeTable) {
  // Ties go to the even number: 10 / 4 = 2.5 gives 2, while 70 / 20 = 3.5 gives 4. Rounding halves
  // up would give 3 in the first case.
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
    // The three inputs are printed on failure because the rows of the table have no names.
    EXPECT_EQ(ComputeGrade(c.total, c.right, c.required), c.grade)
        << c.total << " " << c.right << " " << c.required;
  }
}

}  // namespace
}  // namespace epure
