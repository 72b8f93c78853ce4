#pragma once
// A student's attempt beside the teacher's solution of the same task: which
// of the points the solution built the attempt holds, whatever their names,
// and the first one it lacks, named with the statement that made it. Pure
// functions over two drawing records, as elements.h; no file, no window.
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
};

// The elements of `solution` that are not part of the condition, in slot order.
std::vector<PointRec> SolutionBuiltPoints(const DrawingRecord& solution);
std::vector<LineRec> SolutionBuiltLines(const DrawingRecord& solution);
std::vector<CircleRec> SolutionBuiltCircles(const DrawingRecord& solution);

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
// The first missing step's line, or the words for an attempt that built every point.
std::string FirstMissingText(const AttemptDiagnosis& diagnosis);

}  // namespace epure
