#pragma once
// student-N.html: one workstation's session and every attempt.
#include <cstddef>
#include <string>

#include "cli/report_data.h"

namespace epure::report {

// `row` is the workstation's row in the class table.
std::string StudentPageHtml(const Workstation& station, std::size_t row);

}  // namespace epure::report
