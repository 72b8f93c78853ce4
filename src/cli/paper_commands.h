#pragma once
// epure-tasks export and sheets: a drawing, and the lesson's task drawings
// with their conditions, on paper at true scale.
#include <ostream>
#include <string>
#include <vector>

namespace epure::cli {

// "export DRAWING.vlk OUT.svg|OUT.pdf [--scale 1:1|1:2|2:1] [--mono]": 0 when
// written; 1 with a message naming the file when the drawing cannot be read,
// does not fit or the output cannot be written (nothing is left behind); 2 for
// a wrong call.
int ExportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// "sheets DATAPATH OUT.pdf": one page per task of every variant.
int SheetsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace epure::cli
