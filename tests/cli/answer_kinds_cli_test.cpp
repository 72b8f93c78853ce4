// A length, an angle or several points as the answer: epure-tasks builds them from their sources into
// answers.txt beside an unchanged answer.dat, refuses a faulty one with its file and line writing nothing,
// prints them from run, and its check finds a line that cannot be read or disagrees with answer.dat.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "support/case_names.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/test_home.h"

namespace epure {
namespace {

// Exercises the tool through its command line: sources are written to a temporary folder, a store
// is built from them, and the exit status, the output and the files left behind are judged.
// KindStore supplies eight good sources and the store's paths; a test must call Build before it
// reads or checks the store, while the run command works straight from a source. BrokenKindStore
// damages a freshly built store and expects check to report it, whereas BadKindSource gives build
// one faulty source and expects a refusal. The two fault tables feed these parameterised tests, so
// a new fault needs just a new row.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunTasksTool;
using testing::TempDir;
using testing::WriteBytes;

// A1 length given outright, A2 the distance A"B", A3 the angle between A"B" and A"C", A4 the points A and B;
// one point task in each other section, so that the store as a whole passes the check.
const std::vector<std::pair<const char*, const char*>> kKindSources = {
    {"A1.task", "section 1\ntask 1\ncondition Найдите длину.\nanswer length 50,5\n"},
    {"A2.task",
     "section 1\ntask 2\ncondition Найдите длину AB.\npoint A 200 20 30\npoint B 100 60 90\nline A\" B\"\n"
     "solution\nanswer length distance A\" B\"\n"},
    {"A3.task",
     "section 1\ntask 3\ncondition Найдите угол.\npoint A\" 200 30\npoint B\" 100 90\npoint C\" 100 30\n"
     "line A\" B\"\nline A\" C\"\nanswer angle angle A\" B\" A\" C\"\n"},
    {"A4.task",
     "section 1\ntask 4\ncondition Найдите обе точки.\npoint A 30 20 40\npoint B 60 10 10\nanswer points B "
     "A\n"},
    {"B1.task", "section 2\ntask 1\ncondition Найдите точку.\npoint A 30 20 40\nanswer A\n"},
    {"C1.task", "section 3\ntask 1\ncondition Найдите точку.\nanswer 10 20 30\n"},
    {"D1.task", "section 4\ntask 1\ncondition Найдите точку.\nanswer 10 20 30\n"},
    {"E1.task", "section 5\ntask 1\ncondition Найдите точку.\nanswer 10 20 30\n"},
};

// GoogleTest makes a new fixture for each test, so every test gets its own folder with the sources
// written afresh and may delete or rewrite them without affecting another.
class KindStore : public ::testing::Test {
 protected:
  KindStore() {
    for (const auto& [name, text] : kKindSources) WriteBytes(Sources() / name, text);
  }

  fs::path Sources() const { return dir.path() / "src"; }
  fs::path Store() const { return dir.path() / "TASKS"; }
  fs::path AnswerText() const { return Store() / "ANSWER_files" / "answers.txt"; }
  fs::path AnswerDat() const { return Store() / "ANSWER_files" / "answer.dat"; }

  // The error output is kept beside the source and store folders, not inside them, so it never
  // becomes part of what the tool is given to read.
  testing::CliRun Tool(const std::vector<std::string>& args) {
    return RunTasksTool(args, (dir.path() / "stderr.txt").string());
  }

  // ASSERT_EQ returns from the function it stands in, which therefore has to return void. A failed
  // build ends this helper with the tool's output in the message, but the body of the calling test
  // still goes on.
  void Build() {
    const testing::CliRun run = Tool({"build", Sources().string(), Store().string()});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
  }

