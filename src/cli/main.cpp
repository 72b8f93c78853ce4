// epure-tasks: builds, checks and lists the teacher's task store, and reports on a class.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/diagnose_command.h"
#include "cli/help_pictures_command.h"
#include "cli/report/class_report.h"
#include "cli/paper_commands.h"
#include "cli/report/report_hand_in.h"
#include "cli/report/report_watch.h"
#include "cli/space_command.h"
#include "model/errors.h"
#include "model/file_io.h"
#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "session/store/store_variant.h"
#include "tasks/answer_kinds.h"
#include "tasks/answer_text_check.h"
#include "tasks/drawing_listing.h"
#include "tasks/source_comparison.h"
#include "tasks/store_check.h"
#include "tasks/task_builder.h"
#include "tasks/task_source.h"
#include "tasks/task_store_layout.h"
#include "tasks/variants.h"

namespace {

// These codes follow the last lines of the help text: 1 for problems found, 2 for a wrong call.
// `main` also compares SpaceCommand's result with kExitUsage, so that command has to keep the same
// 2.
constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

// The raw string ends at the first closing parenthesis that is directly followed by a double
// quote, so the help text must not contain that pair. A lone double quote, as in the names of
// projections, is fine.
const char* const kUsage = R"(Использование:
  epure-tasks build ИСХОДНИКИ ПАПКА_ЗАДАЧ
      Собирает хранилище задач из файлов задач (*.task): ИСХОДНИКИ — файл или
      папка, в которой они ищутся (с вложенными папками). В ПАПКЕ_ЗАДАЧ
      папки DRAW_files, STORY_files, ANSWER_files и SOLUTION_files создаются заново:
        DRAW_files/Razdel_N/<буква><номер>.vlk   чертёж задачи (элементы условия)
        STORY_files/Razdel_N/<буква><номер>.txt  условие, одна строка в кодировке 1251
        ANSWER_files/answer.dat                  ответы, по 32 байта на задачу
        ANSWER_files/answers.txt                 ответы-длины, углы и наборы точек
                                                 (UTF-8, строка на задачу; только
                                                 если такие задачи есть)
        ANSWER_files/answer_kinds.txt            какие задачи отвечают не точкой
                                                 (строка на задачу: РАЗДЕЛ ЗАДАЧА
                                                 ВИД), чтобы пропавшая строка
                                                 answers.txt была замечена
        SOLUTION_files/Razdel_N/<буква><номер>.vlk  чертёж после решения (solution)
        SOLUTION_files/Razdel_N/<буква><номер>.txt  какое построение дало каждую точку
        SOLUTION_files/Razdel_N/<буква><номер>.stm  построения решения, которые
                                                 diagnose выполняет заново
      Буквы разделов 1..5: A, B, C, D, E. Если у какой-нибудь задачи больше
      одного варианта (variants N), в ПАПКЕ_ЗАДАЧ создаются папки variant-1 …
      variant-N (N — наибольшее число вариантов), в каждой — целое хранилище
      такого же вида; задача с меньшим числом вариантов повторяет их по кругу.
      Рабочее место с номером ЭВМ k решает вариант (k − 1) mod N + 1.
      Если хоть одна задача не собирается (в любом из вариантов), ничего не
      записывается; ошибка варианта печатается как
      «файл:строка: variant K: сообщение (A.x=…, …)».
  epure-tasks check ПАПКА_ЗАДАЧ [ИСХОДНИКИ]
      Проверяет хранилище: имена файлов, номера без пропусков, чертежи
      (читаются и проходят проверки программы), условие и ответ у каждой задачи,
      строки answers.txt (читаются, согласованы с answer.dat и со списком
      answer_kinds.txt: у задачи из списка есть строка, а строки без задачи
      в списке нет),
      чертежи решений (читаются, с файлом шагов, от своей задачи).
      Хранилище с вариантами проверяется в каждой папке variant-K; папки
      вариантов должны быть пронумерованы 1..N без пропусков.
      С ИСХОДНИКАМИ (файл или папка *.task) ещё раз выполняет решение каждой
      задачи, у которой оно есть (solution или answer ИМЯ), и сообщает о
      задаче, ответ которой в хранилище уже не совпадает с решением, например
      после изменения инструментов: тогда хранилище нужно собрать заново.
  epure-tasks run [--counts] [--variant K] ФАЙЛ.task
      Выполняет файл задачи (вариант K, по умолчанию 1), ничего не записывая.
      Задача, у которой вариантов меньше K, выполняется в том варианте,
      который build записывает в папку variant-K.
      У задачи с вариантами первая строка называет выбранные значения:
        variant K: A.x=210 A.y=15 …
      Затем печатает все элементы чертежа — заданные и построенные (вместе с частью solution) — в формате
      show, затем то, что показали измерения (distance, angle), по строке на
      каждое, и ответ: «answer X Y Z», «answer length ДЛИНА», «answer angle
      УГОЛ» или «answer points X1 Y1 Z1 X2 Y2 Z2 ...». С --counts каждый
      элемент печатается одной строкой в отсчётах чертежа (1/10000 пикселя
      изображения, y вниз), ответ — в отсчётах 1/10000 единицы:
        point ИМЯ X Y LX LY          точка и место её подписи
        line ИМЯ1 ИМЯ2 X1 Y1 X2 Y2   прямая
        circle ИМЯ CX CY R           окружность
      Построение, которое инструмент отклоняет, печатается как
      «файл:строка: сообщение программы»; выполнение продолжается, код
      завершения 1. Если инструмент ничего не построил (нет пересечения),
      печатается «файл:строка: ничего не построено: причина», код остаётся 0.
  epure-tasks show [--counts] ФАЙЛ.vlk
      Печатает элементы чертежа в координатах модели, в формате файла задачи;
      с --counts — в отсчётах, как run --counts.
  epure-tasks diagnose ПАПКА_ЗАДАЧ РАЗДЕЛ ЗАДАЧА ЧЕРТЁЖ.vlk
      Сравнивает чертёж учащегося (например, из USER_RESULT/ARCHIVE) с
      решением задачи из SOLUTION_files и печатает по строке на каждую точку
      решения, по порядку построения: «построена точка ...» или «не построена
      точка ... — построение, которое её даёт». Построения решения выполняются
      заново на выборе учащегося: конец параллели, перпендикуляра или прямой
      под углом построен, если на чертеже есть прямая из той же точки в том же
      направлении, где бы ни лежал её конец; дальнейшие точки считаются от
      него; отрезок можно отложить в любую сторону, точки пересечения взять
      в любом порядке. Остальные точки построены, если на чертеже есть
      проекция в той же плоскости ближе 1,5 мм по каждой координате, как бы
      она ни называлась; точки ответа — только на месте ответа. ПАПКА_ЗАДАЧ — хранилище как есть:
      если в нём папки variant-K, берётся вариант, условие которого совпадает
      с условием на чертеже (первая строка вывода: «вариант K: папка»).
      Чертёж, который не читается, задача без чертежа решения или чертёж,
      условие которого не совпадает с условием задачи ни в одном варианте
      (чертёж другой задачи), — сообщение с именем файла, код 1.
  epure-tasks space ЧЕРТЁЖ.vlk [--png РИСУНОК.png] [--azimuth ГРАДУСЫ]
                    [--elevation ГРАДУСЫ] [--unfold 0..1] [--size ШИРИНАxВЫСОТА]
      Печатает, из чего строится пространственная модель чертежа, по строке
      на каждую часть (координаты в мм, десятичная точка):
        point A 200 20 30          точка: две проекции на одной линии связи
        segment A B                отрезок между двумя такими точками
        sphere O 130 60 60 35      сфера: окружности с одним центром и одним
                                   радиусом в обеих проекциях (центр, радиус)
        unpaired C"                проекция без второй проекции
        off-link D" D'             проекции одной точки не на одной линии связи
      С --png рисует модель так, как её показывает окно «Пространственная
      модель»: азимут (0 — спереди, по умолчанию -30), высота взгляда
      (-89..89, по умолчанию 25), совмещение плоскостей (0 — H
      горизонтальна, 1 — H повёрнута в плоскость V; вид спереди с
      --azimuth 0 --elevation 0 --unfold 1 — сам эпюр), размер рисунка
      (по умолчанию 800x600). Чертёж, которого нет или который не
      читается, — сообщение с именем файла, код 1.
  epure-tasks report [--out ПАПКА] [--store ПАПКА_ЗАДАЧ] [--watch СЕКУНДЫ [--watch-rounds N]] ДОМ...
      Отчёт о занятии по домашним папкам программы (или их папкам USER_RESULT),
      собранным с рабочих мест класса, или по папкам сдачи, которые программа
      пишет в общую папку класса ([Work] HandIn): папка дня, в которой лежат
      папки рабочих мест, заменяет их все. Сдача, которая пишется, не
      читается, пока не допишется; недописанная или повреждённая сдача
      отмечается на странице класса.
      С --watch отчёт пишется заново, как только меняется какая-нибудь сдача
      (папки просматриваются каждые СЕКУНДЫ), страница класса сама
      обновляется в браузере и показывает по каждому студенту текущую
      задачу, время последней сдачи и сколько минут нет попыток (от
      десяти минут строка выделена). Ctrl+C или SIGTERM завершают просмотр
      после последнего обновления; --watch-rounds N — после N просмотров.
      В ПАПКЕ (по умолчанию epure-report)
      пишутся report.csv (UTF-8 с меткой порядка байтов, строка заголовков
      и по строке на рабочее место: номер ЭВМ, группа, фамилия, дата,
      начало, конец, задание, попыток, правильно, оценка, затем
      правильно/попыток по разделам 1..5, затем вариант, если сеанс шёл
      по хранилищу с вариантами) и index.html: таблица класса по
      группам и фамилиям со строкой средних (попыток, правильно, оценка)
      под каждой группой и страница каждого студента со всеми попытками и
      их рисунками. Рисунки ищутся по имени файла в USER_RESULT/IMAGES
      собранной папки и копируются в ПАПКУ; страницы открываются в любом
      браузере без сервера.
      Оценка та, что показало окно результатов. У сеанса, конец которого
      не записан (программа ещё работает или была прервана), конец пуст,
      а вместо оценки стоит «не завершён». Задача, от которой студент
      отказался (режим программы сеанса), показана как «отказ от решения»;
      исправление решения из архива — сразу под неправильной попыткой,
      которую оно исправляет. Рабочие места с одинаковым номером ЭВМ
      отмечаются в таблице и в предупреждении.
      С --store ПАПКА_ЗАДАЧ (хранилище задач занятия) у каждой попытки
      показаны условие задачи, ответ и вид ответа (точка, длина, угол,
      несколько точек) из хранилища, а на странице класса — таблица задач
      занятия. В хранилище с вариантами задачи каждого рабочего места
      берутся из папки его варианта (ключ Variant раздела [Report]); если
      такой папки нет или вариант не записан, задачи этого рабочего места
      не показываются (чужой вариант дал бы чужие ответы).
      У неправильной попытки задачи, решение которой есть в хранилище
      (SOLUTION_files), рядом с рисунком показан чертёж попытки из
      USER_RESULT/ARCHIVE с решением преподавателя поверх него другим
      цветом (PNG) и список шагов решения: построена или не построена каждая
      точка; в таблице задач — шаг, который чаще всего не построен первым.
      Архив хранит только последний неправильный чертёж задачи, поэтому
      более ранние попытки той же задачи с решением не сравниваются. Решение,
      которое не читается или не подходит к задаче, и чертёж из архива,
      которого нет или который не читается, отмечаются на странице вместо
      сравнения. Чего в хранилище не нашлось или что в нём не читается,
      называется в отчёте и в предупреждении (код завершения 1).
      Рабочее место пропускается (называется в отчёте и в предупреждении,
      код завершения 1), если:
        - папки нет, нет файла настроек velkar.ini или файла результатов
          result.dat, или файл результатов повреждён;
        - сеанс не начинался: в настройках нет фамилии или записи о начале
          сеанса (раздел [Report], Date и Begin);
        - результаты не от сеанса из настроек: при завершении сеанса записано
          другое число попыток, или попытка (по времени в имени её рисунка)
          сделана вне времени сеанса;
        - сеанс проходил в другой день, чем у большинства рабочих мест.
  epure-tasks export ЧЕРТЁЖ.vlk ФАЙЛ.svg|ФАЙЛ.pdf [--scale 1:1|1:2|2:1] [--mono]
      Чертёж на бумаге в натуральную величину: 1 мм модели — 1 мм листа при
      масштабе 1:1. Берётся занятая часть чертежа с полем вокруг, с осями,
      подписями, цветами условия и решения (с --mono — чёрным, условие толстой
      линией, остальное тонкой), на наименьшем из листов A4 и A3 (книжном, затем
      альбомном), который её вмещает; в углу — масштаб («М 1:1»). Чертёж, который
      не помещается на A3 в заданном масштабе, не пишется: сообщение называет
      масштаб, в котором он помещается. Чертёж, который не читается, или файл,
      который не удаётся записать, — сообщение с именем файла, код 1; файл
      пишется целиком или не пишется вовсе.
  epure-tasks sheets ПАПКА_ЗАДАЧ ФАЙЛ.pdf
      Листы занятия для контрольной или домашней работы: по странице на задачу
      (в хранилище с вариантами — на задачу каждого варианта, с заголовком
      «Вариант k»): раздел, задача, условие со значениями варианта и чертёж
      задачи в натуральную величину (1:1, если лист A3 его вмещает, иначе 1:2).
  epure-tasks help-pictures ПАПКА
      Рисует рисунки инструментов для страницы справки HELP/tools.html
      (по файлу ИМЯ.png на рисунок, как их рисует программа) в ПАПКУ,
      обычно data/home/HELP/img. Повторный запуск даёт те же байты; файл,
      в котором они уже есть, не переписывается.
  epure-tasks --help
      Эта справка.

Код завершения: 0 — всё в порядке, 1 — найдены ошибки, 2 — неверный вызов.
Ошибки печатаются по одной в строке: файл:строка: что не так.

)";

