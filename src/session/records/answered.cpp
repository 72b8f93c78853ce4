/*
 * Stores the student's answers as text, one line per attempt: attempt, section, task, a kind word,
 * then either one number or several point names, separated by single spaces. Reading is strict and
 * all or nothing, so the first fault in a line or in the order of lines rejects the whole file.
 * Appending does no such checks, so a caller must pass a line the reader accepts, with a higher
 * attempt number than the last one. Point names stay in the file's 1251 bytes and become UTF-8
 * only for display.
 */
#include "session/records/answered.h"

#include <optional>
#include <system_error>
#include <utility>

#include "model/cp1251.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/record_text.h"

namespace epure {
namespace {

constexpr int kSections = 5;
constexpr int kMaxTask = 255;
constexpr int kMaxAttempt = 999999;
// Six digits cover the largest attempt number and keep std::stoi well within the range of int.
constexpr std::size_t kMaxWholeDigits = 6;
constexpr std::size_t kMaxDecimals = 4;
constexpr std::size_t kMaxBaseBytes = 4;  // a point name of five bytes without its projection mark

// Reading and writing share this table, so a kind has the same word in both directions.
constexpr std::pair<AnswerKind, std::string_view> kKindWords[] = {
    {AnswerKind::kLength, "length"}, {AnswerKind::kAngle, "angle"}, {AnswerKind::kPoints, "points"}};

[[noreturn]] void Damaged(const std::string& source, const std::string& what) {
  throw FileFormatError("Файл ответов учащегося " + source + " повреждён: " + what + ".");
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<int> Number(std::string_view word, int low, int high) {
  // Leading zeros are refused, so each number has one spelling: "7" is read, "07" is not.
  if (!AllDigits(word) || word.size() > kMaxWholeDigits || (word.size() > 1 && word[0] == '0'))
    return std::nullopt;
  const int value = std::stoi(std::string(word));
  if (value < low || value > high) return std::nullopt;
  return value;
}

// Two spaces in a row give an empty word and an empty line gives one empty word. Nothing is
// skipped, so later checks reject stray spaces.
std::vector<std::string_view> SplitSpaces(std::string_view line) {
  std::vector<std::string_view> words;
  while (true) {
    const std::size_t space = line.find(' ');
    words.push_back(line.substr(0, space));
    if (space == std::string_view::npos) return words;
    line.remove_prefix(space + 1);
  }
}

bool IsBaseName(std::string_view name) {
  if (name.empty() || name.size() > kMaxBaseBytes) return false;
  for (char c : name) {
    // Without the cast, 1251 letters above 127 could be negative where char is signed, and would
    // be refused as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || c == '"' || c == '\'' || c == '*') return false;
  }
  return true;
}

AnsweredLine DecodeLine(std::string_view text, int number, const std::string& source) {
  const std::string where = "строка " + std::to_string(number);
  const std::vector<std::string_view> words = SplitSpaces(text);
  // Five words are the least a line can have: four leading fields and one answer word.
  if (words.size() < 5) Damaged(source, where + " не «ПОПЫТКА РАЗДЕЛ ЗАДАЧА ВИД ОТВЕТ»");
  AnsweredLine line;
  const auto attempt = Number(words[0], 1, kMaxAttempt);
  const auto section = Number(words[1], 1, kSections);
  const auto task = Number(words[2], 1, kMaxTask);
  if (!attempt || !section || !task)
    Damaged(source, where + ": номер попытки, раздела или задачи вне пределов");
  line.attempt = *attempt;
  line.section = *section;
  line.task = *task;
  bool known = false;
  for (const auto& [kind, word] : kKindWords)
    if (words[3] == word) {
      line.kind = kind;
      known = true;
    }
  if (!known) Damaged(source, where + ": вид ответа не length, angle или points");
  if (line.kind != AnswerKind::kPoints) {
    // The number must be the last word, so anything after it makes the line damaged.
    if (words.size() != 5 || !IsRecordableTyped(words[4])) Damaged(source, where + ": ответ не число");
    line.typed = std::string(words[4]);
    return line;
  }
  // The first four words are not points, so a line of six words holds two.
  if (words.size() - 4 < kMinAnswerPoints || words.size() - 4 > kMaxAnswerPoints)
    Damaged(source, where + ": точек не от 2 до 6");
  for (std::size_t i = 4; i < words.size(); ++i) {
    if (!IsBaseName(words[i])) Damaged(source, where + ": имя точки пусто, длиннее 4 знаков или с пробелом");
    line.points.emplace_back(words[i]);
  }
  return line;
}

std::string KindText(const AnsweredLine& line) {
  for (const auto& [kind, word] : kKindWords)
    if (kind == line.kind) return std::string(word);
  return {};
}

}  // namespace

std::filesystem::path AnsweredFile(const std::filesystem::path& userResult) {
  return userResult / "answered.txt";
}

// Accepts an optional minus, one to six digits, then optionally a comma and up to four decimals.
// "-12,5" and "12," pass; "-", ",5" and "1,23456" do not.
bool IsRecordableTyped(std::string_view typed) {
  if (!typed.empty() && typed.front() == '-') typed.remove_prefix(1);
  const std::size_t comma = typed.find(',');
  const std::string_view whole = typed.substr(0, comma);
  if (!AllDigits(whole) || whole.size() > kMaxWholeDigits) return false;
  if (comma == std::string_view::npos) return true;
  const std::string_view decimals = typed.substr(comma + 1);
  return decimals.size() <= kMaxDecimals && (decimals.empty() || AllDigits(decimals));
}

std::string EncodeAnsweredLine(const AnsweredLine& line) {
  std::string text = std::to_string(line.attempt) + " " + std::to_string(line.section) + " " +
                     std::to_string(line.task) + " " + KindText(line);
  // The format has to match DecodeLine: single spaces between words and a closing newline, without
  // which the file is refused.
  if (line.kind != AnswerKind::kPoints) return text + " " + line.typed + "\n";
  for (const std::string& point : line.points) text += " " + point;
  return text + "\n";
}

std::vector<AnsweredLine> DecodeAnswered(std::string_view bytes, const std::string& source) {
  if (bytes.size() > kMaxAnsweredBytes)
    Damaged(source, "в нём больше " + std::to_string(kMaxAnsweredBytes) + " байт");
  // This check also guarantees that the loop below finds a newline each time, so `end` + 1 stays
  // within the remaining bytes.
  if (!bytes.empty() && bytes.back() != '\n') Damaged(source, "последняя строка не закончена");
  std::vector<AnsweredLine> lines;
  int number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    AnsweredLine line = DecodeLine(bytes.substr(0, end), ++number, source);
    // Attempts must strictly rise, so a repeated number is refused, but gaps are allowed: 1, 2, 5
    // is in order.
    if (!lines.empty() && line.attempt <= lines.back().attempt)
      Damaged(source, "строка " + std::to_string(number) + ": попытки не по порядку");
    lines.push_back(std::move(line));
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

std::vector<AnsweredLine> ReadAnswered(const std::filesystem::path& file) {
  std::error_code error;
  // A missing file means no answers yet and is not an error.
  if (!std::filesystem::exists(file, error)) return {};
  // Asking for one byte past the limit lets DecodeAnswered tell an oversized file from one that is
  // exactly full.
  const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxAnsweredBytes + 1);
  return DecodeAnswered(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                        "«" + ShownName(file) + "»");
}

void AppendAnswered(const std::filesystem::path& file, const AnsweredLine& line) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) CreateEmptyAnswered(file);
  const std::string text = EncodeAnsweredLine(line);
  // The line and its newline go out in one call; if only part of it is written, the missing
  // newline makes the next read report damage.
  AppendToFile(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void CreateEmptyAnswered(const std::filesystem::path& file) { ReplaceFile(file, nullptr, 0); }

std::string AnsweredText(const AnsweredLine& line) {
  switch (line.kind) {
    case AnswerKind::kLength:
      return line.typed + "\u00A0мм";
    case AnswerKind::kAngle:
      return line.typed + "°";
    default:
      break;
  }
  std::string text;
  // The separator is added only once `text` has content, so names "A" and "B" give "A, B" with no
  // leading comma.
  for (const std::string& point : line.points) text += (text.empty() ? "" : ", ") + Cp1251ToUtf8(point);
  return text;
}

}  // namespace epure
