#pragma once
// The ActiveTool numbers the code names: the tool the main window opens for a
// Ctrl+click, the link-line menus and their tools, and the tools the task
// sources run. A tool nothing refers to by name needs no number here: its
// row in the tool table holds it.

namespace epure {

enum ToolNumber {
  kPointTool = 1,
  kLineTool = 2,
  kCircleTool = 3,
  kParallelTool = 4,
  kPerpendicularTool = 5,
  kCrossLinesTool = 8,
  kDistanceTool = 9,
  kLineCircleTool = 11,
  kCirclesTool = 12,
  kAngleTool = 14,
  // The link-line menus: the numbers while a menu is open, and where a
  // link-line tool returns when it closes. Their rows have no step machine;
  // the window factory opens the menu, and the menu opens a link-line tool.
  kVerticalMenu = 6,
  kHorizontalMenu = 7,
  kVerticalCrossTool = 61,
  kVerticalCrossCircleTool = 62,
  kHorizontalCrossTool = 71,
  kHorizontalCrossCircleTool = 72,
  kSegmentTool = 10,
  kAngleLineTool = 13,
};

}  // namespace epure
