#pragma once
// The teacher's solution kept beside the store: the drawing after the
// solution part of a source ran, and for each point it built the statement
// that made it, in the program's own words, so that the program can name a
// step without the source (session/store/teacher_solution.h holds the files).
#include <filesystem>
#include <string>
#include <vector>

#include "model/solution_diagnosis.h"
#include "tasks/task_source.h"

namespace epure::tasks {

// The words of one construction statement, with the element names as the
// program shows them: "пересечение линии связи от 2\" с прямой A'B'".
// Empty for a statement that builds no point (the measurements).
std::string DescribeConstruction(const SourceConstruction& statement);
// A point given by its coordinates: "по координатам x = 150, z = 58".
std::string DescribeSourcePoint(const SourcePoint& point);

// One step per point `fullDrawing` built after the `solution` line (its
// points not marked as given), in the drawing's order, each with the
// statement of the source's solution part that names it.
std::vector<SolutionStep> DescribeSolutionSteps(const TaskSource& task, const DrawingRecord& fullDrawing);

// For a source with a `solution` line, writes the solution drawing and its
// steps into the store under `dataPath`; nothing for one without.
void WriteSolutionOfTask(const std::filesystem::path& dataPath, const TaskSource& task,
                         const DrawingRecord& fullDrawing);

}  // namespace epure::tasks
