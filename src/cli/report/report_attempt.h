#pragma once
// One attempt on a student page: its heading with the verdict, the time and
// its place among corrections; the task's condition, answer and kind of
// answer when the report has the store; and its picture. A wrong answer
// compared with the teacher's solution shows beside it the archived drawing
// with the solution over it, and the solution's steps as built or not.
#include <cstddef>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// Attempt `number` (from 0) of the workstation in row `row` of the class table.
std::string AttemptHtml(const ClassReport& report, std::size_t row, std::size_t number);

}  // namespace epure::report
