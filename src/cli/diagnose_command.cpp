#include "cli/diagnose_command.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "model/file_error.h"
#include "model/file_io.h"
#include "model/given_part.h"
#include "model/solution_diagnosis.h"
#include "session/path_case.h"
#include "session/store/store_variant.h"
#include "session/store/teacher_solution.h"
#include "tasks/solution_judge.h"
#include "tasks/task_store_layout.h"

namespace epure::cli {
namespace {

namespace fs = std::filesystem;

// One folder that may hold the task: the store itself (variant 0) or one of its variant folders.
struct TaskFolder {
  int variant = 0;
  fs::path folder;
  DrawingRecord taskDrawing;
};

std::vector<int> FolderVariants(const fs::path& dataPath) {
  const int count = CountVariantFolders(dataPath);
  if (count == 0) return {0};
  std::vector<int> variants;
  for (int k = 1; k <= count; ++k) variants.push_back(k);
  return variants;
}

// "variant-1, variant-2"; empty for a store without variants.
std::string TriedText(const std::vector<int>& variants) {
  std::string text;
  for (int k : variants)
    if (k > 0) text += (text.empty() ? "" : ", ") + VariantFolderName(k);
  return text;
}

fs::path FolderOf(const fs::path& dataPath, int variant) {
  return variant > 0 ? ResolvePathIgnoringCase(dataPath / VariantFolderName(variant)) : dataPath;
}

}  // namespace

int DiagnoseDrawing(const fs::path& dataPath, int section, int task, const fs::path& drawing,
                    std::ostream& out, std::ostream& err) {
  constexpr int kFailed = 1;
  const std::string stem = tasks::TaskFileStem(section, task);
  try {
    const DrawingRecord attempt = ReadDrawingFile(drawing);
    const std::vector<int> variants = FolderVariants(dataPath);
    const std::string tried = TriedText(variants);
    const std::string inVariants = tried.empty() ? "" : " (проверены варианты: " + tried + ")";
    std::vector<TaskFolder> folders;
    for (int variant : variants) {
      const fs::path folder = FolderOf(dataPath, variant);
      const fs::path taskFile = ResolvePathIgnoringCase(tasks::DrawFile(folder, section, task));
      if (fs::exists(taskFile)) folders.push_back({variant, folder, ReadDrawingFile(taskFile)});
    }
    if (folders.empty()) {
      err << "epure-tasks: нет задачи " << stem << ": нет файла "
          << PathText(ResolvePathIgnoringCase(
                 tasks::DrawFile(FolderOf(dataPath, variants.front()), section, task)))
          << inVariants << '\n';
      return kFailed;
    }
    const auto noSolution = [&](const fs::path& folder) {
      err << "epure-tasks: у задачи " << stem << " нет чертежа решения "
          << PathText(SolutionDrawingFile(folder, section, task))
          << " (его пишет build, когда в файле задачи есть solution)\n";
      return kFailed;
    };
    std::error_code ec;
    if (!fs::exists(SolutionDrawingFile(folders.front().folder, section, task), ec))
      return noSolution(folders.front().folder);
    const TaskFolder* match = nullptr;
    for (const TaskFolder& folder : folders)
      if (!match && HoldsGivenPart(attempt, folder.taskDrawing)) match = &folder;
    if (!match) {
      err << "epure-tasks: чертёж " << PathText(drawing) << " — не чертёж задачи " << stem
          << ": его условие не совпадает с условием задачи" << (tried.empty() ? "" : " ни в одном варианте")
          << inVariants << '\n';
      return kFailed;
    }
    const std::optional<TaskSolution> solution =
        ReadTaskSolution(match->folder, section, task, match->taskDrawing);
    if (!solution) return noSolution(match->folder);
    if (match->variant > 0) out << "вариант " << match->variant << ": " << PathText(match->folder) << '\n';
    const AttemptDiagnosis diagnosis = tasks::JudgeAttempt(*solution, attempt);
    for (const std::string& line : StepListLines(diagnosis)) out << line << '\n';
    return 0;
  } catch (const FileError& error) {
    err << "epure-tasks: " << error.what() << '\n';
    return kFailed;
  }
}

}  // namespace epure::cli