// Returns the exit code, so a caller can complain and leave in one `return` statement. The text
// goes to stderr and keeps stdout free for results.
int Usage(const std::string& complaint) {
  std::cerr << "epure-tasks: " << complaint << "\n" << kUsage;
  return kExitUsage;
}

int Build(const std::filesystem::path& source, const std::filesystem::path& dataPath) {
  int taskCount = 0;
  std::vector<std::string> notes;
  // BuildStore reports through three channels: the returned faults, the notes, and the task count.
  // Only the faults decide the outcome; notes are printed on a successful build as well.
  const std::vector<std::string> faults =
      epure::tasks::BuildStore(epure::tasks::FindTaskSources(source), dataPath, taskCount, &notes);
  for (const std::string& note : notes) std::cerr << note << '\n';
  for (const std::string& fault : faults) std::cerr << fault << '\n';
  // The faults have been printed one a line by now, so this adds only their number and the
  // statement that nothing was written.
  if (!faults.empty()) {
    std::cerr << "Хранилище не записано: ошибок " << faults.size() << ".\n";
    return kExitProblems;
  }
  std::cout << "Собрано задач: " << taskCount << " в " << dataPath.string();
  // The folders are counted on disk after the build, and a store without variant folders gives 0
  // and leaves this part of the line out.
  if (const int variants = epure::CountVariantFolders(dataPath); variants > 0)
    std::cout << ", вариантов: " << variants;
  std::cout << '\n';
  return 0;
}

