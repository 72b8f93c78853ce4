/*
 * Joins the rows of the tool table with the fixed command lists into the palette's buttons and the
 * context menu's entries. The results hold bare pointers to the tools' texts and pictures, so
 * these must outlive them, and the texts must end in a null character because their length is
 * dropped.
 */
#include "ui/main/palette_table.h"

#include "tools/tool_table.h"

namespace epure {
namespace {

// The tool table's texts live as long as the program.
const char* Chars(std::string_view text) { return text.data(); }

}  // namespace

std::vector<PaletteButton> PaletteButtons(const std::vector<ToolEntry>& tools) {
  std::vector<PaletteButton> all;
  for (const ToolEntry& tool : tools) {
    // Button number 0 marks a tool with no place on the palette; it can still have a menu entry.
    if (tool.palette.button == 0) continue;
    all.push_back({tool.palette.button, false, tool.palette.column, tool.palette.row, Chars(tool.hint),
                   &PicturesOf(tool).palette, Chars(tool.description), Command::Tool, tool.number});
  }
  all.insert(all.end(), kCommandButtons.begin(), kCommandButtons.end());
  return all;
}

std::vector<MenuEntry> MenuEntries(const std::vector<ToolEntry>& tools) {
  std::vector<MenuEntry> all;
  for (const ToolEntry& tool : tools) {
    if (tool.menu.name.empty()) continue;
    all.push_back({Chars(tool.menu.name), Chars(tool.menu.caption), Chars(tool.menu.shortcut), Command::Tool,
                   tool.number, true});
    // The separator has a null caption and tool 0, and follows its tool's entry directly.
    if (!tool.menu.separatorAfter.empty())
      all.push_back({Chars(tool.menu.separatorAfter), nullptr, "", Command::Tool, 0, true});
  }
  all.insert(all.end(), kCommandMenuEntries.begin(), kCommandMenuEntries.end());
  return all;
}

const std::vector<PaletteButton>& PaletteButtons() {
  // Built on the first call and then shared, so later calls return the same vector.
  static const std::vector<PaletteButton> buttons = PaletteButtons(ToolTable());
  return buttons;
}

const std::vector<MenuEntry>& MenuEntries() {
  static const std::vector<MenuEntry> entries = MenuEntries(ToolTable());
  return entries;
}

}  // namespace epure
