#pragma once
// epure-tasks diagnose: a student's drawing against the teacher's solution of
// its task, one solution point a line.
#include <filesystem>
#include <ostream>

namespace epure::cli {

// Prints the step list of `drawing` for task `task` of section `section` of
// the store under `dataPath` and returns 0. A store with variant folders is
// searched for the variant whose task drawing the drawing holds (its given
// elements in place), named on the first line ("вариант 2: «FOLDER»"). A
// drawing, task drawing or solution that is missing or cannot be read, or a
// drawing whose given part is not the task's in any variant (the variants
// tried are named), is named on `err` and gives 1.
int DiagnoseDrawing(const std::filesystem::path& dataPath, int section, int task,
                    const std::filesystem::path& drawing, std::ostream& out, std::ostream& err);

}  // namespace epure::cli
