/*
 * Builds the class page as one string. ClassTable turns each workstation into a row, whose index
 * also names the student page it links to, and closes each run of equal groups with a line of
 * averages. TaskTable, written only when the report has a store, counts attempts per task and
 * variant and then folds variants that read alike into one line. The report is only read here, so
 * its workstations must already be in their final order and its wrong attempts compared.
 */
#include "cli/report/report_class_page.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "cli/report/report_diagnosis.h"
#include "cli/report/report_html.h"

namespace epure::report {
namespace {

// Columns of the class table before the figures the averages line shows, without the variant's.
constexpr int kColumnsBeforeFigures = 6;

// Short headings keep the table inside a window 1200 pixels wide: the
// sections share one heading, and the others may break at their soft
// hyphens when the window is narrower.
std::string ClassTableHeader(bool variants) {
  // The general columns span both heading rows, and the second row holds only the section numbers.
  // The order here must match the cells of WorkstationRow, including the optional variant column.
  std::string html =
      std::string("<tr><th rowspan=\"2\" title=\"Номер ЭВМ\">ЭВМ</th>") +
      (variants ? "<th rowspan=\"2\" title=\"Вариант задач\">Вар.</th>" : "") +
      "<th rowspan=\"2\">Группа</th>"
      "<th rowspan=\"2\">Фамилия</th><th rowspan=\"2\">Начало</th><th rowspan=\"2\">Конец</th>"
      "<th rowspan=\"2\">За&shy;да&shy;ние</th><th rowspan=\"2\">По&shy;пы&shy;ток</th>"
      "<th rowspan=\"2\">Пра&shy;виль&shy;но</th><th rowspan=\"2\">Оцен&shy;ка</th><th colspan=\"" +
      std::to_string(kSections) + "\">По разделам</th></tr>\n<tr>";
  // Sections are shown from 1, while the titles are indexed from 0, hence the shift by one.
  for (int section = 1; section <= kSections; ++section)
    html += "<th class=\"n\" title=\"" + EscapeHtml(tasks::kSectionTitles[section - 1]) + "\">" +
            std::to_string(section) + "</th>";
  return html + "</tr>\n";
}

std::string ComputerCell(const Workstation& s) {
  if (!s.numberShared) return Cell(s.computer, true);
  return "<td class=\"n shared\" title=\"Этот номер ЭВМ есть и у другого рабочего места\">" +
         EscapeHtml(s.computer) + " !</td>";
}

// `row` is the workstation's index in the report, not its place within the group: StudentPageName
// makes the link from it, so the student pages must be named from the same order.
std::string WorkstationRow(const Workstation& s, std::size_t row, bool variants) {
  std::string html = "<tr>" + ComputerCell(s) + (variants ? Cell(VariantText(s), true) : "") +
                     Cell(s.group, false, "group") + "<td class=\"name\"><a href=\"" + StudentPageName(row) +
                     "\">" + EscapeHtml(s.surname) + "</a></td>" + Cell(s.begin) + Cell(s.end) +
                     Cell(std::to_string(s.tasks), true) + Cell(std::to_string(s.attempts.size()), true) +
                     Cell(std::to_string(s.right), true) +
                     (s.finished ? Cell(GradeText(s), true) : Cell(GradeText(s), false, "unfinished"));
  for (int section = 0; section < kSections; ++section) html += Cell(SectionFigure(s, section), true);
  return html + "</tr>\n";
}

// The line of averages under a group's rows: attempts and right answers of
// every workstation, the grade of the finished sessions only.
std::string AverageRow(const std::vector<Workstation>& stations, std::size_t first, std::size_t end,
                       bool variants) {
  long long attempts = 0;
  long long right = 0;
  long long grades = 0;
  long long finished = 0;
  // The range is half-open, and ClassTable passes at least one row, so the count is above zero and
  // stations[first] exists.
  for (std::size_t row = first; row < end; ++row) {
    const Workstation& s = stations[row];
    attempts += static_cast<long long>(s.attempts.size());
    right += s.right;
    // A session without a grade adds nothing to the sum or to its divisor: grades 4, none and 5
    // average 9 over 2, not over 3.
    if (s.grade) {
      grades += *s.grade;
      ++finished;
    }
  }
  const long long count = static_cast<long long>(end - first);
  const std::string& group = stations[first].group;
  const std::string label = group.empty() ? "Среднее" : "Среднее по группе " + group;
  // The label covers the number, group, surname, begin, end and assigned-task columns, six in all,
  // or seven with the variant. A column added before the attempts must be counted here too, or the
  // averages shift away from their headings.
  std::string html = "<tr class=\"average\"><td colspan=\"" +
                     std::to_string(kColumnsBeforeFigures + (variants ? 1 : 0)) + "\" class=\"label\">" +
                     EscapeHtml(label) + "</td>" + Cell(AverageText(attempts, count), true) +
                     Cell(AverageText(right, count), true);
  // With no grade in the group the cell stays empty, which also avoids dividing by zero. The title
  // tells how many sessions the average rests on.
  html += finished == 0
              ? "<td></td>"
              : "<td class=\"n\" title=\"По завершённым сеансам: " + std::to_string(finished) + " из " +
                    std::to_string(count) + "\">" + AverageText(grades, finished) + "</td>";
  return html + "<td colspan=\"" + std::to_string(kSections) + "\"></td></tr>\n";
}

std::string ClassTable(const ClassReport& report) {
  const std::vector<Workstation>& stations = report.workstations;
  const bool variants = AnyVariant(report);
  std::string html = "<table class=\"class\">\n" + ClassTableHeader(variants);
  std::size_t groupStart = 0;
  for (std::size_t row = 0; row < stations.size(); ++row) {
    html += WorkstationRow(stations[row], row, variants);
    // The end of the table is tested first, so the next row is read only when there is one.
    // Comparing neighbours is enough because workstations are sorted by group; unsorted, one group
    // would get several average lines.
    const bool groupEnds = row + 1 == stations.size() || stations[row + 1].group != stations[row].group;
    if (groupEnds) {
      html += AverageRow(stations, groupStart, row + 1, variants);
      groupStart = row + 1;
    }
  }
  return html + "</table>\n<p>По разделам: правильно/попыток.</p>\n";
}

// Collects surnames under each shared number, so that a number used by several workstations gives
// one note naming them all. The map also puts the notes in the order of the number's text.
std::string SharedNumbersNote(const ClassReport& report) {
  std::map<std::string, std::string> sharing;
  for (const Workstation& s : report.workstations)
    if (s.numberShared) sharing[s.computer] += (sharing[s.computer].empty() ? "" : ", ") + s.surname;
  std::string html;
  for (const auto& [number, surnames] : sharing)
    html += "<p class=\"note\">Номер ЭВМ " + EscapeHtml(number) +
            " у нескольких рабочих мест: " + EscapeHtml(surnames) +
            ". Проверьте, не собрана ли папка дважды и верно ли указан номер.</p>\n";
  return html;
}

// The step the task's wrong attempts most often lacked first, over all its variants.
std::string FirstMissingCell(const ClassReport& report, const TaskKey& key, int rows, bool solutionUnused) {
  // The cell is written once per task and stretched over its lines, since the tally does not tell
  // variants apart.
  const std::string span = rows > 1 ? " rowspan=\"" + std::to_string(rows) + "\"" : "";
  if (const std::optional<FirstMissingTally> tally = MostCommonFirstMissing(report, key.section, key.task)) {
    const std::string title =
        " title=\"Неправильных попыток, сравнённых с решением: " + std::to_string(tally->compared) + "\"";
    // A count of zero means that attempts were compared but none lacked a step, which differs from
    // having no tally at all.
    const std::string text = tally->count > 0 ? tally->text + " (" + std::to_string(tally->count) + " из " +
                                                    std::to_string(tally->compared) + ")"
                                              : "все точки решения построены";
    return "<td class=\"text\"" + span + title + ">" + EscapeHtml(text) + "</td>";
  }
  // Reached only when no attempt of the task could be compared; the remark then explains the gap,
  // and without a solution problem the cell is left empty.
  if (solutionUnused) return "<td class=\"text note\"" + span + ">решение не используется</td>";
  return "<td" + span + "></td>";
}

// One line of the task table: the variants of a task that read alike (a
// task without ranges is the same in every variant folder).
struct TaskLine {
  std::vector<int> variants;
  std::string condition;
  std::string kind;
  std::string answer;
  // Sums over all the variants merged into this line.
  int attempts = 0;
  int right = 0;
};

// "1–3, 5".
std::string VariantList(const std::vector<int>& variants) {
  std::string text;
  // Each pass takes one run of consecutive numbers, so the list must be ascending. For {1, 2, 3,
  // 5} the first run ends at index 2 and gives "1–3", then 5 stands alone. A run of just two is
  // written with a comma: {1, 2} gives "1, 2".
  for (std::size_t at = 0; at < variants.size();) {
    std::size_t end = at;
    while (end + 1 < variants.size() && variants[end + 1] == variants[end] + 1) ++end;
    text += (text.empty() ? "" : ", ") + std::to_string(variants[at]);
    if (end > at) text += (end == at + 1 ? ", " : "–") + std::to_string(variants[end]);
    at = end + 1;
  }
  return text;
}

std::string StoreProblems(const StoreTasks& store) {
  if (store.problems.empty()) return {};
  std::string html = "<ul class=\"note\">\n";
  for (const std::string& problem : store.problems) html += "<li>" + EscapeHtml(problem) + "</li>\n";
  return html + "</ul>\n";
}

// Every task the class attempted, with what the store says about it; a task
// whose variants differ has a line per variant attempted.
std::string TaskTable(const ClassReport& report) {
  if (!report.store) return {};
  const StoreTasks& store = *report.store;
  std::string html = "<h2>Задачи занятия</h2>\n<p>Хранилище задач: " + EscapeHtml(store.dataPath.u8string()) +
                     "</p>\n" + StoreProblems(store);
  std::map<TaskKey, std::pair<int, int>> tried;  // attempts, right
  for (const Workstation& s : report.workstations) {
    // Attempts of a workstation whose variant has no folder in the store have no task to be
    // counted under, so the figures here can be lower than those of the class table.
    if (!s.storeVariant) continue;
    for (const Attempt& a : s.attempts) {
      auto& [attempts, right] = tried[{a.section, a.task, *s.storeVariant}];
      ++attempts;
      right += a.right;
    }
  }
  const bool variants = store.variants > 0;
  html += std::string("<table class=\"tasks\">\n<tr><th>Раздел</th><th>Задача</th>") +
          (variants ? "<th>Вари&shy;ант</th>" : "") +
          "<th>Условие</th><th>Вид от&shy;ве&shy;та</th><th>Ответ</th><th>По&shy;пы&shy;ток</th>"
          "<th>Пра&shy;виль&shy;но</th><th>Чаще всего первым не построено</th></tr>\n";
  // The outer loop steps from task to task and the inner one takes all the variants of a task.
  // This relies on the store's keys being ordered by section, then task, then variant: the
  // variants of a task stand together and reach VariantList in ascending order.
  for (auto first = store.tasks.begin(); first != store.tasks.end();) {
    const TaskKey& key = first->first;
    std::vector<TaskLine> lines;
    bool solutionUnused = false;
    auto it = first;
    for (; it != store.tasks.end() && it->first.section == key.section && it->first.task == key.task; ++it) {
      const TaskInfo& task = it->second;
      TaskLine line{{it->first.variant},
                    task.condition.value_or("не найдено в хранилище"),
                    task.kind,
                    AnswerText(task)};
      // Only what the reader sees is compared, so variants 1 and 2 with the same condition, kind
      // and answer share a line, while a different answer alone is enough for a line of its own.
      auto same = std::find_if(lines.begin(), lines.end(), [&](const TaskLine& other) {
        return other.condition == line.condition && other.kind == line.kind && other.answer == line.answer;
      });
      if (same == lines.end())
        same = lines.insert(lines.end(), line);
      else
        same->variants.push_back(it->first.variant);
      // Indexing the map adds a zero pair for a key without attempts, so such a variant adds
      // nothing to the sums.
      same->attempts += tried[it->first].first;
      same->right += tried[it->first].second;
      solutionUnused = solutionUnused || !task.solutionProblem.empty();
    }
    // Only the first line writes the last cell. Its rowspan covers the others, and a cell added to
    // them would stick out of the table.
    for (std::size_t row = 0; row < lines.size(); ++row) {
      const TaskLine& line = lines[row];
      html +=
          "<tr>" + Cell(std::to_string(key.section), true) + Cell(std::to_string(key.task), true) +
          (variants ? Cell(VariantList(line.variants), true) : "") +
          Cell(line.condition, false, "condition") + Cell(line.kind) + Cell(line.answer, false, "text") +
          Cell(std::to_string(line.attempts), true) + Cell(std::to_string(line.right), true) +
          (row == 0 ? FirstMissingCell(report, key, static_cast<int>(lines.size()), solutionUnused) : "") +
          "</tr>\n";
    }
    first = it;
  }
  return html + "</table>\n";
}

std::string SkippedTable(const ClassReport& report) {
  if (report.skipped.empty()) return {};
  std::string html = "<h2>Пропущенные рабочие места</h2>\n<table>\n<tr><th>Папка</th><th>Причина</th></tr>\n";
  for (const SkippedFolder& skipped : report.skipped)
    html += "<tr class=\"skipped\">" + Cell(skipped.folder.u8string(), false, "text") +
            Cell(skipped.reason, false, "text") + "</tr>\n";
  return html + "</table>\n";
}

}  // namespace

std::string ClassPageHtml(const ClassReport& report) {
  std::string html = PageStart("Отчёт о занятии" + (report.date.empty() ? "" : " " + report.date));
  html += ClassTable(report) + SharedNumbersNote(report) + TaskTable(report) + SkippedTable(report);
  return html + PageEnd();
}

}  // namespace epure::report
