/*
 * Turns parsed task sources into drawings, answers and a store on disk. RunTask feeds the steps of
 * one task in file order to a StatementRunner, which holds the growing drawing in memory, checks
 * each given element before appending it and gathers notes, measures and the answer in a TaskRun.
 * The given part is copied out when the first solution step arrives, while the answer is looked up
 * in the full drawing. PrepareTask copies the resolved answer back into its source and WriteStore
 * takes it from there, so tasks have to be prepared before they are written.
 */
#include "tasks/task_builder.h"

#include <algorithm>
#include <map>

#include "model/canvas.h"
#include "model/cp1251.h"
#include "model/elements.h"
#include "model/errors.h"
#include "model/file_error.h"
#include "model/projection.h"
#include "session/store/answer_kind_list.h"
#include "session/store/answers.h"
#include "tasks/answer_kinds.h"
#include "tasks/construction_statements.h"
#include "tasks/scratch_drawing.h"
#include "tasks/solution_steps.h"
#include "tasks/task_store_layout.h"

namespace epure::tasks {
namespace {

// Labels: right of the point, above it in the frontal projection and below
// it in the horizontal one, kept on the image.
constexpr Fixed4 kLabelGap = ToFixed(5);
// Height and width are taken off the far edges in KeptOnImage, so a label position means the top
// left corner of a box of this size.
constexpr Fixed4 kLabelHeight = ToFixed(12);
constexpr Fixed4 kLabelWidth = ToFixed(20);
// Cosine and sine of 45 degrees: puts a circle's label beside the diagonal point of its outline.
constexpr long double kDiagonal = 0.7071L;

Fixed4 Clamp(Fixed4 value, Fixed4 low, Fixed4 high) { return std::min(std::max(value, low), high); }

struct LabelPlace {
  Fixed4 x;
  Fixed4 y;
};

// Keeps the whole label box inside the image, not just its corner. At the bottom edge of a 500
// pixel high image the largest y is 488; a label pushed back this way may cover its own point.
LabelPlace KeptOnImage(Fixed4 x, Fixed4 y) {
  return {Clamp(x, 0, ToFixed(kImageWidth) - kLabelWidth), Clamp(y, 0, ToFixed(kImageHeight) - kLabelHeight)};
}

// For a point at pixel (100, 200) the label goes to (105, 188) in the frontal projection and to
// (105, 200) in the horizontal one.
LabelPlace PointLabel(bool frontal, Fixed4 px, Fixed4 py) {
  return KeptOnImage(px + kLabelGap, frontal ? py - kLabelHeight : py);
}

// All arguments are pixels. With radius 100 the offset is 70.71, so a frontal label lies 75.71 to
// the right of the centre and 82.71 above it; a horizontal one lies 70.71 below.
LabelPlace CircleLabel(bool frontal, Fixed4 cx, Fixed4 cy, Fixed4 radius) {
  const Fixed4 offset = RoundFixed(radius * kDiagonal);
  return KeptOnImage(cx + offset + kLabelGap, frontal ? cy - offset - kLabelHeight : cy + offset);
}

// The mark that ends the name decides whether the stored height is a z or a y; for a point on the
// axis the height is ignored. The name must not be empty, which the parser's name check ensures.
Fixed4 PixelRow(const SourcePoint& point) {
  switch (point.name.back()) {
    case kFrontalMark:
      return ModelZToPixel(point.height);
    case kHorizontalMark:
      return ModelYToPixel(point.height);
    default:
      return kAxisRow;
  }
}

// Does not return: the refusal leaves as a SourceError with the place, the element and the text of
// its error codes.
void Refuse(const TaskSource& task, int line, const std::string& what, const std::vector<int>& codes) {
  throw SourceError(Place(task.file, line) + ": " + what + " не принимается: " + DescribeErrors(codes));
}

// One point is tested as two projections sharing the same x: z against the frontal field and y
// against the horizontal one.
bool AnswerInField(Fixed4 x, Fixed4 y, Fixed4 z) {
  const Fixed4 px = ModelXToPixel(x);
  return InField(true, px, ModelZToPixel(z)) && InField(false, px, ModelYToPixel(y));
}

}  // namespace

// Tasks 1, 2 and 4 of a section give one fault, for 3. Sections must already lie in
// 1..kSectionCount, because the section indexes the array of highest numbers directly.
std::vector<std::string> CheckNumbering(const std::vector<TaskSource>& tasks) {
  std::vector<std::string> faults;
  std::map<std::pair<int, int>, const TaskSource*> seen;
  std::array<int, kSectionCount> highest{};
  for (const TaskSource& task : tasks) {
    // emplace keeps the first task of a number, so a third copy is also reported against the first
    // file.
    const auto [found, fresh] = seen.emplace(std::make_pair(task.section, task.task), &task);
    if (!fresh)
      faults.push_back(task.file.string() + ": задача " + TaskFileStem(task.section, task.task) +
                       " уже задана в " + found->second->file.string());
    int& top = highest[static_cast<std::size_t>(task.section - 1)];
    top = std::max(top, task.task);
  }
  // Stops below the highest number, which is known to exist. A section without tasks has highest 0
  // and gives no fault.
  for (int section = 1; section <= kSectionCount; ++section)
    for (int number = 1; number < highest[static_cast<std::size_t>(section - 1)]; ++number)
      if (!seen.count({section, number}))
        faults.push_back("раздел " + std::to_string(section) + ": нет задачи " +
                         TaskFileStem(section, number) + ", а задачи с большими номерами есть");
  return faults;
}

// Only these four folders go; anything else in the data folder stays. A folder that does not exist
// is no error for remove_all, so a first build passes too. A failure stops the loop with the
// earlier folders already deleted.
void RemoveStoreFolders(const std::filesystem::path& dataPath) {
  for (const char* folder : {"DRAW_files", "STORY_files", "ANSWER_files", "SOLUTION_files"}) {
    std::error_code error;
    std::filesystem::remove_all(dataPath / folder, error);
    if (error) throw FileError("Не удаётся удалить папку " + (dataPath / folder).string());
  }
}

namespace {

// Stores the given part only. The condition is converted from UTF-8 here, and the folders are
// created first because WriteStore has just removed them.
void WriteTask(const std::filesystem::path& dataPath, const TaskSource& task, const DrawingRecord& drawing) {
  std::filesystem::create_directories(DrawDir(dataPath, task.section));
  std::filesystem::create_directories(StoryDir(dataPath, task.section));
  WriteDrawingFile(DrawFile(dataPath, task.section, task.task), drawing);
  ReplaceTextFile(StoryFile(dataPath, task.section, task.task), Utf8ToCp1251(task.condition) + "\r\n");
}

}  // namespace

// A path to a single file is taken whatever its extension; the .task filter applies to folders
// only. A folder without such files gives an empty list.
std::vector<std::filesystem::path> FindTaskSources(const std::filesystem::path& source) {
  if (!std::filesystem::is_directory(source)) {
    if (!std::filesystem::exists(source)) throw SourceError(source.string() + ": нет такого файла или папки");
    return {source};
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source))
    if (entry.is_regular_file() && entry.path().extension() == ".task") files.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the result the same on every run.
  std::sort(files.begin(), files.end());
  return files;
}

