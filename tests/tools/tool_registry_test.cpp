// Each tool number opens its own step machine under its window title, starting with its first prompt.
#include "tools/tool_registry.h"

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
               {8, "CROSSLINES_FORM", "Укажите первую прямую: "},
               {9, "DISTANCE_FORM", "Укажите первую точку: "},
               {11, "CROSSLINCIR_FORM", "Укажите прямую: "},
               {12, "CROSSCIRCIR_FORM", "Укажите первую окружность: "},
               {14, "CORNER_FORM", "Укажите первую прямую: "}};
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

}  // namespace
}  // namespace epure::testing
