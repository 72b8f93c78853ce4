#pragma once
// One small task and the teacher's solution of it, as the store keeps them,
// and attempts made from the task's drawing: for the diagnosis, the solution
// files, the overlay and the verdict.
#include <string>
#include <vector>

#include "model/solution_diagnosis.h"
#include "support/drawing_fixture.h"

namespace epure::testing {

struct SampleSolution {
  DrawingRecord task;      // the given part, every element marked as given
  DrawingRecord solution;  // the given part, then the solution's points 1", 1', 2' and line 1'2'
  std::vector<SolutionStep> steps;
};

inline const SampleSolution& SampleTaskSolution() {
  static const SampleSolution sample = [] {
    SampleSolution s;
    const std::vector<PointRec> given = {MakePoint("A\"", 400, 100, true), MakePoint("B\"", 200, 50, true),
                                         MakePoint("A'", 400, 300, true), MakePoint("B'", 200, 400, true),
                                         MakePoint("K\"", 450, 75, true)};
    const std::vector<LineRec> givenLines = {MakeLine("A\"", 400, 100, "B\"", 200, 50, true),
                                             MakeLine("A'", 400, 300, "B'", 200, 400, true)};
    s.task = MakeDrawing(given, givenLines);
    std::vector<PointRec> points = given;
    points.push_back(MakePoint("1\"", 300, 75));
    points.push_back(MakePoint("1'", 300, 350));
    points.push_back(MakePoint("2'", 250, 375));
    std::vector<LineRec> lines = givenLines;
    lines.push_back(MakeLine("1'", 300, 350, "2'", 250, 375));
    s.solution = MakeDrawing(points, lines);
    s.steps = {{ElementName::FromText("1\""), "пересечение горизонтали от K\" с прямой A\"B\""},
               {ElementName::FromText("1'"), "пересечение линии связи от 1\" с прямой A'B'"},
               {ElementName::FromText("2'"), "по координатам x = 137,5, y = 62,5"}};
    return s;
  }();
  return sample;
}

// The task's drawing with `points` and `lines` built on it.
inline DrawingRecord AttemptOnSampleTask(const std::vector<PointRec>& points,
                                         const std::vector<LineRec>& lines = {}) {
  DrawingRecord d = SampleTaskSolution().task;
  for (const PointRec& p : points) d.points[d.pointCount++] = p;
  for (const LineRec& l : lines) d.lines[d.lineCount++] = l;
  return d;
}

}  // namespace epure::testing
