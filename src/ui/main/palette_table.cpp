#include "ui/main/palette_table.h"

#include "tools/tool_table.h"

namespace epure {
namespace {

// The tool table's texts live as long as the program.
const char* Chars(std::string_view text) { return text.data(); }

}  // namespace

const std::vector<PaletteButton>& PaletteButtons() {
  static const std::vector<PaletteButton> buttons = [] {
    std::vector<PaletteButton> all;
    for (const ToolEntry& tool : ToolTable()) {
      all.push_back({tool.palette.button, false, tool.palette.column, tool.palette.row, Chars(tool.hint),
                     Chars(tool.icon), tool.number, Command::Tool, tool.number});
    }
    all.insert(all.end(), kCommandButtons.begin(), kCommandButtons.end());
    return all;
  }();
  return buttons;
}

const std::vector<MenuEntry>& MenuEntries() {
  static const std::vector<MenuEntry> entries = [] {
    std::vector<MenuEntry> all;
    for (const ToolEntry& tool : ToolTable()) {
      all.push_back({Chars(tool.menu.name), Chars(tool.menu.caption), Chars(tool.menu.shortcut),
                     tool.palette.button, Command::Tool, true});
      if (!tool.menu.separatorAfter.empty())
        all.push_back({Chars(tool.menu.separatorAfter), nullptr, "", 0, Command::Tool, true});
    }
    all.insert(all.end(), kCommandMenuEntries.begin(), kCommandMenuEntries.end());
    return all;
  }();
  return entries;
}

std::vector<QString> PaletteDescriptions() {
  std::vector<QString> texts;
  for (const ToolEntry& tool : ToolTable()) {
    const auto at = static_cast<std::size_t>(tool.number - 1);
    if (texts.size() <= at) texts.resize(at + 1);
    texts[at] = QString::fromUtf8(tool.description.data(), static_cast<int>(tool.description.size()));
  }
  for (const char* text : kCommandDescriptions) texts.push_back(QString::fromUtf8(text));
  return texts;
}

}  // namespace epure
