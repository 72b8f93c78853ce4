/*
 * Holds the rows that describe the tools and finds them by number. ToolTable has the tools with a
 * palette button and a main menu item, LinkToolTable those opened from the two link-line menus.
 * FindToolEntry and ToolHelpPictures go through both, the main table first, so their callers need
 * not know which table a row is in. The tables are built on first use and do not change
 * afterwards, so pointers to rows can be kept.
 */
#include "tools/tool_table.h"

#include <algorithm>

#include "tools/a1_pixel.h"
#include "tools/a2_line.h"
#include "tools/a3_circle.h"
#include "tools/a4_paralel.h"
#include "tools/a5_perpendicular.h"
#include "tools/b2_crosslines.h"
#include "tools/b3_distance.h"
#include "tools/b4_otrezok.h"
#include "tools/b5_crosslincir.h"
#include "tools/b6_crosscircir.h"
#include "tools/c1_cornerline.h"
#include "tools/c3_corner.h"
#include "tools/link_cross_tools.h"
#include "tools/tool_number.h"

namespace epure {
namespace {

// One plain function per tool type, so that a row can hold its address; the caller owns the tool
// it returns.
template <typename T>
std::unique_ptr<Tool> Make(const ToolServices& services) {
  return std::make_unique<T>(services);
}

}  // namespace

// One row per tool; the row format is described in docs/DESIGN.md:
// {number, window title, step machine, pictures, icon size, edit left,
//  {palette button, column, row}, {menu name, caption, shortcut, separator after},
//  hint, description, help topic}
const std::vector<ToolEntry>& ToolTable() {
  // The numbers are written out here but must agree with tools/tool_number.h: a link-line tool
  // sets ActiveTool to kVerticalMenu or kHorizontalMenu on closing, which has to lead back to rows
  // 6 and 7. Those two rows have a null step machine, so test it before calling. The palette
  // button's number is separate from the tool's: tool 7 has button 8 and tool 12 has button 7.
  // Column and row must be unique for each button; columns 1 and 2 hold six each, column 3 two.
  static const std::vector<ToolEntry> rows = {
      {1,
       "PIXEL_FORM",
       &Make<PixelTool>,
       &kPixelToolPictures,
       34,
       344,
       {1, 1, 1},
       {"N2", "Построение точки", "Ctrl+Q", ""},
       "Построение проекции точки@CTRL+Q",
       "Построить проекцию точки по заданным координатам.",
       "tools"},
      {2,
       "LINE_FORM",
       &Make<LineTool>,
       &kLineToolPictures,
       33,
       352,
       {2, 1, 2},
       {"N3", "Построение линии", "Ctrl+W", ""},
       "Построение проекции прямой линии@CTRL+W",
       "Построить чертёж прямой линии, или отдельные проекции прямой линии по двум заданным точкам.",
       "tools"},
      {3,
       "CIRCLE_FORM",
       &Make<CircleTool>,
       &kCircleToolPictures,
       33,
       344,
       {3, 1, 3},
       {"N4", "Построение окружности", "Ctrl+E", ""},
       "Построение окружности@CTRL+E",
       "Построить окружность заданного радиуса с центром в заданной проекции точки.",
       "tools"},
      {4,
       "PARALEL_FORM",
       &Make<ParallelTool>,
       &kParallelToolPictures,
       33,
       344,
       {4, 1, 4},
       {"N5", "Построение параллели", "Ctrl+R", ""},
       "Построение паралельной прямой@CTRL+R",
       "Построить проекцию прямой линии, проходящую через заданную проекцию точки и параллельную заданной "
       "одноимённой проекции прямой линии.",
       "tools"},
      {5,
       "PERPENDICULAR_FORM",
       &Make<PerpendicularTool>,
       &kPerpendicularToolPictures,
       33,
       344,
       {5, 1, 5},
       {"N6", "Построение перпендикуляра", "Ctrl+T", ""},
       "Построение перпендикуляра@CTRL+T",
       "Построить проекцию прямой линии, проходящую через заданную проекцию точки и перпендикулярную "
       "заданной одноимённой проекции прямой линии.",
       "tools"},
      {6,
       "VERTICALCROSSMENU",
       nullptr,
       &kVerticalCrossToolPictures,
       33,
       344,
       {6, 1, 6},
       {"N7", "Невидимая вертикальная линия", "Ctrl+Y", "N22"},
       "Пересечение с вертикальной прямой (линия связи)@CTRL+Y",
       "Определить проекции точки пересечения вертикальной прямой линии (линии связи), проходящей через "
       "заданную проекцию точки, с заданной проекцией прямой линии. ",
       "tools"},
      {7,
       "GORIZONTCROSSMENU",
       nullptr,
       &kHorizontalCrossToolPictures,
       33,
       344,
       {8, 2, 1},
       {"N8", "Невидимая горизонтальная линия", "Ctrl+A", ""},
       "Пересечение с горизонтальной прямой@CTRL+A",
       "Определить проекцию точки пересечения горизонтальной прямой линии, проходящей через заданную "
       "проекцию точки с одноимённой проекцией заданной прямой линии.",
       "tools"},
      {8,
       "CROSSLINES_FORM",
       &Make<CrossLinesTool>,
       &kCrossLinesToolPictures,
       33,
       344,
       {9, 2, 2},
       {"N9", "Пересечение прямых", "Ctrl+S", ""},
       "Пересечение прямых линий@CTRL+S",
       "Определить точку пересечения одноимённых заданных проекций двух прямых линий.",
       "tools"},
      {9,
       "DISTANCE_FORM",
       &Make<DistanceTool>,
       &kDistanceToolPictures,
       33,
       352,
       {10, 2, 3},
       {"N10", "Расстояние между точками", "Ctrl+D", ""},
       "Раcстояние между точками@CTRL+D",
       "Определить расстояние между заданными одноимёнными проекциями двух точек.",
       "tools"},
      {10,
       "OTREZOK_FORM",
       &Make<SegmentTool>,
       &kSegmentToolPictures,
       33,
       344,
       {11, 2, 4},
       {"N11", "Построение отрезка", "Ctrl+F", ""},
       "Построение отрезка@CTRL+F",
       "На заданной проекции прямой линии отложить в заданном направлении отрезок заданной длины.",
       "tools"},
      {11,
       "CROSSLINCIR_FORM",
       &Make<CrossLineCircleTool>,
       &kCrossLineCircleToolPictures,
       33,
       344,
       {12, 2, 5},
       {"N12", "Пересечение окружности с прямой", "Ctrl+G", ""},
       "Пересечение прямой и окружности@CTRL+G",
       "Определить проекции точек пересечения заданных проекций прямой и окружности.",
       "tools"},
      {12,
       "CROSSCIRCIR_FORM",
       &Make<CrossCirclesTool>,
       &kCrossCirclesToolPictures,
       33,
       344,
       {7, 2, 6},
       {"N13", "Пересечение двух окружностей", "Ctrl+H", "N27"},
       "Пересечение двух окружностей@CTRL+H",
       "Определить проекции точек пересечения двух заданных окружностей.",
       "tools"},
      {13,
       "CORNERLINE_FORM",
       &Make<AngleLineTool>,
       &kAngleLineToolPictures,
       33,
       344,
       {14, 3, 1},
       {"N14", "Построение прямой под углом", "Ctrl+Alt+Z", ""},
       "Построение прямой линии под углом",
       "Построить проекцию прямой, составляющей с заданной прямой заданный угол.",
       "tools"},
      {14,
       "CORNER_FORM",
       &Make<CornerTool>,
       &kCornerToolPictures,
       33,
       344,
       {15, 3, 2},
       {"N15", "Угол между прямыми", "Ctrl+X", ""},
       "Определение угла между прямыми@CTRL+X",
       "Определить угол между двумя заданными проекциями прямых.",
       "tools"},
  };
  return rows;
}

// These rows leave the palette place, the menu item, the hint and the description empty, as the
// tools are reached through the menus of rows 6 and 7. The two tools that cross a line share their
// picture sets with those menu rows, so changing such a set changes both places.
const std::vector<ToolEntry>& LinkToolTable() {
  static const std::vector<ToolEntry> rows = {
      {kVerticalCrossTool,
       "VERTICALCROSS_FORM",
       &Make<VerticalCrossTool>,
       &kVerticalCrossToolPictures,
       33,
       344,
       {},
       {},
       "",
       "",
       "tools"},
      {kVerticalCrossCircleTool,
       "VERTICALCROSSCIRCLE_FORM",
       &Make<VerticalCrossCircleTool>,
       &kVerticalCrossCircleToolPictures,
       33,
       344,
       {},
       {},
       "",
       "",
       "tools"},
      {kHorizontalCrossTool,
       "GORIZONTCROSS_FORM",
       &Make<HorizontalCrossTool>,
       &kHorizontalCrossToolPictures,
       33,
       344,
       {},
       {},
       "",
       "",
       "tools"},
      {kHorizontalCrossCircleTool,
       "GORIZONTCROSSCIRCLE_FORM",
       &Make<HorizontalCrossCircleTool>,
       &kHorizontalCrossCircleToolPictures,
       33,
       344,
       {},
       {},
       "",
       "",
       "tools"},
  };
  return rows;
}

// Looks in the main table first and then among the link-line tools: 8 is found in the first, 61
// only in the second. A number in neither gives nullptr. If a number stood in both, the main
// table's row would hide the other, so numbers must stay distinct across the two.
const ToolEntry* FindToolEntry(int number) {
  for (const auto* rows : {&ToolTable(), &LinkToolTable()}) {
    const auto it =
        std::find_if(rows->begin(), rows->end(), [number](const ToolEntry& e) { return e.number == number; });
    if (it != rows->end()) return &*it;
  }
  return nullptr;
}

// Spares callers the null test: a row without pictures yields an empty set. That set is static
// because a reference to it is returned and has to outlive the call.
const ToolPictures& PicturesOf(const ToolEntry& row) {
  static const ToolPictures kNone{};
  return row.pictures ? *row.pictures : kNone;
}

// Collects one picture set for each help name, in table order. The link-line menus come first with
// "vertical" and "horizontal"; rows 61 and 71 point to the same sets and are passed over, while 62
// and 72 bring names of their own and are added. The pointers refer to the sets themselves, not to
// copies.
std::vector<const ToolPictures*> ToolHelpPictures() {
  std::vector<const ToolPictures*> pictures;
  for (const auto* rows : {&ToolTable(), &LinkToolTable()}) {
    for (const ToolEntry& row : *rows) {
      // The null test must stay first, since the second condition reads through the pointer.
      if (!row.pictures || row.pictures->help.empty()) continue;
      // Compares the names and not the addresses, because the help name becomes the picture's file
      // name: two different sets with one name would claim the same file. The first one met is
      // kept.
      const bool named = std::any_of(pictures.begin(), pictures.end(), [&row](const ToolPictures* p) {
        return p->helpName == row.pictures->helpName;
      });
      if (!named) pictures.push_back(row.pictures);
    }
  }
  return pictures;
}

}  // namespace epure
