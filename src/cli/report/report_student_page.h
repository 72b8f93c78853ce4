#pragma once
// student-N.html: one workstation's session and every attempt; an attempt
// that corrected an archived drawing follows the wrong attempt it corrected.
#include <cstddef>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// The page of the workstation in row `row` of the class table.
std::string StudentPageHtml(const ClassReport& report, std::size_t row);

}  // namespace epure::report
