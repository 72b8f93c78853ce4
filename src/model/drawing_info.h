#pragma once
// The entries of the drawing information window: every point, line and
// circle of a drawing with its model coordinates, as the student reads them.
#include <string>
#include <vector>

#include "model/drawing_record.h"

namespace epure {

// A value in its shortest fixed-point form with a decimal comma: at most four
// decimals, trailing zeros and a trailing comma dropped (12,5; 100; -3,25; 0).
std::string FixedText(Fixed4 value);

// "Точка  A\"  X=100  Z=50": Y and the y coordinate below the axis, else Z.
std::string PointEntry(const PointRec& point);
// "Прямая от A\"(100;50)  До  B\"(80;20)": each end's second value is its y
// below the axis, else its z, without a letter.
std::string LineEntry(const LineRec& line);
// "Окр. R1\" Центр:A\"(100;50) Радиус=25": X from the centre point found by
// name; the second value from the height stored in the circle, as y when
// that point lies below the axis, else as z. Without such a point the
// circle's own centre stands for it.
std::string CircleEntry(const DrawingRecord& record, const CircleRec& circle);

// The entries of one drawing in stored order (the window sorts them).
struct DrawingEntries {
  std::vector<std::string> points;
  std::vector<std::string> lines;
  std::vector<std::string> circles;
};
DrawingEntries DrawingInformation(const DrawingRecord& record);

// "Элементы " + points + ":" + lines + ":" + circles.
std::string InformationTitle(const DrawingRecord& record);

}  // namespace epure
