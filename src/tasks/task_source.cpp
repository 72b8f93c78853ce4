/*
 * Reads task text into a TaskSource and draws nothing. The Parser cuts the text into lines, picks
 * a method by the first word and stops with a SourceError at the first fault. Each element or
 * construction goes into the list of its kind, and a step records kind, index and whether it
 * belongs to the solution, so the file order survives for whoever runs the steps. Only the form is
 * checked here; whether a named point exists depends on the drawing and is left to the run.
 * Reading and writing of numbers, names and pen styles follow, together with the format help shown
 * to users.
 */
#include "tasks/task_source.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "model/cp1251.h"
#include "model/decimal_text.h"
#include "model/projection.h"
#include "tasks/construction_statements.h"
#include "tasks/task_store_layout.h"

namespace epure::tasks {
namespace {

// In pixels; the format help states the same limit.
constexpr int kMaxPenWidth = 5;
// The position in this array is the pen style code: solid is 0, dash 1, dashdot 3. Reordering the
// words would change the meaning of codes already stored.
constexpr std::array<const char*, 5> kPenStyleWords = {"solid", "dash", "dot", "dashdot", "dashdotdot"};

// Runs of blanks count as one separator, so no word is empty and the vector's size is the true
// word count. Blank text gives an empty vector.
std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

// Dropping '\r' lets files with Windows line ends through, since Run cuts at '\n' only. The result
// is a view into the argument, not a copy.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// The cast is required: isalnum is undefined for the negative values a plain char may hold.
bool IsAsciiAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Good for one Run, which moves the result out. It keeps a view of the text, so the text must
// outlive the parser.
class Parser {
 public:
  Parser(const std::filesystem::path& file, std::string_view text) : file_(file), text_(text) {
    result_.file = file;
  }

  // Statements of a solution alone: the task is known, every statement is part of the solution.
  Parser(const std::filesystem::path& file, std::string_view text, int section, int task)
      : Parser(file, text) {
    // This flag does three things: it counts every statement as part of the solution, bans the
    // lines that describe the task and skips the closing check for required lines.
    statementsOnly_ = true;
    result_.section = section;
    result_.task = task;
  }

  TaskSource Run() {
    if (!IsValidUtf8(text_)) throw SourceError(Place(file_, 0) + ": файл не в кодировке UTF-8");
    std::size_t start = 0;
    // "a\nb" gives lines at 0 and 2; at the last one find returns npos, min turns it into the size
    // 3, and start becomes 4, which ends the loop. A final newline yields one more empty line,
    // which ParseLine skips.
    while (start <= text_.size()) {
      const std::size_t end = std::min(text_.find('\n', start), text_.size());
      ++line_;
      ParseLine(Trim(text_.substr(start, end - start)));
      start = end + 1;
    }
    Finish();
    return std::move(result_);
  }

 private:
  // Being noreturn, it lets callers go on without a fallback value: what follows a failed test can
  // rely on the test having passed.
  [[noreturn]] void Fail(const std::string& message) const {
    throw SourceError(Place(file_, line_) + ": " + message);
  }

  void ParseLine(std::string_view text) {
    // '#' starts a comment only as the first character of the trimmed line; further on it is
    // ordinary text.
    if (text.empty() || text.front() == '#') return;
    const std::size_t gap = text.find_first_of(" \t");
    const std::string keyword(text.substr(0, gap));
    // The section and task were passed in, so restating them is an error, and so are a condition
    // and a second solution mark. An answer line is not among the banned ones.
    if (statementsOnly_ &&
        (keyword == "condition" || keyword == "section" || keyword == "task" || keyword == "solution"))
      Fail("«" + keyword + "» не построение решения");
    const std::string_view rest = gap == std::string_view::npos ? std::string_view() : Trim(text.substr(gap));
    // Handled before the split into words, so the blanks inside a condition stay as written.
    if (keyword == "condition") return Condition(rest);
    const std::vector<std::string> words = SplitWords(rest);
    if (keyword == "section") return Section(words);
    if (keyword == "task") return Task(words);
    if (keyword == "point") return Point(words);
    if (keyword == "line") return Line(words);
    if (keyword == "circle") return Circle(words);
    if (keyword == "answer") return Answer(words);
    if (keyword == "solution") return Solution(words);
    // Construction keywords come from a shared table, and so does the list in the error below: a
    // statement added to the table is recognised and listed without a change here.
    if (const StatementDef* def = FindConstructionStatement(keyword)) return Construction(*def, words);
    std::string known;
    for (const StatementDef& def : ConstructionStatements()) known += std::string(def.keyword) + ", ";
    Fail("неизвестная команда «" + keyword + "»; ожидается section, task, condition, point, line, circle, " +
         known + "solution или answer");
  }

