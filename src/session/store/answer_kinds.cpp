/*
 * Reads, writes and judges answers that are a length, an angle or a set of points. ReadAnswerText
 * loads the file and ParseAnswerText splits it into lines, sending each task line through
 * LineReader into either the answers or the problems of one KindAnswerFile. A bad line therefore
 * does not stop the rest from loading; it surfaces when FindTaskAnswer is asked for that task. The
 * answer found there is what CheckValueAnswer or CheckPointsAnswer compares with the student's
 * input. All comparisons go through Within, on fixed-point counts converted to units.
 */
#include "session/store/answer_kinds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "model/cp1251.h"
#include "model/decimal_text.h"
#include "model/elements.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "model/projection.h"
#include "session/path_case.h"
#include "session/record_text.h"

namespace epure {
namespace {

// Far above what the writer makes for every task a store can hold (5 × 255 lines).
constexpr std::uintmax_t kMaxAnswerTextBytes = 1 << 20;
constexpr std::size_t kMaxWholeDigits = 6;
constexpr int kSectionCount = 5;
constexpr int kMaxTask = 255;

const char* KindWord(AnswerKind kind) {
  switch (kind) {
    case AnswerKind::kLength:
      return "length";
    case AnswerKind::kAngle:
      return "angle";
    case AnswerKind::kPoints:
      return "points";
    case AnswerKind::kPoint:
      break;
  }
  return "point";
}

// True for an empty word as well, so the caller has to test for that first, as WholeNumber does.
bool Digits(std::string_view text) { return text.find_first_not_of("0123456789") == std::string_view::npos; }

// The words are views into `line` and stay valid only as long as its buffer does. Runs of spaces
// and tabs count as one separator, so "1  2 angle" still gives three words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return words;
    // The last word has no separator after it; min turns npos into the end of the line.
    const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
    words.push_back(line.substr(at, end - at));
    at = end;
  }
}

// "-12.5": an optional minus, whole digits and at most four decimals after a point.
std::optional<Fixed4> ParseNumber(std::string_view word) {
  return ParseDecimal(word, {".", false, kMaxWholeDigits});
}

std::string FormatNumber(Fixed4 value) { return FormatDecimal(value, '.'); }

std::optional<int> WholeNumber(std::string_view word, int low, int high) {
  if (word.empty() || word.size() > 3 || !Digits(word) || (word.size() > 1 && word[0] == '0'))
    return std::nullopt;
  // The length test above keeps this to three digits, so stoi cannot overflow. "256" passes it and
  // is then refused by the range when high is 255.
  const int value = std::stoi(std::string(word));
  if (value < low || value > high) return std::nullopt;
  return value;
}

bool Within(Fixed4 given, Fixed4 stored, long double tolerance) {
  // Both counts are converted before the subtraction, so their difference cannot overflow the
  // integer type. Dividing by kFixedOne gives units, and the comparison is strict: with tolerance
  // 1.5 and 100 stored, 101.4 passes and 101.5 does not.
  return std::fabs(static_cast<long double>(given) - static_cast<long double>(stored)) / kFixedOne <
         tolerance;
}

bool PointWithin(const ModelPoint& given, const ModelPoint& stored) {
  return Within(given.x, stored.x, kAnswerTolerance) && Within(given.y, stored.y, kAnswerTolerance) &&
         Within(given.z, stored.z, kAnswerTolerance);
}

std::string Quoted(std::string_view word) { return "«" + std::string(word) + "»"; }

// Reads one line's words into `answer`, or says what is wrong with them.
class LineReader {
 public:
  LineReader(const std::vector<std::string_view>& words, KindAnswer& answer)
      : words_(words), answer_(answer) {}

