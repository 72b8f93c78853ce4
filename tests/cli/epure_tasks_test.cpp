// epure-tasks refuses faulty task sources with their file and line, and its check finds every fault of a task
// store.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "model/cp1251.h"
#include "model/drawing_record.h"
#include "model/errors.h"
#include "model/projection.h"
#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "support/case_names.h"
#include "support/demo_store.h"
#include "support/file_bytes.h"
#include "support/test_home.h"
#include "tasks/construction_statements.h"
#include "tasks/task_source.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::TempDir;
using namespace std::string_view_literals;

// What a run of the command-line tool leaves behind: tests compare `status` with the tool's exit
// codes and search `output` for its messages.
struct CliResult {
  // Stays -1 when the pipe cannot be opened or the shell does not exit normally, so it cannot be
  // mistaken for the 0, 1 or 2 that the tests expect.
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Makes one shell word of any text by wrapping it in single quotes. A quote inside closes the
// word, adds an escaped quote and opens it again: it's becomes 'it'\''s'. Paths and arguments
// reach the shell only through here, so spaces and double quotes keep no special meaning.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // Both branches are std::string because a conditional expression needs one common type.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// `environment`: variable assignments put before the command ("TMPDIR='/x'").
CliResult RunCli(const std::vector<std::string>& args, const std::string& environment = {}) {
  // The assignments go in unquoted, since the shell would take a quoted one for the name of a
  // command. The caller has to quote the value itself.
  std::string command = environment.empty() ? Quoted(EPURE_CLI) : environment + " " + Quoted(EPURE_CLI);
  for (const std::string& arg : args) command += " " + Quoted(arg);
  // popen reads only standard output, so errors are sent to the same pipe; they arrive in `output`
  // mixed with the normal text.
  command += " 2>&1";
  CliResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  // The byte count is kept and passed to append, so output with NUL bytes is not cut at the first
  // of them. A count of 0 means end of output or a read error and ends the loop.
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
  // pclose waits for the command and returns its wait status. It comes after the pipe is drained,
  // so that the command can write all its output before the reading end closes.
  const int status = pclose(pipe);
  // The exit code may be taken from the wait status only when the process exited normally; a shell
  // ended by a signal gives -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

using testing::ReadBytes;
using testing::WriteBytes;

// The sources in the source tree, passed to `check` as its second argument so that the solutions
// are run again and compared with the stored answers.
const fs::path kDemoSources = fs::path(EPURE_SOURCE_DIR) / "data" / "tasks";

// The bundled demo store, built once into a temporary folder. The demo lesson has variants: the data path
// holds variant-1 ... variant-N, each a whole store.
class BundledStore : public testing::WithDemoStore<> {
 protected:
  static fs::path DataPath() { return DemoStore(); }
  // Store(2) is the folder variant-2 under DataPath(). Numbering starts at 1, and the default is
  // the variant that the copying tests work on.
  static fs::path Store(int variant = 1) { return DataPath() / ("variant-" + std::to_string(variant)); }
  // Counts upwards from variant-1 and stops at the first number without a folder: with variant-1,
  // variant-2 and variant-4 present the result is 2.
  static int Variants() {
    int count = 0;
    while (fs::is_directory(Store(count + 1))) ++count;
    return count;
  }

  // A fresh copy of the first variant's store to break.
  fs::path Copy() {
    // The copy lies in this test's own scratch folder, so the damage done to it cannot reach the
    // shared demo store. Call Copy() once per test: a second copy would meet files that already
    // exist, which fs::copy treats as an error with these options.
    const fs::path copy = scratch_.path() / "TASKS";
    fs::copy(Store(), copy, fs::copy_options::recursive);
    return copy;
  }

  // Static, as it needs nothing but the store's path. Its ASSERT checks return from this function
  // alone, so after a fatal failure the caller's loop still goes on to the next variant.
  static void CheckAnswersAndConditions(const fs::path& store);

  // GoogleTest makes a new fixture object for each test, so each test has a scratch folder of its
  // own.
  TempDir scratch_;
};

// Checks the demo data twice: first the stores alone, then with the sources, which also compares
// the solutions with the stored answers.
TEST_F(BundledStore, PassesTheCheckWithTasksInEverySection) {
  const CliResult result = RunCli({"check", DataPath().string()});
  EXPECT_EQ(result.status, 0) << result.output;
  // A warning leaves the exit status at 0, so the status alone would not show one; the text has to
  // be searched for it.
  EXPECT_EQ(result.output.find("предупреждение"), std::string::npos) << result.output;
  // The number the tool reports is compared with the number of folders found here, which catches a
  // check that skips some variants.
  EXPECT_NE(result.output.find("Вариантов: " + std::to_string(Variants())), std::string::npos)
      << result.output;
  const CliResult solved = RunCli({"check", DataPath().string(), kDemoSources.string()});
  EXPECT_EQ(solved.status, 0) << "the demo solutions no longer give the stored answers:\n" << solved.output;
  for (int section = 1; section <= 5; ++section) {
    int tasks = 0;
    // Counts the drawings of the first variant only. The comparison gives true or false, which
    // adds 1 or 0 to the sum.
    for (const auto& entry :
         fs::directory_iterator(Store() / "DRAW_files" / ("Razdel_" + std::to_string(section))))
      tasks += entry.path().extension() == ".vlk";
    EXPECT_GE(tasks, 3) << "section " << section;
  }
}

TEST_F(BundledStore, HoldsOneAnswerPerTaskInTheFieldAndConditionsInCodePage1251) {
  // Without this a build with no variant would leave the loop empty, and the test would pass
  // having checked nothing.
  ASSERT_GE(Variants(), 1);
  for (int variant = 1; variant <= Variants(); ++variant) CheckAnswersAndConditions(Store(variant));
}

// Goes through one store in two steps: first the number of answers must match the number of
// drawings, then for each answer its condition text and its position in the field are checked. The
// answer's section and number lead to its condition file.
void BundledStore::CheckAnswersAndConditions(const fs::path& store) {
  // Adds the store's path to failures reported below, since the same checks run for several
  // variants.
  SCOPED_TRACE(store.string());
  const auto answers = ReadAnswers(store / "ANSWER_files" / "answer.dat");
  // The second answer file tells which tasks ask for a length or an angle; without it their zeros
  // in answer.dat would be taken for points.
  const KindAnswerFile kinds = ReadAnswerText(store / "ANSWER_files" / "answers.txt");
  EXPECT_TRUE(kinds.problems.empty());
  int drawings = 0;
  for (const auto& entry : fs::recursive_directory_iterator(store / "DRAW_files"))
    drawings += entry.path().extension() == ".vlk";
  // The cast avoids comparing a signed with an unsigned number. Equal counts also keep the loop
  // below from passing on an empty answer file while drawings exist.
  ASSERT_EQ(static_cast<int>(answers.size()), drawings);
  for (const AnswerRecord& answer : answers) {
    // Section 2, task 3 leads to STORY_files/Razdel_2/B3.txt. The letter is picked by section - 1,
    // so the section has to lie in 1 to 5.
    const fs::path story =
        store / "STORY_files" / ("Razdel_" + std::to_string(answer.section)) /
        (std::string(1, "ABCDE"[answer.section - 1]) + std::to_string(answer.task) + ".txt");
    const std::string text = ReadBytes(story);
    ASSERT_FALSE(text.empty()) << story;
    // Russian text in code page 1251 is normally not valid UTF-8. Text of ASCII characters alone
    // is valid in both and would fail here, so a condition must hold some Russian text.
    EXPECT_FALSE(IsValidUtf8(text)) << story << " is not in code page 1251";
    const std::string condition = Cp1251ToUtf8(text);
    // The first letter of these verbs is left off so that both the capital and the small form
    // match: "остройте" is found in "Постройте" and in "постройте".
    EXPECT_TRUE(condition.find("остройте") != std::string::npos ||
                condition.find("айдите") != std::string::npos ||
                condition.find("пределите") != std::string::npos)
        << condition;
    EXPECT_EQ(condition.find('{'), std::string::npos) << "a value of the variant left unnamed: " << condition;
    // A length or an angle keeps zeros in answer.dat, its value in answers.txt.
    const std::optional<KindAnswer> kind = FindTaskAnswer(kinds, answer.section, answer.task);
    // A task with no entry in answers.txt is treated like one of the kPoints kind: its answer must
    // be a point inside the field.
    if (kind && kind->kind != AnswerKind::kPoints) {
      // Comparing vectors checks the three coordinates at once, and a failure prints all of them.
      EXPECT_EQ((std::vector<Fixed4>{answer.x, answer.y, answer.z}), (std::vector<Fixed4>{0, 0, 0})) << story;
      continue;
    }
    // Both projections of a point share one column, so x is converted once; z then gives the
    // frontal row and y the horizontal row. For the answer 137 83 57 that is column 251 with rows
    // 136 and 416, and both places have to lie in the field.
    const Fixed4 px = ModelXToPixel(answer.x);
    EXPECT_TRUE(InField(true, px, ModelZToPixel(answer.z)) && InField(false, px, ModelYToPixel(answer.y)))
        << story;
  }
}

// A condition that asks for a point the name picker cannot make is a warning: the store still passes.
TEST_F(BundledStore, ConditionAskingForANameThePickerCannotMakeIsAWarning) {
  const fs::path copy = Copy();
  const fs::path story = copy / "STORY_files" / "Razdel_1" / "A1.txt";
  // The text mixes two names that must be reported, K and M', with names that must not: A2" and C,
  // asked for as points, and A, B and H, which also occur in the names of a segment and a plane.
  // It is written in code page 1251, because a UTF-8 condition is an error of its own.
  WriteBytes(story, Utf8ToCp1251("Постройте проекции точки K на отрезке AB, точку M' под точкой A2\" "
                                 "и точку C, равноудалённую от A и B, на плоскости H."));
  const CliResult result = RunCli({"check", copy.string()});
  EXPECT_EQ(result.status, 0) << result.output;
  EXPECT_NE(result.output.find("A1.txt: предупреждение: условие просит точку K,"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("просит точку M'"), std::string::npos) << result.output;
  // The searched text is only the beginning of a name, so it would also catch a warning about A2"
  // or AB.
  EXPECT_EQ(result.output.find("точку A"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("точку B"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("точку C"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("точку H"), std::string::npos) << result.output;
}

// One way to damage a good store and what the check must say about it. `file` and `message` are
// looked for in the same line of the report.
struct StoreFault {
  const char* name;
  // Receives the root of a private copy and changes files under it; the demo store itself is never
  // passed in.
  std::function<void(const fs::path&)> breakStore;
  const char* file;     // the file the report must name
  const char* message;  // a piece of the report's line
};

// Adds the parameter to the existing fixture. WithParamInterface is used instead of TestWithParam
// because the fixture already derives from testing::Test, and a second such base would make it
// ambiguous.
class BrokenStore : public BundledStore, public ::testing::WithParamInterface<StoreFault> {};

TEST_P(BrokenStore, IsReportedWithItsFile) {
  const fs::path copy = Copy();
  GetParam().breakStore(copy);
  const CliResult result = RunCli({"check", copy.string()});
  EXPECT_EQ(result.status, 1) << result.output;
  bool named = false;
  std::size_t start = 0;
  // Looks at the report line by line, since the file and the message must stand together.
  // Searching the whole output for each would also pass when the file is named for one fault and
  // the message belongs to another file.
  while (start < result.output.size()) {
    // On a last line without a line break `end` is npos; substr then stops at the end of the text,
    // and the step below moves `start` to the end of the output, which ends the loop.
    const std::size_t end = result.output.find('\n', start);
    const std::string line = result.output.substr(start, end - start);
    if (line.find(GetParam().file) != std::string::npos && line.find(GetParam().message) != std::string::npos)
      named = true;
    start = end == std::string::npos ? result.output.size() : end + 1;
  }
  EXPECT_TRUE(named) << "expected a line with " << GetParam().file << " and «" << GetParam().message
                     << "» in:\n"
                     << result.output;
}

// The section is given apart from the name, so a test can put a file into a section that its
// letter does not match, such as B6.vlk in Razdel_1.
fs::path Draw(const fs::path& store, int section, const std::string& name) {
  return store / "DRAW_files" / ("Razdel_" + std::to_string(section)) / name;
}
fs::path Story(const fs::path& store, int section, const std::string& name) {
  return store / "STORY_files" / ("Razdel_" + std::to_string(section)) / name;
}
fs::path Answers(const fs::path& store) { return store / "ANSWER_files" / "answer.dat"; }

// Reads a whole record, lets the caller change it and writes it back, so the file keeps its proper
// format and only the changed values are wrong. Faults in the format itself are made on the file's
// bytes instead.
void PatchDrawing(const fs::path& file, const std::function<void(DrawingRecord&)>& change) {
  DrawingRecord record = ReadDrawingFile(file);
  change(record);
  WriteDrawingFile(file, record);
}

// The entries count on what the first demo variant holds: a line in E2, a circle in C2, at least
// three points in A2, a task A5, and A1 as the first answer record. A change to the demo tasks has
// to keep these, or the entry has to move to another task.
const StoreFault kStoreFaults[] = {
    {"MissingCondition", [](const fs::path& s) { fs::remove(Story(s, 1, "A2.txt")); }, "A2.txt",
     "нет условия задачи"},
    {"EmptyCondition", [](const fs::path& s) { WriteBytes(Story(s, 1, "A3.txt"), "\r\n"); }, "A3.txt",
     "первая строка условия пуста"},
    {"ConditionInUtf8", [](const fs::path& s) { WriteBytes(Story(s, 2, "B1.txt"), "Найдите точку\r\n"); },
     "B1.txt", "UTF-8"},
    {"ConditionWithoutDrawing", [](const fs::path& s) { WriteBytes(Story(s, 3, "C9.txt"), "x"); }, "C9.txt",
     "без чертежа"},
    {"GapInNumbering",
     [](const fs::path& s) {
       // Both files go, so the number is absent altogether; a condition left on its own is the
       // fault of ConditionWithoutDrawing. Later tasks have to remain in the section, or there
       // would be no gap, only a shorter list.
       fs::remove(Draw(s, 2, "B2.vlk"));
       fs::remove(Story(s, 2, "B2.txt"));
     },
     "B2.vlk", "пропущен номер задачи 2"},
    {"WrongSectionLetter",
     [](const fs::path& s) { fs::copy_file(Draw(s, 1, "A1.vlk"), Draw(s, 1, "B6.vlk")); }, "B6.vlk",
     "неправильное имя файла"},
    {"LeadingZero", [](const fs::path& s) { fs::rename(Draw(s, 1, "A5.vlk"), Draw(s, 1, "A05.vlk")); },
     "A05.vlk", "неправильное имя файла"},
    {"NoTaskAtAll",
     [](const fs::path& s) {
       // The root folder itself stays, so this is a store without tasks, not a path that does not
       // exist.
       fs::remove_all(s / "DRAW_files");
       fs::remove_all(s / "STORY_files");
     },
     "DRAW_files", "в хранилище нет ни одной задачи"},
    {"ShortDrawing", [](const fs::path& s) { fs::resize_file(Draw(s, 1, "A1.vlk"), 100); }, "A1.vlk",
     "длина файла 100 байт"},
    {"CountBeyondSlots",
     [](const fs::path& s) {
       std::string bytes = ReadBytes(Draw(s, 3, "C1.vlk"));
       // The cast is needed because 200 does not fit a signed char. The change is made on the raw
       // bytes, and the file keeps its length, unlike in ShortDrawing.
       bytes[0] = static_cast<char>(200);
       WriteBytes(Draw(s, 3, "C1.vlk"), bytes);
     },
     "C1.vlk", "повреждён"},
    {"PointOutOfField",
     [](const fs::path& s) {
       // Coordinates are stored with 10000 counts to a pixel, so 40000 is column 4, outside the
       // drawing field.
       PatchDrawing(Draw(s, 1, "A1.vlk"), [](DrawingRecord& r) { r.points[0].x = 40000; });
     },
     "A1.vlk", "ошибка 2"},
    {"ProjectionsOffTheLinkLine",
     [](const fs::path& s) {
       // Moves the second point 3 pixels away from the column of the first. The two projections of
       // a point must stand in one column, and this breaks that rule while the names stay as they
       // were.
       PatchDrawing(Draw(s, 1, "A1.vlk"), [](DrawingRecord& r) { r.points[1].x = r.points[0].x + 30000; });
     },
     "A1.vlk", "ошибка 4"},
    {"TwoPointsOfOneName",
     [](const fs::path& s) {
       // The two points now share a name but keep their own places, so only the name can be what
       // is refused.
       PatchDrawing(Draw(s, 1, "A2.vlk"), [](DrawingRecord& r) { r.points[2].name = r.points[0].name; });
     },
     "A2.vlk", "ошибка 3"},
    {"ElementNotOfTheCondition",
     [](const fs::path& s) {
       // `build` sets this mark to 1 on the elements of a condition; a stored task drawing with an
       // unmarked element must be reported.
       PatchDrawing(Draw(s, 5, "E2.vlk"), [](DrawingRecord& r) { r.lines[0].condition = 0; });
     },
     "E2.vlk", "не отмечен"},
    {"MissingAnswerFile", [](const fs::path& s) { fs::remove(Answers(s)); }, "answer.dat",
     "нет файла ответов"},
    {"MissingAnswer",
     [](const fs::path& s) {
       auto records = ReadAnswers(Answers(s));
       // remove_if only moves the kept records forward and returns the new end; erase then cuts
       // off the rest. What disappears is the answer of section 3, task 2, named C2 in the report.
       records.erase(std::remove_if(records.begin(), records.end(),
                                    [](const AnswerRecord& r) { return r.section == 3 && r.task == 2; }),
                     records.end());
       WriteAnswers(Answers(s), records);
     },
     "answer.dat", "нет ответа к задаче C2"},
    {"AnswerFileCutShort",
     [](const fs::path& s) { fs::resize_file(Answers(s), fs::file_size(Answers(s)) - 1); }, "answer.dat",
     "не кратна"},
    {"AnswerOutOfField",
     [](const fs::path& s) {
       auto records = ReadAnswers(Answers(s));
       // 1300000 is 130 units. The frontal row would be 250 - 2 * 130 = -10, above the top of the
       // image.
       records[0].z = 1300000;
       WriteAnswers(Answers(s), records);
     },
     "answer.dat", "ответ к задаче A1 лежит вне поля"},
    {"CoordinateNearTheLimitOf64Bits",
     [](const fs::path& s) {
       // Adding more than 7 to this value overflows a signed 64-bit number, which is undefined in
       // C++. The limit has to be tested on the value as read, before it takes part in any sum.
       PatchDrawing(Draw(s, 1, "A1.vlk"), [](DrawingRecord& r) { r.points[0].y = INT64_MAX - 7; });
     },
     "A1.vlk", "вне допустимых пределов"},
    {"LineTwoBillionPixelsLong",
     [](const fs::path& s) {
       // At 10000 counts to a pixel this is 2 * 10^13, far too large for 32 bits but well within
       // 64. The report must name the field and give its value in pixels, not in counts.
       PatchDrawing(Draw(s, 5, "E2.vlk"), [](DrawingRecord& r) { r.lines[0].x2 = ToFixed(2000000000); });
     },
     "E2.vlk", "x2 = 2000000000 пикс. вне допустимых пределов"},
    {"PenWidthOutOfRange",
     [](const fs::path& s) {
       // 1 << 30 is 1073741824, which still fits a 32-bit int, so the width reaches the check
       // without wrapping round.
       PatchDrawing(Draw(s, 5, "E2.vlk"), [](DrawingRecord& r) { r.lines[0].penWidth = 1 << 30; });
     },
     "E2.vlk", "толщина линии"},
    {"AnswerNearTheLimitOf64Bits",
     [](const fs::path& s) {
       auto records = ReadAnswers(Answers(s));
       // The negative counterpart of the coordinate case: subtracting more than 3 would overflow,
       // and so would negating the value.
       records[1].x = INT64_MIN + 3;
       WriteAnswers(Answers(s), records);
     },
     "answer.dat", "координата вне допустимых пределов"},
    {"PointNamedLikeACircle",
     [](const fs::path& s) {
       // Points and circles share one set of names, so a name used by a circle is taken for a
       // point as well.
       PatchDrawing(Draw(s, 3, "C2.vlk"), [](DrawingRecord& r) { r.points[0].name = r.circles[0].name; });
     },
     "C2.vlk", "так уже названа окружность"},
    {"SecondAnswerForOneTask",
     [](const fs::path& s) {
       auto records = ReadAnswers(Answers(s));
       // The two records are equal to the last value, so a repeated task is a fault even when its
       // answers agree.
       records.push_back(records[0]);
       WriteAnswers(Answers(s), records);
     },
     "answer.dat", "несколько ответов к задаче A1"},
};

// The last argument turns `name` into the end of the test's name. GoogleTest accepts only letters,
// digits and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenStore, ::testing::ValuesIn(kStoreFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// --- build ---

struct SourceFault {
  // One faulty source and the refusal it must bring. The table for `build` and the one shared by
  // `run` and `build` both use it, but the second expects the message to follow the line number
  // directly.
  const char* name;
  // A string_view, because some sources contain NUL bytes. Those literals need the sv suffix,
  // which keeps the full length; without it the text would end at the first NUL.
  std::string_view text;
  int line;             // the line the message must name; 0: only the file
  const char* message;  // a piece of the message
};

// The smallest source used here that builds: one task with a condition, a point and an answer. The
// point gives two projections, since three numbers are x, y and z.
constexpr const char* kGood = "section 1\ntask 1\ncondition Условие\npoint A 30 20 40\nanswer 30 20 40\n";

const SourceFault kSourceFaults[] = {
    {"UnknownKeyword", "section 1\ntask 1\npiont A\" 30 40\n", 3, "неизвестная команда «piont»"},
    {"PointOutOfField", "section 1\ntask 1\ncondition У\npoint A\" 30 40\npoint B\" 270 10\nanswer 1 1 1\n",
     5, "ошибка 2"},
    {"NameTwice", "section 1\ntask 1\ncondition У\npoint A\" 30 40\npoint A\" 50 10\nanswer 1 1 1\n", 5,
     "ошибка 3"},
    {"OffTheLinkLine", "section 1\ntask 1\ncondition У\npoint A\" 30 40\npoint A' 32 10\nanswer 1 1 1\n", 5,
     "ошибка 4"},
    {"LineAcrossPlanes",
     "section 1\ntask 1\ncondition У\npoint A\" 30 40\npoint B' 50 10\nline A\" B'\nanswer 1 1 1\n", 6,
     "ошибка 10"},
    {"LineTwice",
     "section 1\ntask 1\ncondition У\npoint A 30 20 40\npoint B 50 10 10\nline A\" B\"\nline B\" A\"\nanswer "
     "1 1 1\n",
     7, "ошибка 6"},
    {"LineToUnknownPoint", "section 1\ntask 1\ncondition У\npoint A\" 30 40\nline A\" C\"\nanswer 1 1 1\n", 5,
     "точка C\" не задана"},
    {"RadiusTooLarge",
     "section 1\ntask 1\ncondition У\npoint O\" 130 60\ncircle R1\" O\" 100,5\nanswer 1 1 1\n", 5,
     "ошибка 9"},
    {"CircleOffItsCentresPlane",
     "section 1\ntask 1\ncondition У\npoint O\" 130 60\ncircle R1' O\" 10\nanswer 1 1 1\n", 5,
     "на разных плоскостях"},
    {"BadNumber", "section 1\ntask 1\ncondition У\npoint A\" 30,12345 40\n", 4, "не число"},
    {"BadName", "section 1\ntask 1\ncondition У\npoint ABC\" 30 40\n", 4, "точка «ABC\"»"},
    {"SectionOutOfRange", "section 6\n", 1, "раздел 6 вне пределов"},
    {"AnswerOutOfField", "section 1\ntask 1\ncondition У\npoint A\" 30 40\nanswer 30 130 40\n", 5,
     "вне поля чертежа"},
    {"AnswerTwice", "section 1\ntask 1\ncondition У\nanswer 1 1 1\nanswer 1 1 1\n", 5, "ответ уже задан"},
    {"NoAnswer", "section 1\ntask 1\ncondition У\n", 0, "нет строки answer"},
    {"TextOutsideCodePage1251", "section 1\ntask 1\ncondition Угол α\nanswer 1 1 1\n", 3, "1251"},
    {"ByteThatCodePage1251LeavesUnassigned", "section 1\ntask 1\ncondition Угол\u0098\nanswer 1 1 1\n", 3,
     "1251"},
    {"NulInAName", "section 1\ntask 1\ncondition У\npoint A\0\" 30 40\n"sv, 4, "точка «A\\x00\"»"},
    {"ConstructionMissingAWord",
     "section 1\ntask 1\ncondition У\npoint A 30 20 40\nparallel D\" A\" A\" B\" 300\nanswer 1 1 1\n", 5,
     "ожидается parallel НОВАЯ P A B CX CY"},
    {"ClickOffTheImage",
     "section 1\ntask 1\ncondition У\npoint A 30 20 40\nperpendicular D\" A\" A\" B\" 600 10\nanswer 1 1 1\n",
     5, "x щелчка 600 вне пределов"},
    {"ConstructionOnAnUnknownPoint",
     "section 1\ntask 1\ncondition У\npoint A 30 20 40\npoint B 60 10 10\nline A' B'\n"
     "vcross K' K\" A' B'\nanswer 1 1 1\n",
     7, "vcross: точка K\" не задана"},
    {"ConstructionOnAnUnknownLine",
     "section 1\ntask 1\ncondition У\npoint A 30 20 40\npoint B 60 10 10\n"
     "hcross K\" A\" A\" B\"\nanswer 1 1 1\n",
     6, "hcross: прямая A\" B\" не задана"},
    {"SolutionTwice", "section 1\ntask 1\ncondition У\nsolution\nsolution\nanswer 1 1 1\n", 5,
     "solution уже задан"},
    {"AnswerNameWithAMark", "section 1\ntask 1\ncondition У\nanswer K\"\n", 4, "answer ИМЯ"},
    {"Utf16", "\xFF\xFEs\0e\0c\0"sv, 1, "файл записан в UTF-16, а нужна кодировка UTF-8"},
};

class BadSource : public ::testing::TestWithParam<SourceFault> {};

// The store's path does not exist beforehand, so its absence afterwards shows that the whole
// source was judged before anything was written.
TEST_P(BadSource, IsRefusedWithFileAndLineAndNothingIsWritten) {
  TempDir dir;
  const fs::path source = dir.path() / "bad.task";
  // Built from the string_view with its length, so the NUL bytes of the special cases reach the
  // file.
  WriteBytes(source, std::string(GetParam().text));
  const fs::path store = dir.path() / "TASKS";
  const CliResult result = RunCli({"build", source.string(), store.string()});
  EXPECT_EQ(result.status, 1) << result.output;
  const std::string place =
      source.string() + (GetParam().line > 0 ? ":" + std::to_string(GetParam().line) + ":" : ":");
  EXPECT_NE(result.output.find(place), std::string::npos) << result.output;
  EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
  EXPECT_FALSE(fs::exists(store));
}

INSTANTIATE_TEST_SUITE_P(Faults, BadSource, ::testing::ValuesIn(kSourceFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// What `build` refuses, `run` (and so `check` with the sources) refuses too, with the same message.
const SourceFault kRunAndBuildFaults[] = {
    {"AnswerOutsideTheField", "section 1\ntask 1\ncondition У\npoint A\" 30 40\nanswer 99999 99999 99999\n",
     5, "точка-ответ 99999 99999 99999 лежит вне поля чертежа"},
    {"PointNamedLikeACircle",
     "section 1\ntask 1\ncondition У\npoint O\" 130 60\ncircle R1\" O\" 20\npoint R1\" 50 50\nanswer 1 1 1\n",
     6, "точка R1\" не принимается: так уже названа окружность"},
    {"CircleNamedLikeAPoint",
     "section 1\ntask 1\ncondition У\npoint O\" 130 60\npoint R1\" 50 50\ncircle R1\" O\" 20\nanswer 1 1 1\n",
     6, "окружность R1\" не принимается: так уже названа точка"},
    {"ConstructedPointNamedLikeACircle",
     "section 3\ntask 1\ncondition У\npoint A 150 30 60\npoint B 50 30 60\nline A\" B\"\n"
     "point C\" 100 100\npoint D\" 100 20\nline C\" D\"\npoint E\" 130 70\ncircle R1\" E\" 20\n"
     "cross R1\" A\" B\" C\" D\"\nanswer 1 1 1\n",
     12, "cross: точка R1\" не принимается: так уже названа окружность"},
};

class RunAndBuildFault : public ::testing::TestWithParam<SourceFault> {};

// The full text "path:line: message" is looked for in both outputs, so the two commands cannot
// drift apart in wording or in the line they name. In the last case of the table the clashing
// point comes from a `cross` statement, so points made by a construction obey the same naming
// rule.
TEST_P(RunAndBuildFault, IsRefusedByBothWithOneMessage) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  WriteBytes(source, std::string(GetParam().text));
  const std::string refusal =
      source.string() + ":" + std::to_string(GetParam().line) + ": " + GetParam().message;
  const CliResult run = RunCli({"run", source.string()});
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(refusal), std::string::npos) << run.output;
  const CliResult build = RunCli({"build", source.string(), (dir.path() / "TASKS").string()});
  EXPECT_EQ(build.status, 1) << build.output;
  EXPECT_NE(build.output.find(refusal), std::string::npos) << build.output;
}

INSTANTIATE_TEST_SUITE_P(Faults, RunAndBuildFault, ::testing::ValuesIn(kRunAndBuildFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Several editors start UTF-8 with a byte order mark: it is the encoding's, not the first command's.
TEST(BuildStore, ReadsASourceThatStartsWithAByteOrderMark) {
  TempDir dir;
  WriteBytes(dir.path() / "a.task", std::string(kUtf8ByteOrderMark) + kGood);
  const fs::path store = dir.path() / "TASKS";
  const CliResult build = RunCli({"build", (dir.path() / "a.task").string(), store.string()});
  ASSERT_EQ(build.status, 0) << build.output;
  // The condition comes out in code page 1251 with a CR LF line end, and no trace of the byte
  // order mark may remain in front of it.
  EXPECT_EQ(Cp1251ToUtf8(ReadBytes(store / "STORY_files" / "Razdel_1" / "A1.txt")), "Условие\r\n");
  EXPECT_EQ(RunCli({"run", (dir.path() / "a.task").string()}).status, 0);
}

// A condition saved in UTF-8 is named for its encoding; its bytes are not read as the names it asks for.
TEST_F(BundledStore, AConditionInUtf8IsNamedForItsEncodingAlone) {
  const fs::path copy = Copy();
  // The text asks for point K, which brings a warning when it is written in code page 1251. That
  // no such warning appears shows that the encoding fault ends the reading of this file.
  WriteBytes(Story(copy, 1, "A1.txt"), std::string(kUtf8ByteOrderMark) + "Найдите точку K на прямой AB\r\n");
  const CliResult result = RunCli({"check", copy.string()});
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("A1.txt: условие записано в UTF-8, а нужна кодировка 1251"), std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("условие просит точку"), std::string::npos) << result.output;
}

// Two files define A1 and the third defines A3, so one build meets both a repeated task and a gap
// at A2. Both must be reported in one run, and the store already in place must stay as it was.
TEST(BuildStore, RefusesGapsAndRepeatedTasksAcrossFilesAndKeepsTheOldStore) {
  TempDir dir;
  WriteBytes(dir.path() / "src" / "one.task", kGood);
  WriteBytes(dir.path() / "src" / "three.task",
             "section 1\ntask 3\ncondition У\npoint A 30 20 40\nanswer 30 20 40\n");
  WriteBytes(dir.path() / "src" / "again.task", kGood);
  const fs::path store = dir.path() / "TASKS";
  // A drawing of an earlier store; that it is still there at the end shows that a refused build
  // did not begin to clear the folder.
  WriteBytes(store / "DRAW_files" / "Razdel_1" / "old.vlk", "old");
  const CliResult result = RunCli({"build", (dir.path() / "src").string(), store.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find("нет задачи A2"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("уже задана"), std::string::npos) << result.output;
  EXPECT_TRUE(fs::exists(store / "DRAW_files" / "Razdel_1" / "old.vlk"));
}

TEST(BuildStore, WritesTheDrawingConditionAndAnswerThatShowListsBack) {
  TempDir dir;
  // The source uses a comment, both decimal signs, a condition on two lines, a point on the axis
  // with x alone, a dashed line and a circle. The two condition lines come out as one, joined by a
  // space.
  WriteBytes(dir.path() / "a.task",
             "# comment\nsection 2\ntask 1\ncondition Найдите\ncondition точку K.\n"
             "point A 30,5 20 40\npoint K* 100\npoint B\" 60 10\nline A\" B\" dash 2\n"
             "circle R1' A' 15.25\nanswer 12,5 0 7\n");
  const fs::path store = dir.path() / "TASKS";
  const fs::path stale = store / "DRAW_files" / "Razdel_1" / "A1.vlk";
  // The stale file lies in section 1, while the source has only section 2. A build that just
  // overwrote the files it makes would leave it there.
  WriteBytes(stale, "stale");
  ASSERT_EQ(RunCli({"build", (dir.path() / "a.task").string(), store.string()}).status, 0);
  EXPECT_FALSE(fs::exists(stale)) << "the store must hold only what the sources give";

  EXPECT_EQ(Cp1251ToUtf8(ReadBytes(store / "STORY_files" / "Razdel_2" / "B1.txt")), "Найдите точку K.\r\n");
  const auto answers = ReadAnswers(store / "ANSWER_files" / "answer.dat");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].section, 2);
  EXPECT_EQ(answers[0].task, 1);
  // Answers are kept in model units times 10000, so 12,5 becomes 125000; this is not a pixel
  // value.
  EXPECT_EQ(answers[0].x, 125000);
  EXPECT_EQ(answers[0].y, 0);
  EXPECT_EQ(answers[0].z, 70000);

  const fs::path drawing = store / "DRAW_files" / "Razdel_2" / "B1.vlk";
  const DrawingRecord record = ReadDrawingFile(drawing);
  // Point A with three numbers gives A" and A', and K* and B" give one each: four in all, stored
  // in the order of the source.
  ASSERT_EQ(record.pointCount, 4);
  // The column is 525 - 2 * 30.5 = 464, as one model unit is two pixels and x grows to the left.
  // The rows go from 250 upwards for z (40 gives 170) and downwards for y (20 gives 290).
  EXPECT_EQ(record.points[0].x, ModelXToPixel(305000));
  EXPECT_EQ(record.points[0].y, ModelZToPixel(400000));
  EXPECT_EQ(record.points[1].y, ModelYToPixel(200000));
  EXPECT_EQ(record.points[2].y, kAxisRow);
  // A radius is stored in pixels like the coordinates, so 15.25 units become 30.5 pixels, or
  // 305000 counts.
  EXPECT_EQ(record.circles[0].radius, 2 * 152500);
  // The source has no `solution` line, so all that it draws belongs to the condition and carries
  // the mark 1.
  for (int i = 0; i < record.pointCount; ++i) EXPECT_EQ(record.points[i].condition, 1);
  EXPECT_EQ(record.lines[0].condition, 1);
  EXPECT_EQ(record.circles[0].condition, 1);

  const CliResult shown = RunCli({"show", drawing.string()});
  EXPECT_EQ(shown.status, 0);
  // The listing is in the source format but not the source word for word: point A comes back as
  // its two projections, decimals have a comma, and the circle follows the line. The text is
  // compared whole, so order and spacing count too.
  EXPECT_EQ(shown.output,
            "# точек 4, прямых 1, окружностей 1\n"
            "point A\" 30,5 40\npoint A' 30,5 20\npoint K* 100\npoint B\" 60 10\n"
            "line A\" B\" dash 2\ncircle R1' A' 15,25\n");
}

TEST(Cli, ShowRefusesADrawingWithValuesNoToolWritesNamingTheFile) {
  TempDir dir;
  DrawingRecord record = EmptyDrawing();
  // lines[0] belongs to the drawing only when the count covers it; without this the bad values
  // would not be part of the record.
  record.lineCount = 1;
  record.lines[0].name1 = ElementName::FromText("A\"");
  record.lines[0].name2 = ElementName::FromText("B\"");
  // The difference of the two ends does not fit 64 bits, so `show` has to refuse the values before
  // it calculates anything from them.
  record.lines[0].x1 = INT64_MIN;
  record.lines[0].x2 = INT64_MAX;
  const fs::path file = dir.path() / "forged.vlk";
  WriteDrawingFile(file, record);
  const CliResult result = RunCli({"show", file.string()});
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find("forged.vlk"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("вне допустимых пределов"), std::string::npos) << result.output;
}

TEST(Cli, ExplainsItselfAndRefusesUnknownCommands) {
  const CliResult help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  // The pieces include argument lists, so renaming an argument in the help also needs a change
  // here.
  for (const char* piece :
       {"build", "check", "show", "point A\" X Z", "circle", "answer X Y Z", "run [--counts]",
        "show [--counts]", "answer ИМЯ", "solution", "parallel НОВАЯ P A B CX CY",
        "vcross-circle НОВАЯ1 НОВАЯ2 P R", "hcross НОВАЯ P A B", "segment НОВАЯ A B ДЛИНА",
        "angle-line НОВАЯ P A B УГОЛ", "ничего не построено"})
    EXPECT_NE(help.output.find(piece), std::string::npos) << piece;
  // Status 2 stands for a wrong command line, here an unknown command and a `check` without its
  // store. Status 1, as below, is for a proper command whose data cannot be used.
  EXPECT_EQ(RunCli({"frobnicate"}).status, 2);
  EXPECT_EQ(RunCli({"check"}).status, 2);
  const CliResult missing = RunCli({"show", "/nonexistent/A1.vlk"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("/nonexistent/A1.vlk"), std::string::npos) << missing.output;
}

// --- constructions, solution, run ---

// A plane given by two parallel lines: the second line is built by the parallel tool in the condition; the
// solution carries K" over to the horizontal projection with the tools.
constexpr const char* kConstructed =
    "section 2\ntask 1\ncondition Найдите K.\n"
    "point A 200 20 20\npoint B 130 90 100\nline A\" B\"\nline A' B'\n"
    "point C 60 40 40\nparallel D\" C\" A\" B\" 300 100\n"
    "point K\" 137 57\n"
    "solution\n"
    "vcross K' K\" A' B'\n"
    "answer K\n";

// Compares the whole output, so the order is fixed too: the points, then the lines, then the
// answer. The solution's K' is among the points, because --counts does not set it apart.
TEST(RunSource, PrintsEveryElementWithItsCountsAndTheAnswer) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  // The answer is in model counts, the elements in pixel counts. K" at (251, 136) and K' at (251,
  // 416) give x = (525 - 251) / 2 = 137, y = (416 - 250) / 2 = 83 and z = (250 - 136) / 2 = 57.
  WriteBytes(source, kConstructed);
  const CliResult result = RunCli({"run", "--counts", source.string()});
  EXPECT_EQ(result.status, 0) << result.output;
  // parallel: click (300, 100), x 300 px; Y = 1.05e6 * -1.6e6 / 1.4e6 + 1.7e6 = 2.9e6 beyond the axis,
  // held at 2500000 and x recomputed: (2500000 - 1700000) * 1400000 / -1600000 + 4050000 = 3350000.
  // vcross: t = round(10000 * 1260000 / 1400000) = 9000; y = 2900000 + 1400000 * 9000 / 10000 = 4160000.
  EXPECT_EQ(result.output,
            "point A\" 1250000 2100000 1300000 1980000\n"
            "point A' 1250000 2900000 1300000 2900000\n"
            "point B\" 2650000 500000 2700000 380000\n"
            "point B' 2650000 4300000 2700000 4300000\n"
            "point C\" 4050000 1700000 4100000 1580000\n"
            "point C' 4050000 3300000 4100000 3300000\n"
            "point D\" 3350000 2500000 3400000 2500000\n"
            "point K\" 2510000 1360000 2560000 1240000\n"
            "point K' 2510000 4160000 2560000 4160000\n"
            "line A\" B\" 1250000 2100000 2650000 500000\n"
            "line A' B' 1250000 2900000 2650000 4300000\n"
            "line C\" D\" 4050000 1700000 3350000 2500000\n"
            "answer 1370000 830000 570000\n");
}

TEST(RunSource, ShowsTheSolutionAsBuiltAndTheConstructedConditionAsGiven) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  WriteBytes(source, kConstructed);
  const CliResult result = RunCli({"run", source.string()});
  EXPECT_EQ(result.status, 0) << result.output;
  // The heading divides the listing: what the condition gives must come before it, and what the
  // solution adds after it. If the heading were absent `built` would be npos and the two
  // comparisons below would prove nothing, but the last check requires the heading.
  const std::size_t built = result.output.find("# построено при решении:\n");
  // D" is made by a `parallel` statement, yet it stands with the given elements, because the
  // statement comes before `solution`. Column 335 and row 250 are x = (525 - 335) / 2 = 95 and z =
  // 0.
  EXPECT_LT(result.output.find("point D\" 95 0\n"), built) << result.output;
  EXPECT_LT(result.output.find("line C\" D\"\n"), built) << result.output;
  EXPECT_NE(result.output.find("# построено при решении:\npoint K' 137 83\nanswer 137 83 57\n"),
            std::string::npos)
      << result.output;
}

TEST(RunSource, RefusalsCarryTheProgramsMessageAndNothingCreatedIsOnlyNoted) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  // A and B have the same x, so both projections of the line run down column 125. K" stands in
  // column 251, and a vertical through it is parallel to them.
  WriteBytes(source,
             "section 1\ntask 1\ncondition У\npoint A 200 20 20\npoint B 200 90 100\n"
             "line A\" B\"\nline A' B'\npoint K\" 137 57\n"
             "vcross K' K\" A' B'\n"     // a vertical line: nothing to cross
             "hcross M' K\" A' B'\n"     // point and line in different projections
             "hcross M\" K\" A\" B\"\n"  // a vertical line crossed by a horizontal: a point
             "answer 1 1 1\n");
  const CliResult result = RunCli({"run", "--counts", source.string()});
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find(source.string() + ":9: ничего не построено: "), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(source.string() + ":10: " + ErrorMessage(10) + "\n"), std::string::npos)
      << result.output;
  // The statement after the refused one is still carried out. A horizontal through K" at row 136
  // meets column 125, which gives 1250000 1360000.
  EXPECT_NE(result.output.find("point M\" 1250000 1360000 1300000 1360000\n"), std::string::npos)
      << result.output;

  // The same file without the refused statement, so the empty crossing is the only event left; the
  // status must then be 0 while the note still appears.
  WriteBytes(source,
             "section 1\ntask 1\ncondition У\npoint A 200 20 20\npoint B 200 90 100\n"
             "line A\" B\"\nline A' B'\npoint K\" 137 57\nvcross K' K\" A' B'\nanswer 1 1 1\n");
  const CliResult quiet = RunCli({"run", source.string()});
  EXPECT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_NE(quiet.output.find(":9: ничего не построено: "), std::string::npos) << quiet.output;
}

// The segment and line-at-angle statements run their tools: the counts the tools store (the tools' tables of
// cases give the same numbers), and the tools' refusals and silences at their lines.
TEST(RunSource, SegmentAndAngleLineBuildWhatTheirToolsBuild) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  // In pixels A" is (100, 200), B" is (400, 200) and P" is (200, 100), so the line is horizontal
  // and the expected places can be worked out by hand.
  WriteBytes(source,
             "section 1\ntask 1\ncondition У\n"
             "point A\" 212.5 25\npoint B\" 62.5 25\nline A\" B\"\npoint P\" 162.5 75\n"
             "angle-line K\" P\" A\" B\" 45\n"  // 45 degrees, 50 pixels from P" towards A"B"
             "segment C\" A\" B\" 40\n"         // 40 units = 80 pixels from A" towards B"
             "segment D\" B\" A\" -12.5\n"      // 25 pixels beyond B", away from A"
             "answer 1 1 1\n");
  const CliResult result = RunCli({"run", "--counts", source.string()});
  EXPECT_EQ(result.status, 0) << result.output;
  // For K" both shifts are 50 * cos 45° = 35.3553 pixels: 200 - 35.3553 = 164.6447 and 100 +
  // 35.3553 = 135.3553. C" stands at 100 + 80 = 180 and D" at 400 + 25 = 425, both on row 200. The
  // angle statement also has to add the line P"K".
  for (const char* line :
       {"point K\" 1646447 1353553 1696447 1353553\n", "line P\" K\" 2000000 1000000 1646447 1353553\n",
        "point C\" 1800000 2000000 1850000 2000000\n", "point D\" 4250000 2000000 4300000 2000000\n"})
    EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
}

TEST(RunSource, SegmentAndAngleLineRefusalsAndSilencesCarryTheirLines) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  WriteBytes(source,
             "section 1\ntask 1\ncondition У\n"
             "point A\" 212.5 25\npoint B\" 62.5 25\nline A\" B\"\npoint P\" 162.5 75\npoint Q' 162.5 40\n"
             "segment C\" A\" A\" 10\n"         // line 9: one point twice
             "angle-line K\" P\" A\" B\" 90\n"  // line 10: a right angle builds nothing
             "segment E\" A\" Q' 10\n"          // line 11: two planes
             "answer 1 1 1\n");
  const CliResult result = RunCli({"run", "--counts", source.string()});
  EXPECT_EQ(result.status, 1) << result.output;
  EXPECT_NE(result.output.find(source.string() + ":9: " + ErrorMessage(13) + "\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(source.string() + ":10: ничего не построено: "), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(source.string() + ":11: " + ErrorMessage(10) + "\n"), std::string::npos)
      << result.output;
  EXPECT_EQ(result.output.find("point K\""), std::string::npos) << result.output;
}

// The construction statements run on a drawing in memory: no temporary folder is made, so none is left
// behind by a run or a build that is killed.
TEST(RunSource, RunAndBuildNeedNoTemporaryFolder) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  WriteBytes(source, kConstructed);
  // TMPDIR names a folder that does not exist, so code that tried to make a file there would fail.
  // The value is quoted here because RunCli puts the assignment into the command as it stands.
  const std::string noTemporaryFolder = "TMPDIR=" + Quoted((dir.path() / "missing").string());
  const CliResult run = RunCli({"run", source.string()}, noTemporaryFolder);
  EXPECT_EQ(run.status, 0) << run.output;
  const CliResult build =
      RunCli({"build", source.string(), (dir.path() / "TASKS").string()}, noTemporaryFolder);
  EXPECT_EQ(build.status, 0) << build.output;
}

TEST(RunSource, ShowCountsPrintsADrawingFileTheSameWay) {
  TempDir dir;
  WriteBytes(dir.path() / "a.task", kConstructed);
  const fs::path store = dir.path() / "TASKS";
  ASSERT_EQ(RunCli({"build", (dir.path() / "a.task").string(), store.string()}).status, 0);
  // The drawing comes from the written store here, not from a source in memory. The expected lines
  // are the ones that `run --counts` prints for the same elements, so storing the drawing must not
  // round or shift them.
  const CliResult shown =
      RunCli({"show", "--counts", (store / "DRAW_files" / "Razdel_2" / "B1.vlk").string()});
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.output.find("point D\" 3350000 2500000 3400000 2500000\n"), std::string::npos)
      << shown.output;
  EXPECT_NE(shown.output.find("line C\" D\" 4050000 1700000 3350000 2500000\n"), std::string::npos)
      << shown.output;
}

TEST(BuildStore, SolutionStaysOutOfTheTaskDrawingAndGivesTheAnswer) {
  TempDir dir;
  WriteBytes(dir.path() / "a.task", kConstructed);
  const fs::path store = dir.path() / "TASKS";
  const CliResult built = RunCli({"build", (dir.path() / "a.task").string(), store.string()});
  ASSERT_EQ(built.status, 0) << built.output;
  const DrawingRecord record = ReadDrawingFile(store / "DRAW_files" / "Razdel_2" / "B1.vlk");
  // A, B and C give two projections each, and D" and K" one each: eight points. K' would be the
  // ninth, but it belongs to the solution. The three lines are A"B", A'B' and the C"D" made by
  // `parallel`.
  EXPECT_EQ(record.pointCount, 8);
  EXPECT_EQ(record.lineCount, 3);
  for (int i = 0; i < record.pointCount; ++i) {
    EXPECT_NE(record.points[i].name.str(), "K'");
    EXPECT_EQ(record.points[i].condition, 1) << record.points[i].name.str();
  }
  // The third line is the one made by `parallel`. It comes before `solution`, so it counts as
  // given although a tool built it.
  EXPECT_EQ(record.lines[2].condition, 1);
  const auto answers = ReadAnswers(store / "ANSWER_files" / "answer.dat");
  ASSERT_EQ(answers.size(), 1u);
  // `answer K` takes x and z from K" and y from K'. K' exists only after the solution has run, so
  // the build has to run it even though its elements are left out of the drawing.
  EXPECT_EQ(answers[0].x, 1370000);
  EXPECT_EQ(answers[0].y, 830000);
  EXPECT_EQ(answers[0].z, 570000);
}

TEST(BuildStore, RefusedConstructionOrMissingAnswerPointStopsTheBuild) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  const fs::path store = dir.path() / "TASKS";
  // K' lies on the horizontal plane and A"B" on the frontal one, so `parallel` has to refuse.
  // `build` stops where `run` would report the refusal and go on.
  WriteBytes(source,
             "section 1\ntask 1\ncondition У\npoint A 200 20 20\npoint B 130 90 100\nline A\" B\"\n"
             "point K' 137 57\nparallel D' K' A\" B\" 300 300\nanswer 1 1 1\n");
  CliResult result = RunCli({"build", source.string(), store.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find(source.string() + ":8: parallel не принимается: ошибка 10"), std::string::npos)
      << result.output;
  // Only K" is drawn. `answer K` needs both projections, as one of them alone leaves y unknown.
  WriteBytes(source, "section 1\ntask 1\ncondition У\npoint K\" 137 57\nanswer K\n");
  result = RunCli({"build", source.string(), store.string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.output.find(source.string() + ":5: точки-ответа K' нет на чертеже"), std::string::npos)
      << result.output;
  // Checked after both attempts, so neither of the refused builds may have created the folder.
  EXPECT_FALSE(fs::exists(store));
}

TEST(CheckStore, WithTheSourcesReRunsSolutionsAndReportsAStaleAnswer) {
  TempDir dir;
  WriteBytes(dir.path() / "src" / "a.task", kConstructed);
  const fs::path store = dir.path() / "TASKS";
  ASSERT_EQ(RunCli({"build", (dir.path() / "src").string(), store.string()}).status, 0);
  const std::string mismatch = "решение даёт";
  const CliResult fresh = RunCli({"check", store.string(), (dir.path() / "src").string()});
  EXPECT_EQ(fresh.status, 0) << fresh.output;
  EXPECT_EQ(fresh.output.find(mismatch), std::string::npos) << fresh.output;

  const fs::path answerFile = store / "ANSWER_files" / "answer.dat";
  auto answers = ReadAnswers(answerFile);
  // Adds one model unit, turning y from 83 to 84. The point stays inside the field, so nothing in
  // the store alone shows that it is wrong.
  answers[0].y += 10000;
  WriteAnswers(answerFile, answers);
  const CliResult withoutSources = RunCli({"check", store.string()});
  // Without the sources `check` has no solution to compare with, so the changed answer must go
  // unnoticed; that is why the status is not tested here.
  EXPECT_EQ(withoutSources.output.find(mismatch), std::string::npos) << withoutSources.output;
  const CliResult result = RunCli({"check", store.string(), (dir.path() / "src").string()});
  EXPECT_EQ(result.status, 1) << result.output;
  // The line named is that of `answer K`, the 13th of the source. The message gives the stored
  // answer first and the solution's second, both in model units.
  EXPECT_NE(result.output.find("a.task:13: задача B1: в хранилище ответ 137 84 57, а решение даёт 137 83 57"),
            std::string::npos)
      << result.output;
}

}  // namespace
}  // namespace epure

namespace epure {
namespace {

// --- the intersection and measuring statements ---

// Frontal projections: A"B" along row 130, C"D" down column 325, circles R1" (centre E" (265, 110), 40
// pixels) and R2" (centre F" (325, 110), 50 pixels).
constexpr const char* kCrossings =
    "section 3\ntask 1\ncondition Найдите K.\n"
    "point A 150 30 60\npoint B 50 30 60\nline A\" B\"\nline A' B'\n"
    "point C\" 100 100\npoint D\" 100 20\nline C\" D\"\n"
    "point E\" 130 70\npoint F\" 100 70\ncircle R1\" E\" 20\ncircle R2\" F\" 25\n"
    "solution\n"
    "cross K\" A\" B\" C\" D\"\n"
    "cross-line-circle 1\" 2\" A\" B\" R2\"\n"
    "cross-circles 3\" 4\" R1\" R2\"\n"
    "distance A\" B\"\n"
    "angle A\" B\" C\" D\"\n"
    "vcross K' K\" A' B'\n"
    "answer K\n";

// Runs the crossing and measuring statements on figures chosen so that the results can be worked
// out by hand. Measures add nothing to the drawing and are printed as sentences.
TEST(CrossingStatements, RunTheToolsAndPrintTheMeasures) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  WriteBytes(source, kCrossings);
  const CliResult result = RunCli({"run", "--counts", source.string()});
  EXPECT_EQ(result.status, 0) << result.output;
  // K" is simply column 325 on row 130. A"B" is 200 pixels long, which is 100 units at two pixels
  // to the unit. The circles meet at column 265 + 22.5 = 287.5, 33.0719 pixels above and below row
  // 110.
  for (const char* line : {
           "point K\" 3250000 1300000 3300000 1300000\n",
           // The line along row 130 meets R2": x = 325 ± √(2500 - 400), the right crossing first.
           "point 1\" 3708258 1300000 3758258 1300000\n",
           "point 2\" 2791742 1300000 2841742 1300000\n",
           // d = 60, p = 22,5, h = round(√(1600 - 506,25) · 10000): the upper crossing first.
           "point 3\" 2875000 769281 2925000 769281\n",
           "point 4\" 2875000 1430719 2925000 1430719\n",
           "Расстояние от A\" до B\" = 100,00\n",
           "Угол между A\"B\" и C\"D\" = 90,00\n",
           "answer 1000000 300000 600000\n",
       })
    EXPECT_NE(result.output.find(line), std::string::npos) << line << result.output;
  // The measures must be printed in the order of their statements. If the first were absent its
  // position would be npos, and the comparison would fail.
  EXPECT_LT(result.output.find("Расстояние"), result.output.find("Угол")) << result.output;
  EXPECT_EQ(result.output.find("ничего не построено"), std::string::npos) << result.output;
}

TEST(CrossingStatements, RefusalsAndEmptyCrossingsNameTheirLine) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  // R2" has its centre at (485, 50) and a radius of 40 pixels. Row 130 passes 80 pixels below the
  // centre, and the centre of R1" is about 228 pixels away, while the radii add up to 80, so
  // neither the line nor the other circle reaches it.
  WriteBytes(source,
             "section 3\ntask 1\ncondition У\n"
             "point A 150 30 60\npoint B 50 30 60\nline A\" B\"\nline A' B'\n"  // lines 4 to 7
             "point E\" 130 70\ncircle R1\" E\" 20\npoint F\" 20 100\ncircle R2\" F\" 20\n"
             "cross K\" A\" B\" A' B'\n"                 // 12: lines of different planes
             "cross K\" A\" B\" A\" B\"\n"               // 13: the same line twice
             "cross-line-circle 1\" 2\" A\" B\" R2\"\n"  // 14: the line misses R2"
             "cross-circles 3\" 4\" R1\" R2\"\n"         // 15: circles apart
             "distance A\" B'\n"                         // 16: points of different planes
             "angle A\" B\" A\" B\"\n"  // 17: a measure, never "ничего не построено"
             "answer 1 1 1\n");
  const CliResult result = RunCli({"run", source.string()});
  EXPECT_EQ(result.status, 1) << result.output;
  const std::string at = source.string() + ":";
  EXPECT_NE(result.output.find(at + "12: " + ErrorMessage(10) + "\n"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find(at + "13: ничего не построено: прямые параллельны\n"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(at + "14: ничего не построено: прямая не пересекает окружность\n"),
            std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(at + "15: ничего не построено: окружности не пересекаются"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(at + "16: " + ErrorMessage(10) + "\n"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find(at + "17:"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("Угол между A\"B\" и A\"B\" = 0,00\n"), std::string::npos) << result.output;
  EXPECT_EQ(result.output.find("point K\""), std::string::npos) << result.output;
}

// The statements of a task source are listed in code only: the keywords the parsers compare (read from their
// sources, so that a new one cannot be missed) and the construction statements' table. The refusal of an
// unknown keyword names every one, --help shows each with its usage, and data/tasks/README.md holds the
// format help word for word.
TEST(SourceFormat, RefusalHelpAndReadmeNameEveryStatement) {
  // Collects the keywords by searching the parser's source text for comparisons written exactly as
  // `keyword == "..."`. A set drops the repeats when a word is compared in several places.
  const auto compared = [](const char* source) {
    const std::string text = ReadBytes(fs::path(EPURE_SOURCE_DIR) / "src" / "tasks" / source);
    const std::regex keyword(R"re(keyword == "([a-z-]+)")re");
    std::set<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), keyword), end; it != end; ++it)
      found.insert((*it)[1]);
    return found;
  };
  std::set<std::string> parsed = compared("task_source.cpp");
  // If the parser were written in another way the search would find nothing, and the comparisons
  // below would lose their meaning; one keyword sure to exist guards against that.
  ASSERT_EQ(parsed.count("point"), 1u) << "the parser no longer compares `keyword == \"...\"`: read it anew";
  const CliResult help = RunCli({"--help"});
  // The entry must begin a line after two spaces and be followed by a space or a line end.
  // Otherwise `cross` would count as shown because of `cross-circles`.
  const auto shown = [&help](const std::string& start) {
    return help.output.find("\n  " + start + " ") != std::string::npos ||
           help.output.find("\n  " + start + "\n") != std::string::npos;
  };
  for (const tasks::StatementDef& def : tasks::ConstructionStatements()) {
    parsed.insert(std::string(def.keyword));
    EXPECT_TRUE(shown(std::string(def.usage))) << def.usage;
  }

  // Stays empty if the parser accepts the unknown word, and the ASSERT below then fails.
  std::string refusal;
  try {
    tasks::ParseTaskText("unknown.task", "frobnicate\n");
  } catch (const tasks::SourceError& e) {
    refusal = e.what();
  }
  const std::string expected = "ожидается ";
  ASSERT_NE(refusal.find(expected), std::string::npos) << refusal;
  std::string list = refusal.substr(refusal.find(expected) + expected.size());
  const std::string either = " или ";
  // The last two words of the list are joined by " или " instead of a comma. With that replaced,
  // one separator is left to split at: "a, b или c" becomes "a, b, c".
  for (std::size_t at; (at = list.find(either)) != std::string::npos;) list.replace(at, either.size(), ", ");
  std::set<std::string> named;
  for (std::size_t from = 0, to; from <= list.size(); from = to + 2) {
    // After the last word find gives npos, which min turns into the list's length; `from` then
    // becomes length + 2 and ends the loop. For "a, b" the pieces are 0 to 1 and 3 to 4, and the
    // next start, 6, is past the end.
    to = std::min(list.find(", ", from), list.size());
    named.insert(list.substr(from, to - from));
  }
  // Equality of the sets works both ways: a keyword absent from the message fails, and so does one
  // that the message names but the parser does not compare.
  EXPECT_EQ(named, parsed) << refusal;

  std::set<std::string> all = parsed;
  // The keywords from variants.cpp are added only now. The help has to show them, but the refusal
  // of an unknown keyword is not expected to list them.
  for (const std::string& keyword : compared("variants.cpp")) all.insert(keyword);
  for (const std::string& keyword : all) EXPECT_TRUE(shown(keyword)) << keyword;
  const std::string readme = ReadBytes(fs::path(EPURE_SOURCE_DIR) / "data" / "tasks" / "README.md");
  // The opening and closing fences are part of the searched text, so the README's block may hold
  // nothing before or after the help.
  EXPECT_NE(readme.find(std::string("```\n") + tasks::SourceFormatHelp() + "```\n"), std::string::npos)
      << "data/tasks/README.md must hold SourceFormatHelp() as it is";
}

}  // namespace
}  // namespace epure
