/*
 * Converts texts between UTF-8 and length-prefixed 1251 fields, and reads, replaces and extends
 * files made of equal-sized records. Reading and appending both insist on a whole number of
 * records, since a record is found only by its offset.
 */
#include "session/record_text.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/cp1251.h"
#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {
namespace {

FileFormatError Truncated(const std::filesystem::path& file, std::uintmax_t size, std::size_t recordSize) {
  return FileFormatError("Файл «" + ShownName(file) + "» повреждён: его длина (" + std::to_string(size) +
                         " байт) не кратна длине записи (" + std::to_string(recordSize) + " байт).");
}

}  // namespace

void PackRecordText(std::uint8_t* out, std::size_t capacity, std::string_view utf8) {
  const std::string text = Utf8ToCp1251(utf8);
  // The length must fit its single byte as well as the field. With capacity 12, a 20-character
  // text is stored as length 12 and its first 12 characters.
  const std::size_t length = std::min({text.size(), capacity, std::size_t{255}});
  // The caller must provide `capacity` + 1 bytes at `out`; clearing them all leaves no old data
  // after a shorter text.
  std::memset(out, 0, capacity + 1);
  out[0] = static_cast<std::uint8_t>(length);
  std::memcpy(out + 1, text.data(), length);
}

std::string UnpackRecordText(const std::uint8_t* in, std::size_t capacity) {
  const std::size_t length = std::min<std::size_t>(in[0], capacity);
  return Cp1251ToUtf8(std::string_view(reinterpret_cast<const char*>(in + 1), length));
}

std::string CutRecordText(std::string_view utf8, std::size_t capacity) {
  const std::string text = Utf8ToCp1251(utf8);
  // The cut is made in the one-byte encoding, so it cannot split a multi-byte UTF-8 character.
  return Cp1251ToUtf8(std::string_view(text).substr(0, capacity));
}

std::string ShownName(const std::filesystem::path& file) { return file.u8string(); }

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не удаётся открыть файл «" + ShownName(file) + "».");
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError("Не удаётся прочитать файл «" + ShownName(file) + "».");
  return bytes;
}

std::vector<std::uint8_t> ReadRecordFile(const std::filesystem::path& file, std::size_t recordSize) {
  std::vector<std::uint8_t> bytes = ReadFileBytes(file);
  // An empty file passes as zero records. `recordSize` must not be 0.
  if (bytes.size() % recordSize != 0) throw Truncated(file, bytes.size(), recordSize);
  return bytes;
}

void ReplaceRecordFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  ReplaceFile(file, bytes.data(), bytes.size());
}

void AppendRecord(const std::filesystem::path& file, const std::uint8_t* record, std::size_t recordSize) {
  // Asking for the size first makes a missing file an error, so appending does not create one.
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw FileError("Не удаётся открыть файл «" + ShownName(file) + "».");
  // A record added after a partial one would start off its boundary: with 10-byte records, a
  // 25-byte file leaves a remainder of 5 and is refused.
  if (size % recordSize != 0) throw Truncated(file, size, recordSize);
  try {
    AppendToFile(file, record, recordSize);
  } catch (const FileError&) {
    throw FileError("Не удаётся дописать запись в файл «" + ShownName(file) + "».");
  }
}

}  // namespace epure
