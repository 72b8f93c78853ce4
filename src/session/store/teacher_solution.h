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
// in code page 1251. Beside them, <letter><number>.stm keeps the solution's
// statements themselves (the task stem, then the source lines of the
// solution part, in the task source syntax, ASCII), so that a student's own
// free choices can be run through the teacher's construction
// (tasks/solution_judge.h); a store without it is judged by place alone. A
// store without the folder has no solutions, and the program behaves as
// without them.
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
// The same for a statements file.
constexpr std::size_t kMaxSolutionStatementsBytes = 16384;

std::filesystem::path SolutionDir(const std::filesystem::path& dataPath, int section);
// Found ignoring case when the exact case is missing, as every file of a store.
std::filesystem::path SolutionDrawingFile(const std::filesystem::path& dataPath, int section, int task);
std::filesystem::path SolutionStepsFile(const std::filesystem::path& dataPath, int section, int task);
std::filesystem::path SolutionStatementsFile(const std::filesystem::path& dataPath, int section, int task);

struct TaskSolution {
  DrawingRecord drawing;
  std::vector<SolutionStep> steps;
  // The statements file's lines after its first, joined by "\n"; nothing when
  // the store has no statements file for the task.
  std::optional<std::string> statements;
};

// "A6" for section 1, task 6: the first line of the steps file.
std::string SolutionStem(int section, int task);

std::string EncodeSolutionSteps(std::string_view stem, const std::vector<SolutionStep>& steps);
// Throws FileFormatError naming `source` when the text is not a steps file of task `stem`.
std::vector<SolutionStep> DecodeSolutionSteps(std::string_view bytes, std::string_view stem,
                                              const std::string& source);

// The steps file of task `stem`. Throws FileError naming the file.
std::vector<SolutionStep> ReadSolutionSteps(const std::filesystem::path& file, std::string_view stem);

// The statements of task `stem`: the text after the stem line. Throws
// FileFormatError naming `source` for another task's file, one too large,
// or one with a byte outside printable ASCII (tabs and line ends aside).
std::string DecodeSolutionStatements(std::string_view bytes, std::string_view stem,
                                     const std::string& source);
std::string EncodeSolutionStatements(std::string_view stem, const std::string& statements);
// The statements file of task `stem`. Throws FileError naming the file.
std::string ReadSolutionStatements(const std::filesystem::path& file, std::string_view stem);

// Writes the files, each through a temporary beside it: the statements file
// only when the solution has statements.
void WriteTaskSolution(const std::filesystem::path& dataPath, int section, int task,
                       const TaskSolution& solution);

// What keeps a solution from belonging to the task whose drawing is
// `taskDrawing`: its given elements differ from the task's, or its steps do
// not name the points it built, one each, in order. Empty when it belongs.
std::vector<std::string> SolutionMismatches(const TaskSolution& solution, const DrawingRecord& taskDrawing);

// The task's solution, with its statements when their file is there;
// std::nullopt when the store has no solution drawing for it. Throws FileError naming the file that is
// missing (the steps file), unreadable or damaged, and FileFormatError naming the drawing when the solution
// does not belong to the task: a damaged file never gives a diagnosis.
std::optional<TaskSolution> ReadTaskSolution(const std::filesystem::path& dataPath, int section, int task,
                                             const DrawingRecord& taskDrawing);

}  // namespace epure
