/*
 * Puts the statements of a source's solution part into Russian phrases and pairs them with the
 * points the finished drawing built. DescribeSolutionSteps first maps new point names to phrases
 * in source order, then walks the built points and looks each one up. The drawing thus decides
 * which steps appear and in what order, while the source supplies only their wording.
 * WriteSolutionOfTask stores the drawing together with these steps.
 */
#include "tasks/solution_steps.h"

#include <algorithm>
#include <map>

#include "model/projection.h"
#include "session/store/teacher_solution.h"
#include "tasks/construction_statements.h"

namespace epure::tasks {
namespace {

// What each construction statement builds, "%N" standing for its N-th word.
struct StatementWords {
  std::string_view keyword;
  std::string_view text;
};

// The keyword is not counted among the words: %1 is words[0], %2 is words[1]. A row may skip words
// or take them out of order, as "segment" puts %4 before %2.
constexpr StatementWords kStatementWords[] = {
    {"parallel", "прямая через %2 параллельно %3%4"},
    {"perpendicular", "перпендикуляр из %2 к прямой %3%4"},
    {"vcross", "пересечение линии связи от %2 с прямой %3%4"},
    {"vcross-circle", "пересечение линии связи от %3 с окружностью %4"},
    {"hcross", "пересечение горизонтали от %2 с прямой %3%4"},
    {"hcross-circle", "пересечение горизонтали от %3 с окружностью %4"},
    {"cross", "пересечение прямых %2%3 и %4%5"},
    {"cross-line-circle", "пересечение прямой %3%4 с окружностью %5"},
    {"cross-circles", "пересечение окружностей %3 и %4"},
    {"segment", "отрезок длиной %4 мм от %2 в сторону %3"},
    {"angle-line", "прямая через %2 под углом %5° к прямой %3%4"},
};

// A number as the program shows it, with a decimal comma.
std::string ShownWord(std::string word) {
  std::replace(word.begin(), word.end(), '.', ',');
  return word;
}

// A placeholder has one digit, so "%12" would be word 1 followed by the character 2. With words 3
// and 4 being A' and B', "%3%4" gives A'B'.
std::string Fill(std::string_view text, const std::vector<std::string>& words) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
      const std::size_t word = static_cast<std::size_t>(text[at + 1] - '1');
      if (word >= words.size()) {
        filled += c;  // left as it is written, where a test sees it
        continue;
      }
      filled += ShownWord(words[word]);
      ++at;
    } else {
      filled += c;
    }
  }
  return filled;
}

// The new point names of a construction statement.
std::vector<std::string> NewPointNames(const SourceConstruction& statement) {
  // Empty for an unknown keyword and shorter when the statement has too few words, so a malformed
  // statement adds no names.
  std::vector<std::string> names;
  const StatementDef* def = FindConstructionStatement(statement.keyword);
  if (!def) return names;
  std::size_t at = 0;
  for (ArgKind kind : def->args) {
    if (kind == ArgKind::kNewPoint && at < statement.words.size()) names.push_back(statement.words[at]);
    // `at` counts words, not arguments: a line or a click takes two words, so a new point after
    // one line argument is words[2].
    at += kind == ArgKind::kLine || kind == ArgKind::kClick ? 2 : 1;
  }
  return names;
}

}  // namespace

std::string DescribeConstruction(const SourceConstruction& statement) {
  for (const StatementWords& row : kStatementWords)
    if (row.keyword == statement.keyword) return Fill(row.text, statement.words);
  return "";
}

std::string DescribeSourcePoint(const SourcePoint& point) {
  const std::string x = "по координатам x = " + FormatModelNumber(point.x);
  // The last character of the name selects the second coordinate, so the name must not be empty.
  // The same field `height` is shown as z for a frontal name and as y for a horizontal one.
  switch (point.name.back()) {
    case kFrontalMark:
      return x + ", z = " + FormatModelNumber(point.height);
    case kHorizontalMark:
      return x + ", y = " + FormatModelNumber(point.height);
    default:
      return x;
  }
}

std::vector<SolutionStep> DescribeSolutionSteps(const TaskSource& task, const DrawingRecord& fullDrawing) {
  // A name made twice keeps the first statement: the drawing refuses the second.
  std::map<std::string, std::string> madeBy;
  for (const SourceStep& step : task.steps) {
    if (!step.solution) continue;
    if (step.kind == SourceStep::kPoint) {
      const SourcePoint& point = task.points[step.index];
      // The key goes through ElementName so that it has the same form as the point.name.str()
      // looked up below.
      madeBy.emplace(ElementName::FromText(point.name).str(), DescribeSourcePoint(point));
    } else if (step.kind == SourceStep::kConstruction) {
      const SourceConstruction& statement = task.constructions[step.index];
      for (const std::string& name : NewPointNames(statement))
        madeBy.emplace(ElementName::FromText(name).str(), DescribeConstruction(statement));
    }
  }
  std::vector<SolutionStep> steps;
  for (const PointRec& point : SolutionBuiltPoints(fullDrawing)) {
    const auto found = madeBy.find(point.name.str());
    // A built point that no statement names still gets a step, with an empty text, so steps and
    // built points stay equal in number.
    steps.push_back({point.name, found == madeBy.end() ? std::string() : found->second});
  }
  return steps;
}

void WriteSolutionOfTask(const std::filesystem::path& dataPath, const TaskSource& task,
                         const DrawingRecord& fullDrawing) {
  if (task.solutionLine == 0) return;
  WriteTaskSolution(dataPath, task.section, task.task,
                    {fullDrawing, DescribeSolutionSteps(task, fullDrawing)});
}

}  // namespace epure::tasks
