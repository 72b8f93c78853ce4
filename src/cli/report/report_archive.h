#pragma once
// The drawings a collected workstation archived for its wrong attempts. The
// archive keeps one drawing per task, that of its latest wrong answer (a task
// given up archives none); links are not followed, since they could point
// anywhere outside the collected folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// Whether the attempt archived its drawing when it was tested: a wrong answer, not a task given up.
bool ArchivedItsDrawing(const Attempt& attempt);

// The later attempt of the same task whose drawing replaced this one's in the archive.
std::optional<std::size_t> ArchivedDrawingReplacedBy(const Workstation& station, std::size_t number);

struct ArchivedDrawingFile {
  std::filesystem::path file;            // USER_RESULT/ARCHIVE/section_task.vlk, its case as found
  std::string name;                      // "2_7.vlk"
  bool present = false;                  // a regular file, not a link
  std::optional<DrawingRecord> drawing;  // read when present and readable
  std::string error;                     // why a present drawing could not be read
};

// The drawing the workstation's archive holds for the attempt's task.
ArchivedDrawingFile ReadArchivedDrawing(const Workstation& station, const Attempt& attempt);

}  // namespace epure::report
