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
  // Not faults of the store, but what a student will stumble over.
  std::vector<StoreProblem> warnings;
  std::array<int, 5> tasksPerSection{};
};

StoreReport CheckStore(const std::filesystem::path& dataPath);

// The point names a condition (code page 1251) asks the student to make that
// the name pickers do not offer. A name with a projection mark is asked for
// when the drawing lacks that projection; one without a mark when the drawing
// holds no projection of it. "AB" names the two points A and B; H, V and W
// without a mark are the planes of projection.
std::vector<std::string> NamesThePickerCannotMake(const std::string& condition, const DrawingRecord& drawing);

// Problems of one drawing: elements the drawing's checks refuse when the
// drawing is put on the screen, and elements not marked as part of the condition.
std::vector<std::string> CheckTaskDrawing(const DrawingRecord& drawing);

}  // namespace epure::tasks
