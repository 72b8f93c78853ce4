#include "ui/tools/tool_forms.h"

#include "tools/tool_registry.h"

namespace epure {

TPIXEL_FORM::TPIXEL_FORM(AppContext& context)
    : ControlLineWindow(context, kPointTool, {/*iconSize=*/34, /*editLeft=*/344}) {}

TLINE_FORM::TLINE_FORM(AppContext& context)
    : ControlLineWindow(context, kLineTool, {/*iconSize=*/33, /*editLeft=*/352}) {}

TCIRCLE_FORM::TCIRCLE_FORM(AppContext& context)
    : ControlLineWindow(context, kCircleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TPARALEL_FORM::TPARALEL_FORM(AppContext& context)
    : ControlLineWindow(context, kParallelTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TPERPENDICULAR_FORM::TPERPENDICULAR_FORM(AppContext& context)
    : ControlLineWindow(context, kPerpendicularTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TVERTICALCROSS_FORM::TVERTICALCROSS_FORM(AppContext& context)
    : ControlLineWindow(context, kVerticalCrossTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TVERTICALCROSSCIRCLE_FORM::TVERTICALCROSSCIRCLE_FORM(AppContext& context)
    : ControlLineWindow(context, kVerticalCrossCircleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TGORIZONTCROSS_FORM::TGORIZONTCROSS_FORM(AppContext& context)
    : ControlLineWindow(context, kHorizontalCrossTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TGORIZONTCROSSCIRCLE_FORM::TGORIZONTCROSSCIRCLE_FORM(AppContext& context)
    : ControlLineWindow(context, kHorizontalCrossCircleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

}  // namespace epure