std::string ModelTriple(epure::Fixed4 x, epure::Fixed4 y, epure::Fixed4 z) {
  using epure::tasks::FormatModelNumber;
  // The numbers go through FormatModelNumber, so this is the form in model units; the raw counts
  // are printed separately by `Run`.
  return FormatModelNumber(x) + " " + FormatModelNumber(y) + " " + FormatModelNumber(z);
}

// "variant-3", "variant-1, variant-4 … variant-10": the folders, a run of three or more as its ends.
std::string FolderList(const std::vector<int>& folders) {
  std::string text;
  // Each round handles one run of consecutive numbers, which needs the list in rising order. For
  // {1, 4, 5, 6} the first round takes index 0 alone and writes "variant-1"; the second starts at
  // index 1, stretches `last` to 3 and writes "variant-4 … variant-6".
  for (std::size_t at = 0; at < folders.size();) {
    std::size_t last = at;
    while (last + 1 < folders.size() && folders[last + 1] == folders[last] + 1) ++last;
    if (!text.empty()) text += ", ";
    text += epure::VariantFolderName(folders[at]);
    // A run of two is written out with a comma, since an ellipsis between neighbours would suggest
    // folders in between: {4, 5} gives "variant-4, variant-5".
    if (last >= at + 2) {
      text += " … " + epure::VariantFolderName(folders[last]);
    } else if (last == at + 1) {
      text += ", " + epure::VariantFolderName(folders[last]);
    }
    // Continues behind the whole run, so no folder is named twice and the loop always advances.
    at = last + 1;
  }
  return text;
}

