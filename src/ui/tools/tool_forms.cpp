/*
 * Binds each form to its tool number and to two layout values, the icon size and the left edge of
 * the edit field, and leaves the rest to ControlLineWindow. The constructors hold no other logic.
 */
#include "ui/tools/tool_forms.h"

#include "tools/tool_registry.h"

namespace epure {

// The one form with an icon size of 34; the point drawing in tool_icons.cpp likewise has a viewBox
// of 34 x 34, against 33 x 33 for the others.
TPIXEL_FORM::TPIXEL_FORM(AppContext& context)
    : ControlLineWindow(context, kPointTool, {/*iconSize=*/34, /*editLeft=*/344}) {}

TLINE_FORM::TLINE_FORM(AppContext& context)
    : ControlLineWindow(context, kLineTool, {/*iconSize=*/33, /*editLeft=*/352}) {}

TCIRCLE_FORM::TCIRCLE_FORM(AppContext& context)
    : ControlLineWindow(context, kCircleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TCROSSLINES_FORM::TCROSSLINES_FORM(AppContext& context)
    : ControlLineWindow(context, kCrossLinesTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TDISTANCE_FORM::TDISTANCE_FORM(AppContext& context)
    : ControlLineWindow(context, kDistanceTool, {/*iconSize=*/33, /*editLeft=*/352}) {}

TCROSSLINCIR_FORM::TCROSSLINCIR_FORM(AppContext& context)
    : ControlLineWindow(context, kLineCircleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TCROSSCIRCIR_FORM::TCROSSCIRCIR_FORM(AppContext& context)
    : ControlLineWindow(context, kCirclesTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

TCORNER_FORM::TCORNER_FORM(AppContext& context)
    : ControlLineWindow(context, kAngleTool, {/*iconSize=*/33, /*editLeft=*/344}) {}

}  // namespace epure
