#pragma once
// The results file USER_RESULT/result.dat: one 104-byte record per attempt
// of the session, and the grade computed from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace epure {

namespace result_layout {
constexpr std::size_t kSectionOffset = 0;
constexpr std::size_t kTaskOffset = 1;
constexpr std::size_t kResultOffset = 2;
constexpr std::size_t kImagePathOffset = 3;
constexpr std::size_t kImagePathCapacity = 100;
constexpr std::size_t kRecordSize = kImagePathOffset + 1 + kImagePathCapacity;
static_assert(kRecordSize == 104);
// What the program ever writes: sections 1..5, tasks 1..255, result 0 or 1.
constexpr int kFirstSection = 1;
constexpr int kLastSection = 5;
constexpr int kFirstTask = 1;
constexpr int kLastTask = 255;
}  // namespace result_layout

struct ResultRecord {
  std::uint8_t section = 0;
  std::uint8_t task = 0;
  bool right = false;
  std::string imagePath;  // UTF-8; stored cut to 100 code page 1251 characters
};

using ResultBytes = std::array<std::uint8_t, result_layout::kRecordSize>;

ResultBytes EncodeResult(const ResultRecord& record);
ResultRecord DecodeResult(const std::uint8_t* bytes);

// Why a whole record cannot have been written by the program (a section or
// task out of range, a result byte other than 0 or 1, a path length over
// 100), in words; empty when it can.
std::string ResultRecordFault(const std::uint8_t* bytes);

// Every record in file order. Throws FileError when the file is missing or
// unreadable, FileFormatError when its size is not a whole number of records
// or a record has a fault.
std::vector<ResultRecord> ReadResults(const std::filesystem::path& file);

// The records of a file before its first cut or faulty record, and whether
// there was one: a damaged file still shows what it holds. Throws FileError
// when the file is missing or unreadable.
struct ReadableResults {
  std::vector<ResultRecord> records;
  bool damaged = false;
};
ReadableResults ReadWholeResults(const std::filesystem::path& file);
// What the windows say about a damaged results file of which `whole` records could be read.
std::string DamagedResultsMessage(const std::filesystem::path& file, std::size_t whole);

// The results file opened for appending one attempt. Opening it first, before
// the attempt's picture is made, means that a file that cannot take the
// record stops the attempt before anything is left behind. Opening throws as
// ReadResults does and when the file cannot be written.
class ResultAppender {
 public:
  explicit ResultAppender(const std::filesystem::path& file);
  // Throws FileError when the write fails, and writes nothing when the record
  // has a fault: the file would be damaged from it on.
  void Append(const ResultRecord& record);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
};

// Appends one record after the last; throws as ResultAppender does.
void AppendResult(const std::filesystem::path& file, const ResultRecord& record);

// The image path as a result record keeps it: the full path when it fits in
// the record, otherwise the path relative to the home folder `root` (which
// always fits, as the image folder lies in it).
std::string StoredImagePath(const std::filesystem::path& root, const std::filesystem::path& image);
// The picture a stored image path names: a relative one lies in the home folder `root`.
std::filesystem::path ImageFileOf(const std::filesystem::path& root, const std::string& stored);

// Creates or truncates the file to no records.
void CreateEmptyResults(const std::filesystem::path& file);

// Counts over the records.
int CountAttempts(const std::vector<ResultRecord>& records, int section);
int CountRightResults(const std::vector<ResultRecord>& records, int section);
int CountRight(const std::vector<ResultRecord>& records);

// The grade R * 10 / ((T - R) * 0.5 + N), rounded to the nearest integer,
// halves to even, not capped. 0 when there are no attempts or the divisor is
// not positive (no task count chosen yet).
int ComputeGrade(int total, int right, int required);

}  // namespace epure
