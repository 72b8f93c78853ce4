#pragma once
// A drawing's elements in model coordinates, written as task source lines
// so that a listing can be read by eye or built again.
#include <string>

#include "model/drawing_record.h"

namespace epure::tasks {

std::string ListDrawing(const DrawingRecord& drawing);

}  // namespace epure::tasks
