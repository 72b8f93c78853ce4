/*
 * Gathers the sessions saved in collected student folders into one class report and writes it as a
 * CSV table and linked HTML pages. CollectClass has ReadWorkstation turn each folder into a
 * Workstation or a reason for skipping it, then keeps the stations of the commonest date and sorts
 * them. WriteClassReport writes the result. A station's row in the sorted list names its page and
 * its picture folder, so the list must not change order while the files are being written.
 */
#include "cli/class_report.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "model/file_error.h"
#include "model/file_io.h"
#include "model/home.h"
#include "session/path_case.h"
#include "session/results.h"
#include "session/session_clock.h"
#include "session/session_report.h"
#include "session/settings.h"
#include "tasks/task_store_layout.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

constexpr int kSecondsPerDay = 24 * 60 * 60;
// An attempt may be recorded a little after the end: the test that was open
// when the time ran out still records it.
constexpr int kLateAttemptSeconds = 10 * 60;

// Brings a difference of two times into one day, so that a session may cross midnight. From 23:50
// to 00:10 is 600 - 85800 = -85200; C++ keeps the minus sign in the remainder, and adding 86400
// gives 1200 seconds, or 20 minutes. The second remainder brings back values that were not
// negative.
int WrapDay(int seconds) { return ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay; }

// The folder that holds velkar.ini and result.dat: HOME/USER_RESULT, or the
// folder itself when it was collected without its home.
std::optional<fs::path> UserResultOf(const fs::path& folder) {
  // The overloads with an error code make a folder that cannot be examined count as absent instead
  // of throwing.
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return std::nullopt;
  const fs::path inside = ResolvePathIgnoringCase(folder / "USER_RESULT");
  if (fs::is_directory(inside, ec)) return inside;
  return folder;
}

// "2_7_9_05_00.jpg" was saved at 9:05:00.
std::optional<int> PictureTime(const std::string& name) {
  const std::string stem = fs::u8path(name).stem().u8string();
  std::vector<std::string> parts;
  std::stringstream in(stem);
  for (std::string part; std::getline(in, part, '_');) parts.push_back(part);
  // The name must split into exactly five parts, the last three being hours, minutes and seconds.
  // The first two are not compared with the attempt's section and task.
  if (parts.size() != 5) return std::nullopt;
  return ParseTimeOfDay(parts[2] + ":" + parts[3] + ":" + parts[4]);
}

// Accepts ASCII letters, digits, underscore, hyphen and dot, with no dot in front. Such a name
// reads the same as a file name and inside a link. A space or a Cyrillic letter makes
// CopiedPictureName choose a numbered name instead.
bool IsSafeCopyName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

// Either `workstation` is set, or `skipReason` says why it is not.
struct Reading {
  std::optional<Workstation> workstation;
  std::string skipReason;
};

Reading Skip(std::string reason) { return {std::nullopt, std::move(reason)}; }