// The stores of a data path: its variant folders, or the data path itself.
std::vector<std::filesystem::path> StoresOf(const std::filesystem::path& dataPath, std::size_t& problems) {
  // Stays 0 when the count below throws. The data path is then checked as a plain store, and the
  // check goes on with one problem already counted instead of stopping.
  int variants = 0;
  try {
    variants = epure::CountVariantFolders(dataPath);
  } catch (const std::exception& error) {
    std::cout << error.what() << '\n';
    ++problems;
  }
  if (variants == 0) return {dataPath};
  // With variant folders present, a plain store beside them is not checked. Each of its folders
  // gets a warning, which does not raise `problems` and so does not change the exit code.
  for (const char* folder : {"DRAW_files", "STORY_files", "ANSWER_files", "SOLUTION_files"})
    if (std::filesystem::exists(dataPath / folder))
      std::cout
          << (dataPath / folder).string()
          << ": предупреждение: в папке задач есть и папки вариантов, и хранилище без вариантов; "
             "программа берёт задачи из папок вариантов, а эта папка не используется, её можно удалить\n";
  std::vector<std::filesystem::path> stores;
  // Folders are listed from 1 upward without gaps, so the store at index `at` is variant at + 1.
  // `Check` relies on this to name the folder of a difference.
  for (int variant = 1; variant <= variants; ++variant)
    stores.push_back(dataPath / epure::VariantFolderName(variant));
  return stores;
}

