/*
 * Maps section and task numbers to the store's paths, and converts the answer file between bytes
 * and AnswerRecord values. Reading and writing share one set of field offsets and a pair of
 * little-endian helpers, so the file's layout does not depend on the host's byte order or struct
 * padding. Writing builds the whole file in memory and hands it to ReplaceFile, which puts a
 * finished temporary file in place of the old one.
 */
#include "cli/task_store_layout.h"

#include <fstream>
#include <iterator>

#include "model/file_error.h"

namespace epure::tasks {
namespace {

constexpr std::size_t kSectionOffset = 0;
constexpr std::size_t kTaskOffset = 4;
constexpr std::size_t kXOffset = 8;
constexpr std::size_t kYOffset = 16;
constexpr std::size_t kZOffset = 24;
// Ties the offsets to the record size: the last field starts at 24 and takes 8 bytes, which makes
// 32. A change in the width of Fixed4 stops the build here.
static_assert(kZOffset + sizeof(Fixed4) == kAnswerRecordSize);

// Byte i is worth 256 to the power i: 2C 01 00 00 gives 44 + 256 = 300. The step through unsigned
// char keeps a byte above 7F from being sign-extended over the higher bytes. The final cast brings
// back the sign, so four FF bytes read as int32 give -1. The caller must make sure that sizeof(T)
// bytes follow `at`.
template <typename T>
T ReadLittle(const std::string& bytes, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<T>(value);
}

// Overwrites sizeof(T) bytes in place and does not grow the string, so the caller has to size it
// first. A negative value is sign-extended to 64 bits, but only its low bytes are stored.
template <typename T>
void WriteLittle(std::string& bytes, std::size_t at, T value) {
  auto raw = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[at + i] = static_cast<char>((raw >> (8 * i)) & 0xFF);
}

std::filesystem::path SectionDir(const std::filesystem::path& dataPath, const char* folder, int section) {
  return dataPath / folder / ("Razdel_" + std::to_string(section));
}

}  // namespace

const std::array<const char*, kSectionCount> kSectionTitles = {
    "Основные свойства проекций", "Принадлежность точки поверхности", "Взаимное пересечение поверхностей",
    "Пересечение прямой линии и поверхности", "Комплексные задачи повышенной сложности"};

// Section 1 gives 'A' and 5 gives 'E'. For other numbers at() throws std::out_of_range; 0 becomes
// a huge index after the cast, so it is caught as well.
char SectionLetter(int section) { return kSectionLetters.at(static_cast<std::size_t>(section - 1)); }

std::string TaskFileStem(int section, int task) { return SectionLetter(section) + std::to_string(task); }

std::filesystem::path DrawDir(const std::filesystem::path& dataPath, int section) {
  return SectionDir(dataPath, "DRAW_files", section);
}

std::filesystem::path StoryDir(const std::filesystem::path& dataPath, int section) {
  return SectionDir(dataPath, "STORY_files", section);
}

std::filesystem::path AnswerFile(const std::filesystem::path& dataPath) {
  return dataPath / "ANSWER_files" / "answer.dat";
}

std::filesystem::path DrawFile(const std::filesystem::path& dataPath, int section, int task) {
  return DrawDir(dataPath, section) / (TaskFileStem(section, task) + ".vlk");
}

std::filesystem::path StoryFile(const std::filesystem::path& dataPath, int section, int task) {
  return StoryDir(dataPath, section) / (TaskFileStem(section, task) + ".txt");
}

std::vector<AnswerRecord> ReadAnswerFile(const std::filesystem::path& file) {
  // Binary mode keeps the platform from translating line-end bytes that happen to occur inside the
  // numbers.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не удаётся открыть файл ответов " + file.string());
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError("Не удаётся прочитать файл ответов " + file.string());
  // An empty file passes and gives no records; 70 bytes are refused, since 6 are left over after
  // two records. The check also guarantees that the reads below stay within `bytes`.
  if (bytes.size() % kAnswerRecordSize != 0)
    throw FileFormatError("Длина файла ответов " + file.string() + " (" + std::to_string(bytes.size()) +
                          " байт) не кратна длине записи " + std::to_string(kAnswerRecordSize));
  std::vector<AnswerRecord> records;
  for (std::size_t at = 0; at < bytes.size(); at += kAnswerRecordSize) {
    AnswerRecord r;
    r.section = ReadLittle<std::int32_t>(bytes, at + kSectionOffset);
    r.task = ReadLittle<std::int32_t>(bytes, at + kTaskOffset);
    r.x = ReadLittle<Fixed4>(bytes, at + kXOffset);
    r.y = ReadLittle<Fixed4>(bytes, at + kYOffset);
    r.z = ReadLittle<Fixed4>(bytes, at + kZOffset);
    records.push_back(r);
  }
  return records;
}

void WriteAnswerFile(const std::filesystem::path& file, const std::vector<AnswerRecord>& records) {
  // Full length from the start, because WriteLittle only overwrites existing bytes.
  std::string bytes(records.size() * kAnswerRecordSize, '\0');
  std::size_t at = 0;
  for (const AnswerRecord& r : records) {
    WriteLittle(bytes, at + kSectionOffset, r.section);
    WriteLittle(bytes, at + kTaskOffset, r.task);
    WriteLittle(bytes, at + kXOffset, r.x);
    WriteLittle(bytes, at + kYOffset, r.y);
    WriteLittle(bytes, at + kZOffset, r.z);
    at += kAnswerRecordSize;
  }
  ReplaceFile(file, bytes);
}

void ReplaceFile(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary file lies in the same folder, so the rename stays within one file system. The
  // folder must already exist, as opening the stream does not create it.
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("Не удаётся создать файл " + temporary.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a late write error, such as a full disk, shows in the
    // stream's state before the rename. Left to the destructor, it would go unnoticed and a
    // cut-off file could replace the good one.
    out.close();
    if (!out) throw FileError("Не удаётся записать файл " + temporary.string());
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    // Reuses `error` only to keep remove from throwing; the FileError below is thrown whatever the
    // outcome.
    std::filesystem::remove(temporary, error);
    throw FileError("Не удаётся заменить файл " + file.string());
  }
}

}  // namespace epure::tasks
