/*
 * Converts attempts to and from fixed-size records, reads and appends them, and computes counts
 * and the grade. ReadResults is the strict reader: ResultAppender runs it before opening the file
 * for writing, and ReadWholeResults falls back to its own loop when it reports a bad format.
 */
#include "session/results.h"

#include <cmath>

#include "model/cp1251.h"
#include "model/file_error.h"
#include "session/record_text.h"

namespace epure {

using namespace result_layout;

ResultBytes EncodeResult(const ResultRecord& record) {
  // Starts with all bytes zero, so the array holds no leftover memory.
  ResultBytes bytes{};
  bytes[kSectionOffset] = record.section;
  bytes[kTaskOffset] = record.task;
  bytes[kResultOffset] = record.right ? 1 : 0;
  PackRecordText(bytes.data() + kImagePathOffset, kImagePathCapacity, record.imagePath);
  return bytes;
}

// `bytes` must point to at least kRecordSize readable bytes. A result byte other than 1 decodes as
// not right.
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

ReadableResults ReadWholeResults(const std::filesystem::path& file) {
  ReadableResults readable;
  try {
    // If this throws, the assignment has not happened and `records` is still empty, so the loop
    // below adds no duplicates.
    readable.records = ReadResults(file);
  } catch (const FileFormatError&) {
    readable.damaged = true;
    std::ifstream in(file, std::ios::binary);
    ResultBytes bytes{};
    // A read that comes up short ends the loop: of 250 bytes, two records are kept and the last 42
    // bytes dropped.
    while (in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
      readable.records.push_back(DecodeResult(bytes.data()));
  }
  return readable;
}

std::string DamagedResultsMessage(const std::filesystem::path& file, std::size_t whole) {
  return "Файл результатов «" + ShownName(file) +
         "» повреждён: его последняя запись неполная. Показаны целые записи: " + std::to_string(whole) + ".";
}

ResultAppender::ResultAppender(const std::filesystem::path& file) : file_(file) {
  // Called only for its exceptions. Append mode would create a missing file, and a record added
  // after a cut one would start at the wrong offset.
  ReadResults(file_);
  out_.open(file_, std::ios::binary | std::ios::app);
  if (!out_) throw FileError("Не удаётся открыть файл «" + ShownName(file_) + "» для записи результата.");
}

void ResultAppender::Append(const ResultRecord& record) {
  const ResultBytes bytes = EncodeResult(record);
  out_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk shows up in the check below. The stream stays
  // closed, so an appender takes one record; a second Append throws.
  out_.close();
  if (!out_) throw FileError("Не удаётся дописать запись в файл «" + ShownName(file_) + "».");
}

void AppendResult(const std::filesystem::path& file, const ResultRecord& record) {
  ResultAppender(file).Append(record);
}

std::string StoredImagePath(const std::filesystem::path& root, const std::filesystem::path& image) {
  const std::string full = image.u8string();
  // Measured in code page 1251, one byte per character, as the record stores it: 60 Cyrillic
  // letters are 120 bytes in UTF-8 but count as 60 here.
  if (Utf8ToCp1251(full).size() <= kImagePathCapacity) return full;
  return image.lexically_relative(root).u8string();
}

std::filesystem::path ImageFileOf(const std::filesystem::path& root, const std::string& stored) {
  const std::filesystem::path path = std::filesystem::u8path(stored);
  // An empty path also counts as relative; without the second test it would turn into the home
  // folder itself.
  return path.is_relative() && !stored.empty() ? root / path : path;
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
  // With 10 attempts, 8 right and 10 required, the divisor is 11 and 80 / 11 = 7.27 gives 7. One
  // right attempt of one with 4 required gives 2.5, which rounds to 2 in the default rounding
  // mode.
  return static_cast<int>(std::nearbyint(right * 10 / divisor));
}

}  // namespace epure
