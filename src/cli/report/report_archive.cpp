/*
 * Tells which wrong attempt the archived drawing of a task belongs to, and reads that drawing. The
 * archive file is named by section and task alone, so before showing a drawing as an attempt's
 * own, ask ArchivedDrawingReplacedBy whether a later wrong answer took its place.
 */
#include "cli/report/report_archive.h"

#include <system_error>

#include "model/file_error.h"
#include "session/path_case.h"
#include "session/records/archive.h"

namespace epure::report {

namespace fs = std::filesystem;

bool ArchivedItsDrawing(const Attempt& attempt) { return !attempt.right && !attempt.abandoned; }

std::optional<std::size_t> ArchivedDrawingReplacedBy(const Workstation& station, std::size_t number) {
  const Attempt& a = station.attempts[number];
  std::optional<std::size_t> latest;
  // The scan runs to the end, so the last match wins: with wrong answers at 0, 2 and 5, number 0
  // gives 5.
  for (std::size_t later = number + 1; later < station.attempts.size(); ++later) {
    const Attempt& b = station.attempts[later];
    if (b.section == a.section && b.task == a.task && ArchivedItsDrawing(b)) latest = later;
  }
  return latest;
}

ArchivedDrawingFile ReadArchivedDrawing(const Workstation& station, const Attempt& attempt) {
  ArchivedDrawingFile archived;
  archived.name = ArchivedFileName(attempt.section, attempt.task);
  archived.file = ResolvePathIgnoringCase(station.userResult / "ARCHIVE" / archived.name);
  std::error_code ec;
  archived.present = fs::is_regular_file(fs::symlink_status(archived.file, ec));
  if (!archived.present) return archived;
  try {
    archived.drawing = ReadDrawingFile(archived.file);
  } catch (const FileError& error) {
    archived.error = error.what();
  }
  return archived;
}

}  // namespace epure::report
