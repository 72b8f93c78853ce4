#include "cli/report_data.h"

namespace epure::report {

std::string SectionFigure(const Workstation& station, int section) {
  return std::to_string(station.sectionRight[section]) + "/" +
         std::to_string(station.sectionAttempts[section]);
}

}  // namespace epure::report
