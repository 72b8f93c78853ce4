/*
 * Keeps the teacher's solution of a task as two files, a drawing and a text of construction steps,
 * and reads them back. WriteTaskSolution writes the pair; ReadTaskSolution decodes it strictly and
 * returns it only if SolutionMismatches finds that the drawing contains the task's given elements
 * and that the steps name its built points in order. A missing drawing means there is no solution,
 * while a drawing without steps, or a pair that does not fit, throws. Statements are code page
 * 1251 in the file and UTF-8 in memory.
 */
#include "session/store/teacher_solution.h"

#include "model/cp1251.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_case.h"
#include "session/store/task_store.h"

namespace epure {
namespace {

constexpr char kStepSeparator = '\t';

// Never returns, so the callers go on after a failed check without a return of their own;
// DecodeStep uses `tab` that way.
[[noreturn]] void Damaged(const std::string& source, const std::string& what) {
  throw FileFormatError("Файл шагов решения " + source + " повреждён: " + what + ".");
}

bool HasControlCharacter(std::string_view text) {
  // The cast matters where char is signed: Cyrillic letters of code page 1251 lie at 0x80 and
  // above and would compare as negative, thus as control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) < 0x20) return true;
  return false;
}

// The views point into `bytes`, which must outlive them. A final line break adds no empty line,
// but a blank line in between is kept and later refused by DecodeStep as having no tab.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

SolutionStep DecodeStep(std::string_view line, std::size_t number, const std::string& source) {
  const std::string where = "строка " + std::to_string(number);
  // The first tab divides the line. A second one ends up in the statement and is refused there as
  // a control character.
  const std::size_t tab = line.find(kStepSeparator);
  if (tab == std::string_view::npos) Damaged(source, where + " не «ИМЯ<табуляция>построение»");
  const std::string_view name = line.substr(0, tab);
  const std::string_view statement = line.substr(tab + 1);
  if (name.empty() || name.size() > layout::kNameCapacity || HasControlCharacter(name))
    Damaged(source, where + ": имя точки пусто, длиннее 5 знаков или с управляющими знаками");
  if (statement.size() > kMaxStepStatementBytes || HasControlCharacter(statement))
    Damaged(source, where + ": построение длиннее " + std::to_string(kMaxStepStatementBytes) +
                        " знаков или с управляющими знаками");
  return {ElementName::FromBytes(name), Cp1251ToUtf8(statement)};
}

bool SamePoint(const PointRec& a, const PointRec& b) { return a.name == b.name && a.x == b.x && a.y == b.y; }

// The ends are compared in order and without tolerance, so the same segment with its ends swapped
// is a different line.
bool SameLine(const LineRec& a, const LineRec& b) {
  return a.name1 == b.name1 && a.name2 == b.name2 && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
         a.y2 == b.y2;
}

bool SameCircle(const CircleRec& a, const CircleRec& b) {
  return a.name == b.name && a.centreName == b.centreName && a.cx == b.cx && a.cy == b.cy &&
         a.radius == b.radius;
}

// The given elements of `solution`, in slot order, equal every element of `task`.
template <class Rec, std::size_t N, class Same>
bool GivenPartEquals(const std::array<Rec, N>& solution, int solutionCount, const std::array<Rec, N>& task,
                     int taskCount, Same same) {
  // Both the number of matches and the next slot of `task`. Given A and B, a built K, then given C
  // match a task of A, B, C, because K is skipped without moving on.
  int matched = 0;
  for (int i = 0; i < solutionCount; ++i) {
    const Rec& element = solution[static_cast<std::size_t>(i)];
    if (!element.condition) continue;
    // The count is tested first, so a solution with more given elements than the task fails before
    // reading past the task's last one.
    if (matched == taskCount || !same(element, task[static_cast<std::size_t>(matched)])) return false;
    ++matched;
  }
  return matched == taskCount;
}

}  // namespace

std::filesystem::path SolutionDir(const std::filesystem::path& dataPath, int section) {
  return dataPath / "SOLUTION_files" / ("Razdel_" + std::to_string(section));
}

std::string SolutionStem(int section, int task) { return SectionLetter(section) + std::to_string(task); }

std::filesystem::path SolutionDrawingFile(const std::filesystem::path& dataPath, int section, int task) {
  return ResolvePathIgnoringCase(SolutionDir(dataPath, section) / (SolutionStem(section, task) + ".vlk"));
}

std::filesystem::path SolutionStepsFile(const std::filesystem::path& dataPath, int section, int task) {
  return ResolvePathIgnoringCase(SolutionDir(dataPath, section) / (SolutionStem(section, task) + ".txt"));
}

std::string EncodeSolutionSteps(std::string_view stem, const std::vector<SolutionStep>& steps) {
  std::string text = std::string(stem) + "\r\n";
  // The name goes out as its raw bytes, which DecodeStep hands back to ElementName::FromBytes;
  // only the statement changes encoding.
  for (const SolutionStep& step : steps)
    text += step.point.str() + kStepSeparator + Utf8ToCp1251(step.statement) + "\r\n";
  return text;
}

std::vector<SolutionStep> DecodeSolutionSteps(std::string_view bytes, std::string_view stem,
                                              const std::string& source) {
  if (bytes.size() > kMaxSolutionStepsBytes)
    Damaged(source, "в нём больше " + std::to_string(kMaxSolutionStepsBytes) + " байт");
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.empty()) Damaged(source, "он пуст");
  // The first line carries the stem, such as "B7", so a steps file copied from another task is
  // noticed even if its steps are well formed.
  if (lines[0] != stem) {
    // Only eight bytes are quoted, which keeps the message short when the first line is long or
    // not a stem at all.
    const std::string_view named = lines[0].substr(0, 8);
    Damaged(source, "это шаги задачи «" + Cp1251ToUtf8(named) + "», а не " + std::string(stem));
  }
  if (lines.size() - 1 > static_cast<std::size_t>(kMaxPoints))
    Damaged(source, "в нём больше " + std::to_string(kMaxPoints) + " точек");
  std::vector<SolutionStep> steps;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SolutionStep step = DecodeStep(lines[i], i + 1, source);
    for (const SolutionStep& earlier : steps)
      if (earlier.point == step.point) Damaged(source, "точка " + step.point.text() + " названа дважды");
    steps.push_back(std::move(step));
  }
  return steps;
}

