/*
 * Builds one workstation's page: a link back to the class page, a table of session facts, then the
 * attempts in stored order. StudentPageHtml passes each attempt's index and the workstation's row
 * to AttemptHtml, which renders the attempt itself.
 */
#include "cli/report_student_page.h"

#include "cli/report_attempt.h"
#include "cli/report_html.h"
#include "session/session_report.h"

namespace epure::report {
namespace {

std::string SessionTable(const Workstation& s) {
  std::string html = "<table>\n";
  // Appends straight to `html` through the reference capture, so the order of the calls below is
  // the order of the rows.
  const auto line = [&](const std::string& label, const std::string& value) {
    html += "<tr><th>" + EscapeHtml(label) + "</th>" + Cell(value) + "</tr>\n";
  };
  line("Номер ЭВМ", s.computer);
  line("Дата", s.date);
  line("Сеанс", s.begin + " – " + s.end);
  // The programme's name is shown only for a session in test mode; any other mode value reads as a
  // choice from the list.
  line("Режим",
       s.mode == report_keys::kTestMode ? "программа сеанса (" + s.programme + ")" : "выбор из списка");
  line("Задание", std::to_string(s.tasks));
  line("Правильно / попыток", std::to_string(s.right) + " / " + std::to_string(s.attempts.size()));
  line("Оценка", std::to_string(s.grade));
  line("Папка", s.folder.u8string());
  return html + "</table>\n";
}

}  // namespace

std::string StudentPageHtml(const Workstation& s, std::size_t row) {
  // Without a group the title is the surname alone, with no trailing comma.
  std::string html = PageStart(s.surname + (s.group.empty() ? "" : ", " + s.group));
  html += "<p><a href=\"index.html\">← К отчёту о занятии</a></p>\n" + SessionTable(s) + "<h2>Попытки</h2>\n";
  if (s.attempts.empty()) html += "<p>Попыток нет.</p>\n";
  for (std::size_t number = 0; number < s.attempts.size(); ++number)
    html += AttemptHtml(s.attempts[number], number, row);
  return html + PageEnd();
}

}  // namespace epure::report
