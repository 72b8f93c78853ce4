// epure-tasks: builds, checks and lists the teacher's task store.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cli/drawing_listing.h"
#include "cli/store_check.h"
#include "cli/task_builder.h"
#include "cli/task_source.h"
#include "cli/task_store_layout.h"

namespace {

constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

const char* const kUsage = R"(Использование:
  epure-tasks build ИСХОДНИКИ ПАПКА_ЗАДАЧ
      Собирает хранилище задач из файлов задач (*.task): ИСХОДНИКИ — файл или
      папка, в которой они ищутся (с вложенными папками). В ПАПКЕ_ЗАДАЧ
      папки DRAW_files, STORY_files и ANSWER_files создаются заново:
        DRAW_files/Razdel_N/<буква><номер>.vlk   чертёж задачи (элементы условия)
        STORY_files/Razdel_N/<буква><номер>.txt  условие, одна строка в кодировке 1251
        ANSWER_files/answer.dat                  ответы, по 32 байта на задачу
      Буквы разделов 1..5: A, B, C, D, E. Если хоть одна задача не собирается,
      ничего не записывается.
  epure-tasks check ПАПКА_ЗАДАЧ
      Проверяет хранилище: имена файлов, номера без пропусков, чертежи
      (читаются и проходят проверки программы), условие и ответ у каждой задачи.
  epure-tasks show ФАЙЛ.vlk
      Печатает элементы чертежа в координатах модели, в формате файла задачи.
  epure-tasks --help
      Эта справка.

Код завершения: 0 — всё в порядке, 1 — найдены ошибки, 2 — неверный вызов.
Ошибки печатаются по одной в строке: файл:строка: что не так.

)";

int Usage(const std::string& complaint) {
  std::cerr << "epure-tasks: " << complaint << "\n" << kUsage;
  return kExitUsage;
}

int Build(const std::filesystem::path& source, const std::filesystem::path& dataPath) {
  int taskCount = 0;
  const std::vector<std::string> faults =
      epure::tasks::BuildStore(epure::tasks::FindTaskSources(source), dataPath, taskCount);
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  if (!faults.empty()) {
    std::cerr << "Хранилище не записано: ошибок " << faults.size() << ".\n";
    return kExitProblems;
  }
  std::cout << "Собрано задач: " << taskCount << " в " << dataPath.string() << '\n';
  return 0;
}

int Check(const std::filesystem::path& dataPath) {
  const epure::tasks::StoreReport report = epure::tasks::CheckStore(dataPath);
  for (const auto& problem : report.problems)
    std::cout << problem.file.string() << ": " << problem.message << '\n';
  for (const auto& warning : report.warnings)
    std::cout << warning.file.string() << ": предупреждение: " << warning.message << '\n';
  if (!report.problems.empty()) {
    std::cout << "Найдено ошибок: " << report.problems.size() << ".\n";
    return kExitProblems;
  }
  int total = 0;
  for (int section = 1; section <= epure::tasks::kSectionCount; ++section) {
    const int count = report.tasksPerSection[static_cast<std::size_t>(section - 1)];
    total += count;
    std::cout << "Раздел " << section << " «" << epure::tasks::kSectionTitles[section - 1] << "»: " << count
              << '\n';
  }
  std::cout << "Хранилище в порядке, задач: " << total << ".\n";
  return 0;
}

int Show(const std::filesystem::path& file) {
  std::cout << epure::tasks::ListDrawing(epure::ReadDrawingFile(file));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("не указана команда");
  const std::string& command = args[0];
  try {
    if (command == "--help" || command == "-h" || command == "help") {
      std::cout << kUsage << epure::tasks::SourceFormatHelp();
      return 0;
    }
    if (command == "build")
      return args.size() == 3 ? Build(args[1], args[2]) : Usage("build: нужны ИСХОДНИКИ и ПАПКА_ЗАДАЧ");
    if (command == "check") return args.size() == 2 ? Check(args[1]) : Usage("check: нужна ПАПКА_ЗАДАЧ");
    if (command == "show") return args.size() == 2 ? Show(args[1]) : Usage("show: нужен ФАЙЛ.vlk");
    return Usage("неизвестная команда «" + command + "»");
  } catch (const std::exception& error) {
    std::cerr << "epure-tasks: " << error.what() << '\n';
    return kExitProblems;
  }
}
