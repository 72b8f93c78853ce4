/*
 * Sets wrong answers beside the teacher's solutions and tallies what they lacked.
 * CompareWrongAttempts goes through the attempts and stores in each eligible one either a drawing
 * with its diagnosis or a note saying why there is none. MostCommonFirstMissing then reads those
 * diagnoses, so it finds nothing until the comparison has run, and that in turn needs the store's
 * tasks in the report.
 */
#include "cli/report/report_diagnosis.h"

#include <map>
#include <system_error>
#include <utility>

#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_case.h"
#include "session/records/archive.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

bool Tested(const Attempt& a) { return !a.right && !a.abandoned; }

// The later wrong attempt of the same task whose drawing replaced this one's in the archive.
std::optional<std::size_t> ReplacedBy(const Workstation& station, std::size_t number) {
  const Attempt& a = station.attempts[number];
  std::optional<std::size_t> latest;
  for (std::size_t later = number + 1; later < station.attempts.size(); ++later) {
    const Attempt& b = station.attempts[later];
    if (b.section == a.section && b.task == a.task && Tested(b)) latest = later;
  }
  return latest;
}

// A drawing the workstation should have archived and has not (or not whole) is also named on stderr.
SolutionComparison Compare(Workstation& station, std::size_t number, const TaskInfo& task) {
  SolutionComparison comparison;
  if (!task.solution) {
    comparison.note = "Решение преподавателя не используется: " + task.solutionProblem;
    return comparison;
  }
  // This must come before the file is opened: the archive has one file per task, so for an attempt
  // answered wrongly again later it holds the later drawing, and the diagnosis would describe the
  // wrong attempt.
  if (const std::optional<std::size_t> later = ReplacedBy(station, number)) {
    comparison.note =
        "В архиве рабочего места остаётся только последний неправильный чертёж задачи; с решением он "
        "сравнивается у попытки " +
        std::to_string(*later + 1) + ".";
    return comparison;
  }
  const Attempt& a = station.attempts[number];
  const std::string name = ArchivedFileName(a.section, a.task);
  const fs::path file = ResolvePathIgnoringCase(station.userResult / "ARCHIVE" / name);
  std::error_code ec;
  // A link could point anywhere outside the collected folder.
  if (!fs::is_regular_file(fs::symlink_status(file, ec))) {
    comparison.note = "Чертежа этой попытки нет в архиве рабочего места (USER_RESULT/ARCHIVE/" + name +
                      "): сравнивать с решением нечего.";
    station.warnings.push_back("нет чертежа попытки " + std::to_string(number + 1) + " в архиве (" + name +
                               ")");
    return comparison;
  }
  try {
    // When reading throws, the drawing stays unset, so drawing and diagnosis are either both
    // present or both absent.
    comparison.drawing = ReadDrawingFile(file);
  } catch (const FileError& error) {
    comparison.note = std::string("Чертёж этой попытки в архиве не читается: ") + error.what() +
                      " Сравнение с решением не показано.";
    station.warnings.push_back("чертёж попытки " + std::to_string(number + 1) +
                               " в архиве не читается: " + error.what());
    return comparison;
  }
  comparison.diagnosis = DiagnoseAttempt(task.solution->drawing, task.solution->steps, *comparison.drawing);
  return comparison;
}

}  // namespace

void CompareWrongAttempts(ClassReport& report) {
  for (Workstation& station : report.workstations) {
    for (std::size_t number = 0; number < station.attempts.size(); ++number) {
      Attempt& a = station.attempts[number];
      if (!Tested(a)) continue;
      const TaskInfo* task = TaskOf(report, station, a);
      // A task with neither a solution nor a problem gets no comparison at all, and its page then
      // shows no note. With a problem recorded, Compare turns it into a note.
      if (!task || (!task->solution && task->solutionProblem.empty())) continue;
      a.comparison = Compare(station, number, *task);
    }
  }
}

std::optional<FirstMissingTally> MostCommonFirstMissing(const ClassReport& report, int section, int task) {
  // The text is part of the key because variants may word the same step differently; such wordings
  // are counted apart.
  std::map<std::pair<int, std::string>, int> missing;  // by the step's place in the solution
  int compared = 0;
  for (const Workstation& station : report.workstations) {
    for (const Attempt& a : station.attempts) {
      if (a.section != section || a.task != task || !a.comparison || !a.comparison->diagnosis) continue;
      ++compared;
      const AttemptDiagnosis& diagnosis = *a.comparison->diagnosis;
      // An attempt that built everything counts as compared but adds no step, so the counts may
      // sum to less than `compared`.
      if (!diagnosis.AllBuilt()) ++missing[{diagnosis.firstMissing, FirstMissingText(diagnosis)}];
    }
  }
  if (compared == 0) return std::nullopt;
  FirstMissingTally tally;
  tally.compared = compared;
  for (const auto& [step, count] : missing) {
    // The map runs from the earliest step and only a greater count replaces the choice, so a tie
    // goes to the earlier step: steps 1 and 3 missed twice each give step 1.
    if (count > tally.count) {
      tally.text = step.second;
      tally.count = count;
    }
  }
  return tally;
}

}  // namespace epure::report
