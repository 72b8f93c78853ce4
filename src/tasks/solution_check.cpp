/*
 * Walks the solution folders section by section and gathers what is wrong into one list instead of
 * stopping at the first problem. CheckSection first collects the task numbers from the file names
 * and only then checks each task, so a drawing and its steps file are paired whatever order the
 * directory lists them in. CheckSolution stops at the first file that is absent or unreadable,
 * since the final comparison needs both drawings and the steps.
 */
#include "tasks/solution_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "model/file_error.h"
#include "session/path_case.h"
#include "session/store/teacher_solution.h"
#include "tasks/task_store_layout.h"

namespace epure::tasks {
namespace {

// The task number of a file named "<letter><number>" of `section`.
std::optional<int> SolutionTaskNumber(const std::string& stem, int section) {
  // One to three digits may follow the letter, which keeps std::stoi in range. A leading zero is
  // refused, so a number has one spelling: after the right letter, "7" gives 7, while "07", "0"
  // and "7a" give nothing.
  if (stem.size() < 2 || stem.size() > 4 || stem[0] != SectionLetter(section) || stem[1] == '0' ||
      stem.find_first_not_of("0123456789", 1) != std::string::npos)
    return std::nullopt;
  const int number = std::stoi(stem.substr(1));
  if (number > kMaxTaskNumber) return std::nullopt;
  return number;
}

std::string Lowered(std::string text) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which
  // bytes of non-ASCII names can be.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

class SolutionChecker {
 public:
  explicit SolutionChecker(const std::filesystem::path& dataPath) : dataPath_(dataPath) {}

  std::vector<StoreProblem> Run() {
    if (!std::filesystem::is_directory(ResolvePathIgnoringCase(dataPath_ / "SOLUTION_files"))) return {};
    for (int section = 1; section <= kSectionCount; ++section) CheckSection(section);
    // A member is not moved out by a plain return, so the move is explicit; it leaves the
    // checker's list spent after one Run.
    return std::move(problems_);
  }

 private:
  void Problem(const std::filesystem::path& file, std::string message) {
    problems_.push_back({file, std::move(message)});
  }

  void CheckSection(int section) {
    const std::filesystem::path dir = ResolvePathIgnoringCase(SolutionDir(dataPath_, section));
    if (!std::filesystem::is_directory(dir)) return;
    std::map<int, bool> tasks;  // task number: whether its drawing is there
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      const std::string extension = Lowered(entry.path().extension().string());
      const auto number = SolutionTaskNumber(entry.path().stem().string(), section);
      // The extension was lowered before this test but the stem was not, so the section letter
      // must match in case.
      if ((extension != ".vlk" && extension != ".txt") || !number) {
        Problem(entry.path(), std::string("неправильное имя файла решения: ожидается ") +
                                  SectionLetter(section) + "<номер>.vlk и " + SectionLetter(section) +
                                  "<номер>.txt");
        continue;
      }
      // A new number starts as false, and the "or" keeps a drawing once seen: .txt then .vlk goes
      // false, true, and .vlk then .txt stays true.
      tasks[*number] = tasks[*number] || extension == ".vlk";
    }
    for (const auto& [task, drawn] : tasks) {
      if (drawn) {
        CheckSolution(section, task);
      } else {
        Problem(SolutionStepsFile(dataPath_, section, task), "шаги решения без чертежа решения");
      }
    }
  }

  void CheckSolution(int section, int task) {
    const std::filesystem::path drawingFile = SolutionDrawingFile(dataPath_, section, task);
    const std::filesystem::path stepsFile = SolutionStepsFile(dataPath_, section, task);
    const std::filesystem::path taskFile = ResolvePathIgnoringCase(DrawFile(dataPath_, section, task));
    // This comes before the solution is read, so a solution without a task gives this one problem
    // and no others.
    if (!std::filesystem::exists(taskFile)) {
      Problem(drawingFile, "решение задачи " + TaskFileStem(section, task) + ", которой нет в хранилище");
      return;
    }
    TaskSolution solution;
    try {
      solution.drawing = ReadDrawingFile(drawingFile);
    } catch (const FileError& error) {
      Problem(drawingFile, error.what());
      return;
    }
    if (!std::filesystem::exists(stepsFile)) {
      Problem(stepsFile, "нет файла шагов решения");
      return;
    }
    try {
      solution.steps = ReadSolutionSteps(stepsFile, TaskFileStem(section, task));
    } catch (const FileError& error) {
      Problem(stepsFile, error.what());
      return;
    }
    DrawingRecord taskDrawing;
    try {
      taskDrawing = ReadDrawingFile(taskFile);
    } catch (const FileError&) {
      return;  // the drawing check names it
    }
    // Each mismatch becomes a problem of its own, filed under the solution's drawing even when the
    // steps are what differ.
    for (std::string& problem : SolutionMismatches(solution, taskDrawing))
      Problem(drawingFile, std::move(problem));
  }

  std::filesystem::path dataPath_;
  std::vector<StoreProblem> problems_;
};

}  // namespace

std::vector<StoreProblem> CheckSolutionFiles(const std::filesystem::path& dataPath) {
  return SolutionChecker(dataPath).Run();
}

}  // namespace epure::tasks
