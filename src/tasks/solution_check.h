#pragma once
// The store check of the teacher's solutions (session/store/teacher_solution.h): each
// solution drawing readable, with its steps file, and belonging to its task.
#include <filesystem>
#include <vector>

#include "tasks/store_check.h"

namespace epure::tasks {

// Nothing for a store without SOLUTION_files. A task drawing that cannot be
// read is left to the drawing check.
std::vector<StoreProblem> CheckSolutionFiles(const std::filesystem::path& dataPath);

}  // namespace epure::tasks