// Reads one collected folder. The checks run from the folder to its files to the session they
// describe, and the first that fails ends the reading with a reason for the report; a damaged
// results file is one such reason, so it does not stop the rest of the class.
Reading ReadWorkstation(const fs::path& folder) {
  const std::optional<fs::path> userResult = UserResultOf(folder);
  if (!userResult) return Skip("папка не найдена");
  const fs::path settingsFile = ResolvePathIgnoringCase(*userResult / "velkar.ini");
  const fs::path resultsFile = ResolvePathIgnoringCase(*userResult / "result.dat");
  std::error_code ec;
  if (!fs::is_regular_file(settingsFile, ec)) return Skip("нет файла настроек USER_RESULT/velkar.ini");
  if (!fs::is_regular_file(resultsFile, ec)) return Skip("нет файла результатов USER_RESULT/result.dat");

  std::vector<ResultRecord> records;
  try {
    records = ReadResults(resultsFile);
  } catch (const FileError& error) {
    return Skip(std::string("файл результатов повреждён: ") + error.what());
  }
  const IniSettings settings(settingsFile);
  const SessionReport session = ReadSessionReport(settings);
  const Student student = ReadStudent(settings);
  const std::string& surname = student.surname;
  if (surname.empty() || session.date.empty() || session.begin.empty())
    return Skip("в настройках нет записи о начале сеанса: регистрация не проходила");
  // Compares the number of attempts saved with the session against the records in the results
  // file; a difference means the two files belong to different sessions. Without a saved number
  // the check is passed over.
  if (session.attempts && *session.attempts != static_cast<int>(records.size()))
    return Skip("результаты не от сеанса из настроек: при его завершении записано попыток " +
                std::to_string(*session.attempts) + ", в файле результатов " + std::to_string(records.size()));

  Workstation station;
  station.folder = folder;
  station.computer = ReadWorkstationNumber(settings);
  station.group = student.group;
  station.surname = surname;
  station.date = session.date;
  station.begin = session.begin;
  const std::string plannedEnd = ReadClockEnd(settings).value_or("");
  // The saved end wins; the planned one stands in when none was saved, and the field stays empty
  // when both are missing.
  station.end = session.end.empty() ? plannedEnd : session.end;
  station.mode = session.mode;
  station.programme = session.programme;
  station.tasks = session.tasks.value_or(0);
  const SessionFigures figures = FiguresOf(records, station.tasks);
  station.right = figures.right;
  // A grade saved with the session takes precedence over the one computed from the records.
  station.grade = session.grade.value_or(figures.grade);

  const std::optional<int> begin = ParseTimeOfDay(session.begin);
  const std::optional<int> end = ParseTimeOfDay(station.end.empty() ? plannedEnd : station.end);
  const std::optional<int> lastEnd = ParseTimeOfDay(plannedEnd);
  int sessionLength = 0;
  if (begin && end) sessionLength = WrapDay(*end - *begin);
  // The longer of the actual and the planned length counts. A session begun at 9:00, ended at 9:40
  // and planned until 10:00 gives 3600 seconds, not 2400. Times that cannot be read leave the
  // length at 0.
  if (begin && lastEnd) sessionLength = std::max(sessionLength, WrapDay(*lastEnd - *begin));

  const fs::path images = ResolvePathIgnoringCase(*userResult / "IMAGES");
  for (const ResultRecord& record : records) {
    Attempt attempt;
    attempt.section = record.section;
    attempt.task = record.task;
    attempt.right = record.right;
    // An attempt with a section number outside the range is left out of the section figures but
    // still appears in the list of attempts.
    if (record.section >= 1 && record.section <= kSections) {
      ++station.sectionAttempts[record.section - 1];
      station.sectionRight[record.section - 1] += record.right;
    }
    const std::optional<std::string> name = PictureFileName(record.imagePath);
    if (name) {
      attempt.pictureName = *name;
      if (const std::optional<int> time = PictureTime(*name)) {
        attempt.time = TimeOfDayText(*time);
        // With a start at 9:00 and a length of 3600 seconds the limit is 4200: a picture saved at
        // 10:10:00 passes and one at 10:10:01 does not. A time just before the start wraps to
        // almost a whole day and fails too. One such picture rejects the entire folder, since the
        // results are then taken to be from another session.
        if (begin && WrapDay(*time - *begin) > sessionLength + kLateAttemptSeconds)
          return Skip("результаты не от сеанса из настроек: попытка в " + attempt.time + " вне времени сеанса " +
                      session.begin + "–" + station.end);
      }
      // The folders in the stored path are ignored; the picture is looked up by its bare name in
      // the IMAGES folder that was collected with the results.
      const fs::path candidate = ResolvePathIgnoringCase(images / fs::u8path(*name));
      // A link could point anywhere outside the collected folder.
      if (fs::is_regular_file(fs::symlink_status(candidate, ec))) attempt.picture = candidate;
    }
    // A missing picture is only a warning, and the attempt still counts. The attempt is not yet in
    // the list, hence the + 1 in its number.
    if (attempt.picture.empty())
      station.warnings.push_back("нет рисунка попытки " + std::to_string(station.attempts.size() + 1) + " (" +
                                 (name ? *name : record.imagePath) + ")");
    station.attempts.push_back(std::move(attempt));
  }
  return {std::move(station), {}};
}

// The day most workstations had their session; of equally common days the latest.
std::string ClassDate(const std::vector<Workstation>& stations) {
  std::map<std::string, int> days;
  for (const Workstation& station : stations) ++days[station.date];
  std::string best;
  int bestCount = 0;
  // The map runs through the dates in ascending text order, so >= gives a tie to the later string.
  // With no stations the result is an empty string.
  for (const auto& [day, count] : days) {
    if (count >= bestCount) {
      best = day;
      bestCount = count;
    }
  }
  return best;
}

