/*
 * Checks the text file of answers against the list of non-point tasks, the store's tasks and the
 * answer.dat records, and compares one task's stored answer with what its solution run gave.
 * CheckAnswerText gathers problems and carries on, so one call can report many; only an unreadable
 * answers file ends it early. A damaged line makes FindTaskAnswer throw, and the callers here stay
 * silent then, because the line is reported once from the file's own list of problems.
 */
#include "tasks/answer_text_check.h"

#include <map>

#include "model/file_error.h"
#include "session/store/answer_kind_list.h"
#include "tasks/answer_kinds.h"
#include "tasks/task_source.h"
#include "tasks/task_store_layout.h"

namespace epure::tasks {
namespace {

std::string Describe(int section, int task) { return TaskFileStem(section, task); }

std::string Triple(const AnswerRecord& r) {
  return FormatModelNumber(r.x) + " " + FormatModelNumber(r.y) + " " + FormatModelNumber(r.z);
}

std::string Shown(const KindAnswer& answer) {
  const std::string line = AnswerRunLine(answer, false);
  return line.substr(line.find(' ') + 1);  // without "answer"
}

// The list of non-point tasks against answers.txt: a listed task without a
// line (lost, or damaged past its task number) will not be tested, and a line
// the list does not name is one the store was not built with.
void CheckKindList(const std::filesystem::path& dataPath, const KindAnswerFile& text,
                   const std::set<std::pair<int, int>>& tasks, AnswerTextCheck& check) {
  const std::filesystem::path listFile = KindListPath(dataPath.u8string());
  std::optional<KindList> listed;
  // An unreadable list costs only the comparisons in this function: it becomes one problem, and
  // the caller goes on with its other checks.
  try {
    listed = ReadKindList(listFile);
  } catch (const FileError& error) {
    check.problems.push_back({listFile, error.what()});
    return;
  }
  // Without a list there is nothing to compare the lines with, so this is not a problem.
  if (!listed) return;
  const StoreKindAnswers answers{text, listed};
  for (const ListedKind& kind : listed->tasks) {
    const std::string name = Describe(kind.section, kind.task);
    if (!tasks.count({kind.section, kind.task}))
      check.problems.push_back({listFile, "задача " + name + ", которой нет"});
    // Taken from the list and not from the answer line, so that a task whose line is lost or
    // damaged still counts as one with zeros in answer.dat.
    if (kind.kind != AnswerKind::kPoints) check.valueTasks.insert({kind.section, kind.task});
    std::optional<KindAnswer> answer;
    try {
      answer = FindTaskAnswer(text, kind.section, kind.task);
    } catch (const FileFormatError&) {
      continue;  // its damaged line is named above
    }
    if (!answer)
      check.problems.push_back({text.file, "нет строки с ответом к задаче " + name + " (в " +
                                               listFile.filename().string() +
                                               " её ответ — не точка): задача не будет проверяться"});
    else if (answer->kind != kind.kind)
      check.problems.push_back({text.file, "ответ к задаче " + name + " другого вида, чем в " +
                                               listFile.filename().string() + ": соберите хранилище заново"});
  }
  // The opposite direction: the loop above finds listed tasks without a proper line, this one
  // finds lines whose task is not listed.
  for (const KindAnswer& answer : text.answers)
    if (!ListedKindOf(answers, answer.section, answer.task))
      check.problems.push_back({text.file, "строка с ответом к задаче " +
                                               Describe(answer.section, answer.task) + ", которой нет в " +
                                               listFile.filename().string() +
                                               " (там её ответ — точка): соберите хранилище заново"});
}

}  // namespace

// For each task only its first line is compared with answer.dat; later ones are reported as
// repeats and skipped.
AnswerTextCheck CheckAnswerText(const std::filesystem::path& dataPath,
                                const std::vector<AnswerRecord>& records,
                                const std::set<std::pair<int, int>>& tasks) {
  AnswerTextCheck check;
  const std::filesystem::path file = AnswerTextPath(dataPath.u8string());
  KindAnswerFile text;
  try {
    text = ReadAnswerText(file);
  } catch (const FileError& error) {
    check.problems.push_back({file, error.what()});
    return check;
  }
  CheckKindList(dataPath, text, tasks, check);
  // The ending about the task not being tested is added only when the damaged line still tells
  // which task it was for.
  for (const AnswerLineProblem& problem : text.problems)
    check.problems.push_back({file, "строка " + std::to_string(problem.line) + ": " + problem.message +
                                        (problem.task ? "; задача не будет проверяться" : "")});
  // Counts the lines met for each task. With three lines for A6 the count runs 1, 2, 3: the first
  // is checked, the second brings the message, the third is passed over without another.
  std::map<std::pair<int, int>, int> seen;
  for (const KindAnswer& answer : text.answers) {
    const std::pair<int, int> key{answer.section, answer.task};
    const std::string name = Describe(answer.section, answer.task);
    if (++seen[key] == 2)
      check.problems.push_back({file, "несколько строк с ответом к задаче " + name + ": учтётся первая"});
    if (seen[key] > 1) continue;
    // Comes before the checks below, so an answer for an unknown task is reported once and adds
    // nothing to `valueTasks`.
    if (!tasks.count(key)) {
      check.problems.push_back({file, "ответ к задаче " + name + ", которой нет"});
      continue;
    }
    if (answer.kind != AnswerKind::kPoints) check.valueTasks.insert(key);
    if (const auto outside = AnswerOutOfField(answer))
      check.problems.push_back({file, name + ": " + *outside});
    const auto record = std::find_if(records.begin(), records.end(), [&](const AnswerRecord& r) {
      return r.section == answer.section && r.task == answer.task;
    });
    if (record == records.end()) continue;  // the answer.dat check names the missing record
    // What answer.dat must hold for this answer: the first point of a points answer, or zeros for
    // a length or an angle. The comparison is exact on all three coordinates, with no tolerance.
    const AnswerRecord expected = PointRecordOf(answer);
    if (record->x != expected.x || record->y != expected.y || record->z != expected.z)
      check.problems.push_back(
          {file, "ответ к задаче " + name + " в answer.dat (" + Triple(*record) +
                     ") не согласован с этим файлом: там должно быть " + Triple(expected) +
                     (answer.kind == AnswerKind::kPoints ? " (первая точка ответа)" : "")});
  }
  return check;
}

// Four cases are told apart: neither side has a non-point answer, which is agreement; only the
// file has one; only the run has one; or both do and must be equal.
std::optional<std::string> CompareKindAnswer(const KindAnswerFile& text, const TaskRun& run, int section,
                                             int task) {
  std::optional<KindAnswer> stored;
  try {
    stored = FindTaskAnswer(text, section, task);
  } catch (const FileFormatError&) {
    return std::nullopt;  // the store check names the line
  }
  if (!run.kindAnswer && !stored) return std::nullopt;
  if (!run.kindAnswer) return "в answers.txt ответ " + Shown(*stored) + ", а в исходнике ответ — точка";
  if (!stored) return "в answers.txt нет ответа, а решение даёт " + Shown(*run.kindAnswer);
  if (*stored == *run.kindAnswer) return std::nullopt;
  return "в answers.txt ответ " + Shown(*stored) + ", а решение даёт " + Shown(*run.kindAnswer);
}

}  // namespace epure::tasks
