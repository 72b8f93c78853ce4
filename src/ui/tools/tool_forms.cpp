#include "ui/tools/tool_forms.h"

#include "tools/tool_registry.h"

namespace epure {

TPIXEL_FORM::TPIXEL_FORM(AppContext& context)
    : ControlLineWindow(context, kPointTool, {/*iconSize=*/34, /*editLeft=*/344}) {}

TLINE_FORM::TLINE_FORM(AppContext& context)
    : ControlLineWindow(context, kLineTool, {/*iconSize=*/33, /*editLeft=*/352}) {}

TCIRCLE_FORM::TCIRCLE_FORM(AppContext& context)
    : ControlLineWindow(context, kCircleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TOTREZOK_FORM::TOTREZOK_FORM(AppContext& context)
    : ControlLineWindow(context, kSegmentTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TCORNERLINE_FORM::TCORNERLINE_FORM(AppContext& context)
    : ControlLineWindow(context, kAngleLineTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

}  // namespace epure
