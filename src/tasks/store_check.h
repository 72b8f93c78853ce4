#pragma once
// Checks a task store the way the program will use it: file names, numbering
// without gaps, drawings readable and valid under the drawing model's rules,
// a condition text and an answer record for every task.
#include <filesystem>
#include <string>
#include <vector>

#include "model/drawing_record.h"
#include "tasks/refusals.h"

namespace epure::tasks {

struct StoreProblem {
  std::filesystem::path file;
  std::string message;
};

struct StoreReport {
  std::vector<StoreProblem> problems;
  std::array<int, 5> tasksPerSection{};
};

StoreReport CheckStore(const std::filesystem::path& dataPath);

// Problems of one drawing: elements the drawing's checks refuse when the
// drawing is put on the screen, and elements not marked as part of the condition.
std::vector<std::string> CheckTaskDrawing(const DrawingRecord& drawing);

}  // namespace epure::tasks
