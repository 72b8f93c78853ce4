#pragma once
// The one table of construction tools. A tool is declared here once, by one
// row; the tool registry (FindToolEntry), the control-line window factory,
// the main window's palette buttons, its context menu entries, the
// palette's description line and the help pictures (ToolHelpPictures) are
// all made from these rows; a row points at the pictures its tool's own
// files declare (tools/tool_pictures.h). A row may have a
// palette place, a menu entry or both. Rows 6 and 7 have no step machine:
// they open the link-line menus. docs/DESIGN.md tells how to add a tool.
#include <memory>
#include <string_view>
#include <vector>

#include "tools/control_line.h"
#include "tools/tool_pictures.h"

namespace epure {

// A large palette button: SpeedButton<button> at a 1-based column and row;
// button 0 for a tool with no place on the palette.
struct ToolPalettePlace {
  int button = 0;
  int column = 0;
  int row = 0;
};

// The entry in the context menu's "Инструменты" submenu (entries follow the
// table's order; no entry when `name` is empty); `separatorAfter` names a
// separator that follows it.
struct ToolMenuItem {
  std::string_view name;     // object name, e.g. "N2"
  std::string_view caption;  // UTF-8
  std::string_view shortcut;
  std::string_view separatorAfter;
};

struct ToolEntry {
  int number = 0;          // the ActiveTool value
  std::string_view title;  // the window title, the tool window's identity
  std::unique_ptr<Tool> (*make)(const ToolServices& services) = nullptr;  // the step machine
  const ToolPictures* pictures = nullptr;  // its palette button, control-line and help pictures
  int iconSize = 33;                       // the control line's picture, square
  int editLeft = 344;  // the control line's edit field before the first prompt lays it out
  ToolPalettePlace palette;
  ToolMenuItem menu;
  std::string_view hint;         // palette tooltip, UTF-8; '@' breaks the line before the shortcut
  std::string_view description;  // shown under the palette while the pointer is on its button
  std::string_view helpTopic;    // HELP/<topic>.html
};

// Every tool the palette or the menu opens, numbered 1, 2, 3, ... in order.
const std::vector<ToolEntry>& ToolTable();
// The tools the link-line menus open (61, 62, 71, 72): no palette button
// and no menu entry of their own.
const std::vector<ToolEntry>& LinkToolTable();
// The row of a tool number in either table, or nullptr when there is none.
const ToolEntry* FindToolEntry(int number);
// The pictures a row names; empty drawings for a row that names none, so
// that such a row shows blank pictures instead of failing.
const ToolPictures& PicturesOf(const ToolEntry& row);
// The help pictures of both tables' rows, once per picture name, in the
// tables' order (rows that share their pictures, like a link-line menu and
// its first tool, name them once).
std::vector<const ToolPictures*> ToolHelpPictures();

}  // namespace epure
