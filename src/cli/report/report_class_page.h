#pragma once
// index.html: the class table, one row per workstation linking to its
// student page, and the folders that were skipped with their reasons.
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

std::string ClassPageHtml(const ClassReport& report);

}  // namespace epure::report
