/*
 * Builds a class report from collected workstation folders and writes it out as a table, pages and
 * pictures. CollectClass reads the folders, drops repeats, keeps the sessions of one day, sorts
 * them and, when a store is given, ties each workstation to the store's tasks. WriteClassReport
 * then takes the finished report and only reads it. The two share the order of
 * report.workstations: a workstation's row there names its page and its picture folder, so sorting
 * has to be finished before anything is written.
 */
#include "cli/report/class_report.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "cli/report/report_class_page.h"
#include "cli/report/report_csv.h"
#include "cli/report/report_diagnosis.h"
#include "cli/report/report_html.h"
#include "cli/report/report_overlay.h"
#include "cli/report/report_read.h"
#include "cli/report/report_replay.h"
#include "cli/report/report_space.h"
#include "cli/report/report_student_page.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/store/store_variant.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

// The day most workstations had their session; of equally common days the latest.
std::string ClassDate(const std::vector<Workstation>& stations) {
  // Days come out of the map in ascending text order, so with >= below a later day replaces an
  // earlier one of equal count: counts 3, 5, 5 give the third day. With no workstations the result
  // is an empty string.
  std::map<std::string, int> days;
  for (const Workstation& station : stations) ++days[station.date];
  std::string best;
  int bestCount = 0;
  for (const auto& [day, count] : days) {
    if (count >= bestCount) {
      best = day;
      bestCount = count;
    }
  }
  return best;
}

void SortByGroupAndSurname(std::vector<Workstation>& stations) {
  QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)};
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // Numeric mode compares runs of digits as numbers, so group 2 comes before group 10.
  collator.setNumericMode(true);
  const auto compare = [&](const std::string& a, const std::string& b) {
    return collator.compare(QString::fromStdString(a), QString::fromStdString(b));
  };
  // Surname decides only within a group, and the computer number only within a surname.
  // Workstations equal in all three keep the order in which they were collected.
  std::stable_sort(stations.begin(), stations.end(), [&](const Workstation& a, const Workstation& b) {
    if (const int byGroup = compare(a.group, b.group)) return byGroup < 0;
    if (const int bySurname = compare(a.surname, b.surname)) return bySurname < 0;
    return compare(a.computer, b.computer) < 0;
  });
}

// Two folders with one workstation number: a number typed wrong at
// registration, or one home copied twice. Each pair is named once, on the
// workstation that comes first.
void FlagSharedNumbers(std::vector<Workstation>& stations) {
  // The pointers lead into the vector itself, so it must not grow or be sorted while they are in
  // use. Each list follows the vector's order, which is why sorting comes first.
  std::map<std::string, std::vector<Workstation*>> byNumber;
  for (Workstation& station : stations) byNumber[station.computer].push_back(&station);
  for (auto& [number, sharing] : byNumber) {
    if (sharing.size() < 2) continue;
    for (std::size_t first = 0; first < sharing.size(); ++first) {
      // All who share the number get the mark, but the warnings go forward only: of three, the
      // first names the second and third, the second names the third, and the third names nobody.
      sharing[first]->numberShared = true;
      for (std::size_t second = first + 1; second < sharing.size(); ++second)
        sharing[first]->warnings.push_back("номер ЭВМ " + number + " есть и у рабочего места " +
                                           PathText(sharing[second]->folder));
    }
  }
}

// One name for a collected folder however it was given: through a link, with
// "..", or as the home instead of its USER_RESULT.
fs::path SameFolder(const fs::path& folder) {
  // canonical resolves links but needs an existing path; when it fails, the path is made absolute
  // and cleaned of ".." by its text alone.
  std::error_code ec;
  const fs::path canonical = fs::canonical(folder, ec);
  return ec ? fs::absolute(folder).lexically_normal() : canonical;
}

// The store's folder of each workstation's variant. A session with variants
// against a store without them, or the other way round, took its tasks from
// another store: its tasks are not shown rather than shown wrong.
void ChooseStoreFolders(ClassReport& report) {
  StoreTasks& store = *report.store;
  if (!store.found) return;
  for (Workstation& station : report.workstations) {
    // With two variant folders in the store, a session of variant 2 gets folder 2, while variant 3
    // gets a note and no storeVariant.
    if (station.variant && *station.variant <= store.variants) {
      station.storeVariant = station.variant;
    } else if (!station.variant && store.variants == 0) {
      // Zero stands for the store's own folder, without variants. It is a set value, unlike the
      // empty one that keeps a workstation out of AttemptedTasks.
      station.storeVariant = 0;
    } else if (station.variant) {
      station.storeNote = "Сеанс шёл по варианту " + std::to_string(*station.variant) + ", а в хранилище " +
                          (store.variants == 0 ? std::string("нет папок вариантов")
                                               : "нет папки " + VariantFolderName(*station.variant)) +
                          ": задачи по хранилищу не показаны.";
    } else {
      station.storeNote =
          "В настройках не записан вариант, а в хранилище есть папки вариантов: задачи по хранилищу не "
          "показаны.";
    }
    if (!station.storeNote.empty())
      store.problems.push_back("рабочее место " + PathText(station.folder) + ": " + station.storeNote);
  }
}