// `sources` may be null, which means that no task files were given: `read` then stays empty and
// the comparison has no sources to work on. Findings go to stdout, as they are the result of this
// command.
int Check(const std::filesystem::path& dataPath, const std::filesystem::path* sources) {
  namespace tasks = epure::tasks;
  std::size_t count = 0;
  std::vector<tasks::VariantSource> read;
  if (sources) {
    for (const std::filesystem::path& file : tasks::FindTaskSources(*sources)) {
      // A source that cannot be read is printed and counted, and the rest are still read, so one
      // run shows the faults of several files. Only SourceError is handled here; other exceptions
      // end the command in `main`.
      try {
        read.push_back(tasks::ReadVariantSource(file));
      } catch (const tasks::SourceError& error) {
        std::cout << error.what() << '\n';
        ++count;
      }
    }
  }
  // Passing `count` lets StoresOf add a problem of its own to the total. The list holds at least
  // one store, so `front()` below is valid.
  const std::vector<std::filesystem::path> stores = StoresOf(dataPath, count);
  // The size alone is not enough: a data path with the single folder variant-1 also gives one
  // store, but its path differs from `dataPath`.
  const bool variants = stores.size() > 1 || stores.front() != dataPath;
  std::array<int, tasks::kSectionCount> tasksPerSection{};
  // One object is handed to the comparison of every store, so it has to live outside the loop.
  tasks::SourceRuns runs;
  // Each difference once, with the folders it was found in, in the order found.
  std::vector<tasks::SourceDifference> differences;
  // The map gathers the folders of equal differences but sorts by its key, so the vector above
  // keeps the order in which they were found. A difference met in variants 1 and 3 is one entry
  // with the list {1, 3}.
  std::map<tasks::SourceDifference, std::vector<int>> foldersOf;
  for (std::size_t at = 0; at < stores.size(); ++at) {
    const tasks::StoreReport report = tasks::CheckStore(stores[at]);
    for (const auto& problem : report.problems)
      std::cout << problem.file.string() << ": " << problem.message << '\n';
    for (const auto& warning : report.warnings)
      std::cout << warning.file.string() << ": предупреждение: " << warning.message << '\n';
    // Warnings are printed but left out of the count, so a store that has only warnings still
    // passes with code 0.
    count += report.problems.size();
    // Folder 0 stands for a store without variants; otherwise the number is the index plus one, so
    // index 2 is variant-3.
    const int folder = variants ? static_cast<int>(at) + 1 : 0;
    for (tasks::SourceDifference& difference : tasks::CompareWithSources(stores[at], read, folder, runs)) {
      // operator[] creates an empty list for a difference not met before. The emptiness test must
      // therefore come before the push, or the difference would never enter `differences`.
      std::vector<int>& folders = foldersOf[difference];
      if (folders.empty()) differences.push_back(difference);
      folders.push_back(folder);
    }
    // The first store sets the task counts that the others are measured against. A mismatch is
    // only a warning, and the summary at the end shows the counts of this first store.
    if (at == 0) {
      tasksPerSection = report.tasksPerSection;
    } else if (report.tasksPerSection != tasksPerSection) {
      std::cout << stores[at].string() << ": предупреждение: задач по разделам не столько, сколько в "
                << stores.front().filename().string() << '\n';
    }
  }
  // Printed after all stores have been checked, because only then is the list of folders for each
  // difference complete.
  for (const tasks::SourceDifference& difference : differences) {
    std::cout << difference.place;
    // A refusal is a whole line of its own; it names its variant itself.
    if (!difference.message.empty())
      std::cout << ": " << (variants ? FolderList(foldersOf[difference]) + ": " : "") << difference.message;
    std::cout << '\n';
  }
  // A difference counts once however many variants show it: the same one in three folders adds 1,
  // not 3.
  count += differences.size();
  // The summary by section is reached only with no problems at all, so its closing line that the
  // store is in order cannot follow an error.
  if (count > 0) {
    std::cout << "Найдено ошибок: " << count << ".\n";
    return kExitProblems;
  }
  int total = 0;
  for (int section = 1; section <= epure::tasks::kSectionCount; ++section) {
    // Sections are numbered from 1 and the array from 0, so section 1 is at index 0. The local
    // name `tasks` hides the namespace alias of this function, which is why the namespace is
    // spelled out in full around it.
    const int tasks = tasksPerSection[static_cast<std::size_t>(section - 1)];
    total += tasks;
    std::cout << "Раздел " << section << " «" << epure::tasks::kSectionTitles[section - 1] << "»: " << tasks
              << '\n';
  }
  // `total` is the number for one variant, not the sum over all: three variants of ten tasks each
  // give "Вариантов: 3, в каждом задач: 10".
  if (variants) std::cout << "Вариантов: " << stores.size() << ", в каждом задач: " << total << ".\n";
  std::cout << "Хранилище в порядке, задач: " << total << ".\n";
  return 0;
}

// What the report skipped, warns of or missed in the store, a line each for stderr.
std::string ReportProblems(const epure::report::ClassReport& report) {
  // Builds one string instead of printing at once, so the watch can compare it with the previous
  // round's text. The order is skipped folders, then each workstation, then the store, and an
  // empty string means there is nothing to tell.
  std::string text;
  for (const auto& skipped : report.skipped)
    text += "epure-tasks: пропущено " + epure::PathText(skipped.folder) + ": " + skipped.reason + '\n';
  for (const auto& station : report.workstations) {
    for (const std::string& warning : station.warnings)
      text += "epure-tasks: " + epure::PathText(station.folder) + ": " + warning + '\n';
    // Damage of a hand-in is kept apart from the warnings, so a workstation can give both kinds of
    // line.
    if (!station.live.damage.empty())
      text += "epure-tasks: " + epure::PathText(station.folder) + ": " + station.live.damage + '\n';
  }
  if (report.store)
    for (const std::string& problem : report.store->problems)
      text += "epure-tasks: хранилище задач: " + problem + '\n';
  return text;
}

