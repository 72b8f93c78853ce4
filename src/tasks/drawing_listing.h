#pragma once
// A drawing's elements in model coordinates, written as task source lines
// so that a listing can be read by eye or built again. Names are written as
// text (UTF-8), as task sources hold them.
#include <string>

#include "model/drawing_record.h"

namespace epure::tasks {

std::string ListDrawing(const DrawingRecord& drawing);

// Every element in slot order with its raw counts, one a line:
//   point NAME X Y LX LY
//   line NAME1 NAME2 X1 Y1 X2 Y2
//   circle NAME CX CY R
std::string ListDrawingCounts(const DrawingRecord& drawing);

}  // namespace epure::tasks
