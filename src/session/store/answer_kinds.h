#pragma once
// Answers that are not one point: a length, an angle or several points. They
// live beside the answer file, in ANSWER_files/answers.txt (UTF-8, one line
// per such task: "1 1 length 106.7708", "1 2 angle 27.92",
// "1 3 points 156.833 60 46.584 103.167 60 73.416"), while answer.dat keeps
// one record for every task (the first point, or zeros). A task without a
// line is a point task, judged by answer.dat alone.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/drawing_record.h"
#include "model/fixed4.h"
#include "session/store/answers.h"

namespace epure {

enum class AnswerKind { kPoint, kLength, kAngle, kPoints };

// A typed angle may differ from the stored one by strictly less than this, in degrees; a length and
// every coordinate of a point by strictly less than kAnswerTolerance units.
constexpr long double kAngleTolerance = 1.0L;

constexpr std::size_t kMinAnswerPoints = 2;
constexpr std::size_t kMaxAnswerPoints = 6;
constexpr Fixed4 kMaxAnswerLength = kMaxAnswerCoordinate;
constexpr Fixed4 kMaxAnswerAngle = ToFixed(180);

// A point in model units (counts), as the solution test reads it off two projections.
struct ModelPoint {
  Fixed4 x = 0;
  Fixed4 y = 0;
  Fixed4 z = 0;
};
bool operator==(const ModelPoint& a, const ModelPoint& b);

// One line of answers.txt.
struct KindAnswer {
  int section = 0;
  int task = 0;
  AnswerKind kind = AnswerKind::kLength;
  Fixed4 value = 0;                // a length in units or an angle in degrees, as a count
  std::vector<ModelPoint> points;  // kPoints: 2 to 6 points, in no particular order
};
bool operator==(const KindAnswer& a, const KindAnswer& b);

// A line that cannot be read. `task` holds its section and task when at least those could be read.
struct AnswerLineProblem {
  int line = 0;  // counted from 1
  std::optional<std::pair<int, int>> task;
  std::string message;
};

struct KindAnswerFile {
  std::filesystem::path file;
  std::vector<KindAnswer> answers;  // in file order
  std::vector<AnswerLineProblem> problems;
};

// DataPath/ANSWER_files/answers.txt, found case-insensitively when the exact case is missing.
std::filesystem::path AnswerTextPath(const std::string& dataPath);

// Every line read; a line that breaks the format becomes a problem and
// nothing else. Blank lines and lines starting with # are skipped.
KindAnswerFile ParseAnswerText(const std::filesystem::path& file, std::string_view text);
// A missing file reads as no lines. Throws FileError when the file cannot be
// read, FileFormatError when it is too large to be one of ours.
KindAnswerFile ReadAnswerText(const std::filesystem::path& file);

std::string AnswerTextLine(const KindAnswer& answer);
void WriteAnswerText(const std::filesystem::path& file, const std::vector<KindAnswer>& answers);

// The record answer.dat holds for such a task: the first point, or zeros.
AnswerRecord PointRecordOf(const KindAnswer& answer);

// "file, line N: message", as the program and the store check name a line.
std::string DescribeProblem(const KindAnswerFile& text, const AnswerLineProblem& problem);

// The answer of a section and task: its first line, or nothing for a point
// task. Throws FileFormatError naming the line when a line of that task
// cannot be read: such a task is never judged.
std::optional<KindAnswer> FindTaskAnswer(const KindAnswerFile& text, int section, int task);

// The kind of each task for those who list tasks (the class report): "точка",
// "длина", "угол", "N точек", or "ответ не читается" for a task that
// FindTaskAnswer refuses.
std::string DescribeAnswerKind(const KindAnswerFile& text, int section, int task);

// A typed length or angle against the answer.
bool CheckValueAnswer(const KindAnswer& answer, Fixed4 typed);
// The chosen points against a several-points answer: as many as the answer
// has, each answer point matched by a different chosen point, in any order.
bool CheckPointsAnswer(const KindAnswer& answer, const std::vector<ModelPoint>& chosen);

// The point of base name `base` (stored bytes) read off its two projections:
// x and z from the frontal one, y from the horizontal one; a missing
// projection counts as position 0, 0.
ModelPoint CandidatePoint(const DrawingRecord& drawing, const std::string& base);

}  // namespace epure
