#include "ui/tools/tool_forms.h"

#include "tools/tool_registry.h"

namespace epure {

TPIXEL_FORM::TPIXEL_FORM(AppContext& context)
    : ControlLineWindow(context, kPointTool, {/*iconSize=*/34, /*editLeft=*/344}) {}

TLINE_FORM::TLINE_FORM(AppContext& context)
    : ControlLineWindow(context, kLineTool, {/*iconSize=*/33, /*editLeft=*/352}) {}

TCIRCLE_FORM::TCIRCLE_FORM(AppContext& context)
    : ControlLineWindow(context, kCircleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

}  // namespace epure
