#pragma once
// The pictures of the control-line windows: small line drawings kept as SVG
// text (lines and circles only) and drawn here without an SVG module.
#include <QPixmap>
#include <string_view>

namespace epure {

// An SVG picture of <line> and <circle> elements (stroke, stroke-width,
// fill) drawn into a square of `size` pixels; its viewBox is scaled to fit.
QPixmap DrawLineArt(std::string_view svg, int size);

// The control-line pictures of the tools, by the icon name of their tool
// table row (an empty picture for others).
std::string_view ToolIconSvg(std::string_view icon);

}  // namespace epure