// A positive number of seconds ("5", "0,5" or "0.5"), or std::nullopt.
std::optional<double> WatchSeconds(std::string text) {
  // The text was passed by value, so the comma is replaced in a copy and the caller's argument
  // keeps its spelling.
  std::replace(text.begin(), text.end(), ',', '.');
  // Only digits and points pass, which shuts out signs, exponents and words such as "inf" that
  // atof would accept. The length limit also keeps the value finite.
  if (text.empty() || text.size() > 8 || text.find_first_not_of("0123456789.") != std::string::npos)
    return std::nullopt;
  const double seconds = std::atof(text.c_str());
  // Zero is refused along with bad text: "0,5" gives 0.5, while "0" and "." both come out as 0 and
  // give std::nullopt.
  return seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
}

// Reads the words after the command, then either watches the folders or writes one report. Options
// and folders may be mixed in any order, and a repeated option replaces its earlier value.
int Report(const std::vector<std::string>& args) {
  std::filesystem::path out = "epure-report";
  std::optional<std::filesystem::path> store;
  std::optional<double> watch;
  int watchRounds = 0;
  std::vector<std::filesystem::path> homes;
  // Starts at 1 because args[0] is the command word itself.
  for (std::size_t at = 1; at < args.size(); ++at) {
    if (args[at] == "--out" || args[at] == "--store") {
      // The option is the last word, so there is no value to read; without this test args[at + 1]
      // would lie past the end.
      if (at + 1 == args.size()) return Usage("report: после " + args[at] + " нужна ПАПКА");
      const std::filesystem::path folder = std::filesystem::u8path(args[at + 1]);
      if (args[at] == "--out") {
        out = folder;
      } else {
        store = folder;
      }
      // Skips the value just used, which would otherwise be taken for a workstation folder in the
      // next round.
      ++at;
    } else if (args[at] == "--watch" || args[at] == "--watch-rounds") {
      if (at + 1 == args.size()) return Usage("report: после " + args[at] + " нужно число");
      // From here `at` points at the value, so the name of the option is at `at - 1`, as the test
      // below uses it.
      const std::string& value = args[++at];
      if (args[at - 1] == "--watch") {
        watch = WatchSeconds(value);
        if (!watch) return Usage("report: --watch ждёт число секунд больше нуля");
      } else {
        // At most six digits are taken, so the largest value is 999999 and atoi cannot overflow.
        // Any other text becomes 0 and is refused together with a real 0.
        watchRounds = value.size() <= 6 && value.find_first_not_of("0123456789") == std::string::npos
                          ? std::atoi(value.c_str())
                          : 0;
        if (watchRounds <= 0) return Usage("report: --watch-rounds ждёт число больше нуля");
      }
    } else if (args[at].rfind("--out=", 0) == 0) {
      // 6 is the length of "--out=", and the 8 below is that of "--store=". These forms carry
      // their value in the same word, so `at` does not move.
      out = std::filesystem::u8path(args[at].substr(6));
    } else if (args[at].rfind("--store=", 0) == 0) {
      store = std::filesystem::u8path(args[at].substr(8));
    } else {
      homes.push_back(std::filesystem::u8path(args[at]));
    }
  }
  if (homes.empty()) return Usage("report: нужна хотя бы одна папка рабочего места");
  // Tested after the loop, so --watch-rounds may stand before --watch on the command line.
  if (watchRounds > 0 && !watch) return Usage("report: --watch-rounds только вместе с --watch");
  // The watch ends with code 0 whatever problems it has told. `watchRounds` is passed as 0 when no
  // number of rounds was given.
  if (watch) {
    // Captured by reference in the callback, so it must outlive the WatchClass call to carry the
    // text from one update to the next.
    std::string told;  // a watch tells each set of problems once
    epure::report::WatchClass({homes, store, out, *watch, watchRounds},
                              [&](const epure::report::ClassReport& report) {
                                const std::string problems = ReportProblems(report);
                                // Compares with the last update only. A problem that stays is
                                // printed once; one that disappears and returns is printed again,
                                // because the empty text in between was stored in `told`.
                                if (problems != told) std::cerr << problems << std::flush;
                                told = problems;
                                // std::endl flushes each line, so a reader of piped output sees
                                // the update at once and not when the buffer fills.
                                std::cout << "Отчёт обновлён: рабочих мест " << report.workstations.size()
                                          << ", пропущено " << report.skipped.size() << std::endl;
                              });
    return 0;
  }
  // CollectHandIns takes this map by reference; a single report starts with an empty one and drops
  // it afterwards.
  std::map<std::filesystem::path, epure::report::FolderState> seen;
  epure::report::ClassReport report = epure::report::CollectHandIns(homes, store, seen).report;
  // One workstation with a hand-in time is enough to treat the whole report as live. For plain
  // home folders `report.live` is left as it was collected.
  const bool handIns = std::any_of(report.workstations.begin(), report.workstations.end(),
                                   [](const auto& station) { return !station.live.handInTime.empty(); });
  if (handIns) report.live = epure::report::MomentNow(0);
  std::cerr << ReportProblems(report);
  // Only skipped folders and store problems lead to code 1. Missing pictures and damaged hand-ins
  // are printed above but do not change the code.
  const bool clean = report.skipped.empty() && (!report.store || report.store->problems.empty());
  // The report is written even when problems were found, since the pages name them too. A
  // FileError from here skips the closing line and is reported by `main`.
  epure::report::WriteClassReport(report, out);
  std::cout << "Рабочих мест в отчёте: " << report.workstations.size()
            << ", пропущено: " << report.skipped.size() << ". Отчёт: " << epure::PathText(out / "index.html")
            << '\n';
  return clean ? 0 : kExitProblems;
}

