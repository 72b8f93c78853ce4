#pragma once
// Builds a task store from task sources: each task's drawing goes through the
// drawing model's own checks, its condition is written in code page 1251 and
// its answer joins the answer file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_record.h"
#include "session/store/answer_kinds.h"
#include "tasks/refusals.h"
#include "tasks/task_source.h"

namespace epure::tasks {

// The task files found under `source`: the file itself, or every *.task
// file below the folder, in name order.
std::vector<std::filesystem::path> FindTaskSources(const std::filesystem::path& source);

// What running a task source gave.
struct TaskRun {
  DrawingRecord taskDrawing;  // the given part, every element marked as given
  DrawingRecord fullDrawing;  // the given part and what the solution part built
  // Refusals and statements that created nothing, in file order, one
  // "FILE:LINE: ..." line each; `refusals` holds the refusals alone.
  std::vector<std::string> notes;
  std::vector<std::string> refusals;
  // What the measuring statements found, in file order, one line each.
  std::vector<std::string> measures;
  bool refused = false;  // a statement was refused or the answer point is missing
  bool answerFound = false;
  // Model units as counts; for a length, an angle or several points the
  // record answer.dat keeps (the first point, or zeros).
  Fixed4 answerX = 0, answerY = 0, answerZ = 0;
  std::optional<KindAnswer> kindAnswer;  // the answer when it is not one point
};

enum class RunMode {
  kBuild,  // the first refusal throws SourceError
  kRun,    // refusals are noted with the catalogue's message and the run goes on
  // As kBuild, and a construction that creates nothing throws too: the
  // numbers of a variant nobody looked at must build everything.
  kBuildEverything,
};

// Runs every statement of the source in file order on a drawing in memory:
// given elements under the drawing's own checks (model/elements.h) and the
// names rule of refusals.h, constructions through their tools' step machines
// on a scratch drawing (tasks/scratch_drawing.h). The answer comes from
// `answer X Y Z`, which must lie in the fields, or from the two projections
// of `answer NAME` read as the solution test reads them.
TaskRun RunTask(const TaskSource& task, RunMode mode);

// The task's drawing (the given part). Throws SourceError naming the source
// line of an element the drawing's checks or a tool refuse, or of an answer
// outside the fields.
DrawingRecord BuildTaskDrawing(const TaskSource& task);

// One task made ready for a store: run in `mode` (kBuild or
// kBuildEverything), its answer checked to lie in the field and kept in
// `task`. Throws SourceError.
TaskRun PrepareTask(TaskSource& task, RunMode mode = RunMode::kBuild);

// A task given twice, a gap in a section's numbers: one line each.
std::vector<std::string> CheckNumbering(const std::vector<TaskSource>& tasks);

// Deletes the folders of a store that `build` writes.
void RemoveStoreFolders(const std::filesystem::path& dataPath);

// Writes one whole store of prepared tasks (`runs[i]` of `tasks[i]`) into
// `dataPath`, replacing its DRAW_files, STORY_files and ANSWER_files, and
// SOLUTION_files with the solutions of the tasks that have one
// (tasks/solution_steps.h). Every store `build` writes, each variant folder
// too, is written here.
void WriteStore(const std::vector<TaskSource>& tasks, const std::vector<TaskRun>& runs,
                const std::filesystem::path& dataPath);

// Builds the store of `sources` into `dataPath` (store_build.cpp). When a
// source has more than one variant, `dataPath` gets variant-1 ... variant-N
// (N the largest count), each a whole store; otherwise the store itself.
// Nothing is written unless every task builds in every variant and each
// section is numbered 1, 2, 3 ... without gaps; otherwise the faults, one
// line each, are returned and the store is left as it was.
// `notes` receives the statements that created nothing.
std::vector<std::string> BuildStore(const std::vector<std::filesystem::path>& sources,
                                    const std::filesystem::path& dataPath, int& taskCount,
                                    std::vector<std::string>* notes = nullptr);

}  // namespace epure::tasks
