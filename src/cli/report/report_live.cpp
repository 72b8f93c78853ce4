/*
 * Builds the live part of the class page as markup: LiveHead for the page's head and LiveTable for
 * its body, both empty unless the report carries a live moment. LiveTable makes one row per
 * workstation in the report's order, and every row is measured against that same moment. A row
 * joins the collected live facts with the idle time that MinutesIdle works out from the recorded
 * attempts.
 */
#include "cli/report/report_live.h"

#include <optional>

#include "cli/report/report_html.h"
#include "session/run/session_clock.h"

namespace epure::report {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerDay = 24 * 60 * kSecondsPerMinute;

// Minutes since the last attempt, or since the session began before the first one.
std::optional<int> MinutesIdle(const Workstation& s, const ClassReport::Moment& now) {
  // Times of day alone cannot be compared across dates, so a session of another date has no idle
  // time.
  if (s.date != now.date) return std::nullopt;
  std::optional<int> last = ParseTimeOfDay(s.begin);
  // The last attempt with a readable time wins; one whose time cannot be parsed leaves the earlier
  // value standing.
  for (const Attempt& attempt : s.attempts)
    if (const std::optional<int> time = ParseTimeOfDay(attempt.time)) last = time;
  if (!last) return std::nullopt;
  // The remainder of a negative number can be negative, so a day is added to bring the result into
  // one day. Minutes are cut, not rounded: 9:05:00 to 9:14:59 is 599 seconds, thus 9 minutes,
  // still below kStuckMinutes.
  return ((now.seconds - *last) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay / kSecondsPerMinute;
}

std::string HandInCell(const Workstation& s) {
  const std::size_t blank = s.live.handInTime.find(' ');
  return Cell(blank == std::string::npos ? s.live.handInTime : s.live.handInTime.substr(blank + 1));
}

std::string StateText(const Workstation& s) {
  std::string text = s.live.damage;
  for (const std::string& warning : s.warnings) text += (text.empty() ? "" : "; ") + warning;
  return text;
}

std::string LiveRow(const Workstation& s, std::size_t row, const ClassReport::Moment& now) {
  // A finished session gets no idle time, so its row is not marked and its idle cell stays empty.
  const std::optional<int> idle = s.finished ? std::nullopt : MinutesIdle(s, now);
  const int minutes = idle.value_or(0);
  const bool stuck = idle && minutes >= kStuckMinutes;
  const std::string state = StateText(s);
  std::string html = stuck ? "<tr class=\"stuck\" title=\"Давно нет попыток\">" : "<tr>";
  html += Cell(s.computer, true) + "<td class=\"name\"><a href=\"" + StudentPageName(row) + "\">" +
          EscapeHtml(s.surname) + "</a></td>" +
          Cell(s.finished ? std::string("сеанс завершён") : s.live.currentTask) + HandInCell(s) +
          Cell(idle ? std::to_string(minutes) + " мин" : std::string(), true) +
          (state.empty() ? Cell("") : Cell(state, false, "damaged text"));
  return html + "</tr>\n";
}

}  // namespace

std::string LiveHead(const ClassReport& report) {
  if (!report.live) return {};
  std::string head =
      "<style>\ntr.stuck td { background: #fde0dc; font-weight: bold; }\ntd.damaged { color: #b00020; "
      "}\n</style>\n";
  // Without a positive interval the page keeps the live style but does not reload itself.
  if (report.live->refreshSeconds > 0)
    head = "<meta http-equiv=\"refresh\" content=\"" + std::to_string(report.live->refreshSeconds) + "\">\n" +
           head;
  return head;
}

std::string LiveTable(const ClassReport& report) {
  if (!report.live) return {};
  std::string html = "<h2>Ход занятия на " + EscapeHtml(TimeOfDayText(report.live->seconds)) +
                     "</h2>\n<table class=\"live\">\n<tr><th>ЭВМ</th><th>Фамилия</th><th>Задача</th>"
                     "<th>Сдано</th><th title=\"С последней попытки (до первой: с начала сеанса)\">Без "
                     "попыток</th><th>Состояние сдачи</th></tr>\n";
  for (std::size_t row = 0; row < report.workstations.size(); ++row)
    html += LiveRow(report.workstations[row], row, *report.live);
  return html + "</table>\n<p>Выделены студенты без попыток " + std::to_string(kStuckMinutes) +
         " минут и дольше.</p>\n";
}

}  // namespace epure::report
