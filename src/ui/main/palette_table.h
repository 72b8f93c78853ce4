#pragma once
// The main window's palette buttons, menu entries and descriptions: the
// construction tools' come from the tool table (tools/tool_table.h), the
// other commands' are listed here.
#include <QString>
#include <array>
#include <vector>

namespace epure {

// What a palette button or a menu entry does.
enum class Command {
  Tool,         // opens construction tool `tool`
  Information,  // drawing information window
  Corrections,  // corrections window
  EraseAll,
  SolutionTest,
  Condition,
  Time,
  Results,
  Undo,
  Help,
  Hints,
  ColourSettings,
  Exit,
  Calculator,
  About,
};

struct PaletteButton {
  int number;  // SpeedButton<number>
  bool small;
  int column;  // 1-based
  int row;     // 1-based
  const char* hint;  // UTF-8
  const char* icon;
  int description;  // 1-based number in PaletteDescriptions()
  Command command;
  int tool;  // for Command::Tool
};

inline constexpr std::array<PaletteButton, 12> kCommandButtons{{
    {16, false, 3, 3, "Информация об элементах чертежа@CTRL+C", "info", 15, Command::Information, 0},
    {17, false, 3, 4, "Внесение исправлений в чертёж@CTRL+V", "repair", 16, Command::Corrections, 0},
    {18, false, 3, 5, "Стереть всё изображение на поле чертежа@CTRL+B", "erase_all", 17, Command::EraseAll,
     0},
    {13, false, 3, 6, "Тестирование решения@CTRL+N", "test", 18, Command::SolutionTest, 0},
    {21, true, 1, 1, "Условие задачи F2", "condition", 22, Command::Condition, 0},
    {22, true, 2, 1, "Время F3", "time", 21, Command::Time, 0},
    {19, true, 3, 1, "Решённые задачи F4", "results", 19, Command::Results, 0},
    {26, true, 4, 1, "Отменить последнее действие", "undo", 26, Command::Undo, 0},
    {20, true, 1, 2, "Вызов справки F1", "help", 20, Command::Help, 0},
    {24, true, 2, 2, "Совет F5", "hint", 24, Command::Hints, 0},
    {25, true, 3, 2, "Настройки", "colours", 25, Command::ColourSettings, 0},
    {23, true, 4, 2, "Завершить работу программы", "exit", 23, Command::Exit, 0},
}};

// A context menu entry: an entry with no caption is a separator; `button` is
// the palette button whose action it shares, 0 for the calculator and about.
struct MenuEntry {
  const char* name;
  const char* caption;
  const char* shortcut;
  int button;
  Command command;
  bool inToolsMenu;
};

inline constexpr std::array<MenuEntry, 16> kCommandMenuEntries{{
    {"N16", "Информация об элементах чертежа", "Ctrl+C", 16, Command::Information, false},
    {"N17", "Внести исправления в чертёж", "Ctrl+V", 17, Command::Corrections, false},
    {"N18", "Стереть всё", "Ctrl+B", 18, Command::EraseAll, false},
    {"N19", "Протестировать решение", "Ctrl+N", 13, Command::SolutionTest, false},
    {"N21", "Помощь", "F1", 20, Command::Help, false},
    {"N28", "Условие задачи", "F2", 21, Command::Condition, false},
    {"N29", "Время", "F3", 22, Command::Time, false},
    {"N20", "Решённые задачи", "F4", 19, Command::Results, false},
    {"N30", "Совет", "F5", 24, Command::Hints, false},
    {"N31", "Калькулятор", "F10", 0, Command::Calculator, false},
    {"N25", nullptr, "", 0, Command::Tool, false},
    {"N33", "Отменить действие", "Ctrl+Z", 26, Command::Undo, false},
    {"N32", nullptr, "", 0, Command::Tool, false},
    {"N26", "Завершить работу программы", "", 23, Command::Exit, false},
    {"N24", nullptr, "", 0, Command::Tool, false},
    {"N23", "О программе", "", 0, Command::About, false},
}};

// The descriptions of the command buttons, numbered on from the tools' (15 to 26).
inline constexpr std::array<const char*, 12> kCommandDescriptions{{
    "Прочитать координаты проекций точек, линий, окружностей имеющихся на поле чертежа.",
    "Переименование или перемещение обозначения объекта, удаление объекта с поля чертежа, отмена последних изменений.",
    "Стереть всё изображение на поле чертежа без оценки правильности решения.",
    "Завершить решение задачи и получить оценку правильности её решения.",
    "Результаты решения задач, просмотр решений.",
    "Вызов справки",
    "Осталось времени, начало и конец работы с программой.",
    "Условие решаемой задачи.",
    "Завершить работу программы.",
    "Советы по работе с программой.",
    "Настройки цветов.",
    "Отменить последнее действие.",
}};

// Every palette button: one per row of the tool table, then the commands.
const std::vector<PaletteButton>& PaletteButtons();
// The context menu: the tools submenu in the tool table's order, then the commands.
const std::vector<MenuEntry>& MenuEntries();
// The description texts, by description number - 1.
std::vector<QString> PaletteDescriptions();

}  // namespace epure