// "STORE SECTION TASK DRAWING.vlk".
int Diagnose(const std::vector<std::string>& args) {
  const char* const usage = "diagnose: нужны ПАПКА_ЗАДАЧ, РАЗДЕЛ 1..5, ЗАДАЧА 1..255 и ЧЕРТЁЖ.vlk";
  // Five words, because the command itself is args[0] and the store, section, task and drawing
  // follow it.
  if (args.size() != 5) return Usage(usage);
  // Returns 0 for anything unusable, which works as a mark because sections and tasks are numbered
  // from 1. The limit of three digits keeps std::stoi from throwing. With a limit of 5, "5" gives
  // 5, "6" gives 0, "x" gives 0 and "0005" is too long and gives 0.
  const auto number = [](const std::string& text, int high) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
      return 0;
    const int value = std::stoi(text);
    return value <= high ? value : 0;
  };
  const int section = number(args[2], epure::tasks::kSectionCount);
  const int task = number(args[3], epure::tasks::kMaxTaskNumber);
  // Wrong numbers get the same complaint as a wrong number of words, so the store is not opened
  // with a section or task out of range.
  if (section == 0 || task == 0) return Usage(usage);
  return epure::cli::DiagnoseDrawing(std::filesystem::u8path(args[1]), section, task,
                                     std::filesystem::u8path(args[4]), std::cout, std::cerr);
}

// A drawing that cannot be read ends in an exception that `main` prints, so the only code returned
// from here is 0.
int Show(const std::filesystem::path& file, bool counts) {
  const epure::DrawingRecord drawing = epure::ReadDrawingFile(file);
  std::cout << (counts ? epure::tasks::ListDrawingCounts(drawing) : epure::tasks::ListDrawing(drawing));
  return 0;
}

// `variant` 0: none asked for, the first. A task with fewer variants runs the
// one `build` puts into folder variant-K.
int Run(const std::filesystem::path& file, bool counts, int variant) {
  namespace tasks = epure::tasks;
  const tasks::VariantSource source = tasks::ReadVariantSource(file);
  // A `variant` of 0 is read as folder 1. By the circular rule of the help text, a task with two
  // variants asked for folder 3 runs variant 1, the same one that `build` puts there.
  const int chosen = tasks::VariantInFolder(source, std::max(variant, 1));
  if (chosen != std::max(variant, 1))
    std::cerr << file.string() << ": вариантов у задачи " << source.variants << ": в папке "
              << epure::VariantFolderName(variant) << " её вариант " << chosen << '\n';
  const tasks::TaskSource task = tasks::TaskOfVariant(source, chosen);
  // The line also appears for a task without variants when --variant was given; without the option
  // the output of such a task starts directly with its elements.
  if (variant > 0 || tasks::HasVariants(source)) {
    const std::string values = tasks::DescribeVariant(source, tasks::VariantValues(source, chosen), " ");
    // The space belongs to the values, so a task that has none prints "variant 1:" with no
    // trailing blank.
    std::cout << "variant " << chosen << ':' << (values.empty() ? "" : " " + values) << '\n';
  }
  const tasks::TaskRun run = tasks::RunTask(task, tasks::RunMode::kRun);
  // Lists the drawing with the solution's constructions included, not just the given elements.
  std::cout << (counts ? tasks::ListDrawingCounts(run.fullDrawing) : tasks::ListDrawing(run.fullDrawing));
  for (const std::string& measure : run.measures) std::cout << measure << '\n';
  // A length, angle or set of points is held in `kindAnswer` and has its own line format; without
  // it the answer is a single point. No answer line is printed when none was found.
  if (run.answerFound) {
    if (run.kindAnswer) {
      std::cout << tasks::AnswerRunLine(*run.kindAnswer, counts) << '\n';
    } else if (counts) {
      // Prints the stored counts of 1/10000 of a unit directly: a coordinate of 15.5 appears as
      // 155000 here and in model units in the branch below.
      std::cout << "answer " << run.answerX << ' ' << run.answerY << ' ' << run.answerZ << '\n';
    } else {
      std::cout << "answer " << ModelTriple(run.answerX, run.answerY, run.answerZ) << '\n';
    }
  }
  // Notes go to stderr, so the listing on stdout can be compared or piped without them.
  for (const std::string& note : run.notes) std::cerr << note << '\n';
  // Notes alone leave the code at 0; only a construction that a tool refused gives 1.
  return run.refused ? kExitProblems : 0;
}

