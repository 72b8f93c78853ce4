#pragma once
// The replay of an attempt on its student's page: the drawing the
// workstation archived, inline as SVG, its elements shown one step after
// another in the order the student built them (a slider and step buttons,
// a few lines of script, nothing fetched: the page works from a file), and
// the teacher's solution of the task as a layer to switch on.
#include <cstddef>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// Fills Attempt::replay of every attempt whose drawing the workstation's
// archive keeps, with the order kept beside it (ARCHIVE/section_task.order);
// without a readable order file the order is the one the dependencies allow,
// and its note says so.
void ReadReplays(ClassReport& report);

// The attempt's replay section; empty when it has none.
std::string ReplayHtml(const ClassReport& report, std::size_t row, std::size_t number);

// The style and script of the replay sections, once at the end of a page
// that has any; empty when the workstation has none.
std::string ReplayAssets(const Workstation& station);

}  // namespace epure::report
