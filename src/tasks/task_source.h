#pragma once
// The teacher's text form of one task: a small UTF-8 file of keyword lines
// that `epure-tasks build` turns into the task's drawing, condition text and
// answer record. The format is described in SourceFormatHelp().
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/fixed4.h"
#include "tasks/answer_kinds.h"

namespace epure::tasks {

// `text` with its control characters written as \xHH (\u00HH for those
// above 0x7F), so that it prints whole, on one line, and drives no terminal:
// a source or a file may hold any byte.
std::string Printable(std::string_view text);

// A failure with its place: "file:line: message" on one line, Printable.
class SourceError : public std::runtime_error {
 public:
  explicit SourceError(const std::string& message);
};

std::string Place(const std::filesystem::path& file, int line);

// One point projection; `height` is z for a frontal projection, y for a
// horizontal one and 0 for a point on the axis, all in model units.
struct SourcePoint {
  std::string name;
  Fixed4 x = 0;
  Fixed4 height = 0;
  int line = 0;
};

struct SourceLine {
  std::string from;
  std::string to;
  int penStyle = 0;
  int penWidth = 1;
  int line = 0;
};

struct SourceCircle {
  std::string name;
  std::string centre;
  Fixed4 radius = 0;  // model units
  int penStyle = 0;
  int penWidth = 1;
  int line = 0;
};

// A statement built with a construction tool (see construction_statements.h).
struct SourceConstruction {
  std::string keyword;
  std::vector<std::string> words;
  int line = 0;
};

// One statement of the source in file order: which list holds it and where.
struct SourceStep {
  enum Kind { kPoint, kLine, kCircle, kConstruction };
  Kind kind = kPoint;
  std::size_t index = 0;
  bool solution = false;  // after the `solution` line: run only to find the answer
};

struct TaskSource {
  std::filesystem::path file;
  int section = 0;
  int task = 0;
  std::string condition;  // UTF-8, one line
  int conditionLine = 0;  // its first `condition` line
  std::vector<SourcePoint> points;
  std::vector<SourceLine> lines;
  std::vector<SourceCircle> circles;
  std::vector<SourceConstruction> constructions;
  std::vector<SourceStep> steps;  // every element statement, in file order
  int solutionLine = 0;           // the `solution` line, 0 when there is none
  std::string answerName;         // `answer NAME`: the base name of the answer point
  Fixed4 answerX = 0;
  Fixed4 answerY = 0;
  Fixed4 answerZ = 0;
  AnswerStatement answerStatement;  // `answer length|angle|points ...`; kind kPoint for the point forms
  int answerLine = 0;
};

// Throws SourceError naming the file and line of the first fault.
TaskSource ParseTaskSource(const std::filesystem::path& file);

// The whole text of a source file; throws SourceError naming a file that cannot be opened.
std::string ReadSourceText(const std::filesystem::path& file);
TaskSource ParseTaskText(const std::filesystem::path& file, std::string_view text);

// The statements of a solution kept beside a store (session/store/teacher_solution.h):
// point, line, circle and construction statements and an `answer` line, each
// a step of the solution of task `task` of section `section`. Throws
// SourceError naming the file and line of the first fault.
TaskSource ParseSolutionStatements(const std::filesystem::path& file, int section, int task,
                                   std::string_view text);

// Decimal number with a point or a comma and at most four decimals.
std::optional<Fixed4> ParseModelNumber(std::string_view text);
// The same number written back with a decimal comma and no trailing zeros.
std::string FormatModelNumber(Fixed4 value);

// A point or circle name of two or three characters: a letter, an optional
// letter or digit, and a projection mark last.
bool IsValidElementName(std::string_view name);

// Pen style keywords of lines and circles ("solid", "dash", ...).
std::optional<int> PenStyleFromWord(std::string_view word);
const char* PenStyleWord(int code);

// The description printed by --help and kept in data/tasks/README.md.
const char* SourceFormatHelp();

}  // namespace epure::tasks
