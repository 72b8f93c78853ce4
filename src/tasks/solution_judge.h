#pragma once
// A student's attempt judged by what each step of the teacher's solution
// determines. The solution's statements, kept beside the store
// (session/store/teacher_solution.h), run again through the tools as `epure-tasks
// run` runs them, on the student's own choices:
// - a point at a determined place (a crossing, a link-line point, a point
//   by coordinates) is built when the attempt has a point there; a laid-off
//   length also at its mirror place, on the other side of its start;
// - the end of a parallel, a perpendicular or a line at an angle is a free
//   choice: it is built when the attempt has a line from the same point in
//   the same direction, wherever its end lies and whatever its name, and
//   that end takes the place of the teacher's in the later steps;
// - the two crossings of a line and a circle or of two circles may stand
//   for each other;
// - a point the answer test looks for is built only at the answer's place.
// Where the attempt has no point for a step, the teacher's own stays. Of the
// ways the attempt can be read, the one that builds the most steps counts.
#include <string>
#include <vector>

#include "model/solution_diagnosis.h"
#include "session/store/teacher_solution.h"

namespace epure::tasks {

// The diagnosis of `attempt`. A solution without statements, or whose
// statements cannot be read or do not give its drawing, is compared by
// place alone (DiagnoseAttempt).
AttemptDiagnosis JudgeAttempt(const TaskSolution& solution, const DrawingRecord& attempt);

// What keeps the statements of `solution` from giving its drawing: they
// cannot be read, one is refused, or what they build differs from the
// solution drawing. Empty when they give it, and for a solution without them.
std::vector<std::string> StatementMismatches(const TaskSolution& solution);

}  // namespace epure::tasks
