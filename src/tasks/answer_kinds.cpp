/*
 * Turns the words after `answer` into a statement, finds the value or points it stands for on a
 * drawing, and prints the result. The work has two stages: ParseAnswerStatement looks at the words
 * alone, and ResolveAnswer later looks up names on a drawing that must already hold the solution.
 * The second stage relies on the checks of the first, such as the number of names. Both report
 * trouble as text in the `error` of what they return, so a caller has to test that before using
 * the rest.
 */
#include "tasks/answer_kinds.h"

#include <algorithm>

#include "model/elements.h"
#include "model/projection.h"
#include "tasks/task_source.h"
#include "tools/measurements.h"
#include "tools/picked_elements.h"

namespace epure::tasks {
namespace {

const char kLengthUsage[] = "ожидается answer length ЗНАЧЕНИЕ или answer length distance P Q";
const char kAngleUsage[] = "ожидается answer angle ЗНАЧЕНИЕ или answer angle angle A B C D";

// The statement keeps its defaults, kind kPoint among them, so it means nothing once `error` is
// filled.
AnswerStatementParse Failed(std::string message) { return {{}, std::move(message)}; }

// Gives the message for the first bad name, or an empty string. The validity test stands first, so
// back() looks only at a name that test accepted.
std::string ProjectionNameProblem(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (!IsValidElementName(name) || name.back() == kAxisMark)
      return "«" + name + "»: нужно имя проекции точки со знаком \" или ', например A\"";
  return {};
}

// Both bounds are inclusive: an angle of 0 is read, a negative one is refused. An out-of-range
// value fills `error` but leaves the statement filled too, unlike Failed.
AnswerStatementParse Value(AnswerKind kind, const std::string& word) {
  const std::optional<Fixed4> value = ParseModelNumber(word);
  if (!value) return Failed("«" + word + "» не число (не более четырёх знаков после запятой)");
  AnswerStatementParse parse;
  parse.statement.kind = kind;
  parse.statement.value = *value;
  if (kind == AnswerKind::kLength && (*value < 0 || *value > kMaxAnswerLength))
    parse.error =
        "длина " + FormatModelNumber(*value) + " вне пределов 0.." + FormatModelNumber(kMaxAnswerLength);
  if (kind == AnswerKind::kAngle && (*value < 0 || *value > kMaxAnswerAngle))
    parse.error = "угол " + FormatModelNumber(*value) + " вне пределов 0..180";
  return parse;
}

// The names come in pairs, P Q or A B C D, so their count must be even; the caller passes two or
// four. Only the two names of a pair are compared: A" B" B" C" passes, since two lines may share
// an end, while A" A" is refused because it spans nothing.
AnswerStatementParse Measured(AnswerKind kind, std::vector<std::string> names) {
  if (std::string problem = ProjectionNameProblem(names); !problem.empty()) return Failed(problem);
  for (std::size_t at = 0; at < names.size(); at += 2)
    if (names[at] == names[at + 1])
      return Failed(std::string(kind == AnswerKind::kLength ? "расстояние" : "прямая") + " от " + names[at] +
                    " до той же точки");
  AnswerStatementParse parse;
  parse.statement.kind = kind;
  parse.statement.measured = true;
  parse.statement.names = std::move(names);
  return parse;
}

// Takes base names without a projection mark, since each stands for both projections of a point.
// Only the spelling is compared here; two different names at one place are found later, by
// PointsOf.
AnswerStatementParse Points(std::vector<std::string> names) {
  if (names.size() < kMinAnswerPoints || names.size() > kMaxAnswerPoints)
    return Failed("ожидается answer points ИМЯ1 ИМЯ2 ...: от " + std::to_string(kMinAnswerPoints) + " до " +
                  std::to_string(kMaxAnswerPoints) + " точек");
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The name is tested with a mark added, so K is judged as the projection name it will become
    // on the drawing.
    if (!IsValidElementName(names[i] + kFrontalMark))
      return Failed("answer points: «" + names[i] + "» — имя точки без знака проекции, например K");
    // Searches only the names before this one, so a repeated name is reported at its second
    // appearance.
    if (std::find(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(i), names[i]) !=
        names.begin() + static_cast<std::ptrdiff_t>(i))
      return Failed("answer points: точка " + names[i] + " названа дважды");
  }
  AnswerStatementParse parse;
  parse.statement.kind = AnswerKind::kPoints;
  parse.statement.names = std::move(names);
  return parse;
}

std::string Missing(const std::string& name) { return "точки " + name + " нет на чертеже"; }

// The line joining two points, under the name the drawing gives it (its ends in stored order).
std::optional<PickedLine> LineThrough(const DrawingRecord& d, const std::string& a, const std::string& b) {
  const ElementName first = ElementName::FromText(a), second = ElementName::FromText(b);
  // Goes from the last stored line to the first, so the later of two lines with the same ends
  // wins. The ends match in either order, and the lookup then uses the stored order: asking for B"
  // A" finds a line stored as A" B".
  for (int i = d.lineCount - 1; i >= 0; --i) {
    const LineRec& l = d.lines[static_cast<std::size_t>(i)];
    if ((l.name1 == first && l.name2 == second) || (l.name1 == second && l.name2 == first))
      return LookUpLine(d, l.name1.text() + l.name2.text());
  }
  return std::nullopt;
}

// Fills only the value; ResolveAnswer adds the kind and the task. Both points are found first,
// because telling the plane of a point takes its coordinates as well as its name.
ResolvedAnswer Distance(const DrawingRecord& drawing, const std::string& p, const std::string& q) {
  ResolvedAnswer resolved;
  std::optional<PixelPoint> ends[2];
  const std::string names[2] = {p, q};
  for (int i = 0; i < 2; ++i) {
    ends[i] = LookUpPoint(drawing, names[i]);
    if (!ends[i]) {
      resolved.error = "answer length distance: " + Missing(names[i]);
      return resolved;
    }
  }
  if (!PlanesCompatible(PointPlane(p, ends[0]->x, ends[0]->y), PointPlane(q, ends[1]->x, ends[1]->y))) {
    resolved.error = "answer length distance: точки " + p + " и " + q +
                     " на разных плоскостях проекций, расстояние между ними не измеряется";
    return resolved;
  }
  resolved.answer.value = MeasureDistance(*ends[0], *ends[1]);
  return resolved;
}

// Expects four names: the first two are the ends of one line, the last two of the other. When both
// lines are absent, the first is the one reported.
ResolvedAnswer Angle(const DrawingRecord& drawing, const std::vector<std::string>& names) {
  ResolvedAnswer resolved;
  const std::optional<PickedLine> first = LineThrough(drawing, names[0], names[1]);
  const std::optional<PickedLine> second = LineThrough(drawing, names[2], names[3]);
  // The tuples carry pointers to the optionals, so `*line` is the optional and `!*line` asks
  // whether it is empty. After this loop both lines are known to exist, which the uses of
  // `first->` and `second->` below need.
  for (const auto& [line, a, b] :
       {std::make_tuple(&first, names[0], names[1]), std::make_tuple(&second, names[2], names[3])}) {
    if (!*line) {
      resolved.error = "answer angle angle: прямой " + a + b + " нет на чертеже";
      return resolved;
    }
  }
  if (!PlanesCompatible(first->plane, second->plane)) {
    resolved.error = "answer angle angle: прямые " + first->name + " и " + second->name +
                     " на разных плоскостях проекций, угол между ними не измеряется";
    return resolved;
  }
  const std::optional<Fixed4> angle =
      MeasureAngle(first->first, first->second, second->first, second->second);
  if (!angle) {
    resolved.error = "answer angle angle: у одной из прямых нет длины, угол не определён";
    return resolved;
  }
  resolved.answer.value = *angle;
  return resolved;
}

// Each base name needs both of its projections on the drawing, as a point in space is read from
// the pair. A free name means that no such projection was built, so the check has to come before
// CandidatePoint.
ResolvedAnswer PointsOf(const DrawingRecord& drawing, const std::vector<std::string>& bases) {
  ResolvedAnswer resolved;
  for (const std::string& base : bases) {
    for (const char mark : {kFrontalMark, kHorizontalMark}) {
      if (PointNameFree(drawing, ElementName::FromText(base + mark))) {
        resolved.error = "answer points: " + Missing(base + mark);
        return resolved;
      }
    }
    const ModelPoint point = CandidatePoint(drawing, ElementName::FromText(base).str());
    // One point is added per base name, so a position in `points` is also a position in `bases`.
    // With K L M, where M falls on K, the match is at 0 and the message names K and M.
    const auto same = std::find(resolved.answer.points.begin(), resolved.answer.points.end(), point);
    if (same != resolved.answer.points.end()) {
      resolved.error = "answer points: точки " +
                       bases[static_cast<std::size_t>(same - resolved.answer.points.begin())] + " и " + base +
                       " совпадают";
      return resolved;
    }
    resolved.answer.points.push_back(point);
  }
  return resolved;
}

// With `counts` the stored integer is printed as it is, without conversion to a model number.
std::string Number(Fixed4 value, bool counts) {
  return counts ? std::to_string(value) : FormatModelNumber(value);
}

}  // namespace