namespace {

// Goes by the counts, not the array sizes, so unused slots stay untouched.
void MarkAsGiven(DrawingRecord& d) {
  for (int i = 0; i < d.pointCount; ++i) d.points[static_cast<std::size_t>(i)].condition = 1;
  for (int i = 0; i < d.lineCount; ++i) d.lines[static_cast<std::size_t>(i)].condition = 1;
  for (int i = 0; i < d.circleCount; ++i) d.circles[static_cast<std::size_t>(i)].condition = 1;
}

}  // namespace

StatementRunner::StatementRunner(const TaskSource& task, RunMode mode) : task_(task), mode_(mode) {}

// A step's index points into the list of its own kind, while the step list keeps the file order
// across kinds. Constructions get no condition flag here; RunTask marks what they built when the
// given part ends.
void StatementRunner::Run(const SourceStep& step) {
  switch (step.kind) {
    case SourceStep::kPoint:
      return Point(task_.points[step.index], !step.solution);
    case SourceStep::kLine:
      return Line(task_.lines[step.index], !step.solution);
    case SourceStep::kCircle:
      return Circle(task_.circles[step.index], !step.solution);
    case SourceStep::kConstruction:
      return Construction(task_.constructions[step.index]);
  }
}

// A refusal: thrown when building, noted with the catalogue's own words when running.
void StatementRunner::Refused(int line, const std::string& what, const std::vector<int>& codes) {
  // Refuse throws, so the lines below are reached in kRun only. Each code becomes a note of its
  // own.
  if (mode_ != RunMode::kRun) Refuse(task_, line, what, codes);
  for (int code : codes) Note(Place(task_.file, line) + ": " + ErrorMessage(code));
  result_.refused = true;
}

