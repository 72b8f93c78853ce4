/*
 * Writes the class as CSV text: the byte order mark, the header, then a line per workstation in
 * the report's order. Fields pass through CsvLine, which quotes them by CsvField; group and
 * surname first go through SpreadsheetText.
 */
#include "cli/report/report_csv.h"

#include <vector>

#include "model/cp1251.h"

namespace epure::report {
namespace {

// Without it a spreadsheet set to a Russian locale reads the file as its
// local code page and garbles every Cyrillic text.

// A text from a collected file opened by a spreadsheet must not become a formula.
std::string SpreadsheetText(const std::string& text) {
  // The leading apostrophe makes a spreadsheet take the field as text: "=1+1" becomes "'=1+1". The
  // check for empty text must come first, since front() needs a character.
  if (!text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos) return "'" + text;
  return text;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : ",") + CsvField(field);
  return line + "\r\n";
}

}  // namespace

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // Inside quotes a quote is doubled: a"b is written as "a""b".
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string ClassCsv(const ClassReport& report) {
  std::vector<std::string> header = {"Номер ЭВМ", "Группа",  "Фамилия", "Дата",      "Начало",
                                     "Конец",     "Задание", "Попыток", "Правильно", "Оценка"};
  for (int section = 1; section <= kSections; ++section)
    header.push_back("Раздел " + std::to_string(section));
  header.push_back("Вариант");
  std::string csv = std::string(kUtf8ByteOrderMark) + CsvLine(header);
  for (const Workstation& s : report.workstations) {
    // Values stand in the order of the header above, with the sections next and the variant last;
    // a column must be added to both lists at the same place.
    std::vector<std::string> fields = {s.computer,
                                       SpreadsheetText(s.group),
                                       SpreadsheetText(s.surname),
                                       s.date,
                                       s.begin,
                                       s.end,
                                       std::to_string(s.tasks),
                                       std::to_string(s.attempts.size()),
                                       std::to_string(s.right),
                                       GradeText(s)};
    for (int section = 0; section < kSections; ++section) fields.push_back(SectionFigure(s, section));
    fields.push_back(VariantText(s));
    csv += CsvLine(fields);
  }
  return csv;
}

}  // namespace epure::report
