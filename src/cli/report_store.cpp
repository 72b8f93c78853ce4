/*
 * Collects from the task store the condition and answer of each wanted task, and words an answer
 * for the teacher. ReadStoreTasks reads the answer file once, then goes through the tasks. A
 * FileError is turned into a line in `problems`, so one unreadable file does not stop the rest.
 * AnswerText relies on `answersRead` to tell an unread answer file from a task without a record.
 */
#include "cli/report_store.h"

#include <system_error>

#include "model/drawing_info.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_case.h"
#include "session/task_store.h"
#include "tasks/task_store_layout.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

bool IsStoreTask(const TaskKey& key) {
  return key.section >= 1 && key.section <= tasks::kSectionCount && key.task >= 1 &&
         key.task <= tasks::kMaxTaskNumber;
}

std::string TaskName(const TaskKey& key) {
  return "раздел " + std::to_string(key.section) + ", задача " + std::to_string(key.task);
}

}  // namespace

StoreTasks ReadStoreTasks(const fs::path& dataPath, const std::vector<TaskKey>& wanted) {
  StoreTasks store;
  store.dataPath = dataPath;
  std::error_code ec;
  // The error_code overload makes a failed check count as "not a folder" instead of throwing.
  if (!fs::is_directory(dataPath, ec)) {
    store.problems.push_back("хранилище задач не найдено: " + PathText(dataPath));
    return store;
  }
  std::vector<AnswerRecord> answers;
  try {
    answers = ReadAnswers(AnswerFilePath(dataPath.u8string()));
    // Reached only when ReadAnswers has returned; after a FileError the flag stays false and
    // `answers` stays empty.
    store.answersRead = true;
  } catch (const FileError& error) {
    store.problems.push_back(std::string("ответы не прочитаны: ") + error.what());
  }
  for (const TaskKey& key : wanted) {
    // Several attempts at one task may repeat its key; the first occurrence does the work, so its
    // problems are listed once.
    if (store.tasks.count(key)) continue;
    // The entry is made before the checks, so even an impossible task is found in the map later,
    // with neither condition nor answer.
    TaskInfo& info = store.tasks[key];
    if (!IsStoreTask(key)) {
      store.problems.push_back("в хранилище не бывает задачи: " + TaskName(key));
      continue;
    }
    // A failure here costs only the condition; the answer is still looked up below.
    try {
      info.condition =
          ReadConditionText(ResolvePathIgnoringCase(tasks::StoryFile(dataPath, key.section, key.task)));
    } catch (const FileError& error) {
      store.problems.push_back(TaskName(key) + ": " + error.what());
    }
    for (const AnswerRecord& answer : answers) {
      if (answer.section == key.section && answer.task == key.task) {
        info.answer = answer;
        // The first matching record decides; later duplicates are ignored.
        break;
      }
    }
  }
  return store;
}

std::string AnswerText(const StoreTasks& store, const TaskInfo& task) {
  // Must come before the test of `task.answer`, which is empty in this case too and would wrongly
  // report that any answer counts as right.
  if (!store.answersRead) return "файл ответов не прочитан";
  if (!task.answer) return "нет в файле ответов: любой ответ засчитывается правильным";
  // No-break spaces keep each coordinate on one line.
  const auto coordinate = [](const char* axis, Fixed4 value) {
    return std::string(axis) + "\u00A0=\u00A0" + FixedText(value);
  };
  return coordinate("X", task.answer->x) + "; " + coordinate("Y", task.answer->y) + "; " +
         coordinate("Z", task.answer->z);
}

}  // namespace epure::report