  // Both limits are included. At most three digits are let through, so stoi cannot overflow. "0"
  // passes the first test, while "007", "-1" and "1.5" fail it.
  int WholeNumber(const std::string& word, int low, int high, const char* what) const {
    if (word.empty() || word.size() > 3 || word.find_first_not_of("0123456789") != std::string::npos ||
        (word.size() > 1 && word[0] == '0'))
      Fail(std::string(what) + ": «" + word + "» не целое число без ведущих нулей");
    const int value = std::stoi(word);
    if (value < low || value > high)
      Fail(std::string(what) + " " + word + " вне пределов " + std::to_string(low) + ".." +
           std::to_string(high));
    return value;
  }

  // `what` names the value in the message. The dereference is reached only with a value present,
  // since Fail does not return.
  Fixed4 Number(const std::string& word, const char* what) const {
    const std::optional<Fixed4> value = ParseModelNumber(word);
    if (!value) Fail(std::string(what) + ": «" + word + "» не число (не более четырёх знаков после запятой)");
    return *value;
  }

  // Callers index words right after this, so it must come first; both limits are included.
  void ExpectCount(const std::vector<std::string>& words, std::size_t low, std::size_t high,
                   const char* usage) const {
    if (words.size() < low || words.size() > high) Fail(std::string("ожидается ") + usage);
  }

  void Section(const std::vector<std::string>& words) {
    ExpectCount(words, 1, 1, "section N");
    // Zero means "not set yet", which works because accepted sections begin at 1. The task number
    // below follows the same rule.
    if (result_.section != 0) Fail("раздел уже задан");
    result_.section = WholeNumber(words[0], 1, kSectionCount, "раздел");
  }

  void Task(const std::vector<std::string>& words) {
    ExpectCount(words, 1, 1, "task T");
    if (result_.task != 0) Fail("номер задачи уже задан");
    result_.task = WholeNumber(words[0], 1, kMaxTaskNumber, "номер задачи");
  }

  // Several condition lines are joined with one space each: "Дана" and "точка" become "Дана
  // точка". The line kept is that of the first.
  void Condition(std::string_view text) {
    if (text.empty()) Fail("пустое условие");
    if (result_.conditionLine == 0) result_.conditionLine = line_;
    if (!result_.condition.empty()) result_.condition += ' ';
    result_.condition += text;
    // Converts to code page 1251 and back: a character the code page lacks does not survive the
    // trip, so the texts differ. Testing here ties the message to the exact line, long before the
    // text is written to the store.
    const std::string back = Cp1251ToUtf8(Utf8ToCp1251(text));
    if (back != text) Fail("в условии есть знаки, которых нет в кодировке 1251");
  }

  // `what` is the role of the name in the statement and only goes into the message.
  void CheckName(const std::string& name, const char* what) const {
    if (!IsValidElementName(name))
      Fail(std::string(what) + " «" + name +
           "»: имя из буквы, необязательной буквы или цифры и знака проекции \", ' или *");
  }

