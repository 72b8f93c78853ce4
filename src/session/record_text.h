#pragma once
// Texts inside fixed binary records: a length byte followed by a fixed
// capacity of code page 1251 characters, and the little-endian integers
// around them. Shared by the task index, results and archive index records.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/byte_order.h"

namespace epure {

// Writes `utf8` as code page 1251 at `out`: a length byte, then at most
// `capacity` characters (longer texts are cut); unused bytes become zeros.
void PackRecordText(std::uint8_t* out, std::size_t capacity, std::string_view utf8);

// Reads a packed text back as UTF-8. A length byte above the capacity is cut
// to the capacity, so nothing beyond the field is ever read.
std::string UnpackRecordText(const std::uint8_t* in, std::size_t capacity);

// `utf8` as code page 1251 cut to `capacity` characters, back in UTF-8: what
// a packed field will hold.
std::string CutRecordText(std::string_view utf8, std::size_t capacity);

// The whole file as bytes, whatever its length; throws FileError naming the
// file when it is missing or unreadable.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file);

// The whole file as bytes; throws FileError naming the file when it is
// missing or unreadable, FileFormatError when its size is not a whole number
// of `recordSize` records.
std::vector<std::uint8_t> ReadRecordFile(const std::filesystem::path& file, std::size_t recordSize);

// The records of a file of fixed-size records, each made by
// `decode(const std::uint8_t* bytes)`; fails as ReadRecordFile does.
template <typename Record, typename Decode>
std::vector<Record> ReadRecords(const std::filesystem::path& file, std::size_t recordSize, Decode decode) {
  const std::vector<std::uint8_t> bytes = ReadRecordFile(file, recordSize);
  std::vector<Record> records;
  records.reserve(bytes.size() / recordSize);
  for (std::size_t at = 0; at < bytes.size(); at += recordSize) records.push_back(decode(&bytes[at]));
  return records;
}

// The whole records of `bytes` before the first one `fault(const std::uint8_t*)`
// finds fault with (a text that says what is wrong, empty when nothing is),
// each made by `decode`, and that fault.
template <typename Record>
struct ScannedRecords {
  std::vector<Record> records;
  std::string fault;
};

template <typename Record, typename Fault, typename Decode>
ScannedRecords<Record> ScanRecords(const std::vector<std::uint8_t>& bytes, std::size_t recordSize,
                                   Fault fault, Decode decode) {
  ScannedRecords<Record> scanned;
  for (std::size_t at = 0; at + recordSize <= bytes.size(); at += recordSize) {
    scanned.fault = fault(&bytes[at]);
    if (!scanned.fault.empty()) break;
    scanned.records.push_back(decode(&bytes[at]));
  }
  return scanned;
}

// Writes `bytes` as the file's whole content through a temporary beside it.
void ReplaceRecordFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// Appends one record; throws when the file is missing, truncated or cannot be written.
void AppendRecord(const std::filesystem::path& file, const std::uint8_t* record, std::size_t recordSize);

// The file name as shown in messages, in UTF-8.
std::string ShownName(const std::filesystem::path& file);

}  // namespace epure
