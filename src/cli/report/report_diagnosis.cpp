#include "cli/report/report_diagnosis.h"

#include <map>
#include <utility>

#include "cli/report/report_archive.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "model/given_part.h"
#include "session/path_case.h"
#include "session/records/archive.h"
#include "tasks/solution_judge.h"

namespace epure::report {
namespace {

// A drawing the workstation should have archived and has not (or not whole) is also named on stderr.
SolutionComparison Compare(Workstation& station, std::size_t number, const TaskInfo& task) {
  SolutionComparison comparison;
  if (!task.solution) {
    comparison.note = "Решение преподавателя не используется: " + task.solutionProblem;
    return comparison;
  }
  if (const std::optional<std::size_t> later = ArchivedDrawingReplacedBy(station, number)) {
    comparison.note =
        "В архиве рабочего места остаётся только последний неправильный чертёж задачи; с решением он "
        "сравнивается у попытки " +
        std::to_string(*later + 1) + ".";
    return comparison;
  }
  const ArchivedDrawingFile archived = ReadArchivedDrawing(station, station.attempts[number]);
  if (!archived.present) {
    comparison.note = "Чертежа этой попытки нет в архиве рабочего места (USER_RESULT/ARCHIVE/" +
                      archived.name + "): сравнивать с решением нечего.";
    station.warnings.push_back("нет чертежа попытки " + std::to_string(number + 1) + " в архиве (" +
                               archived.name + ")");
    return comparison;
  }
  if (!archived.drawing) {
    comparison.note =
        "Чертёж этой попытки в архиве не читается: " + archived.error + " Сравнение с решением не показано.";
    station.warnings.push_back("чертёж попытки " + std::to_string(number + 1) +
                               " в архиве не читается: " + archived.error);
    return comparison;
  }
  comparison.drawing = archived.drawing;
  // The solution's given part is the task drawing's (ReadTaskSolution checks it).
  if (!HoldsGivenPart(*comparison.drawing, task.solution->drawing)) {
    comparison.drawing.reset();
    comparison.note =
        "Чертёж в архиве рабочего места (USER_RESULT/ARCHIVE/" + archived.name +
        ") — не чертёж этой задачи: его условие не совпадает с условием задачи" +
        (station.storeVariant.value_or(0) > 0 ? " варианта " + std::to_string(*station.storeVariant)
                                              : std::string()) +
        ". Сравнение с решением не показано.";
    station.warnings.push_back("чертёж попытки " + std::to_string(number + 1) + " в архиве (" + archived.name +
                               ") — не чертёж её задачи");
    return comparison;
  }
  comparison.diagnosis = tasks::JudgeAttempt(*task.solution, *comparison.drawing);
  return comparison;
}

}  // namespace

void CompareWrongAttempts(ClassReport& report) {
  for (Workstation& station : report.workstations) {
    for (std::size_t number = 0; number < station.attempts.size(); ++number) {
      Attempt& a = station.attempts[number];
      if (!ArchivedItsDrawing(a)) continue;
      const TaskInfo* task = TaskOf(report, station, a);
      if (!task || (!task->solution && task->solutionProblem.empty())) continue;
      a.comparison = Compare(station, number, *task);
    }
  }
}

std::optional<FirstMissingTally> MostCommonFirstMissing(const ClassReport& report, int section, int task) {
  std::map<std::pair<int, std::string>, int> missing;  // by the step's place in the solution
  int compared = 0;
  for (const Workstation& station : report.workstations) {
    for (const Attempt& a : station.attempts) {
      if (a.section != section || a.task != task || !a.comparison || !a.comparison->diagnosis) continue;
      ++compared;
      const AttemptDiagnosis& diagnosis = *a.comparison->diagnosis;
      if (!diagnosis.AllBuilt() && !diagnosis.AnswerBuilt())
        ++missing[{diagnosis.firstMissing, FirstMissingText(diagnosis)}];
    }
  }
  if (compared == 0) return std::nullopt;
  FirstMissingTally tally;
  tally.compared = compared;
  for (const auto& [step, count] : missing) {
    if (count > tally.count) {
      tally.text = step.second;
      tally.count = count;
    }
  }
  return tally;
}

}  // namespace epure::report
