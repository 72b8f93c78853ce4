/*
 * Builds the folder and file paths of a task store from a data path, a section and a task number,
 * and swaps in new contents for a store file. The path functions only join names and never touch
 * the disk.
 */
#include "tasks/task_store_layout.h"

#include <fstream>

#include "model/file_error.h"

namespace epure::tasks {
namespace {

std::filesystem::path SectionDir(const std::filesystem::path& dataPath, const char* folder, int section) {
  return dataPath / folder / ("Razdel_" + std::to_string(section));
}

}  // namespace

const std::array<const char*, kSectionCount> kSectionTitles = {
    "Основные свойства проекций", "Принадлежность точки поверхности", "Взаимное пересечение поверхностей",
    "Пересечение прямой линии и поверхности", "Комплексные задачи повышенной сложности"};

// Section 1 gives index 0, so 'A'. at() throws std::out_of_range for section 0 or 6, and the file
// paths rely on that check; the folder paths accept any section number.
char SectionLetter(int section) { return kSectionLetters.at(static_cast<std::size_t>(section - 1)); }

std::string TaskFileStem(int section, int task) { return SectionLetter(section) + std::to_string(task); }

std::filesystem::path DrawDir(const std::filesystem::path& dataPath, int section) {
  return SectionDir(dataPath, "DRAW_files", section);
}

std::filesystem::path StoryDir(const std::filesystem::path& dataPath, int section) {
  return SectionDir(dataPath, "STORY_files", section);
}

std::filesystem::path DrawFile(const std::filesystem::path& dataPath, int section, int task) {
  return DrawDir(dataPath, section) / (TaskFileStem(section, task) + ".vlk");
}

std::filesystem::path StoryFile(const std::filesystem::path& dataPath, int section, int task) {
  return StoryDir(dataPath, section) / (TaskFileStem(section, task) + ".txt");
}

void ReplaceTextFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::path temporary = file;
  // Staying in the same folder keeps the rename within one file system.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("Не удаётся создать файл " + temporary.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also sees errors that appear only on the final
    // write.
    out.close();
    if (!out) throw FileError("Не удаётся записать файл " + temporary.string());
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) {
    // This reuses `error`, so the cause of the failed rename is gone afterwards.
    std::filesystem::remove(temporary, error);
    throw FileError("Не удаётся заменить файл " + file.string());
  }
}

}  // namespace epure::tasks