// A fault outside the catalogue: thrown when building, noted when running.
void StatementRunner::Fault(int line, const std::string& message) {
  if (mode_ != RunMode::kRun) throw SourceError(Place(task_.file, line) + ": " + message);
  Note(Place(task_.file, line) + ": " + message);
  result_.refused = true;
}

// A refusal goes into both lists. Construction adds its "nothing built" message to notes alone,
// which keeps refusals free of mere warnings.
void StatementRunner::Note(const std::string& refusal) {
  result_.notes.push_back(refusal);
  result_.refusals.push_back(refusal);
}

// The point is appended only after both checks pass, so in kRun a refused point leaves the drawing
// unchanged and later statements naming it are faults as well. A point on the axis gets its label
// above, like a frontal one.
void StatementRunner::Point(const SourcePoint& point, bool condition) {
  const Fixed4 px = ModelXToPixel(point.x);
  const Fixed4 py = PixelRow(point);
  const LabelPlace label = PointLabel(point.name.back() != kHorizontalMark, px, py);
  const PointRec p = NewPoint(condition, ElementName::FromText(point.name), px, py, label.x, label.y);
  if (auto codes = CheckPoint(drawing_, p); !codes.empty())
    return Refused(point.line, "точка " + point.name, codes);
  if (const std::string clash = PointNameClash(drawing_, p.name); !clash.empty())
    return Fault(point.line, "точка " + point.name + " не принимается: " + clash);
  AppendPoint(drawing_, p);
}

// Both ends must be in the drawing before FindPoint is asked for them. Coordinates come from the
// drawing and not from the source, so an end may also be a point that a construction created.
void StatementRunner::Line(const SourceLine& line, bool condition) {
  for (const std::string& end : {line.from, line.to})
    if (PointNameFree(drawing_, ElementName::FromText(end)))
      return Fault(line.line, "точка " + end + " не задана");
  const ElementName from = ElementName::FromText(line.from);
  const ElementName to = ElementName::FromText(line.to);
  const FoundPoint a = FindPoint(drawing_, from);
  const FoundPoint b = FindPoint(drawing_, to);
  const std::string what = "прямая " + line.from + line.to;
  if (!PlanesCompatible(PointPlane(line.from, a.x, a.y), PointPlane(line.to, b.x, b.y)))
    return Refused(line.line, what, {refusal::kPlanesDiffer});
  const LineRec l = NewLine(from, to, condition, a.x, a.y, b.x, b.y, line.penStyle, line.penWidth);
  if (auto codes = CheckLine(drawing_, l); !codes.empty()) return Refused(line.line, what, codes);
  AppendLine(drawing_, l);
}

