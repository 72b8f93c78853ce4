/*
 * Turns a list of tasks and their answer kinds into strict one-line-per-task text and back, then
 * combines it with answers.txt to notice a task whose answer line is gone. Reading goes from
 * ReadKindList through DecodeKindList to DecodeLine, and the first deviation throws, so a caller
 * gets a complete list or none. ReadStoreKindAnswers loads both files once, and
 * FindStoreTaskAnswer then works on that loaded pair without touching the disk.
 */
#include "session/store/answer_kind_list.h"

#include <algorithm>
#include <set>
#include <utility>

#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_case.h"
#include "session/record_text.h"

namespace epure {
namespace {

constexpr int kSections = 5;
constexpr int kMaxTask = 255;

constexpr std::pair<AnswerKind, std::string_view> kKindWords[] = {
    {AnswerKind::kLength, "length"}, {AnswerKind::kAngle, "angle"}, {AnswerKind::kPoints, "points"}};

// Expects a kind from kKindWords. kPoint has no entry and gives an empty word, which DecodeLine
// would refuse when the list is read back.
std::string_view WordOf(AnswerKind kind) {
  for (const auto& [k, word] : kKindWords)
    if (k == kind) return word;
  return {};
}

const char* KindText(AnswerKind kind) {
  switch (kind) {
    case AnswerKind::kLength:
      return "длина";
    case AnswerKind::kAngle:
      return "угол";
    default:
      return "несколько точек";
  }
}

// Being noreturn lets DecodeLine end in a call to it without a return value, and lets the
// optionals be dereferenced after a failed check has called it.
[[noreturn]] void Damaged(const std::string& source, const std::string& what) {
  throw FileFormatError("Список видов ответов " + source + " повреждён: " + what + ".");
}

// A whole number low..high written as the writer writes it: digits, no leading zero.
std::optional<int> Number(std::string_view word, int low, int high) {
  if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string_view::npos ||
      (word.size() > 1 && word[0] == '0'))
    return std::nullopt;
  // At most three digits get here, so stoi can neither throw nor overflow. "08" was refused above
  // for its leading zero, and "0" falls to the range check when low is 1.
  const int value = std::stoi(std::string(word));
  if (value < low || value > high) return std::nullopt;
  return value;
}

ListedKind DecodeLine(std::string_view line, int number, const std::string& source) {
  const std::string where = "строка " + std::to_string(number);
  // For "1 8 length" the spaces are at 1 and 3, giving "1", "8" and "length". Exactly one space
  // separates the fields: a doubled one leaves an empty task, which Number refuses.
  const std::size_t first = line.find(' ');
  const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
  if (second == std::string_view::npos) Damaged(source, where + " не «РАЗДЕЛ ЗАДАЧА ВИД»");
  const auto section = Number(line.substr(0, first), 1, kSections);
  const auto task = Number(line.substr(first + 1, second - first - 1), 1, kMaxTask);
  if (!section || !task) Damaged(source, where + ": раздел не от 1 до 5 или задача не от 1 до 255");
  // The word is everything after the second space, so a trailing space or a carriage return
  // becomes part of it and matches no kind.
  const std::string_view word = line.substr(second + 1);
  for (const auto& [kind, name] : kKindWords)
    if (word == name) return {*section, *task, kind};
  Damaged(source, where + ": вид ответа не length, angle или points");
}

}  // namespace

std::filesystem::path KindListPath(const std::string& dataPath) {
  return ResolvePathIgnoringCase(std::filesystem::u8path(dataPath) / "ANSWER_files" / "answer_kinds.txt");
}

std::string EncodeKindList(const std::vector<KindAnswer>& answers) {
  std::string text;
  for (const KindAnswer& answer : answers)
    text += std::to_string(answer.section) + " " + std::to_string(answer.task) + " " +
            std::string(WordOf(answer.kind)) + "\n";
  return text;
}

void WriteKindList(const std::filesystem::path& file, const std::vector<KindAnswer>& answers) {
  const std::string text = EncodeKindList(answers);
  ReplaceFile(file, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::vector<ListedKind> DecodeKindList(std::string_view bytes, const std::string& source) {
  // The longest line the writer makes, such as "5 255 length" with its newline, takes 13 bytes, so
  // 1275 of them need 16575 and stay well below the limit.
  if (bytes.size() > kMaxKindListBytes)
    Damaged(source, "в нём больше " + std::to_string(kMaxKindListBytes) + " байт");
  // The loop below relies on this: with a final newline present, each find succeeds and end + 1
  // stays within the remaining bytes. Empty input passes and gives an empty list.
  if (!bytes.empty() && bytes.back() != '\n') Damaged(source, "последняя строка не закончена");
  std::vector<ListedKind> listed;
  std::set<std::pair<int, int>> seen;
  int number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const ListedKind kind = DecodeLine(bytes.substr(0, end), ++number, source);
    // The key is section and task without the kind, so "1 8 length" followed by "1 8 angle" is
    // refused as a repeat.
    if (!seen.insert({kind.section, kind.task}).second)
      Damaged(source, "строка " + std::to_string(number) + ": задача названа второй раз");
    listed.push_back(kind);
    bytes.remove_prefix(end + 1);
  }
  return listed;
}

std::optional<KindList> ReadKindList(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  // The limit passed is one byte above the largest accepted size, so a buffer filled to it still
  // fails the size check in DecodeKindList.
  const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxKindListBytes + 1);
  return KindList{file,
                  DecodeKindList(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 "«" + ShownName(file) + "»")};
}

StoreKindAnswers ReadStoreKindAnswers(const std::string& dataPath) {
  // Braced initialisers run left to right, so when both files are bad the error about answers.txt
  // is the one thrown.
  return {ReadAnswerText(AnswerTextPath(dataPath)), ReadKindList(KindListPath(dataPath))};
}

std::optional<AnswerKind> ListedKindOf(const StoreKindAnswers& answers, int section, int task) {
  if (!answers.listed) return std::nullopt;
  for (const ListedKind& listed : answers.listed->tasks)
    if (listed.section == section && listed.task == task) return listed.kind;
  return std::nullopt;
}

std::optional<KindAnswer> FindStoreTaskAnswer(const StoreKindAnswers& answers, int section, int task) {
  std::optional<KindAnswer> answer = FindTaskAnswer(answers.text, section, task);
  // A line found in answers.txt wins even if the list gives another kind, as the two kinds are not
  // compared. A task in neither file returns nothing and counts as a point task.
  if (answer || !ListedKindOf(answers, section, task)) return answer;
  // The list is known to be present here, because ListedKindOf has just returned a kind from it.
  // That is what allows both dereferences in the message.
  throw FileFormatError(
      "В файле ответов «" + ShownName(answers.text.file) + "» нет строки с ответом к задаче " +
      std::to_string(task) + " раздела " + std::to_string(section) + " (её ответ — " +
      KindText(*ListedKindOf(answers, section, task)) + ", так записано в «" +
      ShownName(answers.listed->file) + "»). Решение этой задачи проверить нельзя." + kUntestableWayOn);
}

}  // namespace epure
