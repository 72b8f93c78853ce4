#pragma once
// Where a task store keeps its files. A store
// under a data path holds, for section N (letter L) and task T:
// DRAW_files/Razdel_N/LT.vlk, STORY_files/Razdel_N/LT.txt and one
// ANSWER_files/answer.dat for all tasks; beside them, for a task with a
// solution, SOLUTION_files/Razdel_N/LT.vlk and LT.txt (session/store/teacher_solution.h).
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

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
std::filesystem::path DrawFile(const std::filesystem::path& dataPath, int section, int task);
std::filesystem::path StoryFile(const std::filesystem::path& dataPath, int section, int task);

// Writes the text beside the file and renames it over the file.
void ReplaceTextFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace epure::tasks
