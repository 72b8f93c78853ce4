#include "session/results.h"

#include <cmath>

#include "model/file_error.h"
#include "session/record_text.h"

namespace epure {

using namespace result_layout;

ResultBytes EncodeResult(const ResultRecord& record) {
  ResultBytes bytes{};
  bytes[kSectionOffset] = record.section;
  bytes[kTaskOffset] = record.task;
  bytes[kResultOffset] = record.right ? 1 : 0;
  PackRecordText(bytes.data() + kImagePathOffset, kImagePathCapacity, record.imagePath);
  return bytes;
}

ResultRecord DecodeResult(const std::uint8_t* bytes) {
  ResultRecord record;
  record.section = bytes[kSectionOffset];
  record.task = bytes[kTaskOffset];
  record.right = bytes[kResultOffset] == 1;
  record.imagePath = UnpackRecordText(bytes + kImagePathOffset, kImagePathCapacity);
  return record;
}

std::vector<ResultRecord> ReadResults(const std::filesystem::path& file) {
  return ReadRecords<ResultRecord>(file, kRecordSize, DecodeResult);
}

void AppendResult(const std::filesystem::path& file, const ResultRecord& record) {
  const ResultBytes bytes = EncodeResult(record);
  AppendRecord(file, bytes.data(), bytes.size());
}

void CreateEmptyResults(const std::filesystem::path& file) { ReplaceRecordFile(file, {}); }

int CountAttempts(const std::vector<ResultRecord>& records, int section) {
  int count = 0;
  for (const auto& r : records) count += r.section == section;
  return count;
}

int CountRightResults(const std::vector<ResultRecord>& records, int section) {
  int count = 0;
  for (const auto& r : records) count += r.section == section && r.right;
  return count;
}

int CountRight(const std::vector<ResultRecord>& records) {
  int count = 0;
  for (const auto& r : records) count += r.right;
  return count;
}

int ComputeGrade(int total, int right, int required) {
  if (total == 0) return 0;
  const double divisor = (total - right) * 0.5 + required;
  if (divisor <= 0) return 0;
  return static_cast<int>(std::nearbyint(right * 10 / divisor));
}

}  // namespace epure
