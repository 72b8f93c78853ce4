#pragma once
// The class page while the class works: per student the task on the
// drawing, the last hand-in and the time since the last attempt, a student
// stuck for long marked; and the page reloading itself in a watch.
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// A student with no attempt for this long, in a session not finished, stands out.
inline constexpr int kStuckMinutes = 10;

// What the page's head adds: the reload of a watch and the table's style; empty for a report after the
// lesson.
std::string LiveHead(const ClassReport& report);
// The table of the class at `report.live`; empty without it.
std::string LiveTable(const ClassReport& report);

}  // namespace epure::report