  // Four words mean both projections with an unmarked name; otherwise the mark on the name decides
  // how many numbers follow and whether the second is z or y.
  void Point(const std::vector<std::string>& words) {
    if (words.empty()) Fail("ожидается point ИМЯ X Z|Y, point ИМЯ X Y Z или point ИМЯ* X");
    const std::string& name = words[0];
    if (words.size() == 4) {
      // A mark is added so the bare name passes through the same check. A name that already
      // carries one, such as A", becomes A"" and is refused.
      const std::string both = name + kFrontalMark;
      CheckName(both, "точка");
      const Fixed4 x = Number(words[1], "x");
      const Fixed4 y = Number(words[2], "y");
      const Fixed4 z = Number(words[3], "z");
      // One line gives two steps. `point A 100 20 30` becomes A" with x 100 and z 30, then A' with
      // x 100 and y 20, both with the same line number for messages.
      AddPoint({name + kFrontalMark, x, z, line_});
      AddPoint({name + kHorizontalMark, x, y, line_});
      return;
    }
    CheckName(name, "точка");
    if (name.back() == kAxisMark) {
      ExpectCount(words, 2, 2, "point ИМЯ* X");
      // The height 0 is only a filler; the drawing code takes the axis row for this mark.
      AddPoint({name, Number(words[1], "x"), 0, line_});
      return;
    }
    ExpectCount(words, 3, 3, name.back() == kFrontalMark ? "point ИМЯ\" X Z" : "point ИМЯ' X Y");
    AddPoint({name, Number(words[1], "x"), Number(words[2], name.back() == kFrontalMark ? "z" : "y"), line_});
  }

  void AddPoint(SourcePoint point) {
    // The index is the list size before the element is added, so the step has to be pushed first.
    // The other statements that add a step keep the same order.
    result_.steps.push_back({SourceStep::kPoint, result_.points.size(), InSolution()});
    result_.points.push_back(std::move(point));
  }

  bool InSolution() const { return statementsOnly_ || result_.solutionLine != 0; }

  // Style and width may come in either order, and a word that is no style must be a width. If one
  // of them is given twice, the last wins.
  void PenOptions(const std::vector<std::string>& words, std::size_t from, int& style, int& width) const {
    for (std::size_t i = from; i < words.size(); ++i) {
      if (const auto code = PenStyleFromWord(words[i])) {
        style = *code;
      } else {
        width = WholeNumber(words[i], 1, kMaxPenWidth, "толщина линии");
      }
    }
  }

  void Line(const std::vector<std::string>& words) {
    ExpectCount(words, 2, 4, "line ТОЧКА1 ТОЧКА2 [СТИЛЬ] [ТОЛЩИНА]");
    // 0 and 1 are the defaults, a solid pen one pixel wide, which stay unless PenOptions replaces
    // them.
    SourceLine line{words[0], words[1], 0, 1, line_};
    CheckName(line.from, "точка");
    CheckName(line.to, "точка");
    // Compares whole names, marks included, so A" and A' count as different here; whether the
    // planes fit is checked when the line is drawn.
    if (line.from == line.to) Fail("прямая должна соединять две разные точки");
    PenOptions(words, 2, line.penStyle, line.penWidth);
    result_.steps.push_back({SourceStep::kLine, result_.lines.size(), InSolution()});
    result_.lines.push_back(line);
  }

  void Circle(const std::vector<std::string>& words) {
    ExpectCount(words, 3, 5, "circle ИМЯ ЦЕНТР R [СТИЛЬ] [ТОЛЩИНА]");
    SourceCircle circle{words[0], words[1], Number(words[2], "радиус"), 0, 1, line_};
    CheckName(circle.name, "окружность");
    CheckName(circle.centre, "центр");
    const char mark = circle.name.back();
    if (mark == kAxisMark) Fail("имя окружности должно кончаться знаком \" или '");
    // A centre on the axis lies in both planes and goes with either mark; any other centre must
    // carry the circle's own mark.
    if (circle.centre.back() != kAxisMark && circle.centre.back() != mark)
      Fail("окружность " + circle.name + " и её центр " + circle.centre + " на разных плоскостях проекций");
    if (circle.radius <= 0) Fail("радиус окружности должен быть больше нуля");
    PenOptions(words, 3, circle.penStyle, circle.penWidth);
    result_.steps.push_back({SourceStep::kCircle, result_.circles.size(), InSolution()});
    result_.circles.push_back(circle);
  }

