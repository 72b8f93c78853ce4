/*
 * Checks a store on disk and reports what is wrong with it, changing nothing. Checker goes through
 * the sections first, and the tasks it finds there are then matched with the answer file in both
 * directions; the solution files come last. A fault in one file is recorded and the remaining
 * checks go on, so one run gives a full list. CheckTaskDrawing replays a drawing element by
 * element, and NamesThePickerCannotMake looks in a condition for point names the student could not
 * choose.
 */
#include "tasks/store_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "model/cp1251.h"
#include "model/elements.h"
#include "model/file_error.h"
#include "model/picker_names.h"
#include "model/projection.h"
#include "session/path_case.h"
#include "session/store/answers.h"
#include "tasks/answer_text_check.h"
#include "tasks/solution_check.h"
#include "tasks/task_source.h"
#include "tasks/task_store_layout.h"

namespace epure::tasks {
namespace {

constexpr int kLastPenStyle = 6;

class Checker {
 public:
  explicit Checker(const std::filesystem::path& dataPath) : dataPath_(dataPath) {}

  // For one call per object, since the report is moved out. CheckSection has to run for all
  // sections before CheckAnswers, which needs the complete `tasks_`.
  StoreReport Run() {
    if (!std::filesystem::is_directory(dataPath_)) {
      Problem(dataPath_, "папки с задачами нет");
      return std::move(report_);
    }
    CheckDataPathLength();
    for (int section = 1; section <= kSectionCount; ++section) CheckSection(section);
    if (tasks_.empty()) Problem(dataPath_ / "DRAW_files", "в хранилище нет ни одной задачи");
    CheckAnswers();
    for (StoreProblem& problem : CheckSolutionFiles(dataPath_))
      report_.problems.push_back(std::move(problem));
    return std::move(report_);
  }

 private:
  void Problem(const std::filesystem::path& file, std::string message) {
    report_.problems.push_back({file, std::move(message)});
  }

  void CheckDataPathLength() {
    // The length is counted in code page 1251, where a Cyrillic letter is one byte and not two as
    // in UTF-8: «Задачи» counts as 6, not 12. The path is made absolute first, as a short relative
    // one can stand for a long one.
    const std::string path = Utf8ToCp1251(std::filesystem::absolute(dataPath_).string());
    if (path.size() > kMaxDataPathLength)
      Problem(dataPath_, "путь к папке с задачами длиннее " + std::to_string(kMaxDataPathLength) +
                             " знаков: программа его обрежет и не найдёт задачи");
  }

  // The task number of a well-formed name "<letter><number>.<extension>".
  std::optional<int> TaskNumber(const std::filesystem::path& file, int section, const char* extension) {
    const std::string name = file.filename().string();
    const std::string stem = file.stem().string();
    const std::string expected = std::string("<") + SectionLetter(section) + "номер>" + extension;
    // Accepts the section's letter and one to three digits without a leading zero. The size test
    // comes before stem[0] and stem[1] are read, and the limit of four characters keeps the number
    // at 999 or less, so std::stoi below cannot overflow.
    if (file.extension() != extension || stem.size() < 2 || stem[0] != SectionLetter(section) ||
        stem.find_first_not_of("0123456789", 1) != std::string::npos || stem[1] == '0' || stem.size() > 4) {
      Problem(file, "неправильное имя файла «" + name + "»: ожидается " + expected);
      return std::nullopt;
    }
    const int number = std::stoi(stem.substr(1));
    if (number > kMaxTaskNumber) {
      Problem(file, "номер задачи больше " + std::to_string(kMaxTaskNumber));
      return std::nullopt;
    }
    return number;
  }

  // The numbers come back in ascending order. A badly named file is reported by TaskNumber and
  // left out, so its number may be reported as missing as well.
  std::set<int> ListTasks(const std::filesystem::path& dir, int section, const char* extension) {
    std::set<int> numbers;
    if (!std::filesystem::is_directory(dir)) return numbers;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::string lowered = entry.path().extension().string();
      std::transform(lowered.begin(), lowered.end(), lowered.begin(), ::tolower);
      // Compared in lower case so that a file ending in ".VLK" is not passed over: it reaches
      // TaskNumber, which wants the exact extension and reports it. Files with other extensions
      // are ignored.
      if (lowered != extension) continue;
      if (const auto number = TaskNumber(entry.path(), section, extension)) numbers.insert(*number);
    }
    return numbers;
  }

