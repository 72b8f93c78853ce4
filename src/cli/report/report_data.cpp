/*
 * Turns report data into the short texts shared by the table and the pages, so that both show the
 * same figures, and finds an attempt's task in the store.
 */
#include "cli/report/report_data.h"

namespace epure::report {

std::string SectionFigure(const Workstation& station, int section) {
  return std::to_string(station.sectionRight[section]) + "/" +
         std::to_string(station.sectionAttempts[section]);
}

std::string GradeText(const Workstation& station) {
  return station.grade ? std::to_string(*station.grade) : kNotFinished;
}

std::string VariantText(const Workstation& station) {
  return station.variant ? std::to_string(*station.variant) : "";
}

bool AnyVariant(const ClassReport& report) {
  for (const Workstation& station : report.workstations)
    if (station.variant) return true;
  return false;
}

const TaskInfo* TaskOf(const ClassReport& report, const Workstation& station, const Attempt& attempt) {
  if (!report.store || !station.storeVariant) return nullptr;
  // The key takes storeVariant, the folder actually read, rather than the session's variant. The
  // pointer leads into the report's own store and lasts only as long as that.
  const auto found = report.store->tasks.find({attempt.section, attempt.task, *station.storeVariant});
  return found == report.store->tasks.end() ? nullptr : &found->second;
}

}  // namespace epure::report
