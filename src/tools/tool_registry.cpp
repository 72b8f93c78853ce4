/*
 * Ties each tool number to a window title and a factory. A caller finds the entry by number, then
 * calls its make with the services and owns the new tool it gets back.
 */
#include "tools/tool_registry.h"

#include <algorithm>

#include "tools/a1_pixel.h"
#include "tools/a2_line.h"
#include "tools/a3_circle.h"
#include "tools/b2_crosslines.h"
#include "tools/b3_distance.h"
#include "tools/b5_crosslincir.h"
#include "tools/b6_crosscircir.h"
#include "tools/c3_corner.h"

namespace epure {
namespace {

// Each instantiation is a plain function, so its address fits the function pointer in ToolEntry.
template <typename T>
std::unique_ptr<Tool> Make(const ToolServices& services) {
  return std::make_unique<T>(services);
}

}  // namespace

const std::vector<ToolEntry>& ToolRegistry() {
  static const std::vector<ToolEntry> entries = {
      {kPointTool, "PIXEL_FORM", &Make<PixelTool>},
      {kLineTool, "LINE_FORM", &Make<LineTool>},
      {kCircleTool, "CIRCLE_FORM", &Make<CircleTool>},
      {kCrossLinesTool, "CROSSLINES_FORM", &Make<CrossLinesTool>},
      {kDistanceTool, "DISTANCE_FORM", &Make<DistanceTool>},
      {kLineCircleTool, "CROSSLINCIR_FORM", &Make<CrossLineCircleTool>},
      {kCirclesTool, "CROSSCIRCIR_FORM", &Make<CrossCirclesTool>},
      {kAngleTool, "CORNER_FORM", &Make<CornerTool>},
  };
  return entries;
}

const ToolEntry* FindToolEntry(int number) {
  const auto& entries = ToolRegistry();
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [number](const ToolEntry& e) { return e.number == number; });
  // The pointer stays valid for later use, because the list is static and constant once built.
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace epure
