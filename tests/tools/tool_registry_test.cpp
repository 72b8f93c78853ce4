// Each tool number opens its own step machine under its window title, starting with its first prompt.
#include "tools/tool_table.h"

#include <set>
#include <string_view>
#include <utility>

#include "tool_fixture.h"

namespace epure::testing {
namespace {

class ToolRegistryTest : public ToolTest {};

TEST_F(ToolRegistryTest, NumbersTitlesAndFirstPrompts) {
  const struct {
    int number;
    const char* title;
    const char* prompt;
  } cases[] = {{1, "PIXEL_FORM", "Введите координату Х: "},
               {2, "LINE_FORM", "Укажите первую точку прямой: "},
               {3, "CIRCLE_FORM", "Укажите точку - центр окружности: "},
               {4, "PARALEL_FORM", "Укажите точку: "},
               {5, "PERPENDICULAR_FORM", "Укажите точку: "},
               {61, "VERTICALCROSS_FORM", "Укажите точку: "},
               {62, "VERTICALCROSSCIRCLE_FORM", "Укажите точку: "},
               {71, "GORIZONTCROSS_FORM", "Укажите точку: "},
               {72, "GORIZONTCROSSCIRCLE_FORM", "Укажите точку: "}};
  for (const auto& c : cases) {
    const ToolEntry* entry = FindToolEntry(c.number);
    ASSERT_NE(entry, nullptr) << c.number;
    EXPECT_EQ(entry->title, c.title);
    auto tool = entry->make(services);
    tool->Start();
    EXPECT_EQ(view.prompt, c.prompt);
    EXPECT_EQ(tool->Steps().front().prompt, c.prompt);
  }
  EXPECT_EQ(FindToolEntry(0), nullptr);
}

// The table is the one declaration of a tool: numbers 1 to 14 in order, and no
// two rows share a window title, a palette button or place, or a menu entry.
TEST(ToolTable, OneRowPerToolWithNothingShared) {
  const auto& rows = ToolTable();
  ASSERT_EQ(rows.size(), 14u);
  std::set<std::string_view> titles, menuNames, shortcuts;
  std::set<int> buttons;
  std::set<std::pair<int, int>> places;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ToolEntry& row = rows[i];
    EXPECT_EQ(row.number, static_cast<int>(i) + 1);
    EXPECT_EQ(FindToolEntry(row.number), &row);
    EXPECT_TRUE(titles.insert(row.title).second) << row.title;
    EXPECT_TRUE(buttons.insert(row.palette.button).second) << row.title;
    EXPECT_TRUE(places.insert({row.palette.column, row.palette.row}).second) << row.title;
    EXPECT_TRUE(menuNames.insert(row.menu.name).second) << row.title;
    EXPECT_TRUE(shortcuts.insert(row.menu.shortcut).second) << row.title;
    EXPECT_FALSE(row.icon.empty() || row.hint.empty() || row.description.empty() || row.helpTopic.empty())
        << row.title;
  }
}

}  // namespace
}  // namespace epure::testing
