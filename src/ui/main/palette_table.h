#pragma once
// The main window's palette buttons, menu entries and tool descriptions.
#include <QString>
#include <array>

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
  const char16_t* hint;
  const char* icon;
  int description;  // 1-based number in kToolDescriptions
  Command command;
  int tool;  // for Command::Tool
};

inline constexpr std::array<PaletteButton, 26> kPaletteButtons{{
    {1, false, 1, 1, u"Построение проекции точки@CTRL+Q", "point", 1, Command::Tool, 1},
    {8, false, 2, 1, u"Пересечение с горизонтальной прямой@CTRL+A", "horizontal_cross", 7, Command::Tool, 7},
    {14, false, 3, 1, u"Построение прямой линии под углом", "angle_line", 13, Command::Tool, 13},
    {2, false, 1, 2, u"Построение проекции прямой линии@CTRL+W", "line", 2, Command::Tool, 2},
    {9, false, 2, 2, u"Пересечение прямых линий@CTRL+S", "cross_lines", 8, Command::Tool, 8},
    {15, false, 3, 2, u"Определение угла между прямыми@CTRL+X", "angle", 14, Command::Tool, 14},
    {3, false, 1, 3, u"Построение окружности@CTRL+E", "circle", 3, Command::Tool, 3},
    {10, false, 2, 3, u"Раcстояние между точками@CTRL+D", "distance", 9, Command::Tool, 9},
    {16, false, 3, 3, u"Информация об элементах чертежа@CTRL+C", "info", 15, Command::Information, 0},
    {4, false, 1, 4, u"Построение паралельной прямой@CTRL+R", "parallel", 4, Command::Tool, 4},
    {11, false, 2, 4, u"Построение отрезка@CTRL+F", "segment", 10, Command::Tool, 10},
    {17, false, 3, 4, u"Внесение исправлений в чертёж@CTRL+V", "repair", 16, Command::Corrections, 0},
    {5, false, 1, 5, u"Построение перпендикуляра@CTRL+T", "perpendicular", 5, Command::Tool, 5},
    {12, false, 2, 5, u"Пересечение прямой и окружности@CTRL+G", "line_circle", 11, Command::Tool, 11},
    {18, false, 3, 5, u"Стереть всё изображение на поле чертежа@CTRL+B", "erase_all", 17, Command::EraseAll,
     0},
    {6, false, 1, 6, u"Пересечение с вертикальной прямой (линия связи)@CTRL+Y", "vertical_cross", 6,
     Command::Tool, 6},
    {7, false, 2, 6, u"Пересечение двух окружностей@CTRL+H", "circles", 12, Command::Tool, 12},
    {13, false, 3, 6, u"Тестирование решения@CTRL+N", "test", 18, Command::SolutionTest, 0},
    {21, true, 1, 1, u"Условие задачи F2", "condition", 22, Command::Condition, 0},
    {22, true, 2, 1, u"Время F3", "time", 21, Command::Time, 0},
    {19, true, 3, 1, u"Решённые задачи F4", "results", 19, Command::Results, 0},
    {26, true, 4, 1, u"Отменить последнее действие", "undo", 26, Command::Undo, 0},
    {20, true, 1, 2, u"Вызов справки F1", "help", 20, Command::Help, 0},
    {24, true, 2, 2, u"Совет F5", "hint", 24, Command::Hints, 0},
    {25, true, 3, 2, u"Настройки", "colours", 25, Command::ColourSettings, 0},
    {23, true, 4, 2, u"Завершить работу программы", "exit", 23, Command::Exit, 0},
}};

// A context menu entry: an entry with no caption is a separator; `button` is
// the palette button whose action it shares, 0 for the calculator and about.
struct MenuEntry {
  const char* name;
  const char16_t* caption;
  const char* shortcut;
  int button;
  Command command;
  bool inToolsMenu;
};

