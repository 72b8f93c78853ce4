/*
 * Finds the teacher's solution for the task being drawn and compares the session drawing with it.
 * The settings give section, task and index; the index record leads to the drawing file, which
 * together with section and task selects the solution.
 */
#include "session/run/session_diagnosis.h"

#include <stdexcept>

#include "session/run/settings.h"
#include "session/store/store_variant.h"
#include "session/store/task_store.h"
#include "session/store/teacher_solution.h"

namespace epure {

std::optional<AttemptDiagnosis> DiagnoseSessionAttempt(const SessionServices& services) {
  if (!ReadExplainMistakes(services.settings)) return std::nullopt;
  try {
    const CurrentTask today = ReadCurrentTask(services.settings);
    const TaskIndexRecord record = ReadTaskIndexRecord(services.home.TaskIndex(), today.index);
    // The record found at the index must name the section and task in the settings, or the
    // solution could be another task's.
    if (record.section != today.section || record.task != today.task) return std::nullopt;
    // Its result is not used: it can stop the diagnosis only by throwing.
    CheckTaskInStore(record, TaskStoreFolder(services.state), services.home.TaskIndex());
    const std::optional<TaskSolution> solution =
        ReadTaskSolution(std::filesystem::u8path(TaskStoreFolder(services.state)), today.section, today.task,
                         ReadDrawingFile(DrawingFile(record)));
    if (!solution) return std::nullopt;
    AttemptDiagnosis diagnosis =
        DiagnoseAttempt(solution->drawing, solution->steps, services.model.ReadSessionDrawing());
    // A solution that builds no point has no step to name.
    if (diagnosis.points.empty()) return std::nullopt;
    return diagnosis;
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace epure