  TempDir dir;
};

TEST_F(KindStore, BuildWritesTheKindsBesideAnUnchangedAnswerFileAndTheCheckPasses) {
  Build();
  // A2 measures the frontal projections (200, 30) and (100, 90): the root of 100² + 60² is
  // 116.619. A3 is the angle whose tangent is 60/100, which is 30.9638 degrees. A4 lists B before
  // A because its answer line does. The comma of 50,5 in the source becomes a point in this file.
  EXPECT_EQ(ReadBytes(AnswerText()),
            "1 1 length 50.5\n"
            "1 2 length 116.619\n"
            "1 3 angle 30.9638\n"
            "1 4 points 60 10 10 30 20 40\n");
  // All eight tasks have a record in answer.dat, whatever the kind of answer. The length and angle
  // tasks hold 0 0 0 there, and their values stand in answers.txt alone.
  const std::vector<AnswerRecord> records = ReadAnswers(AnswerDat());
  ASSERT_EQ(records.size(), 8u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ((std::vector<Fixed4>{records[i].task, records[i].x, records[i].y, records[i].z}),
              (std::vector<Fixed4>{i + 1, 0, 0, 0}));
  EXPECT_EQ((std::vector<Fixed4>{records[3].x, records[3].y, records[3].z}),
            (std::vector<Fixed4>{ToFixed(60), ToFixed(10), ToFixed(10)}))
      << "a several-points task keeps its first point in answer.dat";
  // Index 4 is B1, the first record after section 1's four. Its source names the point A, and the
  // record holds that point's coordinates.
  EXPECT_EQ((std::vector<Fixed4>{records[4].x, records[4].y, records[4].z}),
            (std::vector<Fixed4>{ToFixed(30), ToFixed(20), ToFixed(40)}));

  // The first check sees the store alone; the second also gets the sources and compares their
  // solutions with the stored answers.
  const testing::CliRun check = Tool({"check", Store().string()});
  EXPECT_EQ(check.status, 0) << check.out;
  const testing::CliRun solved = Tool({"check", Store().string(), Sources().string()});
  EXPECT_EQ(solved.status, 0) << solved.out;
}

TEST_F(KindStore, RunPrintsTheAnswerOfEveryKind) {
  // Printed lengths and angles have a decimal comma, unlike the decimal point in answers.txt.
  const std::vector<std::pair<const char*, std::string>> expected = {
      {"A1.task", "answer length 50,5\n"},   {"A2.task", "answer length 116,619\n"},
      {"A3.task", "answer angle 30,9638\n"}, {"A4.task", "answer points 60 10 10 30 20 40\n"},
      {"C1.task", "answer 10 20 30\n"},
  };
  for (const auto& [name, line] : expected) {
    const testing::CliRun run = Tool({"run", (Sources() / name).string()});
    EXPECT_EQ(run.status, 0) << name << run.err;
    // Must come before the subtraction below: the sizes are unsigned, so an output shorter than
    // the expected line would wrap round to a huge offset. Only the tail is compared, which leaves
    // whatever run prints earlier unconstrained.
    ASSERT_GE(run.out.size(), line.size()) << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - line.size()), line) << name;
  }
  // With --counts the length appears in ten-thousandths: 116.619 becomes 1166190.
  const testing::CliRun counts = Tool({"run", "--counts", (Sources() / "A2.task").string()});
  EXPECT_NE(counts.out.find("answer length 1166190\n"), std::string::npos) << counts.out;
}

TEST_F(KindStore, AStoreOfPointTasksHasNoTextFileAndStillPasses) {
  // All of section 1 goes, and a point task takes its place so that the section is not left empty.
  // With no length, angle or several-points answer remaining, build has nothing to put in
  // answers.txt.
  for (const char* name : {"A1.task", "A2.task", "A3.task", "A4.task"}) fs::remove(Sources() / name);
  WriteBytes(Sources() / "A1.task", "section 1\ntask 1\ncondition Найдите точку.\nanswer 1 2 3\n");
  Build();
  EXPECT_FALSE(fs::exists(AnswerText()));
  const testing::CliRun check = Tool({"check", Store().string(), Sources().string()});
  EXPECT_EQ(check.status, 0) << check.out;
}

TEST_F(KindStore, CheckWithTheSourcesFindsAStaleKindAnswer) {
  Build();
  std::string text = ReadBytes(AnswerText());
  // The 7 is the length of "116.619". The new value is still a readable length, and answer.dat
  // still holds zeros for the task, so the store agrees with itself and only solving the source
  // reveals the difference.
  text.replace(text.find("116.619"), 7, "117");
  WriteBytes(AnswerText(), text);
  EXPECT_EQ(Tool({"check", Store().string()}).status, 0) << "the store alone is consistent";
  const testing::CliRun run = Tool({"check", Store().string(), Sources().string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.out.find("A2.task:8: задача A2: в answers.txt ответ length 117, а решение даёт length 116,619"),
      std::string::npos)
      << run.out;
  // A task whose source became a point task while the store still holds its length.
  WriteBytes(Sources() / "A1.task", "section 1\ntask 1\ncondition Найдите точку.\npoint K 1 2 3\nanswer K\n");
  // The store has not been rebuilt, so the altered A2 answer is reported here as well; the test
  // therefore searches for A1's message instead of comparing the whole output.
  const testing::CliRun changed = Tool({"check", Store().string(), Sources().string()});
  EXPECT_NE(changed.out.find("задача A1: в answers.txt ответ length 50,5, а в исходнике ответ — точка"),
            std::string::npos)
      << changed.out;
}

// One way to damage a built store and the report it must cause. The function receives both paths
// because a row may change either file. Rows that alter answer.dat still name answers.txt, since
// the disagreement is reported against the text file.
struct KindStoreFault {
  const char* name;
  std::function<void(const fs::path& answerText, const fs::path& answerDat)> breakStore;
  const char* file;     // the file the report must name
  const char* message;  // a piece of the report's line
};

class BrokenKindStore : public KindStore, public ::testing::WithParamInterface<KindStoreFault> {};

// The file name and the message have to occur in the same output line; finding them in two
// separate lines does not count. Other lines are allowed, because one fault may bring several
// reports.
TEST_P(BrokenKindStore, IsReportedWithItsFile) {
  Build();
  GetParam().breakStore(AnswerText(), AnswerDat());
  const testing::CliRun run = Tool({"check", Store().string()});
  EXPECT_EQ(run.status, 1) << run.out;
  bool named = false;
  std::size_t start = 0;
  while (start < run.out.size()) {
    // A last line without a newline gives npos, which min cuts down to the end of the text; start
    // then passes the end and the loop stops.
    const std::size_t end = std::min(run.out.find('\n', start), run.out.size());
    const std::string line = run.out.substr(start, end - start);
    named = named || (line.find(GetParam().file) != std::string::npos &&
                      line.find(GetParam().message) != std::string::npos);
    start = end + 1;
  }
  EXPECT_TRUE(named) << "expected a line with " << GetParam().file << " and «" << GetParam().message
                     << "» in:\n"
                     << run.out;
}

void AppendAnswerLine(const fs::path& file, const std::string& line) {
  WriteBytes(file, ReadBytes(file) + line + "\n");
}

// Rewrites the file with only the x of one section 1 task changed. The records stay well formed,
// so what check finds is the disagreement with answers.txt: x = 5 for the length task A1, which
// must hold 0 0 0, or x = 30 for A4, whose first point is 60 10 10.
void SetAnswerRecordX(const fs::path& answerDat, int task, Fixed4 x) {
  std::vector<AnswerRecord> records = ReadAnswers(answerDat);
  for (AnswerRecord& r : records)
    if (r.section == 1 && r.task == task) r.x = x;
  WriteAnswers(answerDat, records);
}

// The first four rows append a line to good contents, while the off-field and oversized rows
// replace the whole file. The oversized one is 2 << 20 bytes, or 2 MiB.
const KindStoreFault kKindStoreFaults[] = {
    {"UnreadableLine", [](const fs::path& t, const fs::path&) { AppendAnswerLine(t, "1 2 angle big"); },
     "answers.txt", "строка 5: «big» не число"},
    {"LineOfNoTask", [](const fs::path& t, const fs::path&) { AppendAnswerLine(t, "not a line"); },
     "answers.txt", "строка 5: раздел «not»"},
    {"SecondLineForATask", [](const fs::path& t, const fs::path&) { AppendAnswerLine(t, "1 1 length 7"); },
     "answers.txt", "несколько строк с ответом к задаче A1"},
    {"AnswerOfATaskThatIsNot", [](const fs::path& t, const fs::path&) { AppendAnswerLine(t, "3 9 angle 7"); },
     "answers.txt", "ответ к задаче C9, которой нет"},
    {"PointOffTheField",
     [](const fs::path& t, const fs::path&) { WriteBytes(t, "1 4 points 60 10 10 30 20 400\n"); },
     "answers.txt", "A4: точка 2 ответа (30 20 400) лежит вне поля"},
    {"LengthWithAPointInAnswerDat",
     [](const fs::path&, const fs::path& dat) { SetAnswerRecordX(dat, 1, ToFixed(5)); }, "answers.txt",
     "ответ к задаче A1 в answer.dat (5 0 0) не согласован с этим файлом: там должно быть 0 0 0"},
    {"FirstPointNotInAnswerDat",
     [](const fs::path&, const fs::path& dat) { SetAnswerRecordX(dat, 4, ToFixed(30)); }, "answers.txt",
     "там должно быть 60 10 10 (первая точка ответа)"},
    {"OversizedFile", [](const fs::path& t, const fs::path&) { WriteBytes(t, std::string(2 << 20, '#')); },
     "answers.txt", "повреждён"},
};

// The name goes into the test's name unchanged, so each row needs a unique one made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenKindStore, ::testing::ValuesIn(kKindStoreFaults),
                         [](const auto& info) { return std::string(info.param.name); });

struct KindSourceFault {
  const char* name;
  const char* elements;  // the statements between condition and answer
  const char* answer;    // the answer line, the source's last
  const char* message;   // a piece of the message, which names the answer line
};

class BadKindSource : public ::testing::TestWithParam<KindSourceFault> {};

// Each case is a complete source whose answer line comes last, so the place the error must name
// can be worked out from the text before it. Besides the message, the test requires that the store
// folder does not exist afterwards: a refusal has to come before anything is created.
TEST_P(BadKindSource, IsRefusedWithFileAndLineAndNothingIsWritten) {
  TempDir dir;
  const fs::path source = dir.path() / "bad.task";
  const std::string head = std::string("section 1\ntask 1\ncondition У\n") + GetParam().elements;
  const int answerLine = 1 + static_cast<int>(std::count(head.begin(), head.end(), '\n'));
  WriteBytes(source, head + GetParam().answer + "\n");
  const fs::path store = dir.path() / "TASKS";
  const testing::CliRun run =
      RunTasksTool({"build", source.string(), store.string()}, (dir.path() / "stderr.txt").string());
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string expected = source.string() + ":" + std::to_string(answerLine) + ": ";
  EXPECT_NE(run.err.find(expected), std::string::npos) << "expected " << expected << " in:\n" << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(store));
}