// An empty optional means that the words belong to another reader, while a filled `error` means
// that the keyword was recognised and the rest was wrong. The number of words picks the form:
// `length 12` has one word after the keyword and is a value, `length distance P Q` has three and
// is measured.
std::optional<AnswerStatementParse> ParseAnswerStatement(const std::vector<std::string>& words) {
  if (words.empty()) return std::nullopt;
  const std::vector<std::string> rest(words.begin() + 1, words.end());
  if (words[0] == "length") {
    if (rest.size() == 1) return Value(AnswerKind::kLength, rest[0]);
    if (rest.size() == 3 && rest[0] == "distance") return Measured(AnswerKind::kLength, {rest[1], rest[2]});
    return Failed(kLengthUsage);
  }
  if (words[0] == "angle") {
    if (rest.size() == 1) return Value(AnswerKind::kAngle, rest[0]);
    if (rest.size() == 5 && rest[0] == "angle")
      return Measured(AnswerKind::kAngle, {rest[1], rest[2], rest[3], rest[4]});
    return Failed(kAngleUsage);
  }
  if (words[0] == "points") return Points(rest);
  return std::nullopt;
}

// The statement must have been parsed without an error, because its names are indexed here without
// a check of their number.
ResolvedAnswer ResolveAnswer(const DrawingRecord& drawing, const AnswerStatement& statement, int section,
                             int task) {
  ResolvedAnswer resolved;
  if (statement.kind == AnswerKind::kPoints) {
    resolved = PointsOf(drawing, statement.names);
  } else if (!statement.measured) {
    resolved.answer.value = statement.value;
  } else if (statement.kind == AnswerKind::kLength) {
    resolved = Distance(drawing, statement.names[0], statement.names[1]);
  } else {
    resolved = Angle(drawing, statement.names);
  }
  // Set after the branches, since the helpers return a new result that would overwrite these
  // fields. They are filled even when `error` is set.
  resolved.answer.kind = statement.kind;
  resolved.answer.section = section;
  resolved.answer.task = task;
  return resolved;
}

