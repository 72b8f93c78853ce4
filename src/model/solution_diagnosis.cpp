/*
 * Compares an attempt with the solution and puts the result into words. DiagnoseAttempt takes the
 * solution's points that are not part of the condition, in record order, and asks PointStandingAt
 * whether the attempt has a point in the same plane and close enough, whatever its name. The text
 * functions then describe each outcome or pick a single hint. Distances are turned from
 * fixed-point pixels into model units before they meet the tolerance.
 */
#include "model/solution_diagnosis.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "model/drawing_frame.h"
#include "model/projection.h"

namespace epure {
namespace {

const char kDash[] = " — ";

long double UnitsApart(Fixed4 a, Fixed4 b) {
  return static_cast<long double>(std::llabs(a - b)) / (kFixedOne * kPixelsPerUnit);
}

// The plane comes from the solution's own name and place for this end, and the point found may
// carry another name.
bool EndBuilt(const DrawingRecord& attempt, const ElementName& name, Fixed4 x, Fixed4 y) {
  return PointStandingAt(attempt, name, PointPlane(name.str(), x, y), x, y).has_value();
}

// Each axis is tested on its own, so the reach is a square, with its edge excluded.
bool NearPlace(Fixed4 ax, Fixed4 ay, Fixed4 bx, Fixed4 by) {
  return UnitsApart(ax, bx) < kBuiltPointTolerance && UnitsApart(ay, by) < kBuiltPointTolerance;
}

// How far (qx, qy) lies from the line through (x, y) in the direction (dx, dy), in units.
long double UnitsOffLine(Fixed4 x, Fixed4 y, long double dx, long double dy, Fixed4 qx, Fixed4 qy) {
  // The cross product divided by the length is the perpendicular distance, so the length of the
  // direction drops out. For direction (3, 4) and an offset of (5, 0) the cross is -20 and the
  // distance 20 / 5 = 4. The direction must not be zero.
  const long double length = std::hypot(dx, dy);
  const long double cross = dx * static_cast<long double>(qy - y) - dy * static_cast<long double>(qx - x);
  return std::fabs(cross) / length / (kFixedOne * kPixelsPerUnit);
}

// Copies the slots in use that are not marked as condition, keeping their order.
template <class Rec, std::size_t N>
std::vector<Rec> Built(const std::array<Rec, N>& slots, int count) {
  std::vector<Rec> built;
  for (int i = 0; i < count; ++i)
    if (!slots[static_cast<std::size_t>(i)].condition) built.push_back(slots[static_cast<std::size_t>(i)]);
  return built;
}

}  // namespace

bool AttemptDiagnosis::AnswerBuilt() const {
  // Stays false when no step is marked as answer, so an empty set does not count as built.
  bool any = false;
  for (const PointStepOutcome& step : points) {
    if (!step.answer) continue;
    if (!step.built) return false;
    any = true;
  }
  return any;
}

std::optional<ElementName> PointStandingAt(const DrawingRecord& attempt, const ElementName& name, int plane,
                                           Fixed4 x, Fixed4 y) {
  std::optional<ElementName> best;
  long double bestDistance = 0;
  for (int i = 0; i < attempt.pointCount; ++i) {
    const PointRec& q = attempt.points[static_cast<std::size_t>(i)];
    // The planes must be equal here; unlike in LinesAlong, an axis point does not match the other
    // two planes.
    if (PointPlane(q.name.str(), q.x, q.y) != plane) continue;
    const long double dx = UnitsApart(q.x, x), dy = UnitsApart(q.y, y);
    if (dx >= kBuiltPointTolerance || dy >= kBuiltPointTolerance) continue;
    // The wanted name wins at once, even over a closer point; otherwise the nearest is kept, and
    // the earlier one on a tie.
    if (q.name == name) return q.name;
    const long double distance = dx * dx + dy * dy;
    if (!best || distance < bestDistance) {
      best = q.name;
      bestDistance = distance;
    }
  }
  return best;
}

std::vector<LineEnd> LinesAlong(const DrawingRecord& attempt, int plane, Fixed4 x, Fixed4 y, Fixed4 dx,
                                Fixed4 dy) {
  std::vector<LineEnd> ends;
  // A zero direction defines no line and would make UnitsOffLine divide by zero.
  if (dx == 0 && dy == 0) return ends;
  for (int i = 0; i < attempt.lineCount; ++i) {
    const LineRec& l = attempt.lines[static_cast<std::size_t>(i)];
    if (!PlanesCompatible(SegmentPlane(l.name1.str(), l.name2.str(), l.y1, l.y2), plane)) continue;
    // Either end may be the one standing at (x, y), so both ways round are tried; the break below
    // stops after the first that fits.
    for (const bool firstAtStart : {true, false}) {
      const Fixed4 sx = firstAtStart ? l.x1 : l.x2, sy = firstAtStart ? l.y1 : l.y2;
      const LineEnd far = firstAtStart ? LineEnd{l.name2, l.x2, l.y2} : LineEnd{l.name1, l.x1, l.y1};
      // A far end that is also near (x, y) is dropped, as so short a line shows no direction.
      if (!NearPlace(sx, sy, x, y) || NearPlace(far.x, far.y, x, y)) continue;
      // The distance is to the endless line, so far ends on both sides of (x, y) are accepted.
      if (UnitsOffLine(x, y, dx, dy, far.x, far.y) >= kBuiltPointTolerance) continue;
      bool known = false;
      // Lines reaching exactly the same far place give one entry, under the name met first.
      for (const LineEnd& end : ends) known = known || (end.x == far.x && end.y == far.y);
      if (!known) ends.push_back(far);
      break;
    }
  }
  return ends;
}

std::vector<PointRec> SolutionBuiltPoints(const DrawingRecord& solution) {
  return Built(solution.points, solution.pointCount);
}

std::vector<LineRec> SolutionBuiltLines(const DrawingRecord& solution) {
  return Built(solution.lines, solution.lineCount);
}

std::vector<CircleRec> SolutionBuiltCircles(const DrawingRecord& solution) {
  return Built(solution.circles, solution.circleCount);
}

AttemptDiagnosis DiagnoseAttempt(const DrawingRecord& solution, const std::vector<SolutionStep>& steps,
                                 const DrawingRecord& attempt) {
  AttemptDiagnosis diagnosis;
  for (const PointRec& p : SolutionBuiltPoints(solution)) {
    PointStepOutcome outcome;
    outcome.point = p.name;
    // The first step that names the point supplies the statement.
    for (const SolutionStep& step : steps)
      if (step.point == p.name) {
        outcome.statement = step.statement;
        break;
      }
    if (const auto standIn = PointStandingAt(attempt, p.name, PointPlane(p.name.str(), p.x, p.y), p.x, p.y)) {
      outcome.built = true;
      outcome.builtAs = *standIn;
    } else if (diagnosis.firstMissing < 0) {
      // Read before the push_back below, so the size is this outcome's own index: with two points
      // already listed it is 2.
      diagnosis.firstMissing = static_cast<int>(diagnosis.points.size());
    }
    diagnosis.points.push_back(std::move(outcome));
  }
  // A line is judged by its ends alone: it counts as built when the attempt has a point at each,
  // without looking at the attempt's lines.
  for (const LineRec& l : SolutionBuiltLines(solution))
    diagnosis.lines.push_back(
        {l.name1, l.name2, EndBuilt(attempt, l.name1, l.x1, l.y1) && EndBuilt(attempt, l.name2, l.x2, l.y2)});
  return diagnosis;
}

std::string StepLineText(const PointStepOutcome& step) {
  std::string text = (step.built ? "построена точка " : "не построена точка ") + step.point.text();
  // The attempt's own name is added only when it differs from the solution's.
  if (step.built && step.builtAs != step.point) text += " (у Вас " + step.builtAs.text() + ")";
  if (!step.statement.empty()) text += kDash + step.statement;
  return text;
}

std::vector<std::string> StepListLines(const AttemptDiagnosis& diagnosis) {
  std::vector<std::string> lines;
  for (const PointStepOutcome& step : diagnosis.points) lines.push_back(StepLineText(step));
  return lines;
}

std::string FirstMissingText(const AttemptDiagnosis& diagnosis) {
  if (diagnosis.AllBuilt()) return "все точки решения построены; проверьте, та ли точка выбрана ответом";
  // Once the answer stands, missing auxiliary points are not reported.
  if (diagnosis.AnswerBuilt()) {
    int answerSteps = 0;
    for (const PointStepOutcome& step : diagnosis.points) answerSteps += step.answer ? 1 : 0;
    // A point has two projections; more steps are several points.
    return answerSteps > 2 ? "все точки ответа построены; проверьте, те ли точки отмечены в списке"
                           : "точка ответа построена; проверьте, та ли точка выбрана ответом";
  }
  // firstMissing must be a real index here, so the case with every point built has to be handled
  // before this line.
  return StepLineText(diagnosis.points[static_cast<std::size_t>(diagnosis.firstMissing)]);
}

}  // namespace epure
