#pragma once
// A student's attempt beside the teacher's solution of the same task: which
// of the points the solution built the attempt holds, whatever their names,
// and the first one it lacks, named with the statement that made it. Pure
// functions over two drawing records, as elements.h; no file, no window.
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_record.h"

namespace epure {

// A solution point counts as built when the attempt has a point projection
// in the same plane closer than this in each coordinate (units), the answer
// test's own tolerance.
constexpr long double kBuiltPointTolerance = 1.5L;

// What made one point the solution built, in the program's words (UTF-8):
// "пересечение линии связи от 2\" с прямой A'B'".
struct SolutionStep {
  ElementName point;
  std::string statement;
};

struct PointStepOutcome {
  ElementName point;  // the solution's name
  std::string statement;
  bool built = false;
  ElementName builtAs;  // the attempt's point that stands for it, when built
  bool answer = false;  // a projection of a point the answer test looks for
};

struct LineStepOutcome {
  ElementName from;
  ElementName to;
  bool built = false;  // both ends built
};

struct AttemptDiagnosis {
  std::vector<PointStepOutcome> points;  // the points the solution built, in its order
  std::vector<LineStepOutcome> lines;    // the lines it built, in its order
  int firstMissing = -1;                 // index into points; -1 when every point is built

  bool AllBuilt() const { return firstMissing < 0; }
  // Every projection of the answer's points is built: what is wrong is the
  // choice in the test window. False when no step is marked as the answer.
  bool AnswerBuilt() const;
};

// The elements of `solution` that are not part of the condition, in slot order.
std::vector<PointRec> SolutionBuiltPoints(const DrawingRecord& solution);
std::vector<LineRec> SolutionBuiltLines(const DrawingRecord& solution);
std::vector<CircleRec> SolutionBuiltCircles(const DrawingRecord& solution);

// The attempt's point of `plane` that stands for a point at (x, y): closer
// than kBuiltPointTolerance in each coordinate, one named `name` when there
// is one, else the nearest.
std::optional<ElementName> PointStandingAt(const DrawingRecord& attempt, const ElementName& name, int plane,
                                           Fixed4 x, Fixed4 y);

// The far end of a line of the attempt that lies along a line of the drawing.
struct LineEnd {
  ElementName name;
  Fixed4 x = 0;
  Fixed4 y = 0;
};

// The attempt's lines of `plane` that start at (x, y) (as PointStandingAt
// finds a point, at either end) and run along the direction (dx, dy) to the
// far end, whatever their names: the far end lies off the start and closer
// than kBuiltPointTolerance to the line through (x, y) in that direction.
// Their far ends, in slot order, one per place.
std::vector<LineEnd> LinesAlong(const DrawingRecord& attempt, int plane, Fixed4 x, Fixed4 y, Fixed4 dx,
                                Fixed4 dy);

// Every built point of `solution` against `attempt`; its statement is the
// step of `steps` with the same name (empty when none names it).
AttemptDiagnosis DiagnoseAttempt(const DrawingRecord& solution, const std::vector<SolutionStep>& steps,
                                 const DrawingRecord& attempt);

// "не построена точка 2' — пересечение линии связи от 2\" с прямой A'B'";
// a built one: "построена точка 2' — ...", with "(у Вас K')" when the
// attempt calls it otherwise.
std::string StepLineText(const PointStepOutcome& step);
// The step list: one StepLineText a point.
std::vector<std::string> StepListLines(const AttemptDiagnosis& diagnosis);
// The first missing step's line, or the words for an attempt that built every
// point, or every point of the answer.
std::string FirstMissingText(const AttemptDiagnosis& diagnosis);

}  // namespace epure