// "[--counts] FILE": the file, and whether counts were asked for.
bool FileWithCounts(const std::vector<std::string>& args, std::filesystem::path& file, bool& counts) {
  // `args` still holds the command word, so the valid shapes are two words, or three with --counts
  // in the middle. Three words with anything else in the middle leave `counts` false and fail the
  // size test below.
  counts = args.size() == 3 && args[1] == "--counts";
  if (args.size() != (counts ? 3u : 2u)) return false;
  // Set only when the words fit, so a caller must not use `file` after a false result.
  file = args.back();
  return true;
}

// "[--counts] [--variant K] FILE", the options in any order; `variant` stays 0 without --variant.
bool RunArguments(const std::vector<std::string>& args, std::filesystem::path& file, bool& counts,
                  int& variant) {
  // Collects the words without the --variant pair, which leaves just the shape FileWithCounts
  // knows. "run --variant 2 --counts a.task" becomes "run --counts a.task" with `variant` 2.
  std::vector<std::string> rest;
  for (std::size_t at = 0; at < args.size(); ++at) {
    // A second --variant, or one with no word after it, is not taken here and lands in `rest`.
    // "run --variant 2 --variant 3 a.task" leaves four words there, which FileWithCounts refuses.
    if (at > 0 && args[at] == "--variant" && variant == 0 && at + 1 < args.size()) {
      const std::string& number = args[++at];
      // Two digits at most, so std::stoi cannot throw; signs and letters are refused before it is
      // called.
      if (number.empty() || number.size() > 2 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
      variant = std::stoi(number);
      // An explicit 0 has to be refused here, because 0 is how `Run` recognises that no variant
      // was asked for.
      if (variant < 1 || variant > epure::kMaxVariants) return false;
    } else {
      rest.push_back(args[at]);
    }
  }
  return FileWithCounts(rest, file, counts);
}

}  // namespace

int main(int argc, char** argv) {
  // The program name is dropped, so args[0] is the command in all the functions above and their
  // operands begin at index 1.
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("не указана команда");
  const std::string& command = args[0];
  // Commands let their exceptions through to the handler at the end, which prints one line and
  // returns 1. A new command that throws types not derived from std::exception would bypass it.
  try {
    // Help that was asked for goes to stdout with code 0 and adds the description of the task file
    // format. A wrong call through `Usage` prints the shorter text to stderr with code 2.
    if (command == "--help" || command == "-h" || command == "help") {
      std::cout << kUsage << epure::tasks::SourceFormatHelp();
      return 0;
    }
    if (command == "build")
      return args.size() == 3 ? Build(args[1], args[2]) : Usage("build: нужны ИСХОДНИКИ и ПАПКА_ЗАДАЧ");
    if (command == "report") return Report(args);
    if (command == "diagnose") return Diagnose(args);
    if (command == "export") return epure::cli::ExportCommand(args, std::cout, std::cerr);
    if (command == "sheets") return epure::cli::SheetsCommand(args, std::cout, std::cerr);
    // This command and `space` receive only the words after the command, unlike the ones above,
    // which get the whole list and skip args[0] themselves.
    if (command == "help-pictures")
      return epure::cli::HelpPicturesCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (command == "space") {
      const int code = epure::cli::SpaceCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
      // On a wrong call the full usage text is added here after SpaceCommand returns; any other
      // code passes through unchanged.
      if (code == kExitUsage) std::cerr << kUsage;
      return code;
    }
    if (command == "check") {
      if (args.size() == 2) return Check(args[1], nullptr);
      if (args.size() == 3) {
        // Named rather than temporary, because `Check` takes a pointer and the path must live
        // until it returns.
        const std::filesystem::path sources = args[2];
        return Check(args[1], &sources);
      }
      return Usage("check: нужна ПАПКА_ЗАДАЧ и, если нужно, ИСХОДНИКИ");
    }
    std::filesystem::path file;
    bool counts = false;
    // FileWithCounts fills `file` and `counts` before `Show` is evaluated, since the condition of
    // ?: is finished before either branch starts.
    if (command == "show")
      return FileWithCounts(args, file, counts) ? Show(file, counts) : Usage("show: нужен ФАЙЛ.vlk");
    if (command == "run") {
      int variant = 0;
      return RunArguments(args, file, counts, variant)
                 ? Run(file, counts, variant)
                 : Usage("run: нужен ФАЙЛ.task и, если нужно, --variant 1..99");
    }
    // Reached only when no command matched, as each branch above returns.
    return Usage("неизвестная команда «" + command + "»");
  } catch (const std::exception& error) {
    std::cerr << "epure-tasks: " << error.what() << '\n';
    return kExitProblems;
  }
}
