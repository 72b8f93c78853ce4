#pragma once
// The numbered refusals of the drawing's element checks as text. Task
// drawings are built and checked in memory through the same CheckPoint,
// CheckLine and CheckCircle (model/elements.h) that guard the student's
// drawing, and under one rule of their own (names across kinds).
#include <string>
#include <vector>

#include "model/drawing_record.h"

namespace epure::tasks {

// The refusals as one line: "ошибка 2: <message>; ошибка 3: <message>".
std::string DescribeErrors(const std::vector<int>& codes);

// The drawing keeps point names unique among points and circle names among
// circles; a task's drawing also keeps a point and a circle apart, since one
// name on both reads as one element on the drawing and in its lists. Why a
// new point (circle) named `name` clashes with a circle (point) of
// `drawing`, or an empty text when it does not.
std::string PointNameClash(const DrawingRecord& drawing, const ElementName& name);
std::string CircleNameClash(const DrawingRecord& drawing, const ElementName& name);

}  // namespace epure::tasks
