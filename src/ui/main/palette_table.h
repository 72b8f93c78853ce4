#pragma once
// The main window's palette buttons, menu entries and descriptions: the
// construction tools' come from the tool table (tools/tool_table.h), the
// other commands' are listed here.
#include <array>
#include <vector>

#include "ui/main/palette_pictures.h"

namespace epure {

struct ToolEntry;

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
  SaveDrawingPdf,  // the drawing at true scale in a PDF file; only where the settings allow it
  SpaceModel,  // the space model window, beside the drawing
};

struct PaletteButton {
  int number;  // SpeedButton<number>
  bool small;
  int column;        // 1-based
  int row;           // 1-based
  const char* hint;  // UTF-8
  const LineArt* picture;  // the button's picture (ui/main/palette_pictures.h or the tool's row)
  const char* description;  // UTF-8, shown under the palette while the pointer is on the button
  Command command;
  int tool;  // for Command::Tool
};

inline constexpr std::array<PaletteButton, 12> kCommandButtons{{
    {16, false, 3, 3, "Информация об элементах чертежа@CTRL+C", &kInfoPicture,
     "Прочитать координаты проекций точек, линий, окружностей имеющихся на поле чертежа.",
     Command::Information, 0},
    {17, false, 3, 4, "Внесение исправлений в чертёж@CTRL+V", &kRepairPicture,
     "Переименование или перемещение обозначения объекта, удаление объекта с поля чертежа, отмена последних "
     "изменений.",
     Command::Corrections, 0},
    {18, false, 3, 5, "Стереть всё изображение на поле чертежа@CTRL+B", &kEraseAllPicture,
     "Стереть всё изображение на поле чертежа без оценки правильности решения.", Command::EraseAll, 0},
    {13, false, 3, 6, "Тестирование решения@CTRL+N", &kSolutionTestPicture,
     "Завершить решение задачи и получить оценку правильности её решения.", Command::SolutionTest, 0},
    {21, true, 1, 1, "Условие задачи F2", &kConditionPicture, "Условие решаемой задачи.", Command::Condition,
     0},
    {22, true, 2, 1, "Время F3", &kTimePicture, "Осталось времени, начало и конец работы с программой.",
     Command::Time, 0},
    {19, true, 3, 1, "Решённые задачи F4", &kResultsPicture, "Результаты решения задач, просмотр решений.",
     Command::Results, 0},
    {26, true, 4, 1, "Отменить последнее действие", &kUndoPicture, "Отменить последнее действие.",
     Command::Undo, 0},
    {20, true, 1, 2, "Вызов справки F1", &kHelpPicture, "Вызов справки", Command::Help, 0},
    {24, true, 2, 2, "Совет F5", &kHintPicture, "Советы по работе с программой.", Command::Hints, 0},
    {25, true, 3, 2, "Настройки", &kColoursPicture, "Настройки цветов.", Command::ColourSettings, 0},
    {23, true, 4, 2, "Завершить работу программы", &kExitPicture, "Завершить работу программы.",
     Command::Exit, 0},
}};

// A context menu entry: an entry with no caption is a separator. A tool's
// entry opens its tool itself, whether or not the tool has a palette button.
struct MenuEntry {
  const char* name;
  const char* caption;
  const char* shortcut;
  Command command;
  int tool;  // for Command::Tool
  bool inToolsMenu;
};

inline constexpr std::array<MenuEntry, 19> kCommandMenuEntries{{
    {"N16", "Информация об элементах чертежа", "Ctrl+C", Command::Information, 0, false},
    {"N17", "Внести исправления в чертёж", "Ctrl+V", Command::Corrections, 0, false},
    {"N18", "Стереть всё", "Ctrl+B", Command::EraseAll, 0, false},
    {"N19", "Протестировать решение", "Ctrl+N", Command::SolutionTest, 0, false},
    {"N21", "Помощь", "F1", Command::Help, 0, false},
    {"N28", "Условие задачи", "F2", Command::Condition, 0, false},
    {"N29", "Время", "F3", Command::Time, 0, false},
    {"N20", "Решённые задачи", "F4", Command::Results, 0, false},
    {"N30", "Совет", "F5", Command::Hints, 0, false},
    {"N34", "Настройки", "", Command::ColourSettings, 0, false},
    {"NSaveDrawingPdf", "Сохранить эпюр в PDF…", "", Command::SaveDrawingPdf, 0, false},
    {"N31", "Калькулятор", "F10", Command::Calculator, 0, false},
    {"N25", nullptr, "", Command::Tool, 0, false},
    {"N33", "Отменить действие", "Ctrl+Z", Command::Undo, 0, false},
    {"N32", nullptr, "", Command::Tool, 0, false},
    {"N26", "Завершить работу программы", "", Command::Exit, 0, false},
    {"N24", nullptr, "", Command::Tool, 0, false},
    {"N23", "О программе", "", Command::About, 0, false},
    {"N35", "Пространственная модель", "Ctrl+M", Command::SpaceModel, 0, false},
}};

// Every palette button: one per row of `tools` that has a palette place, then
// the commands. The commands' buttons and texts are the same whatever the rows.
std::vector<PaletteButton> PaletteButtons(const std::vector<ToolEntry>& tools);
// The context menu: the tools submenu in the order of the rows that have a
// menu entry, then the commands.
std::vector<MenuEntry> MenuEntries(const std::vector<ToolEntry>& tools);
// Both for the tool table (tools/tool_table.h).
const std::vector<PaletteButton>& PaletteButtons();
const std::vector<MenuEntry>& MenuEntries();

}  // namespace epure
