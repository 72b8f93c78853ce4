#pragma once
// Builds a task store from task sources: each task's drawing goes through the
// drawing model's own checks, its condition is written in code page 1251 and
// its answer joins the answer file.
#include <filesystem>
#include <string>
#include <vector>

#include "cli/refusals.h"
#include "cli/task_source.h"
#include "model/drawing_record.h"

namespace epure::tasks {

// The task files found under `source`: the file itself, or every *.task
// file below the folder, in name order.
std::vector<std::filesystem::path> FindTaskSources(const std::filesystem::path& source);

// Builds the task's drawing in memory, element by element under the
// drawing's own checks. Throws SourceError naming the source line of an
// element they refuse.
DrawingRecord BuildTaskDrawing(const TaskSource& task);

// Replaces DRAW_files, STORY_files and ANSWER_files under `dataPath` with the
// store built from `sources`. Nothing is written unless every task builds and
// each section is numbered 1, 2, 3 ... without gaps; otherwise the faults,
// one line each, are returned and the store is left as it was.
std::vector<std::string> BuildStore(const std::vector<std::filesystem::path>& sources,
                                    const std::filesystem::path& dataPath, int& taskCount);

}  // namespace epure::tasks
