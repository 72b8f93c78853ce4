#include "tasks/solution_judge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "model/elements.h"
#include "model/projection.h"
#include "tasks/task_builder.h"

namespace epure::tasks {
namespace {

// Statements whose new point is a free choice along the line they fix
// (word 2 is the point the line goes through).
constexpr std::string_view kFreeEndStatements[] = {"parallel", "perpendicular", "angle-line"};
constexpr std::string_view kLaidOffStatement = "segment";
// Ways of reading one attempt that are tried before the first is taken at every choice left.
constexpr int kMaxReadings = 64;

bool IsFreeEnd(const SourceConstruction& statement) {
  for (std::string_view keyword : kFreeEndStatements)
    if (statement.keyword == keyword) return true;
  return false;
}

std::optional<TaskSource> ParseStatements(const TaskSolution& solution, std::string* error = nullptr) {
  try {
    return ParseSolutionStatements("", 0, 0, *solution.statements);
  } catch (const SourceError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

DrawingRecord GivenPart(const DrawingRecord& solution) {
  DrawingRecord given = EmptyDrawing();
  for (int i = 0; i < solution.pointCount; ++i)
    if (solution.points[static_cast<std::size_t>(i)].condition)
      given.points[static_cast<std::size_t>(given.pointCount++)] =
          solution.points[static_cast<std::size_t>(i)];
  for (int i = 0; i < solution.lineCount; ++i)
    if (solution.lines[static_cast<std::size_t>(i)].condition)
      given.lines[static_cast<std::size_t>(given.lineCount++)] = solution.lines[static_cast<std::size_t>(i)];
  for (int i = 0; i < solution.circleCount; ++i)
    if (solution.circles[static_cast<std::size_t>(i)].condition)
      given.circles[static_cast<std::size_t>(given.circleCount++)] =
          solution.circles[static_cast<std::size_t>(i)];
  return given;
}

const PointRec* PointNamed(const DrawingRecord& d, const ElementName& name) {
  for (int i = 0; i < d.pointCount; ++i)
    if (d.points[static_cast<std::size_t>(i)].name == name) return &d.points[static_cast<std::size_t>(i)];
  return nullptr;
}

// Puts point `name` at (x, y), with its label, the lines that end at it and the circles centred on it.
void MovePoint(DrawingRecord& d, const ElementName& name, Fixed4 x, Fixed4 y) {
  for (int i = 0; i < d.pointCount; ++i) {
    PointRec& p = d.points[static_cast<std::size_t>(i)];
    if (p.name != name) continue;
    p.labelX += x - p.x;
    p.labelY += y - p.y;
    p.x = x;
    p.y = y;
  }
  for (int i = 0; i < d.lineCount; ++i) {
    LineRec& l = d.lines[static_cast<std::size_t>(i)];
    if (l.name1 == name) l.x1 = x, l.y1 = y;
    if (l.name2 == name) l.x2 = x, l.y2 = y;
  }
  for (int i = 0; i < d.circleCount; ++i) {
    CircleRec& c = d.circles[static_cast<std::size_t>(i)];
    if (c.centreName != name) continue;
    c.labelX += x - c.cx;
    c.labelY += y - c.cy;
    c.cx = x;
    c.cy = y;
  }
}

// The solution's statements give its drawing: the same points, lines and circles built, in the same places.
bool SameBuilt(const DrawingRecord& replayed, const DrawingRecord& solution) {
  const std::vector<PointRec> a = SolutionBuiltPoints(replayed), b = SolutionBuiltPoints(solution);
  const std::vector<LineRec> la = SolutionBuiltLines(replayed), lb = SolutionBuiltLines(solution);
  const std::vector<CircleRec> ca = SolutionBuiltCircles(replayed), cb = SolutionBuiltCircles(solution);
  if (a.size() != b.size() || la.size() != lb.size() || ca.size() != cb.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].name != b[i].name || a[i].x != b[i].x || a[i].y != b[i].y) return false;
  for (std::size_t i = 0; i < la.size(); ++i)
    if (la[i].name1 != lb[i].name1 || la[i].name2 != lb[i].name2 || la[i].x1 != lb[i].x1 ||
        la[i].y1 != lb[i].y1 || la[i].x2 != lb[i].x2 || la[i].y2 != lb[i].y2)
      return false;
  for (std::size_t i = 0; i < ca.size(); ++i)
    if (ca[i].name != cb[i].name || ca[i].cx != cb[i].cx || ca[i].cy != cb[i].cy ||
        ca[i].radius != cb[i].radius)
      return false;
  return true;
}

// The projections the answer test looks for, as stored names.
std::set<std::string> AnswerProjections(const TaskSource& source) {
  std::vector<std::string> bases;
  if (!source.answerName.empty()) bases.push_back(source.answerName);
  if (source.answerStatement.kind == AnswerKind::kPoints) bases = source.answerStatement.names;
  std::set<std::string> names;
  for (const std::string& base : bases)
    for (const char mark : {kFrontalMark, kHorizontalMark})
      names.insert(ElementName::FromText(base + mark).str());
  return names;
}

struct StepVerdict {
  bool built = false;
  ElementName builtAs;
};

// One way of reading the attempt: each solution point's verdict, by its stored name.
struct Reading {
  std::map<std::string, StepVerdict> verdicts;
  int built = 0;
};

// What one statement's new points are taken to be in the attempt, and where the later steps find them.
struct Choice {
  std::vector<std::pair<ElementName, StepVerdict>> verdicts;
  std::vector<PointRec> places;  // a new point at the attempt's place of it
};

class Judge {
 public:
  Judge(const TaskSource& source, const DrawingRecord& solution, const DrawingRecord& attempt)
      : source_(source),
        solution_(solution),
        attempt_(attempt),
        answer_(AnswerProjections(source)),
        runner_(source, RunMode::kRun) {}

  Reading Best() { return Read(0, GivenPart(solution_), Reading{}); }

 private:
  Reading Read(std::size_t from, DrawingRecord drawing, Reading reading) {
    for (std::size_t i = from; i < source_.steps.size(); ++i) {
      const int before = drawing.pointCount;
      runner_.Drawing() = drawing;
      runner_.Run(source_.steps[i]);
      drawing = runner_.Drawing();
      const std::vector<Choice> choices = Choices(source_.steps[i], drawing, before);
      if (choices.size() == 1 || readings_ >= kMaxReadings) {
        Apply(choices.front(), drawing, reading);
        continue;
      }
      std::optional<Reading> best;
      for (const Choice& choice : choices) {
        ++readings_;
        DrawingRecord d = drawing;
        Reading r = reading;
        Apply(choice, d, r);
        Reading done = Read(i + 1, d, r);
        if (!best || done.built > best->built) best = std::move(done);
      }
      return *best;
    }
    return reading;
  }

  static void Apply(const Choice& choice, DrawingRecord& drawing, Reading& reading) {
    for (const auto& [name, verdict] : choice.verdicts) {
      reading.verdicts[name.str()] = verdict;
      reading.built += verdict.built ? 1 : 0;
    }
    for (const PointRec& place : choice.places) MovePoint(drawing, place.name, place.x, place.y);
  }

  // The attempt's point at (x, y) for solution point `p`: its verdict, and its place for the later steps.
  bool TakeAt(const PointRec& p, Fixed4 x, Fixed4 y, Choice& choice) const {
    const auto standIn = PointStandingAt(attempt_, p.name, PointPlane(p.name.str(), p.x, p.y), x, y);
    if (!standIn) return false;
    const PointRec* there = PointNamed(attempt_, *standIn);
    choice.verdicts.push_back({p.name, {true, *standIn}});
    choice.places.push_back({there->x, there->y, p.name, 0, 0, 0});
    return true;
  }

  bool IsAnswer(const PointRec& p) const { return answer_.count(p.name.str()) > 0; }

  // Each of `points` taken where it is (a point of the answer where the answer
  // is); one the attempt lacks is not built and, when `moved`, still goes
  // where `points` puts it.
  Choice AtPlaces(const std::vector<PointRec>& points, bool moved) const {
    Choice choice;
    for (const PointRec& p : points) {
      const PointRec* truth = IsAnswer(p) ? PointNamed(solution_, p.name) : nullptr;
      const PointRec& at = truth ? *truth : p;
      if (TakeAt(at, at.x, at.y, choice)) continue;
      choice.verdicts.push_back({p.name, {}});
      if (moved) choice.places.push_back(p);
    }
    return choice;
  }

  static int BuiltCount(const Choice& choice) {
    int count = 0;
    for (const auto& verdict : choice.verdicts) count += verdict.second.built ? 1 : 0;
    return count;
  }

  // The readings of the points the step just made (drawing slots from `before` on), the likeliest first.
  std::vector<Choice> Choices(const SourceStep& step, const DrawingRecord& drawing, int before) const {
    const std::vector<PointRec> made(drawing.points.begin() + before,
                                     drawing.points.begin() + drawing.pointCount);
    const SourceConstruction* statement =
        step.kind == SourceStep::kConstruction ? &source_.constructions[step.index] : nullptr;
    const PointRec* start = statement && statement->words.size() > 1
                                ? PointNamed(drawing, ElementName::FromText(statement->words[1]))
                                : nullptr;
    const bool single = made.size() == 1 && !IsAnswer(made[0]) && start;
    std::vector<Choice> choices;
    if (single && IsFreeEnd(*statement)) {
      const PointRec& p = made[0];
      for (const LineEnd& end : LinesAlong(attempt_, PointPlane(p.name.str(), p.x, p.y), start->x, start->y,
                                           p.x - start->x, p.y - start->y))
        choices.push_back({{{p.name, {true, end.name}}}, {{end.x, end.y, p.name, 0, 0, 0}}});
    }
    // Where no line fixes a free end, its place decides, as for every determined point.
    if (choices.empty()) choices.push_back(AtPlaces(made, false));
    if (single && statement->keyword == kLaidOffStatement) {
      const PointRec& p = made[0];
      Choice mirror;
      if (TakeAt(p, 2 * start->x - p.x, 2 * start->y - p.y, mirror)) choices.push_back(mirror);
    }
    if (made.size() == 2) {
      Choice swapped = AtPlaces(
          {{made[1].x, made[1].y, made[0].name, 0, 0, 0}, {made[0].x, made[0].y, made[1].name, 0, 0, 0}},
          true);
      if (BuiltCount(swapped) > 0) choices.push_back(std::move(swapped));
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return BuiltCount(a) > BuiltCount(b); });
    return choices;
  }

  const TaskSource& source_;
  const DrawingRecord& solution_;
  const DrawingRecord& attempt_;
  const std::set<std::string> answer_;
  StatementRunner runner_;
  int readings_ = 0;
};

}  // namespace

AttemptDiagnosis JudgeAttempt(const TaskSolution& solution, const DrawingRecord& attempt) {
  if (!solution.statements || !StatementMismatches(solution).empty())
    return DiagnoseAttempt(solution.drawing, solution.steps, attempt);
  const TaskSource source = *ParseStatements(solution);
  const Reading reading = Judge(source, solution.drawing, attempt).Best();
  const std::set<std::string> answer = AnswerProjections(source);

  AttemptDiagnosis diagnosis = DiagnoseAttempt(solution.drawing, solution.steps, attempt);
  diagnosis.firstMissing = -1;
  for (std::size_t i = 0; i < diagnosis.points.size(); ++i) {
    PointStepOutcome& step = diagnosis.points[i];
    step.answer = answer.count(step.point.str()) > 0;
    // A point the run on the attempt's choices did not build keeps the place comparison.
    if (const auto found = reading.verdicts.find(step.point.str()); found != reading.verdicts.end()) {
      step.built = found->second.built;
      step.builtAs = found->second.builtAs;
    }
    if (!step.built && diagnosis.firstMissing < 0) diagnosis.firstMissing = static_cast<int>(i);
  }
  const auto built = [&](const ElementName& name) {
    for (const PointStepOutcome& step : diagnosis.points)
      if (step.point == name) return step.built;
    const PointRec* given = PointNamed(solution.drawing, name);
    return given &&
           PointStandingAt(attempt, name, PointPlane(name.str(), given->x, given->y), given->x, given->y);
  };
  for (LineStepOutcome& line : diagnosis.lines) line.built = built(line.from) && built(line.to);
  return diagnosis;
}

std::vector<std::string> StatementMismatches(const TaskSolution& solution) {
  if (!solution.statements) return {};
  // The statements are read without a file name: their places read "строка N: ...".
  const auto placed = [](const std::string& message) {
    return message.rfind(':', 0) == 0 ? "строка " + message.substr(1) : message;
  };
  std::string error;
  const std::optional<TaskSource> source = ParseStatements(solution, &error);
  if (!source) return {"построения решения не читаются: " + placed(error)};
  StatementRunner runner(*source, RunMode::kRun);
  runner.Drawing() = GivenPart(solution.drawing);
  for (const SourceStep& step : source->steps) runner.Run(step);
  std::vector<std::string> problems;
  for (const std::string& refusal : runner.Result().notes)
    problems.push_back("построение решения отклонено: " + placed(refusal));
  if (problems.empty() && !SameBuilt(runner.Drawing(), solution.drawing))
    problems.push_back("построения решения не дают его чертёж: файл построений от другого решения");
  return problems;
}

}  // namespace epure::tasks
