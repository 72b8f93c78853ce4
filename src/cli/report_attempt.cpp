/*
 * Builds the HTML fragment for one attempt: an anchored heading with verdict, time and correction
 * note, then the task's condition and answer when they are known, then the picture or a note that
 * it was not found. AttemptHtml joins the pieces, and its helpers return an empty string where
 * there is nothing to say. Attempt indexes are kept from 0 and shown one higher, while section and
 * task numbers are shown as stored.
 */
#include "cli/report_attempt.h"

#include <vector>

#include "cli/report_html.h"

namespace epure::report {
namespace {

// `right` is tested first, so an attempt that also has `abandoned` set is still shown as right.
std::string Verdict(const Attempt& a) {
  if (a.right) return "<span class=\"right\">правильно</span>";
  if (a.abandoned)
    return "<span class=\"abandoned\" title=\"Студент перешёл к другой задаче; засчитано как неудачная "
           "попытка\">отказ от решения</span>";
  return "<span class=\"wrong\">неправильно</span>";
}

// Indexes {0, 2} give "1, 3", matching the numbers in the attempt headings.
std::string NumberList(const std::vector<std::size_t>& numbers) {
  std::string list;
  for (const std::size_t number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number + 1);
  return list;
}

// Where the attempt stands among corrections of an archived drawing.
std::string CorrectionNote(const Attempt& a) {
  std::string note;
  // A known attempt index takes precedence over the archive flag, so at most one of the two
  // phrases appears.
  if (a.corrects) {
    note += " — исправление попытки " + std::to_string(*a.corrects + 1);
  } else if (a.fromArchive) {
    note += " — исправление решения из архива";
  }
  // Tested separately from the above: an attempt in the middle of a chain of corrections carries
  // both notes.
  if (!a.correctedBy.empty())
    note += std::string(" — исправлена в ") + (a.correctedBy.size() == 1 ? "попытке " : "попытках ") +
            NumberList(a.correctedBy);
  return note;
}

std::string TaskLines(const ClassReport& report, const Attempt& a) {
  const TaskInfo* task = TaskOf(report, a);
  // TaskOf also gives null when the report has no store, so this return is what allows
  // *report.store to be dereferenced below.
  if (!task) return {};
  return "<p class=\"task\"><b>Условие:</b> " +
         EscapeHtml(task->condition.value_or("не найдено в хранилище")) +
         "</p>\n<p class=\"task\"><b>Ответ:</b> " + EscapeHtml(AnswerText(*report.store, *task)) + "</p>\n";
}

}  // namespace

std::string AttemptHtml(const ClassReport& report, std::size_t row, std::size_t number) {
  const Attempt& a = report.workstations[row].attempts[number];
  std::string html = "<h3 id=\"attempt-" + std::to_string(number + 1) + "\">" + std::to_string(number + 1) +
                     ". Раздел " + std::to_string(a.section) + ", задача " + std::to_string(a.task) + ": " +
                     Verdict(a) + (a.time.empty() ? "" : " (" + EscapeHtml(a.time) + ")") +
                     CorrectionNote(a) + "</h3>\n" + TaskLines(report, a);
  if (a.picture.empty())
    return html + "<p class=\"note\">Рисунок не найден: " + EscapeHtml(a.pictureName) + "</p>\n";
  // The path is relative to the page, so the copied picture has to lie under the same folder and
  // file name that these two calls give.
  const std::string src = PictureFolder(row) + "/" + CopiedPictureName(a, number);
  return html + "<p><img src=\"" + EscapeHtml(src) + "\" alt=\"Решение: раздел " + std::to_string(a.section) +
         ", задача " + std::to_string(a.task) + "\"></p>\n";
}

}  // namespace epure::report