  // An empty string means success; anything else is the message for the problem entry. Section and
  // task are already checked by the caller, so reading starts at the third word.
  std::string Read() {
    if (words_.size() < 3) return "ожидается: РАЗДЕЛ ЗАДАЧА ВИД ЗНАЧЕНИЯ";
    const std::string_view kind = words_[2];
    const std::size_t count = words_.size() - 3;
    if (kind == "length" || kind == "angle") {
      const bool length = kind == "length";
      answer_.kind = length ? AnswerKind::kLength : AnswerKind::kAngle;
      if (count != 1) return std::string(length ? "у длины" : "у угла") + " одно значение";
      const auto value = ParseNumber(words_[3]);
      if (!value) return NotANumber(words_[3]);
      const Fixed4 high = length ? kMaxAnswerLength : kMaxAnswerAngle;
      // The limits are inclusive: an angle of 0 or 180 is accepted. A negative value parses as a
      // number, so it has to be refused here.
      if (*value < 0 || *value > high)
        return std::string(length ? "длина " : "угол ") + FormatNumber(*value) + " вне пределов 0.." +
               FormatNumber(high);
      answer_.value = *value;
      return {};
    }
    if (kind == "points") {
      answer_.kind = AnswerKind::kPoints;
      // Six values make two points and eighteen make six, the smallest and largest sets allowed.
      // Zero values divide evenly by three but fail the minimum. This test also makes words_[at +
      // 2] valid in the loop below.
      if (count % 3 != 0 || count / 3 < kMinAnswerPoints || count / 3 > kMaxAnswerPoints)
        return "у точек ответа по три координаты, точек от " + std::to_string(kMinAnswerPoints) + " до " +
               std::to_string(kMaxAnswerPoints) + ", а значений " + std::to_string(count);
      for (std::size_t at = 3; at < words_.size(); at += 3) {
        ModelPoint point;
        // Pairing each target with its word puts x, y and z through the same checks, and the
        // message names the first bad one.
        for (auto [coordinate, word] : {std::pair<Fixed4*, std::string_view>{&point.x, words_[at]},
                                        {&point.y, words_[at + 1]},
                                        {&point.z, words_[at + 2]}}) {
          const auto value = ParseNumber(word);
          if (!value) return NotANumber(word);
          if (*value < -kMaxAnswerCoordinate || *value > kMaxAnswerCoordinate)
            return "координата " + FormatNumber(*value) + " вне пределов ±" +
                   FormatNumber(kMaxAnswerCoordinate);
          *coordinate = *value;
        }
        // Equality is exact, count for count, so points that merely lie close together are
        // allowed. Positions are reported from 1: a third point equal to the first gives 1 and 3.
        const auto same = std::find(answer_.points.begin(), answer_.points.end(), point);
        if (same != answer_.points.end())
          return "точки " + std::to_string(same - answer_.points.begin() + 1) + " и " +
                 std::to_string(answer_.points.size() + 1) + " совпадают";
        answer_.points.push_back(point);
      }
      return {};
    }
    return "вид ответа " + Quoted(kind) + " неизвестен: ожидается length, angle или points";
  }

 private:
  static std::string NotANumber(std::string_view word) {
    return Quoted(word) + " не число (с точкой и не более чем четырьмя знаками после неё)";
  }

  const std::vector<std::string_view>& words_;
  KindAnswer& answer_;
};

// Kuhn's augmenting paths: whether answer point `a` can be given a chosen point of its own.
bool Augment(std::size_t a, const std::vector<std::vector<bool>>& close, std::vector<bool>& tried,
             std::vector<int>& owner) {
  // `owner[c]` is the answer point now holding chosen point c, or -1. Suppose answer 0 is close to
  // c0 and c1, and answer 1 only to c0. Answer 0 takes c0 first; then answer 1 asks for c0, the
  // recursive call moves answer 0 to c1, and c0 becomes free for answer 1.
  for (std::size_t c = 0; c < close[a].size(); ++c) {
    if (!close[a][c] || tried[c]) continue;
    // Marked before recursing, so one search visits a chosen point at most once. Without it two
    // answer points could keep asking each other for the same point without end.
    tried[c] = true;
    // The owner changes only after the previous holder has found another point, so a failed search
    // leaves the earlier assignments as they were.
    if (owner[c] < 0 || Augment(static_cast<std::size_t>(owner[c]), close, tried, owner)) {
      owner[c] = static_cast<int>(a);
      return true;
    }
  }
  return false;
}

}  // namespace

