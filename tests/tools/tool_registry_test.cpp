// Each tool number opens its own step machine under its window title, starting with its first prompt.
#include <set>
#include <string_view>

#include "tool_fixture.h"
#include "tools/tool_table.h"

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
               {8, "CROSSLINES_FORM", "Укажите первую прямую: "},
               {9, "DISTANCE_FORM", "Укажите первую точку: "},
               {11, "CROSSLINCIR_FORM", "Укажите прямую: "},
               {12, "CROSSCIRCIR_FORM", "Укажите первую окружность: "},
               {14, "CORNER_FORM", "Укажите первую прямую: "},
               {4, "PARALEL_FORM", "Укажите точку: "},
               {5, "PERPENDICULAR_FORM", "Укажите точку: "},
               {61, "VERTICALCROSS_FORM", "Укажите точку: "},
               {62, "VERTICALCROSSCIRCLE_FORM", "Укажите точку: "},
               {71, "GORIZONTCROSS_FORM", "Укажите точку: "},
               {72, "GORIZONTCROSSCIRCLE_FORM", "Укажите точку: "},
               {10, "OTREZOK_FORM", "Укажите первую точку: "},
               {13, "CORNERLINE_FORM", "Укажите точку: "}};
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

// The table is the one declaration of a tool: numbers 1, 2, 3, ... in order, no two rows share a window
// title, and every row is reached from the palette or the menu (the main window's tests check that nothing
// else holds the same button, place, menu name or shortcut). The link-line tools are reached from their menus
// only.
TEST(ToolTable, OneRowPerToolWithNothingShared) {
  const auto& rows = ToolTable();
  ASSERT_FALSE(rows.empty());
  std::set<std::string_view> titles;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const ToolEntry& row = rows[i];
    EXPECT_EQ(row.number, static_cast<int>(i) + 1);
    EXPECT_EQ(FindToolEntry(row.number), &row);
    EXPECT_TRUE(titles.insert(row.title).second) << row.title;
    EXPECT_TRUE(row.palette.button != 0 || !row.menu.name.empty()) << row.title;
    if (row.palette.button != 0) {
      EXPECT_FALSE(row.hint.empty() || row.description.empty()) << row.title;
    }
    EXPECT_FALSE(row.helpTopic.empty()) << row.title;
  }
  for (const ToolEntry& row : LinkToolTable()) {
    EXPECT_EQ(FindToolEntry(row.number), &row);
    EXPECT_TRUE(titles.insert(row.title).second) << row.title;
    EXPECT_EQ(row.palette.button, 0) << row.title;
    EXPECT_TRUE(row.menu.name.empty()) << row.title;
  }
}

}  // namespace
}  // namespace epure::testing