  void Solution(const std::vector<std::string>& words) {
    ExpectCount(words, 0, 0, "solution без слов после него");
    // With statements alone the keyword was already refused in ParseLine, so this is reached only
    // for a second `solution` line, and the line number shown is a real one.
    if (InSolution()) Fail("solution уже задан в строке " + std::to_string(result_.solutionLine));
    result_.solutionLine = line_;
  }

  void Construction(const StatementDef& def, const std::vector<std::string>& words) {
    // The exact count is checked before the loop, which reads words[at + 1] without a test of its
    // own.
    if (words.size() != WordCount(def)) Fail("ожидается " + std::string(def.usage));
    // Index of the first word of the current argument; it runs apart from the argument count
    // because some arguments take two words.
    std::size_t at = 0;
    for (ArgKind kind : def.args) {
      switch (kind) {
        case ArgKind::kNewPoint:
          CheckName(words[at], "новая точка");
          break;
        case ArgKind::kNewCircle:
        case ArgKind::kCircle:
          CheckName(words[at], "окружность");
          break;
        case ArgKind::kPoint:
          CheckName(words[at], "точка");
          break;
        case ArgKind::kLine:
          CheckName(words[at], "точка");
          CheckName(words[at + 1], "точка");
          break;
        case ArgKind::kClick:
          // A click is a pixel of the image, so the last valid value is one less than the size.
          WholeNumber(words[at], 0, kImageWidth - 1, "x щелчка");
          WholeNumber(words[at + 1], 0, kImageHeight - 1, "y щелчка");
          break;
        case ArgKind::kNumber:
          // Called for its check alone. The words are stored as text and handed to the tool when
          // the construction runs.
          Number(words[at], "число");
          break;
      }
      // A line is two end names and a click is two pixels. For a new point, a point, a line and a
      // click the arguments begin at words 0, 1, 2 and 4, and at ends at 6.
      at += kind == ArgKind::kLine || kind == ArgKind::kClick ? 2 : 1;
    }
    result_.steps.push_back({SourceStep::kConstruction, result_.constructions.size(), InSolution()});
    // data() passes no length, so a keyword in the table has to end with a zero character, as
    // string literals do.
    result_.constructions.push_back({def.keyword.data(), words, line_});
  }

  // Kinds such as a length or an angle are tried first; only words ParseAnswerStatement does not
  // claim are read as coordinates or a name. answerLine doubles as the "already given" flag, so
  // each form sets it last.
  void Answer(const std::vector<std::string>& words) {
    if (auto form = ParseAnswerStatement(words)) {
      if (result_.answerLine != 0) Fail("ответ уже задан в строке " + std::to_string(result_.answerLine));
      if (!form->error.empty()) Fail(form->error);
      result_.answerStatement = form->statement;
      result_.answerLine = line_;
      return;
    }
    ExpectCount(words, 1, 3, "answer X Y Z или answer ИМЯ");
    if (result_.answerLine != 0) Fail("ответ уже задан в строке " + std::to_string(result_.answerLine));
    if (words.size() == 1) {
      // As in Point, the mark is added for the check only: K is accepted, K" is not. The stored
      // name stays bare because the run looks up both of its projections.
      if (!IsValidElementName(words[0] + kFrontalMark))
        Fail("answer ИМЯ: имя точки без знака проекции, например K");
      result_.answerName = words[0];
      result_.answerLine = line_;
      return;
    }
    // The first count let two words through to serve both forms; they are refused here.
    ExpectCount(words, 3, 3, "answer X Y Z или answer ИМЯ");
    result_.answerX = Number(words[0], "x");
    result_.answerY = Number(words[1], "y");
    result_.answerZ = Number(words[2], "z");
    result_.answerLine = line_;
  }