std::string AnswerRunLine(const KindAnswer& answer, bool counts) {
  switch (answer.kind) {
    case AnswerKind::kLength:
      return "answer length " + Number(answer.value, counts);
    case AnswerKind::kAngle:
      return "answer angle " + Number(answer.value, counts);
    default:
      break;
  }
  std::string line = "answer points";
  for (const ModelPoint& p : answer.points)
    line += " " + Number(p.x, counts) + " " + Number(p.y, counts) + " " + Number(p.z, counts);
  return line;
}

// Tests both projections of each point, x with z and x with y, and reports the first point that
// fails, counted from 1. An answer without points gives nothing.
std::optional<std::string> AnswerOutOfField(const KindAnswer& answer) {
  for (std::size_t i = 0; i < answer.points.size(); ++i) {
    const ModelPoint& p = answer.points[i];
    const Fixed4 px = ModelXToPixel(p.x);
    if (!InField(true, px, ModelZToPixel(p.z)) || !InField(false, px, ModelYToPixel(p.y)))
      return "точка " + std::to_string(i + 1) + " ответа (" + FormatModelNumber(p.x) + " " +
             FormatModelNumber(p.y) + " " + FormatModelNumber(p.z) +
             ") лежит вне поля чертежа (x 0..260, y и z 0..120)";
  }
  return std::nullopt;
}

}  // namespace epure::tasks