// Both projections of the segment are drawn, so the rows that use this drawing can refer to
// existing points and lines on either plane and fail for the reason they test.
constexpr const char* kTwoPoints = "point A 30 20 40\npoint B 60 10 10\nline A\" B\"\nline A' B'\n";

const KindSourceFault kKindSourceFaults[] = {
    {"NegativeLength", "", "answer length -1", "длина -1 вне пределов 0..1000"},
    {"LengthBeyondAnyDrawing", "", "answer length 1000,5", "вне пределов 0..1000"},
    {"LengthNotANumber", "", "answer length 5x", "«5x» не число"},
    {"LengthWithoutValue", "", "answer length", "ожидается answer length ЗНАЧЕНИЕ"},
    {"AngleAbove180", "", "answer angle 180,01", "угол 180,01 вне пределов 0..180"},
    {"NegativeAngle", "", "answer angle -5", "угол -5 вне пределов"},
    {"AngleWithThreeLineEnds", kTwoPoints, "answer angle angle A\" B\" A'",
     "ожидается answer angle ЗНАЧЕНИЕ"},
    {"DuplicatePoint", kTwoPoints, "answer points A B A", "точка A названа дважды"},
    {"OnePoint", kTwoPoints, "answer points A", "от 2 до 6 точек"},
    {"SevenPoints", kTwoPoints, "answer points A B C D E F A1", "от 2 до 6 точек"},
    {"PointWithAMark", kTwoPoints, "answer points A\" B", "имя точки без знака проекции"},
    {"DistanceToItself", kTwoPoints, "answer length distance A\" A\"", "до той же точки"},
    {"DistanceOfABaseName", kTwoPoints, "answer length distance A B", "нужно имя проекции точки"},
    {"DistanceAcrossPlanes", kTwoPoints, "answer length distance A\" B'", "на разных плоскостях проекций"},
    {"DistanceToAMissingPoint", kTwoPoints, "answer length distance A\" K\"", "точки K\" нет на чертеже"},
    {"AngleOfAMissingLine", "point A 30 20 40\npoint B 60 10 10\nline A\" B\"\n",
     "answer angle angle A\" B\" A' B'", "прямой A'B' нет на чертеже"},
    {"AngleAcrossPlanes", kTwoPoints, "answer angle angle A\" B\" A' B'", "на разных плоскостях проекций"},
    {"PointWithoutItsHorizontalProjection", "point A 30 20 40\npoint K\" 80 20\n", "answer points A K",
     "точки K' нет на чертеже"},
    {"PointsAtOnePlace", "point A 30 20 40\npoint K 30 20 40\n", "answer points A K",
     "точки A и K совпадают"},
    {"KindAfterAPoint", "answer 1 1 1\n", "answer angle 5", "ответ уже задан в строке 4"},
};

// These names also become test names as they stand, under the same restrictions as those of the
// store faults.
INSTANTIATE_TEST_SUITE_P(Faults, BadKindSource, ::testing::ValuesIn(kKindSourceFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KindSourceHelp, NamesEveryForm) {
  TempDir dir;
  const testing::CliRun help = RunTasksTool({"--help"}, (dir.path() / "stderr.txt").string());
  // The forms are matched literally, Russian placeholders included, so rewording them in the help
  // text means changing this list too.
  for (const char* form : {"answer length ДЛИНА", "answer length distance P Q", "answer angle УГОЛ",
                           "answer angle angle A B C D", "answer points K L", "ANSWER_files/answers.txt"})
    EXPECT_NE(help.out.find(form), std::string::npos) << form;
}

}  // namespace
}  // namespace epure