  // Runs after the last line, when a required line can be known to be absent. The line is set to 0
  // because such a fault belongs to no line, and the message then names the file alone.
  void Finish() {
    line_ = 0;
    if (statementsOnly_) return;
    if (result_.section == 0) Fail("нет строки section");
    if (result_.task == 0) Fail("нет строки task");
    if (result_.condition.empty()) Fail("нет строки condition");
    if (result_.answerLine == 0) Fail("нет строки answer");
  }

  std::filesystem::path file_;
  // Not owned: the caller's text has to stay alive until Run returns.
  std::string_view text_;
  // Counted from 1 while parsing, because Run adds one before each line; 0 stands for the file as
  // a whole.
  int line_ = 0;
  bool statementsOnly_ = false;
  TaskSource result_;
};

}  // namespace

// Makes source text fit for a message: a tab is shown as \x09 and a line break as \x0A, so a
// message stays on one line. Letters outside ASCII pass unchanged.
std::string Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    // Zero at the end of the text: this avoids reading past it, and zero is outside the range
    // tested below.
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    if (byte < 0x20 || byte == 0x7F) {
      shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
    } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080..U+009F
      shown += std::string("\\u00") + kHex[next >> 4] + kHex[next & 0xF];
      ++at;
    } else {
      shown += text[at];
    }
  }
  return shown;
}

// Messages are made printable here, once, so the places that throw can put raw source words into
// them.
SourceError::SourceError(const std::string& message) : std::runtime_error(Printable(message)) {}

// Lines count from 1; zero or less gives the file name without a number.
std::string Place(const std::filesystem::path& file, int line) {
  return line > 0 ? file.string() + ":" + std::to_string(line) : file.string();
}

// Opened as binary so the bytes arrive unchanged; the '\r' of Windows line ends is dropped later
// by Trim.
std::string ReadSourceText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SourceError(file.string() + ": не удаётся открыть файл");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Looked for before the UTF-8 check in Run, so that a UTF-16 file gets a message naming the real
  // cause. A text shorter than the mark simply does not match.
  for (const std::string_view mark : {std::string_view("\xFF\xFE"), std::string_view("\xFE\xFF")})
    if (text.compare(0, mark.size(), mark) == 0)
      throw SourceError(Place(file, 1) + ": файл записан в UTF-16, а нужна кодировка UTF-8");
  // A UTF-8 byte order mark would otherwise stick to the first keyword and make it unknown.
  return std::string(WithoutByteOrderMark(text));
}

// The text read lives until the end of this statement, which is long enough for the parser's view
// of it.
TaskSource ParseTaskSource(const std::filesystem::path& file) {
  return ParseTaskText(file, ReadSourceText(file));
}

TaskSource ParseTaskText(const std::filesystem::path& file, std::string_view text) {
  return Parser(file, text).Run();
}

// Section and task are taken as they are, without the range checks that `section` and `task` lines
// go through.
TaskSource ParseSolutionStatements(const std::filesystem::path& file, int section, int task,
                                   std::string_view text) {
  return Parser(file, text, section, task).Run();
}

// An empty result means the text is no valid number; the caller chooses the message, as Number
// does.
std::optional<Fixed4> ParseModelNumber(std::string_view text) { return ParseDecimal(text, {".,", true, 6}); }

std::string FormatModelNumber(Fixed4 value) { return FormatDecimal(value, ','); }

// Valid are A", A1' and 5*; not valid are A (no mark), 0* and 12" (a digit other than 1 to 9
// alone) and 1A" (does not begin with a letter). The length is in bytes, mark included.
bool IsValidElementName(std::string_view name) {
  // Must come first: back() and the indexes below need at least two characters.
  if (name.size() < 2 || name.size() > 3) return false;
  const char mark = name.back();
  if (mark != kFrontalMark && mark != kHorizontalMark && mark != kAxisMark) return false;
  // The pickers' names 1 to 9 stand alone.
  if (name.size() == 2 && name[0] >= '1' && name[0] <= '9') return true;
  if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  return name.size() == 2 || IsAsciiAlnum(name[1]);
}

