#pragma once
// One attempt on a student page: its heading with the verdict and time, and
// its picture.
#include <cstddef>
#include <string>

#include "cli/report_data.h"

namespace epure::report {

// `number` counts the workstation's attempts from 0; `row` is its row in
// the class table.
std::string AttemptHtml(const Attempt& attempt, std::size_t number, std::size_t row);

}  // namespace epure::report
