#include "tools/tool_registry.h"

#include <algorithm>

#include "tools/a1_pixel.h"
#include "tools/a2_line.h"
#include "tools/a3_circle.h"
#include "tools/b4_otrezok.h"
#include "tools/c1_cornerline.h"

namespace epure {
namespace {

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
      {kSegmentTool, "OTREZOK_FORM", &Make<SegmentTool>},
      {kAngleLineTool, "CORNERLINE_FORM", &Make<AngleLineTool>},
  };
  return entries;
}

const ToolEntry* FindToolEntry(int number) {
  const auto& entries = ToolRegistry();
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [number](const ToolEntry& e) { return e.number == number; });
  return it == entries.end() ? nullptr : &*it;
}

}  // namespace epure
