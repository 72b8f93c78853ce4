#pragma once
// report.csv: a header line and one line per workstation, for a spreadsheet;
// UTF-8 with a byte order mark, lines ending in CR LF. A new column goes at
// the end, so that a spreadsheet made for the old columns still reads them.
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

std::string ClassCsv(const ClassReport& report);

// One field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);

}  // namespace epure::report
