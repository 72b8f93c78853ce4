/*
 * Small lookups and texts shared by the report's writers.
 */
#include "cli/report_data.h"

namespace epure::report {

std::string SectionFigure(const Workstation& station, int section) {
  return std::to_string(station.sectionRight[section]) + "/" +
         std::to_string(station.sectionAttempts[section]);
}

std::string GradeText(const Workstation& station) {
  return station.grade ? std::to_string(*station.grade) : kNotFinished;
}

// Null means either no store or no such task in it. The pointer leads into the report's own map,
// so it must not outlive that store.
const TaskInfo* TaskOf(const ClassReport& report, const Attempt& attempt) {
  if (!report.store) return nullptr;
  const auto found = report.store->tasks.find({attempt.section, attempt.task});
  return found == report.store->tasks.end() ? nullptr : &found->second;
}

}  // namespace epure::report
