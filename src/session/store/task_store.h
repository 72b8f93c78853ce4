#pragma once
// The teacher's task store under the data path and the sorted task index
// USER_RESULT/fileinfo.dat built from it. During a session a task is known
// by its position in that index.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "model/home.h"
#include "model/shared_state.h"
#include "session/session_services.h"

namespace epure {

constexpr int kSectionCount = 5;
// Automatic mode closes a section after this many attempts.
constexpr int kSectionAttemptLimit = 5;
// Draws before automatic choice gives up on a section.
constexpr int kAutomaticDraws = 500;

// "A" .. "E" for sections 1 .. 5.
char SectionLetter(int section);
// The section's title as the selection window shows it (UTF-8).
const std::string& SectionTitle(int section);

namespace task_index_layout {
constexpr std::size_t kSectionOffset = 0;
constexpr std::size_t kTaskOffset = 1;
constexpr std::size_t kDirectoryCapacity = 100;
constexpr std::size_t kConditionDirOffset = 2;
constexpr std::size_t kDrawingDirOffset = kConditionDirOffset + 1 + kDirectoryCapacity;
constexpr std::size_t kRecordSize = kDrawingDirOffset + 1 + kDirectoryCapacity;
static_assert(kDrawingDirOffset == 103);
static_assert(kRecordSize == 204);
}  // namespace task_index_layout

// The longest data path whose directories fit the index's 100 characters.
constexpr std::size_t kMaxDataPathLength = 78;

struct TaskIndexRecord {
  std::uint8_t section = 0;
  std::uint8_t task = 0;
  std::string conditionDir;  // UTF-8, ends with a separator
  std::string drawingDir;
};

using TaskIndexBytes = std::array<std::uint8_t, task_index_layout::kRecordSize>;

TaskIndexBytes EncodeTaskIndexRecord(const TaskIndexRecord& record);
TaskIndexRecord DecodeTaskIndexRecord(const std::uint8_t* bytes);

// Throws FileError when missing, FileFormatError when truncated.
std::vector<TaskIndexRecord> ReadTaskIndex(const std::filesystem::path& file);
void WriteTaskIndex(const std::filesystem::path& file, const std::vector<TaskIndexRecord>& records);
// Throws FileFormatError when the index has no record `index`.
TaskIndexRecord ReadTaskIndexRecord(const std::filesystem::path& file, int index);

// The files of one task, found ignoring case when the exact case is missing.
std::filesystem::path ConditionFile(const TaskIndexRecord& record);
std::filesystem::path DrawingFile(const TaskIndexRecord& record);

// Builds and sorts the task index from DRAW_files/Razdel_1..5 of the store in
// use (TaskStoreFolder: the data path or its variant folder) and
// fills SectionTaskCounts with the drawing files found per section. Throws
// FileError when the data path is too long for the index, ConversionError
// naming a drawing file whose name is not a letter, a number and ".vlk".
void BuildTaskIndex(const HomeFolder& home, SharedState& state);
int CountSectionRecords(const HomeFolder& home, int section);
// Orders the index by section, then task number; drops task numbers beyond
// their section's count.
void SortTaskIndex(const HomeFolder& home);
// Whether the index file reads whole and lists what BuildTaskIndex would
// build from the store at `dataPath` now; false when either cannot be read.
bool TaskIndexMatchesStore(const HomeFolder& home, const std::string& dataPath);

// The first line of a condition file: code page 1251, or UTF-8 when the
// bytes are valid UTF-8. Throws FileError naming a missing file.
std::string ReadConditionText(const std::filesystem::path& file);
// Throws FileFormatError naming the index when a folder of the record lies
// outside the data path (a tampered index: an absolute path elsewhere, "..",
// a NUL character).
void CheckTaskInStore(const TaskIndexRecord& record, const std::string& dataPath,
                      const std::filesystem::path& indexFile);
// The condition of task `index`, whose folders must lie inside `dataPath`.
std::string ConditionOfTask(const HomeFolder& home, const std::string& dataPath, int index);

// One line per index record: "1.   Раздел:  1   Задача:  1".
std::vector<std::string> TaskListLines(const HomeFolder& home);

// Whether `index` is one of the "/"-terminated indices of GivenTasks or SolvedTasks.
bool IndexListed(const std::string& list, int index);

// The random generator of task choice, seeded from the clock.
std::mt19937& TaskRandom();

// A random index of `section` not yet in GivenTasks, which it joins; -1 after
// kAutomaticDraws draws without one (error 11 shown) or when the section has
// no task in the index.
int PickTaskAutomatically(const SessionServices& services, int section, std::mt19937& random = TaskRandom());

// Writes Today, loads the task's drawing and redraws it as the session
// drawing. Throws FileFormatError when the record's folders lie outside the
// store in use.
void StartTask(const SessionServices& services, int index);

enum class StartResult { Started, Refused, SectionEmpty };

// `choice` is the checked section in automatic mode, the list index in list
// mode. Refused: error 11 or 12 was shown; SectionEmpty: the section has no task.
StartResult StartChosenTask(const SessionServices& services, int choice, std::mt19937& random = TaskRandom());

// Five characters: the s-th is "1" when section s had 5 or more attempts.
std::string SectionAttemptFlags(const HomeFolder& home);
bool IsSectionComplete(const HomeFolder& home, int required, int section);

// Which sections automatic mode still offers, and whether nothing is left.
struct SectionChoice {
  std::array<bool, kSectionCount> enabled{};
  bool exhausted = false;
};
SectionChoice EvaluateSections(const HomeFolder& home, const SharedState& state);

}  // namespace epure
