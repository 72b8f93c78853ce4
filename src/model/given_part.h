#pragma once
// Whether a drawing is a drawing of a given task: its elements marked as part
// of the condition stand where the task drawing's do. A student may rename a
// given point or move its label, so names and labels are not compared; a
// drawing of another task, or of another variant of the same task, has its
// given elements elsewhere. Pure functions over two records, as elements.h.
#include "model/drawing_record.h"

namespace epure {

// The condition elements of `drawing`, in slot order, against those of
// `taskDrawing`: the same number of points, lines and circles, each at the
// same place (a point's position, a line's two ends, a circle's centre and radius).
bool HoldsGivenPart(const DrawingRecord& drawing, const DrawingRecord& taskDrawing);

}  // namespace epure
