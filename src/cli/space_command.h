#pragma once
// epure-tasks space: what the space model of a drawing is built of, one line
// each, and with --png the picture the program's window shows of it.
#include <ostream>
#include <string>
#include <vector>

namespace epure::cli {

// `args` are the words after "space": DRAWING.vlk [--png FILE.png]
// [--azimuth DEG] [--elevation DEG] [--unfold 0..1] [--size WxH], the
// options in any order. Returns 0; 1 when the drawing cannot be read or the
// picture cannot be written (named on `err`); 2 for words it does not take
// (the complaint on `err`).
int SpaceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace epure::cli
