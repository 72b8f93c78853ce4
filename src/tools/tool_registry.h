#pragma once
// Every construction tool in one place: its number (the shared ActiveTool
// value), the title of its window, and how to make its step machine.
#include <memory>
#include <string_view>
#include <vector>

#include "tools/control_line.h"

namespace epure {

enum ToolNumber {
  kPointTool = 1,
  kLineTool = 2,
  kCircleTool = 3,
  kCrossLinesTool = 8,
  kDistanceTool = 9,
  kLineCircleTool = 11,
  kCirclesTool = 12,
  kAngleTool = 14,
};

struct ToolEntry {
  int number = 0;
  std::string_view title;
  std::unique_ptr<Tool> (*make)(const ToolServices& services) = nullptr;
};

const std::vector<ToolEntry>& ToolRegistry();
// The entry of a tool number, or nullptr when no such tool is built.
const ToolEntry* FindToolEntry(int number);

}  // namespace epure
