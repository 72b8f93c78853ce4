#pragma once
// The results file USER_RESULT/result.dat: one 104-byte record per attempt
// of the session, and the grade computed from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// Every record in file order. Throws FileError when the file is missing or
// unreadable, FileFormatError when its size is not a whole number of records.
std::vector<ResultRecord> ReadResults(const std::filesystem::path& file);

// Appends one record after the last; throws as ReadResults does and when the
// file cannot be written.
void AppendResult(const std::filesystem::path& file, const ResultRecord& record);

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
