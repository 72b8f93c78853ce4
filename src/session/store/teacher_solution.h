#pragma once
// The teacher's solutions beside a task store. For a task whose source has a
// solution, SOLUTION_files/Razdel_N/<letter><number>.vlk holds the drawing
// after the solution ran (drawing file format: the task's given elements
// marked as given, then what the solution built), and <letter><number>.txt
// beside it names the statement that made each point the solution built:
//
//   A6                      the task, so that another task's file is known
//   C"<TAB>statement        one line per built point, in the drawing's order
//
// in code page 1251. A store without the folder has no solutions, and the
// program behaves as without them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_record.h"
#include "model/solution_diagnosis.h"

namespace epure {

// A steps file larger than this, or with a longer statement, is damaged.
constexpr std::size_t kMaxSolutionStepsBytes = 16384;
constexpr std::size_t kMaxStepStatementBytes = 200;

std::filesystem::path SolutionDir(const std::filesystem::path& dataPath, int section);
// Found ignoring case when the exact case is missing, as every file of a store.
std::filesystem::path SolutionDrawingFile(const std::filesystem::path& dataPath, int section, int task);
std::filesystem::path SolutionStepsFile(const std::filesystem::path& dataPath, int section, int task);

struct TaskSolution {
  DrawingRecord drawing;
  std::vector<SolutionStep> steps;
};

// "A6" for section 1, task 6: the first line of the steps file.
std::string SolutionStem(int section, int task);

std::string EncodeSolutionSteps(std::string_view stem, const std::vector<SolutionStep>& steps);
// Throws FileFormatError naming `source` when the text is not a steps file of task `stem`.
std::vector<SolutionStep> DecodeSolutionSteps(std::string_view bytes, std::string_view stem,
                                              const std::string& source);

// The steps file of task `stem`. Throws FileError naming the file.
std::vector<SolutionStep> ReadSolutionSteps(const std::filesystem::path& file, std::string_view stem);

// Writes both files, each through a temporary beside it.
void WriteTaskSolution(const std::filesystem::path& dataPath, int section, int task,
                       const TaskSolution& solution);

// What keeps a solution from belonging to the task whose drawing is
// `taskDrawing`: its given elements differ from the task's, or its steps do
// not name the points it built, one each, in order. Empty when it belongs.
std::vector<std::string> SolutionMismatches(const TaskSolution& solution, const DrawingRecord& taskDrawing);

// The task's solution; std::nullopt when the store has no solution drawing
// for it. Throws FileError naming the file that is missing (the steps file),
// unreadable or damaged, and FileFormatError naming the drawing when the
// solution does not belong to the task: a damaged file never gives a diagnosis.
std::optional<TaskSolution> ReadTaskSolution(const std::filesystem::path& dataPath, int section, int task,
                                             const DrawingRecord& taskDrawing);

}  // namespace epure