void SortByGroupAndSurname(std::vector<Workstation>& stations) {
  // Numeric mode compares runs of digits as numbers, which puts computer 9 before computer 10.
  QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(true);
  const auto compare = [&](const std::string& a, const std::string& b) {
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b));
  };
  // A comparison of zero falls through to the next key: group, surname, then computer. Stations
  // equal in all three keep the order in which their folders were given.
  std::stable_sort(stations.begin(), stations.end(), [&](const Workstation& a, const Workstation& b) {
    if (const int byGroup = compare(a.group, b.group)) return byGroup < 0;
    if (const int bySurname = compare(a.surname, b.surname)) return bySurname < 0;
    return compare(a.computer, b.computer) < 0;
  });
}

// ---- Writing ----

std::string StudentPage(std::size_t row) { return "student-" + std::to_string(row + 1) + ".html"; }
// Rows count from 0 and names from 1: row 0 has student-1.html and images/1. The result serves
// both as a path below the output folder and as part of a link, hence the forward slash.
std::string PictureDir(std::size_t row) { return "images/" + std::to_string(row + 1); }

// CopyPictures names the file with this and StudentPageHtml names the link, so both must pass the
// same zero-based `number`. For number 2 a name that is not accepted becomes attempt-3.jpg.
std::string CopiedPictureName(const Attempt& attempt, std::size_t number) {
  return IsSafeCopyName(attempt.pictureName) ? attempt.pictureName
                                             : "attempt-" + std::to_string(number + 1) + ".jpg";
}

// A text from a collected file opened by a spreadsheet must not become a formula.
std::string SpreadsheetText(const std::string& text) {
  // The apostrophe makes a spreadsheet take the cell as text: =1+2 becomes '=1+2. A leading minus
  // is treated alike, so -5 gets one too.
  if (!text.empty() && std::string("=+-@\t\r").find(text.front()) != std::string::npos) return "'" + text;
  return text;
}

std::string SectionFigure(const Workstation& station, int section) {
  return std::to_string(station.sectionRight[section]) + "/" + std::to_string(station.sectionAttempts[section]);
}

void WriteFile(const fs::path& file, const std::string& text) {
  // Binary mode keeps the line ends exactly as the text has them, including the CSV's own carriage
  // returns.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  // Tested after close, because buffered text may reach the disk, and fail, only then.
  if (!out) throw FileError("Не удалось записать " + PathText(file) + ".");
}

// The header and the rows must list their columns in the same order: ten fixed ones, then one for
// each section.
std::string Csv(const ClassReport& report) {
  std::string csv = "Номер ЭВМ,Группа,Фамилия,Дата,Начало,Конец,Задание,Попыток,Правильно,Оценка";
  for (int section = 1; section <= kSections; ++section) csv += ",Раздел " + std::to_string(section);
  csv += "\r\n";
  for (const Workstation& s : report.workstations) {
    // SpreadsheetText comes before CsvField, so that its apostrophe ends up inside the quotes if
    // the field needs them.
    const std::vector<std::string> fields = {
        s.computer, SpreadsheetText(s.group), SpreadsheetText(s.surname), s.date, s.begin, s.end,
        std::to_string(s.tasks), std::to_string(s.attempts.size()), std::to_string(s.right),
        std::to_string(s.grade)};
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : ",") + CsvField(field);
    for (int section = 0; section < kSections; ++section) line += "," + CsvField(SectionFigure(s, section));
    csv += line + "\r\n";
  }
  return csv;
}