// Needs the exact lower-case word. No match is not an error in itself: PenOptions then reads the
// word as a width.
std::optional<int> PenStyleFromWord(std::string_view word) {
  for (std::size_t i = 0; i < kPenStyleWords.size(); ++i)
    if (word == kPenStyleWords[i]) return static_cast<int>(i);
  return std::nullopt;
}

// The reverse of PenStyleFromWord. A code outside the table gives a null pointer, which the caller
// has to test before using it as text.
const char* PenStyleWord(int code) {
  return code >= 0 && code < static_cast<int>(kPenStyleWords.size()) ? kPenStyleWords[code] : nullptr;
}

// The limits in this text are typed by hand, not taken from the constants: image size, field, pen
// widths, number of sections. Changing one of those means changing it here as well.
const char* SourceFormatHelp() {
  // A raw string, so the quotes used as projection marks need no escape and line breaks appear as
  // typed. The text itself must not contain a closing bracket directly followed by a double quote,
  // which would end it early.
  return R"(Файл задачи: текст в UTF-8 (метка порядка байтов в начале допускается) с
расширением .task, по одной команде в строке.
Пустые строки и строки, начинающиеся с #, пропускаются. Числа задаются в
единицах модели (миллиметрах), с точкой или запятой и не более чем четырьмя
знаками после неё. Поле чертежа: x от 0 до 260, y и z от 0 до 120.

  section N                       раздел 1..5
  task T                          номер задачи в разделе, 1..255, без пропусков
  condition ТЕКСТ                 условие задачи; несколько строк condition
                                  соединяются через пробел
  point A" X Z                    фронтальная проекция точки
  point A' X Y                    горизонтальная проекция точки
  point A X Y Z                   обе проекции точки: A" и A'
  point K* X                      точка на оси проекций
  line A" B" [СТИЛЬ] [ТОЛЩИНА]    прямая между двумя заданными точками
  circle R1" O" R [СТИЛЬ] [ТОЛЩИНА]
                                  окружность радиуса R с центром в точке O"
  answer X Y Z                    координаты точки-ответа
  answer ИМЯ                      ответ — точка ИМЯ: x и z берутся из ИМЯ", y из
                                  ИМЯ', как их берёт проверка решения
  answer length ДЛИНА             ответ — длина в мм (0..1000): учащийся вводит
                                  число, верно отличие меньше 1,5 мм
  answer length distance P Q      ответ — расстояние между проекциями P и Q
                                  чертежа с решением, как его измеряет
                                  «Расстояние между точками», но без округления
  answer angle УГОЛ               ответ — угол в градусах (0..180): верно
                                  отличие меньше 1°
  answer angle angle A B C D      ответ — угол между прямыми AB и CD чертежа
                                  с решением, как его измеряет «Угол между
                                  прямыми», без округления
  answer points K L ...           ответ — от 2 до 6 точек (имена без знака
                                  проекции, без повторов): учащийся отмечает
                                  их все, в любом порядке; у каждой координаты
                                  верно отличие меньше 1,5 мм

Построения теми же инструментами, что у учащегося (каждое выполняет шаги
своего инструмента и создаёт ровно то, что создал бы он): сначала имена новых
точек, затем то, что инструмент просит указать, в том же порядке. Прямая
задаётся двумя именами своих концов, щелчок — целыми пикселями изображения
(x 0..544 слева направо, y 0..499 сверху вниз; ось проекций — y 250).
  parallel НОВАЯ P A B CX CY      через точку P параллельно прямой AB; новая
                                  точка ставится у щелчка CX CY, как при
                                  «Примерно укажите место новой точки»
  perpendicular НОВАЯ P A B CX CY через P перпендикулярно прямой AB
  vcross НОВАЯ P A B              пересечение линии связи через P с прямой AB
  vcross-circle НОВАЯ1 НОВАЯ2 P R пересечения линии связи через P с окружностью R
                                  (НОВАЯ1 — нижняя; касание даёт одну точку)
  hcross НОВАЯ P A B              пересечение горизонтали через P с прямой AB
  hcross-circle НОВАЯ1 НОВАЯ2 P R пересечения горизонтали через P с окружностью R
                                  (НОВАЯ1 — правая)
  cross НОВАЯ A B C D             пересечение прямых AB и CD (прямые считаются
                                  бесконечными; параллельные не пересекаются)
  cross-line-circle НОВАЯ1 НОВАЯ2 A B R
                                  пересечения прямой AB с окружностью R (НОВАЯ1 —
                                  правая, у вертикальной прямой — нижняя;
                                  касание даёт одну точку)
  cross-circles НОВАЯ1 НОВАЯ2 R1 R2
                                  пересечения окружностей R1 и R2 (НОВАЯ1 — слева,
                                  если смотреть от центра R1 на центр R2)
  distance A B                    расстояние между проекциями точек A и B;
                                  ничего не строит, run печатает результат
                                  строкой «Расстояние от A до B = 10,00»
  angle A B C D                   угол между прямыми AB и CD (от 0 до 180°);
                                  ничего не строит, run печатает результат
  segment НОВАЯ A B ДЛИНА         точка на луче из A через B на расстоянии ДЛИНА
                                  (мм) от A; отрицательная длина — за точку A
  angle-line НОВАЯ P A B УГОЛ     прямая через P под углом УГОЛ (градусы, против
                                  часовой стрелки) к прямой AB до новой точки,
                                  которую инструмент ставит сам
  solution                        дальше — решение: его построения выполняются
                                  только для того, чтобы найти ответ (answer ИМЯ),
                                  и в чертёж задачи не входят

Команды выполняются по порядку строк файла. Построенное до solution входит в
условие задачи, как и заданные элементы. Построение, которое инструмент
отклоняет (например, точка и прямая на разных плоскостях проекций), — ошибка
с сообщением программы; если инструмент ничего не построил (нет пересечения),
печатается предупреждение «ничего не построено».

Имя точки или окружности: латинская буква, необязательная буква или цифра и
знак проекции последним: " (фронтальная), ' (горизонтальная), * (на оси);
точка может называться и цифрой 1..9 со знаком проекции, как в выборе имени.
Окружность лежит в плоскости знака своего имени; центр с другим знаком
(кроме *) не допускается.
СТИЛЬ: solid (по умолчанию), dash, dot, dashdot, dashdotdot; ТОЛЩИНА: 1..5 пикселей.
Все элементы задачи проходят те же проверки, что и построения учащегося:
не больше 40 проекций точек, 40 прямых и 9 окружностей, имена не повторяются,
две проекции точки лежат на одной линии связи.

Варианты задачи (у каждого рабочего места свои числа):
  variants N                      число вариантов задачи, 1..99 (по умолчанию 1)
  point A 200..220 10..20 15      диапазон НИЗ..ВЕРХ вместо числа в point
  circle R1" O" 25..35            и вместо радиуса окружности
  value r 20..30                  именованное значение (имя из строчных латинских
                                  букв, цифр и _): одно число варианта для всех
                                  r, стоящих ниже на месте числа в point или
                                  радиуса в circle (две окружности сферы:
                                  circle R1" O" r и circle R2' O' r)
  condition ... {A.x} {A.y} {A.z} координата точки A в этом варианте (с запятой,
                                  без лишних нулей): «на высоте {K.z} мм»;
                                  {r} — значение r: «сфера радиуса {r} мм»
Вариант k берёт из каждого диапазона число, кратное 0,5, по разделу, задаче,
номеру k и месту диапазона в файле: один и тот же файл на любой машине даёт
одни и те же варианты, и варианты по возможности не повторяют друг друга.
Диапазоны без строки variants дают один вариант; build об этом предупреждает.
Ответ каждого варианта строят его же построения (solution и answer ИМЯ). Если
в каком-нибудь варианте построение отклонено или ничего не построило, ничего
не записывается, а ошибка называет вариант и его числа:
«файл:строка: variant K: сообщение (A.x=…, …)».
)";
}

}  // namespace epure::tasks
