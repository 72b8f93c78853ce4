/*
 * Builds the HTML of one attempt, from its heading down to its pictures and steps. AttemptHtml
 * joins the verdict, the correction note and the task's lines, then PicturesAndSteps picks the
 * layout: a single picture, or a pair of figures with a step list when the attempt has a
 * diagnosis. Row and attempt number also form the picture file names, so they must be the ones the
 * files in the report folder were written under.
 */
#include "cli/report/report_attempt.h"

#include <vector>

#include "cli/report/report_html.h"

namespace epure::report {
namespace {

std::string Verdict(const Attempt& a) {
  if (a.right) return "<span class=\"right\">правильно</span>";
  if (a.abandoned)
    return "<span class=\"abandoned\" title=\"Студент перешёл к другой задаче; засчитано как неудачная "
           "попытка\">отказ от решения</span>";
  return "<span class=\"wrong\">неправильно</span>";
}

// Attempts are numbered from 0 in the data and from 1 on the page: {2, 4} gives "3, 5".
std::string NumberList(const std::vector<std::size_t>& numbers) {
  std::string list;
  for (const std::size_t number : numbers) list += (list.empty() ? "" : ", ") + std::to_string(number + 1);
  return list;
}

// Where the attempt stands among corrections of an archived drawing.
std::string CorrectionNote(const Attempt& a) {
  std::string note;
  // A known corrected attempt takes precedence; the general archive note is left for a reopened
  // drawing that could not be tied to one.
  if (a.corrects) {
    note += " — исправление попытки " + std::to_string(*a.corrects + 1);
  } else if (a.fromArchive) {
    note += " — исправление решения из архива";
  }
  if (!a.correctedBy.empty())
    note += std::string(" — исправлена в ") + (a.correctedBy.size() == 1 ? "попытке " : "попытках ") +
            NumberList(a.correctedBy);
  return note;
}

std::string TaskLines(const TaskInfo* task) {
  if (!task) return {};
  return "<p class=\"task\"><b>Условие:</b> " +
         EscapeHtml(task->condition.value_or("не найдено в хранилище")) +
         "</p>\n<p class=\"task\"><b>Ответ:</b> " + EscapeHtml(AnswerText(*task)) + "</p>\n" +
         (task->kind.empty() ? ""
                             : "<p class=\"task\"><b>Вид ответа:</b> " + EscapeHtml(task->kind) + "</p>\n");
}

// The caption goes in as HTML, unlike src and alt, because one caller puts a span in it; text from
// a collected folder must be escaped before it is passed here.
std::string Figure(const std::string& src, const std::string& alt, const std::string& caption) {
  return "<figure><img src=\"" + EscapeHtml(src) + "\" alt=\"" + EscapeHtml(alt) + "\"><figcaption>" +
         caption + "</figcaption></figure>\n";
}

// Each step of the solution as built or not, the first missing one set off.
std::string StepList(const AttemptDiagnosis& diagnosis) {
  if (diagnosis.points.empty()) return "<p>Решение не строит точек: сравнивать шаги не с чем.</p>\n";
  const std::vector<std::string> lines = StepListLines(diagnosis);
  std::string html = "<p><b>Шаги решения:</b></p>\n<ol class=\"steps\">\n";
  // Line and point are matched by index, so StepListLines must give one line per point, in the
  // same order.
  for (std::size_t step = 0; step < lines.size(); ++step) {
    std::string css = diagnosis.points[step].built ? "built" : "missing";
    if (static_cast<int>(step) == diagnosis.firstMissing) css += " first";
    html += "<li class=\"" + css + "\">" + EscapeHtml(lines[step]) + "</li>\n";
  }
  return html + "</ol>\n";
}

// The student's picture, beside it the archived drawing with the solution over it, and the steps.
std::string PicturesAndSteps(const Attempt& a, std::size_t row, std::size_t number) {
  const std::string what = "раздел " + std::to_string(a.section) + ", задача " + std::to_string(a.task);
  // A comparison may hold only a note saying why there is no diagnosis. That case takes the
  // single-picture branch below, which prints the note.
  const bool compared = a.comparison && a.comparison->diagnosis;
  std::string html;
  if (a.picture.empty())
    html += "<p class=\"note\">Рисунок не найден: " + EscapeHtml(a.pictureName) + "</p>\n";
  if (!compared) {
    if (!a.picture.empty())
      html += "<p><img src=\"" + EscapeHtml(PictureFolder(row) + "/" + CopiedPictureName(a, number)) +
              "\" alt=\"Решение: " + what + "\"></p>\n";
    if (a.comparison) html += "<p class=\"note\">" + EscapeHtml(a.comparison->note) + "</p>\n";
    return html;
  }
  html += "<div class=\"pair\">\n";
  if (!a.picture.empty())
    html += Figure(PictureFolder(row) + "/" + CopiedPictureName(a, number), "Решение: " + what,
                   "Рисунок попытки");
  html += Figure(OverlayPictureName(row, number), "Чертёж попытки и решение преподавателя: " + what,
                 "Чертёж из архива; <span class=\"solution\">этим цветом</span> — решение преподавателя");
  return html + "</div>\n" + StepList(*a.comparison->diagnosis);
}

}  // namespace

// Both indexes are from 0 and are not checked, so they must exist in the report. The heading's id
// counts from 1, as the visible number does: number 0 becomes "attempt-1".
std::string AttemptHtml(const ClassReport& report, std::size_t row, std::size_t number) {
  const Workstation& station = report.workstations[row];
  const Attempt& a = station.attempts[number];
  std::string html = "<h3 id=\"attempt-" + std::to_string(number + 1) + "\">" + std::to_string(number + 1) +
                     ". Раздел " + std::to_string(a.section) + ", задача " + std::to_string(a.task) + ": " +
                     Verdict(a) + (a.time.empty() ? "" : " (" + EscapeHtml(a.time) + ")") +
                     CorrectionNote(a) + "</h3>\n" + TaskLines(TaskOf(report, station, a));
  return html + PicturesAndSteps(a, row, number);
}

}  // namespace epure::report