std::vector<SolutionStep> ReadSolutionSteps(const std::filesystem::path& file, std::string_view stem) {
  // The bound is one byte above the limit, so a file one byte too long can still reach the size
  // check in DecodeSolutionSteps and get its message.
  const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxSolutionStepsBytes + 1);
  return DecodeSolutionSteps(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                             stem, PathText(file));
}

void WriteTaskSolution(const std::filesystem::path& dataPath, int section, int task,
                       const TaskSolution& solution) {
  const std::filesystem::path dir = SolutionDir(dataPath, section);
  std::filesystem::create_directories(dir);
  const std::string stem = SolutionStem(section, task);
  // If writing stops after this line, the new drawing stands beside missing or older steps.
  // ReadTaskSolution refuses missing steps, and older ones too unless they name the same points.
  WriteDrawingFile(dir / (stem + ".vlk"), solution.drawing);
  const std::string text = EncodeSolutionSteps(stem, solution.steps);
  ReplaceFile(dir / (stem + ".txt"), reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::vector<std::string> SolutionMismatches(const TaskSolution& solution, const DrawingRecord& taskDrawing) {
  std::vector<std::string> problems;
  const DrawingRecord& d = solution.drawing;
  if (!GivenPartEquals(d.points, d.pointCount, taskDrawing.points, taskDrawing.pointCount, SamePoint) ||
      !GivenPartEquals(d.lines, d.lineCount, taskDrawing.lines, taskDrawing.lineCount, SameLine) ||
      !GivenPartEquals(d.circles, d.circleCount, taskDrawing.circles, taskDrawing.circleCount, SameCircle))
    problems.push_back("условие в чертеже решения не совпадает с чертежом задачи: решение от другой задачи");
  const std::vector<PointRec> built = SolutionBuiltPoints(d);
  bool stepsMatch = built.size() == solution.steps.size();
  // Equal sizes are the loop's precondition, as they keep the index within `steps`. The order
  // counts: the same points named in another sequence are a mismatch.
  for (std::size_t i = 0; stepsMatch && i < built.size(); ++i)
    stepsMatch = built[i].name == solution.steps[i].point;
  if (!stepsMatch)
    problems.push_back("шаги решения называют не те точки, что построены в чертеже решения (их " +
                       std::to_string(built.size()) + ", шагов " + std::to_string(solution.steps.size()) +
                       ")");
  return problems;
}

std::optional<TaskSolution> ReadTaskSolution(const std::filesystem::path& dataPath, int section, int task,
                                             const DrawingRecord& taskDrawing) {
  const std::filesystem::path drawingFile = SolutionDrawingFile(dataPath, section, task);
  if (!std::filesystem::exists(drawingFile)) return std::nullopt;
  const std::filesystem::path stepsFile = SolutionStepsFile(dataPath, section, task);
  if (!std::filesystem::exists(stepsFile))
    throw FileError("Нет файла шагов решения " + PathText(stepsFile) + " рядом с " + PathText(drawingFile) +
                    ".");
  TaskSolution solution;
  solution.drawing = ReadDrawingFile(drawingFile);
  solution.steps = ReadSolutionSteps(stepsFile, SolutionStem(section, task));
  const std::vector<std::string> problems = SolutionMismatches(solution, taskDrawing);
  // Both comparisons may have failed, but only the first problem goes into the message, so a wrong
  // given part is named before wrong steps.
  if (!problems.empty())
    throw FileFormatError("Решение " + PathText(drawingFile) + " не подходит к задаче " +
                          SolutionStem(section, task) + ": " + problems.front() + ".");
  return solution;
}

}  // namespace epure