inline constexpr std::array<MenuEntry, 33> kMenuEntries{{
    {"N2", u"Построение точки", "Ctrl+Q", 1, Command::Tool, true},
    {"N3", u"Построение линии", "Ctrl+W", 2, Command::Tool, true},
    {"N4", u"Построение окружности", "Ctrl+E", 3, Command::Tool, true},
    {"N5", u"Построение параллели", "Ctrl+R", 4, Command::Tool, true},
    {"N6", u"Построение перпендикуляра", "Ctrl+T", 5, Command::Tool, true},
    {"N7", u"Невидимая вертикальная линия", "Ctrl+Y", 6, Command::Tool, true},
    {"N22", nullptr, "", 0, Command::Tool, true},
    {"N8", u"Невидимая горизонтальная линия", "Ctrl+A", 8, Command::Tool, true},
    {"N9", u"Пересечение прямых", "Ctrl+S", 9, Command::Tool, true},
    {"N10", u"Расстояние между точками", "Ctrl+D", 10, Command::Tool, true},
    {"N11", u"Построение отрезка", "Ctrl+F", 11, Command::Tool, true},
    {"N12", u"Пересечение окружности с прямой", "Ctrl+G", 12, Command::Tool, true},
    {"N13", u"Пересечение двух окружностей", "Ctrl+H", 7, Command::Tool, true},
    {"N27", nullptr, "", 0, Command::Tool, true},
    {"N14", u"Построение прямой под углом", "Ctrl+Alt+Z", 14, Command::Tool, true},
    {"N15", u"Угол между прямыми", "Ctrl+X", 15, Command::Tool, true},
    {"N16", u"Информация об элементах чертежа", "Ctrl+C", 16, Command::Information, false},
    {"N17", u"Внести исправления в чертёж", "Ctrl+V", 17, Command::Corrections, false},
    {"N18", u"Стереть всё", "Ctrl+B", 18, Command::EraseAll, false},
    {"N19", u"Протестировать решение", "Ctrl+N", 13, Command::SolutionTest, false},
    {"N21", u"Помощь", "F1", 20, Command::Help, false},
    {"N28", u"Условие задачи", "F2", 21, Command::Condition, false},
    {"N29", u"Время", "F3", 22, Command::Time, false},
    {"N20", u"Решённые задачи", "F4", 19, Command::Results, false},
    {"N30", u"Совет", "F5", 24, Command::Hints, false},
    {"N34", u"Настройки", "", 25, Command::ColourSettings, false},
    {"N31", u"Калькулятор", "F10", 0, Command::Calculator, false},
    {"N25", nullptr, "", 0, Command::Tool, false},
    {"N33", u"Отменить действие", "Ctrl+Z", 26, Command::Undo, false},
    {"N32", nullptr, "", 0, Command::Tool, false},
    {"N26", u"Завершить работу программы", "", 23, Command::Exit, false},
    {"N24", nullptr, "", 0, Command::Tool, false},
    {"N23", u"О программе", "", 0, Command::About, false},
}};

inline constexpr std::array<const char16_t*, 26> kToolDescriptions{{
    u"Построить проекцию точки по заданным координатам.",
    u"Построить чертёж прямой линии, или отдельные проекции прямой линии по двум заданным точкам.",
    u"Построить окружность заданного радиуса с центром в заданной проекции точки.",
    u"Построить проекцию прямой линии, проходящую через заданную проекцию точки и параллельную заданной "
    u"одноимённой проекции прямой линии.",
    u"Построить проекцию прямой линии, проходящую через заданную проекцию точки и перпендикулярную заданной "
    u"одноимённой проекции прямой линии.",
    u"Определить проекции точки пересечения вертикальной прямой линии (линии связи), проходящей через "
    u"заданную "
    u"проекцию точки, с заданной проекцией прямой линии. ",
    u"Определить проекцию точки пересечения горизонтальной прямой линии, проходящей через заданную проекцию "
    u"точки с одноимённой проекцией заданной прямой линии.",
    u"Определить точку пересечения одноимённых заданных проекций двух прямых линий.",
    u"Определить расстояние между заданными одноимёнными проекциями двух точек.",
    u"На заданной проекции прямой линии отложить в заданном направлении отрезок заданной длины.",
    u"Определить проекции точек пересечения заданных проекций прямой и окружности.",
    u"Определить проекции точек пересечения двух заданных окружностей.",
    u"Построить проекцию прямой, составляющей с заданной прямой заданный угол.",
    u"Определить угол между двумя заданными проекциями прямых.",
    u"Прочитать координаты проекций точек, линий, окружностей имеющихся на поле чертежа.",
    u"Переименование или перемещение обозначения объекта, удаление объекта с поля чертежа, отмена последних "
    u"изменений.",
    u"Стереть всё изображение на поле чертежа без оценки правильности решения.",
    u"Завершить решение задачи и получить оценку правильности её решения.",
    u"Результаты решения задач, просмотр решений.",
    u"Вызов справки",
    u"Осталось времени, начало и конец работы с программой.",
    u"Условие решаемой задачи.",
    u"Завершить работу программы.",
    u"Советы по работе с программой.",
    u"Настройки цветов.",
    u"Отменить последнее действие.",
}};

}  // namespace epure