void StatementRunner::Circle(const SourceCircle& circle, bool condition) {
  const ElementName centreName = ElementName::FromText(circle.centre);
  if (PointNameFree(drawing_, centreName)) return Fault(circle.line, "центр " + circle.centre + " не задан");
  const FoundPoint centre = FindPoint(drawing_, centreName);
  // Model units to pixels at two pixels per unit: a radius of 30 becomes 60.
  const Fixed4 radius = 2 * circle.radius;
  const LabelPlace label = CircleLabel(circle.name.back() == kFrontalMark, centre.x, centre.y, radius);
  const CircleRec c = NewCircle(condition, ElementName::FromText(circle.name), centreName, centre.x, centre.y,
                                radius, label.x, label.y, circle.penStyle, circle.penWidth);
  if (auto codes = CheckCircle(drawing_, c); !codes.empty())
    return Refused(circle.line, "окружность " + circle.name, codes);
  if (const std::string clash = CircleNameClash(drawing_, c.name); !clash.empty())
    return Fault(circle.line, "окружность " + circle.name + " не принимается: " + clash);
  AppendCircle(drawing_, c);
}

// The parser keeps a construction only after this same lookup has found its keyword, and the code
// here relies on that.
void StatementRunner::Construction(const SourceConstruction& statement) {
  const StatementDef* def = FindConstructionStatement(statement.keyword);
  // The tool works through the drawing model, as in the program, on a drawing in memory.
  scratch_.Write(drawing_);
  const ConstructionOutcome outcome = RunConstruction(scratch_, *def, statement.words);
  // Read back before the outcome is examined, so in kRun the drawing is whatever the tool left,
  // even when a refusal follows.
  drawing_ = scratch_.Read();
  if (!outcome.failure.empty()) return Fault(statement.line, statement.keyword + ": " + outcome.failure);
  if (!outcome.errors.empty()) return Refused(statement.line, statement.keyword, outcome.errors);
  // A measuring statement builds nothing by nature, so it has to return before the test for
  // created elements.
  if (def->measures) {
    result_.measures.push_back(outcome.result);
    return;
  }
  // Building nothing is not a refusal: `refused` stays false and the run goes on, except in
  // kBuildEverything, where it throws.
  if (!outcome.createdSomething) {
    const std::string note =
        Place(task_.file, statement.line) + ": ничего не построено: " + std::string(def->nothingReason);
    if (mode_ == RunMode::kBuildEverything) throw SourceError(note);
    result_.notes.push_back(note);
  }
}

// Handles the answer forms in turn: a kind other than one point, plain coordinates, then a point
// name. It must run after the last step, since a named point may come from the solution.
void StatementRunner::Answer() {
  if (task_.answerStatement.kind != AnswerKind::kPoint) return AnswerOfKind();
  if (task_.answerName.empty()) {
    // Stored before the field check, so in kRun an answer off the field is still reported as
    // found, with the refusal beside it.
    result_.answerX = task_.answerX;
    result_.answerY = task_.answerY;
    result_.answerZ = task_.answerZ;
    result_.answerFound = true;
    if (!AnswerInField(task_.answerX, task_.answerY, task_.answerZ))
      Fault(task_.answerLine, "точка-ответ " + FormatModelNumber(task_.answerX) + " " +
                                  FormatModelNumber(task_.answerY) + " " + FormatModelNumber(task_.answerZ) +
                                  " лежит вне поля чертежа (x 0..260, y и z 0..120)");
    return;
  }
  const std::string frontal = task_.answerName + kFrontalMark;
  const std::string horizontal = task_.answerName + kHorizontalMark;
  for (const std::string& name : {frontal, horizontal})
    if (PointNameFree(drawing_, ElementName::FromText(name)))
      return Fault(task_.answerLine, "точки-ответа " + name + " нет на чертеже");
  const FoundPoint f = FindPoint(drawing_, ElementName::FromText(frontal));
  const FoundPoint h = FindPoint(drawing_, ElementName::FromText(horizontal));
  // x and z are read from the frontal projection and y from the horizontal one; the x of the
  // horizontal projection is not used.
  result_.answerX = PixelToModelX(f.x);
  result_.answerY = PixelToModelY(h.y);
  result_.answerZ = PixelToModelZ(f.y);
  result_.answerFound = true;
}