// Embedded in every page by PageStart, so the pages need no separate style file.
const char* const kStyle = R"(<style>
body { font-family: "DejaVu Sans", Arial, sans-serif; margin: 1.5em; color: #10205a; background: #fffbf0; }
h1 { font-size: 1.4em; } h2 { font-size: 1.15em; margin-top: 1.5em; }
table { border-collapse: collapse; background: white; }
th, td { border: 1px solid #8090b0; padding: 0.25em 0.6em; text-align: left; vertical-align: top;
         white-space: nowrap; }
th { background: #10205a; color: white; }
td.n { text-align: right; }
.right { color: #106010; font-weight: bold; } .wrong { color: #a01010; font-weight: bold; }
.skipped td { background: #fff0f0; }
.note { color: #a01010; }
img { border: 1px solid #8090b0; width: 545px; height: 500px; }
</style>)";

// Takes a plain title and escapes it. The body is left open: the caller adds the content and the
// closing tags.
std::string PageStart(const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + EscapeHtml(title) +
         "</title>\n" + kStyle + "\n</head>\n<body>\n<h1>" + EscapeHtml(title) + "</h1>\n";
}

// Expects plain text and escapes it, so markup passed in would show up as text.
std::string Cell(const std::string& text, bool number = false) {
  return std::string(number ? "<td class=\"n\">" : "<td>") + EscapeHtml(text) + "</td>";
}

std::string IndexPage(const ClassReport& report) {
  std::string html = PageStart("Отчёт о занятии" + (report.date.empty() ? "" : " " + report.date));
  html += "<table>\n<tr><th>Номер ЭВМ</th><th>Группа</th><th>Фамилия</th><th>Дата</th><th>Начало</th>"
          "<th>Конец</th><th>Задание</th><th>Попыток</th><th>Правильно</th><th>Оценка</th>";
  // Section numbers start at 1 for the reader, while the titles are indexed from 0.
  for (int section = 1; section <= kSections; ++section)
    html += "<th title=\"" + EscapeHtml(tasks::kSectionTitles[section - 1]) + "\">Раздел " + std::to_string(section) +
            "</th>";
  html += "</tr>\n";
  for (std::size_t row = 0; row < report.workstations.size(); ++row) {
    const Workstation& s = report.workstations[row];
    // The surname's cell is assembled by hand because it holds a link, which Cell would escape.
    html += "<tr>" + Cell(s.computer, true) + Cell(s.group) + "<td><a href=\"" + StudentPage(row) + "\">" +
            EscapeHtml(s.surname) + "</a></td>" + Cell(s.date) + Cell(s.begin) + Cell(s.end) +
            Cell(std::to_string(s.tasks), true) + Cell(std::to_string(s.attempts.size()), true) +
            Cell(std::to_string(s.right), true) + Cell(std::to_string(s.grade), true);
    for (int section = 0; section < kSections; ++section) html += Cell(SectionFigure(s, section), true);
    html += "</tr>\n";
  }
  html += "</table>\n<p>В разделах: правильно/попыток.</p>\n";
  // The table of skipped folders appears only if there are some, so a complete class gets no empty
  // heading.
  if (!report.skipped.empty()) {
    html += "<h2>Пропущенные рабочие места</h2>\n<table>\n<tr><th>Папка</th><th>Причина</th></tr>\n";
    for (const SkippedFolder& skipped : report.skipped)
      html += "<tr class=\"skipped\">" + Cell(skipped.folder.u8string()) + Cell(skipped.reason) + "</tr>\n";
    html += "</table>\n";
  }
  return html + "</body>\n</html>\n";
}

std::string StudentPageHtml(const Workstation& s, std::size_t row) {
  std::string html = PageStart(s.surname + (s.group.empty() ? "" : ", " + s.group));
  html += "<p><a href=\"index.html\">← К отчёту о занятии</a></p>\n<table>\n";
  // Adds one row to the table being built in `html`, so the order of the calls below is the order
  // on the page.
  const auto line = [&](const std::string& label, const std::string& value) {
    html += "<tr><th>" + EscapeHtml(label) + "</th>" + Cell(value) + "</tr>\n";
  };
  line("Номер ЭВМ", s.computer);
  line("Дата", s.date);
  line("Сеанс", s.begin + " – " + s.end);
  // Any mode other than the test mode is shown as a choice from the list, and the programme is
  // then left out.
  line("Режим", s.mode == report_keys::kTestMode ? "программа сеанса (" + s.programme + ")" : "выбор из списка");
  line("Задание", std::to_string(s.tasks));
  line("Правильно / попыток", std::to_string(s.right) + " / " + std::to_string(s.attempts.size()));
  line("Оценка", std::to_string(s.grade));
  line("Папка", s.folder.u8string());
  html += "</table>\n<h2>Попытки</h2>\n";
  if (s.attempts.empty()) html += "<p>Попыток нет.</p>\n";
  for (std::size_t number = 0; number < s.attempts.size(); ++number) {
    const Attempt& a = s.attempts[number];
    html += "<h3>" + std::to_string(number + 1) + ". Раздел " + std::to_string(a.section) + ", задача " +
            std::to_string(a.task) + ": " +
            (a.right ? "<span class=\"right\">правильно</span>" : "<span class=\"wrong\">неправильно</span>") +
            (a.time.empty() ? "" : " (" + EscapeHtml(a.time) + ")") + "</h3>\n";
    if (a.picture.empty()) {
      html += "<p class=\"note\">Рисунок не найден: " + EscapeHtml(a.pictureName) + "</p>\n";
    } else {
      // Must be the same path that CopyPictures writes to for this row and number, relative to the
      // output folder where the page itself lies.
      const std::string src = PictureDir(row) + "/" + CopiedPictureName(a, number);
      html += "<p><img src=\"" + EscapeHtml(src) + "\" alt=\"Решение: раздел " + std::to_string(a.section) +
              ", задача " + std::to_string(a.task) + "\"></p>\n";
    }
  }
  return html + "</body>\n</html>\n";
}

// Creates the station's picture folder even if it ends up empty, and passes over attempts without
// a picture. Existing files are overwritten, so a report can be written again into the same
// folder; a failed copy ends the whole report with a FileError.
void CopyPictures(const Workstation& s, std::size_t row, const fs::path& out) {
  const fs::path dir = out / PictureDir(row);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) throw FileError("Не удалось создать папку " + PathText(dir) + ".");
  for (std::size_t number = 0; number < s.attempts.size(); ++number) {
    const Attempt& a = s.attempts[number];
    if (a.picture.empty()) continue;
    const fs::path target = dir / CopiedPictureName(a, number);
    fs::copy_file(a.picture, target, fs::copy_options::overwrite_existing, ec);
    if (ec) throw FileError("Не удалось скопировать " + PathText(a.picture) + " в " + PathText(target) + ".");
  }
}

}  // namespace

// One pass over the text, so the ampersands of inserted entities are not escaped again. Both kinds
// of quote are replaced, which lets the result stand inside an attribute. UTF-8 letters pass
// through unchanged, as none of their bytes equals an ASCII character.
std::string EscapeHtml(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&#39;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// Quotes only a field that holds a comma, a quote or a line break, and doubles the quotes inside:
// a 5" disc becomes "a 5"" disc".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::optional<std::string> PictureFileName(const std::string& storedPath) {
  // Both kinds of slash separate folders, so a path stored on Windows is cut correctly on other
  // systems as well.
  const std::size_t slash = storedPath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? storedPath : storedPath.substr(slash + 1);
  // A path ending in a slash leaves no name and is refused. So is C:a.jpg, which has no slash to
  // cut at but still names a drive.
  if (name.empty() || name == "." || name == ".." || name.find(':') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return std::nullopt;
  return name;
}

ClassReport CollectClass(const std::vector<fs::path>& folders) {
  ClassReport report;
  for (const fs::path& folder : folders) {
    Reading reading = ReadWorkstation(folder);
    if (reading.workstation) {
      report.workstations.push_back(std::move(*reading.workstation));
    } else {
      report.skipped.push_back({folder, reading.skipReason});
    }
  }
  // The date can be chosen only after all folders are read. With ten stations on one day and two
  // on another, the two move to the skipped list with their date as the reason.
  report.date = ClassDate(report.workstations);
  std::vector<Workstation> sameDay;
  for (Workstation& station : report.workstations) {
    if (station.date == report.date) {
      sameDay.push_back(std::move(station));
    } else {
      report.skipped.push_back({station.folder, "сеанс другого дня (" + station.date + "), у класса " + report.date});
    }
  }
  // Replaces a list whose kept entries have been moved from. Sorting comes last, since it fixes
  // the row numbers used by the writer.
  report.workstations = std::move(sameDay);
  SortByGroupAndSurname(report.workstations);
  return report;
}

void WriteClassReport(const ClassReport& report, const fs::path& out) {
  std::error_code ec;
  // A folder that already exists is no error here.
  fs::create_directories(out, ec);
  if (ec || !fs::is_directory(out)) throw FileError("Не удалось создать папку " + PathText(out) + ".");
  WriteFile(out / "report.csv", Csv(report));
  for (std::size_t row = 0; row < report.workstations.size(); ++row) {
    CopyPictures(report.workstations[row], row, out);
    WriteFile(out / StudentPage(row), StudentPageHtml(report.workstations[row], row));
  }
  // The index follows the pages and pictures it links to. An exception on the way leaves the files
  // written so far in place.
  WriteFile(out / "index.html", IndexPage(report));
}

}  // namespace epure::report
