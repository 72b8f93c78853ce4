/*
 * Writes PNG pictures of wrong attempts with the solution laid over them, for attempts whose
 * comparison holds an archived drawing. HasDrawing is the shared test: NeedsOverlays uses it to
 * tell whether there is anything to draw, and WriteOverlayPictures to pick the attempts of one
 * row. In a program without a Qt application, a DrawingApplication has to be alive while the
 * pictures are drawn.
 */
#include "cli/report/report_overlay.h"

#include <system_error>

#include "cli/report/report_html.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/records/attempt_overlay.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

bool HasDrawing(const Attempt& a) { return a.comparison && a.comparison->drawing; }

}  // namespace

bool NeedsOverlays(const ClassReport& report) {
  for (const Workstation& station : report.workstations)
    for (const Attempt& a : station.attempts)
      if (HasDrawing(a)) return true;
  return false;
}

DrawingApplication::DrawingApplication() {
  if (QCoreApplication::instance()) return;
  arguments_ = {"epure-tasks"};
  // The pictures need no screen: a display that is there is left alone, and one that is not is not missed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    arguments_.insert(arguments_.end(), {"-platform", "offscreen"});
  // The pointers are taken once `arguments_` is complete, since growing the vector could move the
  // strings. Qt goes on using argc_ and argv_ by reference; as members declared before
  // application_, they outlive it.
  for (std::string& argument : arguments_) argv_.push_back(argument.data());
  argv_.push_back(nullptr);
  argc_ = static_cast<int>(arguments_.size());
  application_ = std::make_unique<QGuiApplication>(argc_, argv_.data());
}

DrawingApplication::~DrawingApplication() = default;

void WriteOverlayPictures(const ClassReport& report, std::size_t row, const fs::path& out) {
  const Workstation& station = report.workstations[row];
  for (std::size_t number = 0; number < station.attempts.size(); ++number) {
    const Attempt& a = station.attempts[number];
    if (!HasDrawing(a)) continue;
    const TaskInfo* task = TaskOf(report, station, a);
    if (!task || !task->solution) continue;
    // Skipped attempts still use up their number, so the file name matches the attempt's place in
    // the station's list.
    const fs::path file = out / fs::u8path(OverlayPictureName(row, number));
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw FileError("Не удалось создать папку " + PathText(file.parent_path()) + ".");
    WritePngFile(file, RenderSolutionOverlay(*a.comparison->drawing, task->solution->drawing,
                                             TaskNumber{a.section, a.task}));
  }
}

}  // namespace epure::report