bool operator==(const ModelPoint& a, const ModelPoint& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Points are compared in stored order here, unlike in CheckPointsAnswer, so the same set in
// another order is unequal.
bool operator==(const KindAnswer& a, const KindAnswer& b) {
  return a.section == b.section && a.task == b.task && a.kind == b.kind && a.value == b.value &&
         a.points == b.points;
}

std::filesystem::path AnswerTextPath(const std::string& dataPath) {
  return ResolvePathIgnoringCase(std::filesystem::u8path(dataPath) / "ANSWER_files" / "answers.txt");
}

KindAnswerFile ParseAnswerText(const std::filesystem::path& file, std::string_view text) {
  KindAnswerFile result;
  result.file = file;
  // A byte order mark left in place would stick to the first word, and the first line's section
  // would not read as a number.
  text = WithoutByteOrderMark(text);
  int number = 0;
  for (std::size_t start = 0; start < text.size();) {
    // A last line without a newline ends at the end of the text; `start` then goes past the size
    // and stops the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so the number in a message is the line's
    // place in the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words.front().front() == '#') continue;
    KindAnswer answer;
    // Stays empty until both section and task are readable. A problem without it cannot be tied to
    // a task, so FindTaskAnswer passes over it.
    std::optional<std::pair<int, int>> task;
    const auto section = WholeNumber(words[0], 1, kSectionCount);
    const auto taskNumber = words.size() > 1 ? WholeNumber(words[1], 1, kMaxTask) : std::nullopt;
    std::string message;
    if (!section) {
      message = "раздел " + Quoted(words[0]) + " не число от 1 до " + std::to_string(kSectionCount);
    } else if (!taskNumber) {
      message = words.size() > 1
                    ? "номер задачи " + Quoted(words[1]) + " не число от 1 до " + std::to_string(kMaxTask)
                    : "ожидается: РАЗДЕЛ ЗАДАЧА ВИД ЗНАЧЕНИЯ";
    } else {
      // Set before the values are read, so "1 2 angle abc" becomes a problem of task 1 2 and
      // blocks that task instead of making it look like a point task.
      task = std::make_pair(*section, *taskNumber);
      answer.section = *section;
      answer.task = *taskNumber;
      message = LineReader(words, answer).Read();
    }
    if (message.empty()) {
      // Two readable lines for one task are both kept; FindTaskAnswer returns the earlier one.
      result.answers.push_back(std::move(answer));
    } else {
      result.problems.push_back({number, task, std::move(message)});
    }
  }
  return result;
}

KindAnswerFile ReadAnswerText(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    KindAnswerFile empty;
    // The path is kept even with no lines, because later messages name the file from this field.
    empty.file = file;
    return empty;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw FileError("Не удаётся прочитать файл «" + ShownName(file) + "».");
  // The size is tested before anything is read, so an oversized file is not loaded into memory.
  if (size > kMaxAnswerTextBytes)
    throw FileFormatError("Файл ответов «" + ShownName(file) + "» повреждён: он длиннее " +
                          std::to_string(kMaxAnswerTextBytes) + " байт.");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не удаётся открыть файл «" + ShownName(file) + "».");
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError("Не удаётся прочитать файл «" + ShownName(file) + "».");
  return ParseAnswerText(file, text);
}

std::string AnswerTextLine(const KindAnswer& answer) {
  std::string line =
      std::to_string(answer.section) + " " + std::to_string(answer.task) + " " + KindWord(answer.kind);
  // Points take three numbers each, in the x, y, z order LineReader expects. Other kinds write the
  // single value, so for a kPoints answer `value` is ignored.
  if (answer.kind == AnswerKind::kPoints) {
    for (const ModelPoint& p : answer.points)
      line += " " + FormatNumber(p.x) + " " + FormatNumber(p.y) + " " + FormatNumber(p.z);
  } else {
    line += " " + FormatNumber(answer.value);
  }
  return line;
}

void WriteAnswerText(const std::filesystem::path& file, const std::vector<KindAnswer>& answers) {
  std::string text;
  for (const KindAnswer& answer : answers) text += AnswerTextLine(answer) + "\n";
  ReplaceFile(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

AnswerRecord PointRecordOf(const KindAnswer& answer) {
  AnswerRecord record{answer.section, answer.task, 0, 0, 0};
  // A length or an angle has no position and keeps the zeros set above; so does a points answer
  // with an empty list.
  if (answer.kind == AnswerKind::kPoints && !answer.points.empty()) {
    record.x = answer.points.front().x;
    record.y = answer.points.front().y;
    record.z = answer.points.front().z;
  }
  return record;
}

std::string DescribeProblem(const KindAnswerFile& text, const AnswerLineProblem& problem) {
  return "Файл ответов «" + ShownName(text.file) + "», строка " + std::to_string(problem.line) + ": " +
         problem.message + ".";
}

std::optional<KindAnswer> FindTaskAnswer(const KindAnswerFile& text, int section, int task) {
  // Problems are searched before answers, so one unreadable line blocks its task even when another
  // line for the same task reads well.
  for (const AnswerLineProblem& problem : text.problems)
    if (problem.task == std::make_pair(section, task))
      throw FileFormatError(DescribeProblem(text, problem) + " Решение этой задачи проверить нельзя." +
                            kUntestableWayOn);
  for (const KindAnswer& answer : text.answers)
    if (answer.section == section && answer.task == task) return answer;
  return std::nullopt;
}

std::string DescribeAnswerKind(const KindAnswerFile& text, int section, int task) {
  std::optional<KindAnswer> answer;
  // The refusal becomes a text here, so one damaged line does not break off a listing of many
  // tasks.
  try {
    answer = FindTaskAnswer(text, section, task);
  } catch (const FileFormatError&) {
    return "ответ не читается";
  }
  if (!answer) return "точка";
  switch (answer->kind) {
    case AnswerKind::kLength:
      return "длина";
    case AnswerKind::kAngle:
      return "угол";
    default:
      break;
  }
  const std::size_t count = answer->points.size();
  // Russian uses "точки" after 2 to 4 and "точек" after 5 and 6. Parsed answers have at most six
  // points, so larger numbers with other endings do not arise.
  return std::to_string(count) + (count >= 2 && count <= 4 ? " точки" : " точек");
}

bool CheckValueAnswer(const KindAnswer& answer, Fixed4 typed) {
  // Meant for a length or an angle. With an angle of 27.92 stored, 28.91 is accepted and 28.92,
  // exactly one degree away, is not.
  return Within(typed, answer.value, answer.kind == AnswerKind::kAngle ? kAngleTolerance : kAnswerTolerance);
}

bool CheckPointsAnswer(const KindAnswer& answer, const std::vector<ModelPoint>& chosen) {
  // With equal counts, giving every answer point its own chosen point also uses up every chosen
  // point, so no extra one goes unnoticed.
  if (chosen.size() != answer.points.size()) return false;
  std::vector<std::vector<bool>> close(answer.points.size(), std::vector<bool>(chosen.size()));
  for (std::size_t a = 0; a < answer.points.size(); ++a)
    for (std::size_t c = 0; c < chosen.size(); ++c) close[a][c] = PointWithin(chosen[c], answer.points[a]);
  std::vector<int> owner(chosen.size(), -1);
  for (std::size_t a = 0; a < answer.points.size(); ++a) {
    // Starts afresh for each answer point, while `owner` carries over. Marks left from an earlier
    // search would hide points that can still be reassigned.
    std::vector<bool> tried(chosen.size(), false);
    // If no chain of reassignments makes room for this point, no complete pairing exists, and the
    // remaining points need no test.
    if (!Augment(a, close, tried, owner)) return false;
  }
  return true;
}

ModelPoint CandidatePoint(const DrawingRecord& drawing, const std::string& base) {
  // `base` must come without a projection mark, as ListCandidates returns it, since the marks are
  // appended here. The frontal y on screen gives the model's z.
  const FoundPoint frontal = FindPoint(drawing, ElementName::FromBytes(base + kFrontalMark));
  const FoundPoint horizontal = FindPoint(drawing, ElementName::FromBytes(base + kHorizontalMark));
  return {PixelToModelX(frontal.x), PixelToModelY(horizontal.y), PixelToModelZ(frontal.y)};
}

}  // namespace epure
