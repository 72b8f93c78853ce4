/*
 * Encodes, checks and appends the fixed-size records of the results file, and counts and grades
 * them. ResultRecordFault holds the rules for a record's raw bytes and serves both directions:
 * readers stop at the first record it refuses, and Append refuses to write such a record.
 * ReadResults throws on a fault, while ReadWholeResults returns the records before it and a flag.
 */
#include "session/records/results.h"

#include <cmath>
#include <utility>

#include "model/cp1251.h"
#include "model/file_error.h"
#include "session/record_text.h"

namespace epure {

using namespace result_layout;

ResultBytes EncodeResult(const ResultRecord& record) {
  // The braces zero the whole record, so bytes that no field fills are not left undefined.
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

// Works on raw bytes, since DecodeResult would hide a fault: it turns any result byte other than 1
// into "wrong". Returns the first fault found, or an empty text for a good record.
std::string ResultRecordFault(const std::uint8_t* bytes) {
  const int section = bytes[kSectionOffset];
  const int task = bytes[kTaskOffset];
  const int result = bytes[kResultOffset];
  const int pathLength = bytes[kImagePathOffset];
  if (section < kFirstSection || section > kLastSection)
    return "раздел " + std::to_string(section) + " вне " + std::to_string(kFirstSection) + "–" +
           std::to_string(kLastSection);
  if (task < kFirstTask || task > kLastTask)
    return "задача " + std::to_string(task) + " вне " + std::to_string(kFirstTask) + "–" +
           std::to_string(kLastTask);
  if (result != 0 && result != 1) return "результат " + std::to_string(result) + " вместо 0 или 1";
  if (pathLength > static_cast<int>(kImagePathCapacity))
    return "длина пути " + std::to_string(pathLength) + " больше " + std::to_string(kImagePathCapacity);
  return {};
}

namespace {

// The records before the first faulty one among the whole records of `bytes`,
// and the fault of that one.
using ScannedResults = ScannedRecords<ResultRecord>;

ScannedResults ScanResults(const std::vector<std::uint8_t>& bytes) {
  return ScanRecords<ResultRecord>(bytes, kRecordSize, ResultRecordFault, DecodeResult);
}

}  // namespace

std::vector<ResultRecord> ReadResults(const std::filesystem::path& file) {
  ScannedResults scanned = ScanResults(ReadRecordFile(file, kRecordSize));
  if (!scanned.fault.empty()) {
    // The number counts from 1: after three good records the faulty one is № 4.
    throw FileFormatError("Файл «" + ShownName(file) + "» повреждён: запись № " +
                          std::to_string(scanned.records.size() + 1) + " не могла быть сделана программой (" +
                          scanned.fault + ").");
  }
  return std::move(scanned.records);
}

ReadableResults ReadWholeResults(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(file);
  ScannedResults scanned = ScanResults(bytes);
  ReadableResults readable;
  // A remainder means the last record is incomplete, which the scan for faults alone need not
  // show.
  readable.damaged = !scanned.fault.empty() || bytes.size() % kRecordSize != 0;
  readable.records = std::move(scanned.records);
  return readable;
}

std::string DamagedResultsMessage(const std::filesystem::path& file, std::size_t whole) {
  return "Файл результатов «" + ShownName(file) + "» повреждён: его запись № " + std::to_string(whole + 1) +
         " неполная или испорчена. Показаны только записи до неё: " + std::to_string(whole) + ".";
}

ResultAppender::ResultAppender(const std::filesystem::path& file) : file_(file) {
  // Called for its exceptions only: a file that is already damaged is not appended to.
  ReadResults(file_);
  out_.open(file_, std::ios::binary | std::ios::app);
  if (!out_) throw FileError("Не удаётся открыть файл «" + ShownName(file_) + "» для записи результата.");
}

void ResultAppender::Append(const ResultRecord& record) {
  const ResultBytes bytes = EncodeResult(record);
  if (const std::string fault = ResultRecordFault(bytes.data()); !fault.empty())
    throw FileError("Попытка не записана в файл «" + ShownName(file_) + "»: " + fault + ".");
  out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the test that follows also catches a write that fails only
  // then, as on a full disk. The stream stays closed, so an appender serves one record.
  out_.close();
  if (!out_) throw FileError("Не удаётся дописать запись в файл «" + ShownName(file_) + "».");
}

void AppendResult(const std::filesystem::path& file, const ResultRecord& record) {
  ResultAppender(file).Append(record);
}

std::string StoredImagePath(const std::filesystem::path& root, const std::filesystem::path& image) {
  const std::string full = image.u8string();
  // Measured in CP1251, where a Cyrillic letter takes one byte instead of the two of UTF-8. The
  // returned text is UTF-8 either way.
  if (Utf8ToCp1251(full).size() <= kImagePathCapacity) return full;
  return image.lexically_relative(root).u8string();
}

std::filesystem::path ImageFileOf(const std::filesystem::path& root, const std::string& stored) {
  const std::filesystem::path path = std::filesystem::u8path(stored);
  // Undoes StoredImagePath: relative paths are joined to the root, absolute ones stay. An empty
  // text stays empty instead of turning into the root folder.
  return path.is_relative() && !stored.empty() ? root / path : path;
}

void CreateEmptyResults(const std::filesystem::path& file) { ReplaceRecordFile(file, {}); }

int CountAttempts(const std::vector<ResultRecord>& records, int section) {
  int count = 0;
  // The comparison binds tighter than +=, and its bool adds 0 or 1.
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

// Each wrong attempt adds half a task to the required number. With 10 attempts, 8 right and 8
// required, the divisor is 2 × 0.5 + 8 = 9, and 80 / 9 = 8.89 gives 9. In the default rounding
// mode halves go to the even number, so 2.5 gives 2.
int ComputeGrade(int total, int right, int required) {
  if (total == 0) return 0;
  const double divisor = (total - right) * 0.5 + required;
  // Reached with nothing required and no wrong attempt, where the division below would be by zero.
  if (divisor <= 0) return 0;
  return static_cast<int>(std::nearbyint(right * 10 / divisor));
}

}  // namespace epure