std::vector<TaskKey> AttemptedTasks(const std::vector<Workstation>& stations) {
  std::vector<TaskKey> keys;
  for (const Workstation& station : stations) {
    if (!station.storeVariant) continue;
    // One key is added per attempt, so a task tried several times is repeated in the list.
    for (const Attempt& attempt : station.attempts)
      keys.push_back({attempt.section, attempt.task, *station.storeVariant});
  }
  return keys;
}

// Whole or not at all: a watched class page reloads in the browser while the next one is written.
void WriteFile(const fs::path& file, const std::string& text) {
  ReplaceFile(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void CopyPictures(const Workstation& s, std::size_t row, const fs::path& out) {
  const fs::path dir = out / PictureFolder(row);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) throw FileError("Не удалось создать папку " + PathText(dir) + ".");
  for (std::size_t number = 0; number < s.attempts.size(); ++number) {
    const Attempt& a = s.attempts[number];
    // Skipped attempts still use up their number, so a copied picture's name follows the attempt's
    // place in the list, not a count of pictures.
    if (a.picture.empty()) continue;
    const fs::path target = dir / CopiedPictureName(a, number);
    fs::copy_file(a.picture, target, fs::copy_options::overwrite_existing, ec);
    if (ec) throw FileError("Не удалось скопировать " + PathText(a.picture) + " в " + PathText(target) + ".");
  }
}

}  // namespace

ClassReport CollectClass(const std::vector<fs::path>& folders, const std::optional<fs::path>& store) {
  ClassReport report;
  std::set<fs::path> collected;  // each workstation once, however often it was named
  for (const fs::path& folder : folders) {
    WorkstationReading reading = ReadWorkstation(folder);
    // The folder is read first because its userResult is the key that makes a home and its
    // USER_RESULT one. A repeat is dropped without an entry in skipped.
    if (!collected.insert(SameFolder(reading.workstation ? reading.workstation->userResult : folder)).second)
      continue;
    if (reading.workstation) {
      report.workstations.push_back(std::move(*reading.workstation));
    } else {
      report.skipped.push_back({folder, reading.skipReason});
    }
  }
  report.date = ClassDate(report.workstations);
  std::vector<Workstation> sameDay;
  for (Workstation& station : report.workstations) {
    // Matching workstations are moved out, and the old vector is replaced after the loop; the
    // others leave only their folder and a reason in skipped.
    if (station.date == report.date) {
      sameDay.push_back(std::move(station));
    } else {
      report.skipped.push_back(
          {station.folder, "сеанс другого дня (" + station.date + "), у класса " + report.date});
    }
  }
  report.workstations = std::move(sameDay);
  SortByGroupAndSurname(report.workstations);
  FlagSharedNumbers(report.workstations);
  if (store) {
    report.store = OpenStore(*store);
    ChooseStoreFolders(report);
    // The tasks to read depend on the storeVariant values set just before, and the comparison of
    // wrong attempts follows once the tasks are loaded.
    ReadStoreTasks(*report.store, AttemptedTasks(report.workstations));
    CompareWrongAttempts(report);
  }
  ReadReplays(report);
  return report;
}

void WriteClassReport(const ClassReport& report, const fs::path& out) {
  std::error_code ec;
  fs::create_directories(out, ec);
  if (ec || !fs::is_directory(out)) throw FileError("Не удалось создать папку " + PathText(out) + ".");
  WriteFile(out / "report.csv", ClassCsv(report));
  std::optional<DrawingApplication> drawing;
  // The application is started only if there are pictures to draw, and it lives until the function
  // ends, so it covers both kinds of pictures written below.
  if (NeedsOverlays(report) || NeedsSpacePictures(report)) drawing.emplace();
  WriteSpacePictures(report, out);
  for (std::size_t row = 0; row < report.workstations.size(); ++row) {
    CopyPictures(report.workstations[row], row, out);
    WriteOverlayPictures(report, row, out);
    WriteFile(out / StudentPageName(row), StudentPageHtml(report, row));
  }
  // Written last, so that a newly written class page finds the student pages and pictures already
  // in place.
  WriteFile(out / "index.html", ClassPageHtml(report));
}

}  // namespace epure::report
