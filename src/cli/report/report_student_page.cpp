/*
 * Lays out one workstation's page: the session table, then its attempts in order, with each
 * correction nested under the attempt it corrects. StudentPageHtml starts only from attempts that
 * correct nothing, and Corrections follows the correctedBy lists from there. An attempt marked as
 * a correction must therefore be listed by the one it corrects, or it would not appear.
 */
#include "cli/report/report_student_page.h"

#include "cli/report/report_attempt.h"
#include "cli/report/report_html.h"
#include "session/records/session_report.h"

namespace epure::report {
namespace {

std::string SessionTable(const Workstation& s) {
  std::string html = "<table>\n";
  // Appends to html by reference, so the rows come out in the order of the calls.
  const auto line = [&](const std::string& label, const std::string& value) {
    html += "<tr><th>" + EscapeHtml(label) + "</th>" + Cell(value) + "</tr>\n";
  };
  line("Номер ЭВМ", s.computer + (s.numberShared ? " — этот номер есть и у другого рабочего места" : ""));
  if (s.variant) line("Вариант", VariantText(s));
  line("Дата", s.date);
  line("Сеанс", s.begin + " – " + (s.finished ? s.end : kNotFinished));
  line("Режим",
       s.mode == report_keys::kTestMode ? "программа сеанса (" + s.programme + ")" : "выбор из списка");
  line("Задание", std::to_string(s.tasks));
  line("Правильно / попыток", std::to_string(s.right) + " / " + std::to_string(s.attempts.size()));
  line("Оценка", GradeText(s));
  line("Папка", s.folder.u8string());
  return html + "</table>\n";
}

// The corrections of attempt `number`, and theirs, each set off under it.
std::string Corrections(const ClassReport& report, std::size_t row, std::size_t number) {
  // Goes depth first: if attempt 0 is corrected by 2, and 2 by 3, the result is 2 and then 3. It
  // ends at attempts with an empty correctedBy, so the lists must not form a cycle.
  std::string html;
  for (const std::size_t later : report.workstations[row].attempts[number].correctedBy)
    html += "<div class=\"correction\">\n" + AttemptHtml(report, row, later) + "</div>\n" +
            Corrections(report, row, later);
  return html;
}

}  // namespace

std::string StudentPageHtml(const ClassReport& report, std::size_t row) {
  const Workstation& s = report.workstations[row];
  std::string html = PageStart(s.surname + (s.group.empty() ? "" : ", " + s.group));
  html += "<p><a href=\"index.html\">← К отчёту о занятии</a></p>\n" + SessionTable(s);
  if (!s.storeNote.empty()) html += "<p class=\"note\">" + EscapeHtml(s.storeNote) + "</p>\n";
  html += "<h2>Попытки</h2>\n";
  if (s.attempts.empty()) html += "<p>Попыток нет.</p>\n";
  for (std::size_t number = 0; number < s.attempts.size(); ++number) {
    // Corrections prints this one under its wrong attempt; without the skip it would appear twice.
    if (s.attempts[number].corrects) continue;
    html += AttemptHtml(report, row, number) + Corrections(report, row, number);
  }
  return html + PageEnd();
}

}  // namespace epure::report
