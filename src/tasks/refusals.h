#pragma once
// The numbered refusals of the drawing's element checks as text. Task
// drawings are built and checked in memory through the same CheckPoint,
// CheckLine and CheckCircle (model/elements.h) that guard the student's
// drawing.
#include <string>
#include <vector>

namespace epure::tasks {

// The refusals as one line: "ошибка 2: <message>; ошибка 3: <message>".
std::string DescribeErrors(const std::vector<int>& codes);

}  // namespace epure::tasks
