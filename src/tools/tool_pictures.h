#pragma once
// The pictures of a construction tool, declared in its own files beside its
// step machine and named by its row in the tool table: line drawings
// (canvas/line_art.h) that the palette, the control line and the help
// pictures paint at any size.
#include <string_view>

#include "canvas/line_art.h"

namespace epure {

struct ToolPictures {
  LineArt palette;      // its palette button (a tool with a palette place), box 48 x 48
  LineArt controlLine;  // the control line's picture, box of the row's icon size
  LineArt help;         // the help page's picture HELP/img/<helpName>.png, box 260 x 160
  std::string_view helpName;
};

}  // namespace epure
