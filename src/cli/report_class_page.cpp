/*
 * Builds the class page: one table with a row per workstation, then a table of skipped folders if
 * there are any. ClassPageHtml runs through the workstations in their stored order and passes each
 * one's index on, and that index names the linked student page. The header and the rows are built
 * separately, so their columns have to be kept in the same order by hand.
 */
#include "cli/report_class_page.h"

#include "cli/report_html.h"

namespace epure::report {
namespace {

std::string ClassTableHeader() {
  std::string html =
      "<tr><th>Номер ЭВМ</th><th>Группа</th><th>Фамилия</th><th>Дата</th><th>Начало</th>"
      "<th>Конец</th><th>Задание</th><th>Попыток</th><th>Правильно</th><th>Оценка</th>";
  // Sections are numbered from 1 for the reader but the titles are indexed from 0, hence the
  // `section - 1`.
  for (int section = 1; section <= kSections; ++section)
    html += "<th title=\"" + EscapeHtml(tasks::kSectionTitles[section - 1]) + "\">Раздел " +
            std::to_string(section) + "</th>";
  return html + "</tr>\n";
}

// `row` must be the index under which the student page is named, otherwise the surname links to
// another page.
std::string WorkstationRow(const Workstation& s, std::size_t row) {
  std::string html = "<tr>" + Cell(s.computer, true) + Cell(s.group) + "<td><a href=\"" +
                     StudentPageName(row) + "\">" + EscapeHtml(s.surname) + "</a></td>" + Cell(s.date) +
                     Cell(s.begin) + Cell(s.end) + Cell(std::to_string(s.tasks), true) +
                     Cell(std::to_string(s.attempts.size()), true) + Cell(std::to_string(s.right), true) +
                     Cell(std::to_string(s.grade), true);
  // Counts from 0, as SectionFigure expects, and gives one cell for each section heading.
  for (int section = 0; section < kSections; ++section) html += Cell(SectionFigure(s, section), true);
  return html + "</tr>\n";
}

std::string SkippedTable(const ClassReport& report) {
  // With nothing skipped the heading is left out too, not just the table.
  if (report.skipped.empty()) return {};
  std::string html = "<h2>Пропущенные рабочие места</h2>\n<table>\n<tr><th>Папка</th><th>Причина</th></tr>\n";
  for (const SkippedFolder& skipped : report.skipped)
    html += "<tr class=\"skipped\">" + Cell(skipped.folder.u8string()) + Cell(skipped.reason) + "</tr>\n";
  return html + "</table>\n";
}

}  // namespace

std::string ClassPageHtml(const ClassReport& report) {
  std::string html = PageStart("Отчёт о занятии" + (report.date.empty() ? "" : " " + report.date));
  html += "<table>\n" + ClassTableHeader();
  for (std::size_t row = 0; row < report.workstations.size(); ++row)
    html += WorkstationRow(report.workstations[row], row);
  html += "</table>\n<p>В разделах: правильно/попыток.</p>\n";
  return html + SkippedTable(report) + PageEnd();
}

}  // namespace epure::report
