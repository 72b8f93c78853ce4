/*
 * Reads the teacher's store for the tasks a report needs and words the answers for its pages.
 * OpenStore comes first and settles whether there is a store at all; ReadStoreTasks then fills one
 * TaskInfo per wanted key, taking condition, answer and solution from the folder of the key's
 * variant. A FileError from one of these reads is caught near its source, becomes a line in the
 * store's problems, and leaves the other parts to be read. AnswerText works later from the
 * TaskInfo alone, without touching the files.
 */
#include "cli/report/report_store.h"

#include <system_error>

#include "model/drawing_info.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_case.h"
#include "session/store/store_variant.h"
#include "session/store/task_store.h"
#include "tasks/task_store_layout.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

// The variant is not checked here; only section and task have fixed limits.
bool IsStoreTask(const TaskKey& key) {
  return key.section >= 1 && key.section <= tasks::kSectionCount && key.task >= 1 &&
         key.task <= tasks::kMaxTaskNumber;
}

// The answers of one store folder, read once for all its tasks.
struct FolderAnswers {
  // Also empty when the file could not be read; recordsProblem tells that from a file without
  // records.
  std::vector<AnswerRecord> records;
  std::string recordsProblem;  // answer.dat could not be read
  KindAnswerFile kinds;
  std::string kindsProblem;  // answers.txt could not be read at all
};

// Variant 0 is the data path itself. A variant folder is looked up ignoring case, so its spelling
// on disk may differ from VariantFolderName.
fs::path FolderOf(const StoreTasks& store, int variant) {
  return variant > 0 ? ResolvePathIgnoringCase(store.dataPath / VariantFolderName(variant)) : store.dataPath;
}

std::string VariantPrefix(int variant) {
  return variant > 0 ? "вариант " + std::to_string(variant) + ": " : "";
}

// Each file has its own try block, so losing one still leaves the answers of the other.
FolderAnswers ReadFolderAnswers(StoreTasks& store, int variant) {
  const std::string folder = FolderOf(store, variant).u8string();
  FolderAnswers answers;
  try {
    answers.records = ReadAnswers(AnswerFilePath(folder));
  } catch (const FileError& error) {
    answers.recordsProblem = "файл ответов не прочитан";
    store.problems.push_back(VariantPrefix(variant) + "ответы не прочитаны: " + error.what());
  }
  try {
    answers.kinds = ReadAnswerText(AnswerTextPath(folder));
  } catch (const FileError& error) {
    answers.kindsProblem = "файл answers.txt не прочитан";
    store.problems.push_back(VariantPrefix(variant) +
                             "ответы-длины, углы и наборы точек не прочитаны: " + error.what());
  }
  return answers;
}

// Fills in both sources, with answers.txt outranking answer.dat. A problem is recorded only when
// it leaves the answer in doubt.
void ReadAnswer(TaskInfo& info, const TaskKey& key, const FolderAnswers& answers, StoreTasks& store) {
  for (const AnswerRecord& answer : answers.records) {
    if (answer.section == key.section && answer.task == key.task) {
      info.answer = answer;
      break;
    }
  }
  if (!answers.kindsProblem.empty()) {
    // Which tasks answer by a point is written in the file that could not be read.
    info.answerProblem = answers.kindsProblem;
    // info.answer may already be set at this point, but AnswerText looks at answerProblem first
    // and will not show it.
    return;
  }
  info.kind = DescribeAnswerKind(answers.kinds, key.section, key.task);
  try {
    // Throws for this task's own line, so other tasks of the folder keep their answers.
    info.kindAnswer = FindTaskAnswer(answers.kinds, key.section, key.task);
  } catch (const FileError& error) {
    info.answerProblem = "строка ответа в answers.txt не читается";
    store.problems.push_back(TaskName(key) + ": " + error.what());
    return;
  }
  // An unread answer.dat matters only to a task that has no answer in answers.txt. When the file
  // was read, this assigns an empty string, meaning no problem.
  if (!info.kindAnswer) info.answerProblem = answers.recordsProblem;
}

