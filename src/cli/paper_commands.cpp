/*
 * Checks the arguments of two commands, reads the drawings they name and hands them to the paper
 * export code. Both go through the same order: a wrong call returns 2 before Qt is started, then
 * reading and writing run inside one try block, where an exception becomes a message on the error
 * stream and exit code 1. The success line is printed only after the writing call has returned.
 * For the sheets, a list of pages is built in memory from the store's folders before the output is
 * written.
 */
#include "cli/paper_commands.h"

#include <QGuiApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "canvas/paper_export.h"
#include "model/cp1251.h"
#include "model/drawing_record.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/store/store_variant.h"
#include "tasks/task_store_layout.h"

namespace epure::cli {
namespace {

constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

// Fonts and paint devices need a GUI application; a command line has no screen.
class PaperApplication {
 public:
  PaperApplication() {
    // A platform chosen by the caller is kept. The variable must be set before the application is
    // constructed, since Qt picks its platform plugin then.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt allows one application object per process, so when one exists app_ stays empty.
    if (!QGuiApplication::instance()) app_.emplace(argc_, argv_);
  }

 private:
  // QGuiApplication keeps using argc and argv for as long as it lives, so these three members are
  // declared before app_ and are destroyed after it.
  int argc_ = 1;
  char name_[12] = "epure-tasks";
  char* argv_[2] = {name_, nullptr};
  std::optional<QGuiApplication> app_;
};

int WrongCall(std::ostream& err, const std::string& complaint) {
  err << "epure-tasks: " << complaint << '\n';
  return kExitUsage;
}

int Failed(std::ostream& err, const std::string& message) {
  err << "epure-tasks: " << message << '\n';
  return kExitProblems;
}

// The tasks of one store, by section and number.
std::map<std::pair<int, int>, std::filesystem::path> StoreTasks(const std::filesystem::path& store) {
  // The key order, section and then number, becomes the page order, whatever order the folder is
  // read in.
  std::map<std::pair<int, int>, std::filesystem::path> found;
  for (int section = 1; section <= tasks::kSectionCount; ++section) {
    std::error_code error;
    const std::filesystem::path folder = tasks::DrawDir(store, section);
    if (!std::filesystem::is_directory(folder, error)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      const std::string stem = entry.path().stem().string();
      // A name is the section's letter and one to three digits: with the letter A, A7.vlk gives 7
      // and A12.vlk gives 12, while A.vlk, A12b.vlk and A1234.vlk are passed over. The length
      // check also keeps stoi in range.
      if (entry.path().extension() != ".vlk" || stem.size() < 2 || stem[0] != tasks::SectionLetter(section) ||
          stem.find_first_not_of("0123456789", 1) != std::string::npos || stem.size() > 4)
        continue;
      found[{section, std::stoi(stem.substr(1))}] = entry.path();
    }
  }
  return found;
}

std::string ConditionText(const std::filesystem::path& store, int section, int task) {
  const std::filesystem::path file = tasks::StoryFile(store, section, task);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не удалось открыть файл " + PathText(file) + " для чтения.");
  // Read in binary so the conversion gets the bytes unchanged; then line ends are cut from the end
  // only, so blank lines inside the condition stay.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
  return Cp1251ToUtf8(bytes);
}

void AddStoreSheets(const std::filesystem::path& store, int variant, std::vector<TaskSheet>& sheets) {
  for (const auto& [number, drawing] : StoreTasks(store)) {
    const auto [section, task] = number;
    TaskSheet sheet;
    // Variant 0 means a store without variant folders, and its sheets carry no variant line.
    if (variant > 0) sheet.heading.push_back("Вариант " + std::to_string(variant));
    sheet.heading.push_back("Раздел " + std::to_string(section) + ". " + tasks::kSectionTitles[section - 1]);
    sheet.heading.push_back("Задача " + tasks::TaskFileStem(section, task));
    sheet.heading.push_back(ConditionText(store, section, task));
    sheet.drawing = ReadDrawingFile(drawing);
    sheets.push_back(std::move(sheet));
  }
}

}  // namespace

int ExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const char* const usage =
      "export: нужны ЧЕРТЁЖ.vlk и ФАЙЛ.svg или ФАЙЛ.pdf, если нужно --scale 1:1|1:2|2:1 и --mono";
  std::vector<std::string> files;
  PaperOptions options;
  for (std::size_t at = 1; at < args.size(); ++at) {
    if (args[at] == "--mono") {
      options.mono = true;
    } else if (args[at] == "--scale") {
      if (at + 1 == args.size()) return WrongCall(err, usage);
      // Stepping past the value here keeps it from being taken for a file name on the next turn.
      const std::optional<PaperScale> scale = ScaleFromText(args[++at]);
      if (!scale) return WrongCall(err, "export: масштаб «" + args[at] + "» не 1:1, 1:2 или 2:1");
      options.scale = *scale;
    } else {
      // An unknown option lands here too, and next to two real files it makes three, which the
      // count below refuses.
      files.push_back(args[at]);
    }
  }
  if (files.size() != 2) return WrongCall(err, usage);
  const std::filesystem::path drawingFile = std::filesystem::u8path(files[0]);
  const std::filesystem::path output = std::filesystem::u8path(files[1]);
  if (!PaperFormatOf(output)) return WrongCall(err, "export: " + files[1] + " не .svg и не .pdf");
  PaperApplication application;
  try {
    ExportDrawing(ReadDrawingFile(drawingFile), output, options);
  } catch (const std::exception& failure) {
    return Failed(err, failure.what());
  }
  out << "Чертёж записан: " << PathText(output) << " (М " << ScaleText(options.scale) << ")\n";
  return 0;
}

int SheetsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 3) return WrongCall(err, "sheets: нужны ПАПКА_ЗАДАЧ и ФАЙЛ.pdf");
  const std::filesystem::path store = std::filesystem::u8path(args[1]);
  const std::filesystem::path output = std::filesystem::u8path(args[2]);
  // An unknown extension gives an empty optional, which also differs from kPdf.
  if (PaperFormatOf(output) != PaperFormat::kPdf) return WrongCall(err, "sheets: " + args[2] + " не .pdf");
  std::error_code error;
  if (!std::filesystem::is_directory(store, error))
    return Failed(err, "Папка хранилища задач " + PathText(store) + " не найдена.");
  PaperApplication application;
  std::vector<TaskSheet> sheets;
  try {
    const int variants = CountVariantFolders(store);
    if (variants == 0) AddStoreSheets(store, 0, sheets);
    for (int variant = 1; variant <= variants; ++variant)
      AddStoreSheets(store / VariantFolderName(variant), variant, sheets);
    if (sheets.empty()) return Failed(err, "В хранилище " + PathText(store) + " нет ни одной задачи.");
    WriteTaskSheets(sheets, output);
  } catch (const std::exception& failure) {
    return Failed(err, failure.what());
  }
  out << "Листов: " << sheets.size() << ". Файл: " << PathText(output) << '\n';
  return 0;
}

}  // namespace epure::cli