  void CheckSection(int section) {
    // A section without a folder is an empty one, as the program's index build sees it.
    const std::filesystem::path drawDir = ResolvePathIgnoringCase(DrawDir(dataPath_, section));
    const std::set<int> drawings = ListTasks(drawDir, section, ".vlk");
    const std::filesystem::path storyDir = ResolvePathIgnoringCase(StoryDir(dataPath_, section));
    const std::set<int> stories = ListTasks(storyDir, section, ".txt");
    const auto drawFile = [&](int number) { return drawDir / (TaskFileStem(section, number) + ".vlk"); };
    const auto storyFile = [&](int number) { return storyDir / (TaskFileStem(section, number) + ".txt"); };
    if (drawings.empty())
      report_.warnings.push_back(
          {drawDir, "в разделе " + std::to_string(section) +
                        " нет задач: в программе сеанса (режим test) ему можно задать только 0"});
    const int count = static_cast<int>(drawings.size());
    // Testing 1 to `count` is enough to find a gap, because the numbers are distinct and start at
    // 1. With drawings 1, 2, 5 and 6 the count is 4, and 3 and 4 are reported.
    for (int number = 1; number <= count; ++number)
      if (!drawings.count(number))
        Problem(drawFile(number), "пропущен номер задачи " + std::to_string(number) +
                                      ": задачи с большими номерами программа не покажет");
    for (int number : drawings) {
      CheckDrawing(drawFile(number));
      if (stories.count(number)) {
        // A condition in another encoding is named for it alone: its bytes ask for no names yet.
        if (CheckStory(storyFile(number))) CheckAskedNames(storyFile(number), drawFile(number));
      } else
        Problem(storyFile(number), "нет условия задачи");
      // Entered even when the drawing or condition has problems, so that its answer is not also
      // reported as belonging to no task.
      tasks_.insert({section, number});
    }
    for (int number : stories)
      if (!drawings.count(number)) Problem(storyFile(number), "условие без чертежа задачи");
    // The number of drawings found, not the highest task number. Sections count from 1 and the
    // array from 0.
    report_.tasksPerSection[static_cast<std::size_t>(section - 1)] = count;
  }

  void CheckDrawing(const std::filesystem::path& file) {
    const auto size = std::filesystem::file_size(file);
    if (size != layout::kDrawingRecordSize) {
      Problem(file, "длина файла " + std::to_string(size) + " байт, а чертёж занимает ровно " +
                        std::to_string(layout::kDrawingRecordSize));
      // A file that is too short has no whole record to read. One that is too long is reported and
      // still goes on to the checks of its contents.
      if (size < layout::kDrawingRecordSize) return;
    }
    try {
      for (std::string& message : CheckTaskDrawing(ReadDrawingFile(file))) Problem(file, std::move(message));
    } catch (const FileError& error) {
      Problem(file, error.what());
    }
  }

  // Whether the condition's first line is text in code page 1251.
  bool CheckStory(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string first;
    // std::getline fails on an empty file, so an empty and an unreadable condition share one
    // message.
    if (!in || !std::getline(in, first)) {
      Problem(file, "пустое или нечитаемое условие");
      return false;
    }
    if (!first.empty() && first.back() == '\r') first.pop_back();
    // The byte order mark is taken off first, otherwise a line holding just the mark would pass as
    // text.
    if (WithoutByteOrderMark(first).find_first_not_of(" \t") == std::string::npos) {
      Problem(file, "первая строка условия пуста");
      return false;
    }
    // Plain ASCII is also valid UTF-8 and reads the same in code page 1251, so only a line with a
    // byte above 127 can be in the wrong encoding.
    const bool wide = std::any_of(first.begin(), first.end(), [](char c) { return c & 0x80; });
    if (wide && IsValidUtf8(first)) {
      Problem(file, "условие записано в UTF-8, а нужна кодировка 1251");
      return false;
    }
    return true;
  }

  void CheckAskedNames(const std::filesystem::path& story, const std::filesystem::path& drawing) {
    std::ifstream in(story, std::ios::binary);
    std::string first;
    // Returns without a message: this runs only after CheckStory has accepted the first line, and
    // that is where a condition is reported.
    if (!std::getline(in, first)) return;
    try {
      for (const std::string& name : NamesThePickerCannotMake(first, ReadDrawingFile(drawing)))
        report_.warnings.push_back(
            {story,
             "условие просит точку " + name +
                 ", а такого имени нет в окне выбора имён (A–F, A1–F2, 1–9): учащийся не сможет её назвать"});
    } catch (const FileError&) {
      // The drawing itself is reported by CheckDrawing.
    }
  }

