#pragma once
// Where a task store keeps its files, and the answer file's records. A store
// under a data path holds, for section N (letter L) and task T:
// DRAW_files/Razdel_N/LT.vlk, STORY_files/Razdel_N/LT.txt and one
// ANSWER_files/answer.dat for all tasks.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "model/fixed4.h"

namespace epure::tasks {

constexpr int kSectionCount = 5;
constexpr int kMaxTaskNumber = 255;  // the task index stores it in one byte
constexpr std::array<char, kSectionCount> kSectionLetters = {'A', 'B', 'C', 'D', 'E'};
extern const std::array<const char*, kSectionCount> kSectionTitles;

// The task index keeps data path + "/STORY_files/Razdel_N/" in 100 characters.
constexpr std::size_t kMaxDataPathLength = 78;

char SectionLetter(int section);
// "A7" for section 1, task 7.
std::string TaskFileStem(int section, int task);

std::filesystem::path DrawDir(const std::filesystem::path& dataPath, int section);
std::filesystem::path StoryDir(const std::filesystem::path& dataPath, int section);
std::filesystem::path AnswerFile(const std::filesystem::path& dataPath);
std::filesystem::path DrawFile(const std::filesystem::path& dataPath, int section, int task);
std::filesystem::path StoryFile(const std::filesystem::path& dataPath, int section, int task);

// One 32-byte answer record, little-endian: int32 section, int32 task, then
// X, Y, Z of the answer point as Fixed4 model units.
struct AnswerRecord {
  std::int32_t section = 0;
  std::int32_t task = 0;
  Fixed4 x = 0;
  Fixed4 y = 0;
  Fixed4 z = 0;
};
constexpr std::size_t kAnswerRecordSize = 32;

// Throws FileError when the file cannot be read, FileFormatError when its
// length is not a whole number of records.
std::vector<AnswerRecord> ReadAnswerFile(const std::filesystem::path& file);
void WriteAnswerFile(const std::filesystem::path& file, const std::vector<AnswerRecord>& records);

// Writes the bytes beside the file and renames them over it.
void ReplaceFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace epure::tasks