void StatementRunner::AnswerOfKind() {
  ResolvedAnswer resolved = ResolveAnswer(drawing_, task_.answerStatement, task_.section, task_.task);
  if (!resolved.error.empty()) return Fault(task_.answerLine, resolved.error);
  const AnswerRecord record = PointRecordOf(resolved.answer);
  result_.answerX = record.x;
  result_.answerY = record.y;
  result_.answerZ = record.z;
  result_.answerFound = true;
  // run refuses an answer off the field just as build does
  if (const auto outside = AnswerOutOfField(resolved.answer)) Fault(task_.answerLine, *outside);
  // Moved last, because the point record and the field check above still read the answer.
  result_.kindAnswer = std::move(resolved.answer);
}

// For two given steps followed by two solution steps the given part is copied before the third
// step runs. Marking changes the runner's own drawing, so the full drawing carries the marks too,
// and solution elements stay distinguishable from given ones.
TaskRun RunTask(const TaskSource& task, RunMode mode) {
  StatementRunner runner(task, mode);
  bool given = true;
  const auto endOfGivenPart = [&] {
    // What the tools built for the condition is part of it, like every given element.
    MarkAsGiven(runner.Drawing());
    runner.Result().taskDrawing = runner.Drawing();
  };
  for (const SourceStep& step : task.steps) {
    if (given && step.solution) {
      endOfGivenPart();
      given = false;
    }
    runner.Run(step);
  }
  // Without any solution step, even if a bare `solution` line is there, the given part is the
  // whole drawing.
  if (given) endOfGivenPart();
  runner.Result().fullDrawing = runner.Drawing();
  runner.Answer();
  return std::move(runner.Result());
}

// Runs the whole task, so a fault in the solution or in the answer throws here too, although only
// the given part is returned.
DrawingRecord BuildTaskDrawing(const TaskSource& task) { return RunTask(task, RunMode::kBuild).taskDrawing; }

// If the run throws, the task keeps its old answer fields.
TaskRun PrepareTask(TaskSource& task, RunMode mode) {
  TaskRun run = RunTask(task, mode);
  task.answerX = run.answerX;
  task.answerY = run.answerY;
  task.answerZ = run.answerZ;
  return run;
}

// Both vectors are matched by index and need the same length. Every task gets a record in
// answer.dat; those with another kind of answer are also listed in the text files.
void WriteStore(const std::vector<TaskSource>& tasks, const std::vector<TaskRun>& runs,
                const std::filesystem::path& dataPath) {
  // Goes first so that files of tasks no longer among the sources do not stay behind.
  RemoveStoreFolders(dataPath);
  std::vector<AnswerRecord> answers;
  std::vector<KindAnswer> textAnswers;
  // Sorts indexes instead of the tasks, which keeps each task paired with its run. Comparison is
  // by number, so task 2 comes before task 10.
  std::vector<std::size_t> order(tasks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::make_pair(tasks[a].section, tasks[a].task) < std::make_pair(tasks[b].section, tasks[b].task);
  });
  for (std::size_t i : order) {
    WriteTask(dataPath, tasks[i], runs[i].taskDrawing);
    WriteSolutionOfTask(dataPath, tasks[i], runs[i].fullDrawing);
    answers.push_back(
        {tasks[i].section, tasks[i].task, tasks[i].answerX, tasks[i].answerY, tasks[i].answerZ});
    if (runs[i].kindAnswer) textAnswers.push_back(*runs[i].kindAnswer);
  }
  const std::filesystem::path answerFile = dataPath / "ANSWER_files" / "answer.dat";
  std::filesystem::create_directories(answerFile.parent_path());
  WriteAnswers(answerFile, answers);
  // A store of point answers alone stays as it always was.
  if (textAnswers.empty()) return;
  WriteAnswerText(answerFile.parent_path() / "answers.txt", textAnswers);
  WriteKindList(answerFile.parent_path() / "answer_kinds.txt", textAnswers);
}

}  // namespace epure::tasks