  void CheckAnswers() {
    const std::filesystem::path file = AnswerFilePath(dataPath_.u8string());
    if (!std::filesystem::exists(file)) {
      Problem(file, "нет файла ответов");
      return;
    }
    std::vector<AnswerRecord> records;
    try {
      records = ReadAnswers(file);
    } catch (const FileError& error) {
      Problem(file, error.what());
      return;
    }
    // Done before the loop over the records, which needs `valueTasks` to leave those tasks out of
    // the field test.
    AnswerTextCheck kinds = CheckAnswerText(dataPath_, records, tasks_);
    for (StoreProblem& problem : kinds.problems) report_.problems.push_back(std::move(problem));
    std::map<std::pair<int, int>, int> counts;
    for (const AnswerRecord& r : records) {
      const std::pair<int, int> key{r.section, r.task};
      // Equal to 2, not greater than 1, so a task with four records gets this message once.
      if (++counts[key] == 2)
        Problem(file, "несколько ответов к задаче " + Describe(key) + ": учтётся только первый");
      if (!tasks_.count(key)) {
        if (counts[key] == 1) Problem(file, "ответ к задаче " + Describe(key) + ", которой нет");
        continue;
      }
      const Fixed4 px = ModelXToPixel(r.x);
      // A model point appears twice on the drawing: x with z in the frontal field and x with y in
      // the horizontal one. Falling outside either is a problem. Only the first record is tested,
      // as later ones do not count.
      if (counts[key] == 1 && !kinds.valueTasks.count(key) &&
          (!InField(true, px, ModelZToPixel(r.z)) || !InField(false, px, ModelYToPixel(r.y))))
        Problem(file, "ответ к задаче " + Describe(key) + " лежит вне поля чертежа");
    }
    // The other direction: each task found in the sections needs at least one record.
    for (const auto& key : tasks_)
      if (!counts.count(key)) Problem(file, "нет ответа к задаче " + Describe(key));
  }

  static std::string Describe(const std::pair<int, int>& key) {
    // The section and task come from the answer file and can be any numbers. A pair such as
    // section 0 has no file name, so it is described in words.
    if (key.first >= 1 && key.first <= kSectionCount && key.second >= 1)
      return TaskFileStem(key.first, key.second);
    return "раздел " + std::to_string(key.first) + " номер " + std::to_string(key.second);
  }

  std::filesystem::path dataPath_;
  StoreReport report_;
  std::set<std::pair<int, int>> tasks_;
};

// Slots count from 0 in the record and from 1 in messages, so slot 0 is shown as № 1.
std::string SlotText(const char* kind, const std::string& name, int slot) {
  return std::string(kind) + " " + Printable(name) + " (№ " + std::to_string(slot + 1) + ")";
}

}  // namespace

