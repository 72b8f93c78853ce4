/*
 * Turns one diagnosis into console text and an exit code. The task drawing is located and read
 * first, the stored solution is then read against it, and the student's drawing is compared last.
 * The problems found here, and a FileError from the readers, become a line on `err` and code 1.
 */
#include "cli/diagnose_command.h"

#include <optional>

#include "model/file_error.h"
#include "model/file_io.h"
#include "model/solution_diagnosis.h"
#include "session/path_case.h"
#include "session/store/teacher_solution.h"
#include "tasks/task_store_layout.h"

namespace epure::cli {

int DiagnoseDrawing(const std::filesystem::path& dataPath, int section, int task,
                    const std::filesystem::path& drawing, std::ostream& out, std::ostream& err) {
  constexpr int kFailed = 1;
  try {
    // The lookup ignores letter case, so a store whose names differ from DrawFile's only in case
    // is still found on a case-sensitive file system.
    const std::filesystem::path taskFile = ResolvePathIgnoringCase(tasks::DrawFile(dataPath, section, task));
    if (!std::filesystem::exists(taskFile)) {
      err << "epure-tasks: нет задачи " << tasks::TaskFileStem(section, task) << ": нет файла "
          << PathText(taskFile) << '\n';
      return kFailed;
    }
    const std::optional<TaskSolution> solution =
        ReadTaskSolution(dataPath, section, task, ReadDrawingFile(taskFile));
    // An empty optional means that the task has no solution drawing, and the message names the
    // path where one would be.
    if (!solution) {
      err << "epure-tasks: у задачи " << tasks::TaskFileStem(section, task) << " нет чертежа решения "
          << PathText(SolutionDrawingFile(dataPath, section, task))
          << " (его пишет build, когда в файле задачи есть solution)\n";
      return kFailed;
    }
    const AttemptDiagnosis diagnosis =
        DiagnoseAttempt(solution->drawing, solution->steps, ReadDrawingFile(drawing));
    for (const std::string& line : StepListLines(diagnosis)) out << line << '\n';
    return 0;
  } catch (const FileError& error) {
    err << "epure-tasks: " << error.what() << '\n';
    return kFailed;
  }
}

}  // namespace epure::cli