// A solution is used only when it belongs to the task drawing of the same folder.
void ReadSolution(TaskInfo& info, const TaskKey& key, const fs::path& folder, StoreTasks& store) {
  std::error_code ec;
  // No solution file is an ordinary case and adds no problem line. An error during the check
  // counts as absence too, because the error code is not looked at.
  if (!fs::exists(SolutionDrawingFile(folder, key.section, key.task), ec)) return;
  try {
    // The task drawing is handed to ReadTaskSolution for the check that the two belong together.
    // If either read throws, info.solution stays unset and the reason is kept.
    const DrawingRecord taskDrawing =
        ReadDrawingFile(ResolvePathIgnoringCase(tasks::DrawFile(folder, key.section, key.task)));
    info.solution = ReadTaskSolution(folder, key.section, key.task, taskDrawing);
  } catch (const FileError& error) {
    info.solutionProblem = error.what();
    store.problems.push_back(TaskName(key) + ": решение не используется: " + error.what());
  }
}

}  // namespace

StoreTasks OpenStore(const fs::path& dataPath) {
  StoreTasks store;
  store.dataPath = dataPath;
  std::error_code ec;
  if (!fs::is_directory(dataPath, ec)) {
    store.problems.push_back("хранилище задач не найдено: " + PathText(dataPath));
    return store;
  }
  store.found = true;
  try {
    store.variants = CountVariantFolders(dataPath);
  } catch (const FileError& error) {
    // The store still counts as found, with variants left at 0, so its tasks can be read despite
    // the bad count.
    store.problems.push_back(error.what());
  }
  return store;
}

// May be called again with more keys: those already in the store are skipped, along with their
// problem lines.
void ReadStoreTasks(StoreTasks& store, const std::vector<TaskKey>& wanted) {
  if (!store.found) return;
  std::map<int, FolderAnswers> answers;
  for (const TaskKey& key : wanted) {
    if (store.tasks.count(key)) continue;
    // The entry is made before any check, so an impossible task also gets an empty TaskInfo and is
    // reported once. References into a std::map stay valid while other entries are added.
    TaskInfo& info = store.tasks[key];
    if (!IsStoreTask(key)) {
      store.problems.push_back("в хранилище не бывает задачи: " + TaskName(key));
      continue;
    }
    const fs::path folder = FolderOf(store, key.variant);
    try {
      info.condition =
          ReadConditionText(ResolvePathIgnoringCase(tasks::StoryFile(folder, key.section, key.task)));
    } catch (const FileError& error) {
      store.problems.push_back(TaskName(key) + ": " + error.what());
    }
    // Keys of variants 1, 1 and 2 read two folders, and a damaged answer file is reported once per
    // folder rather than once per task.
    if (!answers.count(key.variant)) answers.emplace(key.variant, ReadFolderAnswers(store, key.variant));
    ReadAnswer(info, key, answers.at(key.variant), store);
    ReadSolution(info, key, folder, store);
  }
}

std::string TaskName(const TaskKey& key) {
  return "раздел " + std::to_string(key.section) + ", задача " + std::to_string(key.task) +
         (key.variant > 0 ? ", вариант " + std::to_string(key.variant) : "");
}

// The order of the checks is the rule: a problem hides any answer, then a kind answer goes before
// the plain point, and only then is the answer called absent.
std::string AnswerText(const TaskInfo& task) {
  if (!task.answerProblem.empty()) return task.answerProblem;
  // No-break spaces keep each coordinate, and a value with its unit, on one line.
  const auto coordinate = [](const char* axis, Fixed4 value) {
    return std::string(axis) + "\u00A0=\u00A0" + FixedText(value);
  };
  const auto point = [&](Fixed4 x, Fixed4 y, Fixed4 z) {
    return coordinate("X", x) + "; " + coordinate("Y", y) + "; " + coordinate("Z", z);
  };
  if (task.kindAnswer) {
    switch (task.kindAnswer->kind) {
      case AnswerKind::kLength:
        return FixedText(task.kindAnswer->value) + "\u00A0мм";
      case AnswerKind::kAngle:
        return FixedText(task.kindAnswer->value) + "°";
      // The remaining kinds hold points and are written by the loop below.
      default:
        break;
    }
    std::string points;
    // The first point opens with "(" and later ones with "), (", so two points give "(P1), (P2)"
    // once the last bracket is added.
    for (const ModelPoint& p : task.kindAnswer->points)
      points += (points.empty() ? "(" : "), (") + point(p.x, p.y, p.z);
    return points + ")";
  }
  if (!task.answer) return "нет в файле ответов: любой ответ засчитывается правильным";
  return point(task.answer->x, task.answer->y, task.answer->z);
}

}  // namespace epure::report