// Builds the drawing again in an empty one. Each element is checked against those accepted before
// it, and a refused one is not added, so later elements are not judged against it. The order of
// circles, lines and points therefore affects the result.
std::vector<std::string> CheckTaskDrawing(const DrawingRecord& drawing) {
  std::vector<std::string> problems;
  // The elements accepted so far, as the program's redraw builds them up.
  DrawingRecord shown = EmptyDrawing();
  // The three tests are independent, so one element can give up to three problems. Pen style 6 is
  // the last one accepted.
  const auto note = [&](const std::string& what, const std::vector<int>& codes, bool condition,
                        int penStyle) {
    if (!codes.empty()) problems.push_back(what + " не принимается: " + DescribeErrors(codes));
    if (!condition) problems.push_back(what + " не отмечен(а) как часть условия");
    if (penStyle > kLastPenStyle)
      problems.push_back(what + ": неизвестный стиль линии " + std::to_string(penStyle));
  };
  // In the order the program puts a task on the screen.
  for (int i = 0; i < drawing.circleCount; ++i) {
    const CircleRec& c = drawing.circles[static_cast<std::size_t>(i)];
    const CircleRec added = NewCircle(c.condition != 0, c.name, c.centreName, c.cx, c.cy, c.radius, c.labelX,
                                      c.labelY, c.penStyle, c.penWidth);
    const std::vector<int> codes = CheckCircle(shown, added);
    if (codes.empty()) AppendCircle(shown, added);
    note(SlotText("окружность", c.name.text(), i), codes, c.condition != 0, c.penStyle);
  }
  for (int i = 0; i < drawing.lineCount; ++i) {
    const LineRec& l = drawing.lines[static_cast<std::size_t>(i)];
    const std::string what = SlotText("прямая", l.name1.text() + l.name2.text(), i);
    // Tested apart from CheckLine: a line across two planes is reported here, yet it still joins
    // `shown` when CheckLine finds nothing.
    if (!PlanesCompatible(PointPlane(l.name1.str(), l.x1, l.y1), PointPlane(l.name2.str(), l.x2, l.y2)))
      problems.push_back(what + ": концы на разных плоскостях проекций");
    const LineRec added =
        NewLine(l.name1, l.name2, l.condition != 0, l.x1, l.y1, l.x2, l.y2, l.penStyle, l.penWidth);
    const std::vector<int> codes = CheckLine(shown, added);
    if (codes.empty()) AppendLine(shown, added);
    note(what, codes, l.condition != 0, l.penStyle);
  }
  for (int i = 0; i < drawing.pointCount; ++i) {
    const PointRec& p = drawing.points[static_cast<std::size_t>(i)];
    const PointRec added = NewPoint(p.condition != 0, p.name, p.x, p.y, p.labelX, p.labelY);
    const std::vector<int> codes = CheckPoint(shown, added);
    if (codes.empty()) AppendPoint(shown, added);
    const std::string what = SlotText("точка", p.name.text(), i);
    // A point has no pen style; 0 passes that test.
    note(what, codes, p.condition != 0, 0);
    // The circles are all in by now, whichever of the two came first.
    if (const std::string clash = PointNameClash(shown, p.name); !clash.empty())
      problems.push_back(what + " не принимается: " + clash);
  }
  return problems;
}

// Reads the condition byte by byte. Cyrillic letters of code page 1251 lie above the ASCII range,
// so a Cyrillic А is not taken for the Latin A.
std::vector<std::string> NamesThePickerCannotMake(const std::string& condition,
                                                  const DrawingRecord& drawing) {
  std::set<std::string> projections;
  std::set<std::string> bases;
  for (int i = 0; i < drawing.pointCount; ++i) {
    const std::string name = drawing.points[static_cast<std::size_t>(i)].name.str();
    projections.insert(name);
    // The base is the name without its last character, the mark: a point K" puts K" among the
    // projections and K among the bases.
    if (!name.empty()) bases.insert(name.substr(0, name.size() - 1));
  }
  const auto latin = [](char c) { return c >= 'A' && c <= 'Z'; };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  std::vector<std::string> asked;
  for (std::size_t at = 0; at < condition.size(); ++at) {
    const bool startsWord = at == 0 || !(latin(condition[at - 1]) || digit(condition[at - 1]) ||
                                         (condition[at - 1] >= 'a' && condition[at - 1] <= 'z'));
    // A name begins at the start of a word or right after another capital, so AB is read as A and
    // B, while the B in aB or 1B is passed over.
    if (!latin(condition[at]) || (!startsWord && !latin(condition[at - 1]))) continue;
    std::string base(1, condition[at]);
    while (at + 1 < condition.size() && digit(condition[at + 1])) base += condition[++at];
    std::string mark;
    // At most one quote joins the name, and `at` moves past it, so the next letter starts a word:
    // A'B' gives A' and B'.
    if (at + 1 < condition.size() && (condition[at + 1] == '"' || condition[at + 1] == '\''))
      mark = condition[++at];
    if (PickerOffersBase(base)) continue;
    // H, V and W without a mark are the planes of projection, not points.
    if (mark.empty() && (base == "H" || base == "V" || base == "W")) continue;
    // Without a mark any projection of the base is enough; with one, that very projection must be
    // in the drawing. If the drawing holds only K", a condition asking for K adds nothing, but one
    // asking for K' adds K'.
    const bool given = mark.empty() ? bases.count(base) > 0 : projections.count(base + mark) > 0;
    const std::string name = base + mark;
    // Names keep the order of their first mention, and a repeated one is listed once.
    if (!given && std::find(asked.begin(), asked.end(), name) == asked.end()) asked.push_back(name);
  }
  return asked;
}

// Each call makes its own Checker, so no problems or tasks carry over from an earlier store.
StoreReport CheckStore(const std::filesystem::path& dataPath) { return Checker(dataPath).Run(); }

}  // namespace epure::tasks
