#pragma once
// The size of element names on the drawing, shared by everything that paints
// or measures them.

namespace epure {

// In points, as Canvas::SetFontSize takes it.
constexpr int kLabelFontSize = 6;

}  // namespace epure
