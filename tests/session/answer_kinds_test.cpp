// Answers that are a length, an angle or several points are read from answers.txt line by line, judged
// within their tolerances (strictly less than 1.5 units, 1 degree), and a task whose line cannot be read
// is never judged.
#include "session/store/answer_kinds.h"

#include <gtest/gtest.h>

#include <fstream>

#include "fixtures/road/store_builder.h"
#include "model/file_error.h"
#include "model/projection.h"
#include "session/records/archive.h"
#include "session/records/kind_answer_test.h"
#include "session/records/results.h"
#include "session/store/task_store.h"
#include "support/case_names.h"
#include "support/session_home.h"

namespace epure {
namespace {

// Covers answers that are a length, an angle or two to six points, first as pure functions and
// then through a whole test of a task. The early suites feed values and points straight to the
// checks, then text to the parser, whose result holds the readable answers and the problems side
// by side. Lookup by section and task works on that result, and a problem naming a task overrides
// a readable line for the same task. The fixture at the end puts the same three answers in a store
// on disk, starts a task and runs a test, then looks at the results, pictures and archive left
// behind. Numbers are Fixed4, with four decimals held as an integer, so 1.5 is 15000.
EPURE_PRINT_CASES_BY_NAME();

using testing::SessionHome;
using testing::StoreBuilder;
using testing::TempDir;

// The helpers fix section 1 and give each kind its own task number: 1 for a length, 2 for an
// angle, 3 for points. Expected values in the parser tests compare equal only when the text line
// uses the same numbers, as "1 1 length" and "1 2 angle" do.
KindAnswer LengthAnswer(Fixed4 value) { return {1, 1, AnswerKind::kLength, value, {}}; }
KindAnswer AngleAnswer(Fixed4 value) { return {1, 2, AnswerKind::kAngle, value, {}}; }
KindAnswer PointsAnswer(std::vector<ModelPoint> points) {
  return {1, 3, AnswerKind::kPoints, 0, std::move(points)};
}

// One row of the table: the stored answer, the value typed by the student and the expected
// verdict. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct TypedValue {
  const char* name;
  KindAnswer answer;
  Fixed4 typed;
  bool right;
};

class ValueTolerance : public ::testing::TestWithParam<TypedValue> {};

TEST_P(ValueTolerance, IsStrictlyBelowTheLimit) {
  EXPECT_EQ(CheckValueAnswer(GetParam().answer, GetParam().typed), GetParam().right);
}

// The rows step over both edges of each limit. A length of 100 accepts 101.49 (1014900) and
// refuses 101.5 (1015000), since a difference equal to the limit already fails. With the answer
// 106.7708, typing 105.3 differs by 14708 and passes, while 105.27 differs by 15008 and fails. The
// angle 27.92 against 29.32 differs by 1.4, which a length would be allowed but an angle is not.
INSTANTIATE_TEST_SUITE_P(
    Answers, ValueTolerance,
    ::testing::Values(TypedValue{"LengthExact", LengthAnswer(ToFixed(100)), ToFixed(100), true},
                      TypedValue{"LengthJustBelowAbove", LengthAnswer(ToFixed(100)), 1014900, true},
                      TypedValue{"LengthAtToleranceAbove", LengthAnswer(ToFixed(100)), 1015000, false},
                      TypedValue{"LengthJustBelowBelow", LengthAnswer(ToFixed(100)), 985100, true},
                      TypedValue{"LengthAtToleranceBelow", LengthAnswer(ToFixed(100)), 985000, false},
                      TypedValue{"LengthFourDecimalsTypedWithTwo", LengthAnswer(1067708), 1053000, true},
                      TypedValue{"LengthFourDecimalsPastTolerance", LengthAnswer(1067708), 1052700, false},
                      TypedValue{"AngleExact", AngleAnswer(279200), 279200, true},
                      TypedValue{"AngleJustBelowAbove", AngleAnswer(279200), 289100, true},
                      TypedValue{"AngleAtToleranceAbove", AngleAnswer(279200), 289200, false},
                      TypedValue{"AngleJustBelowBelow", AngleAnswer(279200), 269300, true},
                      TypedValue{"AngleAtToleranceBelow", AngleAnswer(279200), 269200, false},
                      TypedValue{"AngleToleranceIsOneDegreeNotOneAndAHalf", AngleAnswer(279200), 293200,
                                 false},
                      TypedValue{"AngleZero", AngleAnswer(0), 9999, true},
                      TypedValue{"AngleStraight", AngleAnswer(ToFixed(180)), 1790000, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The two points share y and lie 50 apart in x and 30 apart in z, far beyond the tolerance, so
// neither can be taken for the other in the cases below.
const ModelPoint kFirst{ToFixed(150), ToFixed(60), ToFixed(40)};
const ModelPoint kSecond{ToFixed(100), ToFixed(60), ToFixed(70)};

// Offsets are raw Fixed4 values: 14999 shifts a coordinate by 1.4999, while whole units go through
// ToFixed.
ModelPoint Moved(ModelPoint p, Fixed4 dx, Fixed4 dy, Fixed4 dz) { return {p.x + dx, p.y + dy, p.z + dz}; }

// The order inside both lists is free, but their sizes matter: one point too few or one too many
// makes the whole answer wrong, even when the others fit.
struct ChosenPoints {
  const char* name;
  std::vector<ModelPoint> answer;
  std::vector<ModelPoint> chosen;
  bool right;
};

class SeveralPoints : public ::testing::TestWithParam<ChosenPoints> {};

TEST_P(SeveralPoints, AreAllFoundInAnyOrder) {
  EXPECT_EQ(CheckPointsAnswer(PointsAnswer(GetParam().answer), GetParam().chosen), GetParam().right);
}

// The tolerance holds for each coordinate by itself, not for the distance: 1.4999 off in x, y and
// z together is still right. In the crosswise case the answers lie at x 150 and 152 and the chosen
// points at 151 and 150. The point at 151 is near both answers, but the one at 150 fits only the
// first. Giving 151 to the first answer because it is met first would leave 152 without a partner,
// so a matching that takes the first fit and never reconsiders would fail this row.
INSTANTIATE_TEST_SUITE_P(
    Answers, SeveralPoints,
    ::testing::Values(
        ChosenPoints{"AllRight", {kFirst, kSecond}, {kFirst, kSecond}, true},
        ChosenPoints{"AllRightInAnotherOrder", {kFirst, kSecond}, {kSecond, kFirst}, true},
        ChosenPoints{"OneMissing", {kFirst, kSecond}, {kSecond}, false},
        ChosenPoints{"OneWrong", {kFirst, kSecond}, {kFirst, Moved(kSecond, 0, ToFixed(10), 0)}, false},
        ChosenPoints{
            "OneTooMany", {kFirst, kSecond}, {kFirst, kSecond, Moved(kFirst, ToFixed(30), 0, 0)}, false},
        ChosenPoints{"TheSamePointTwice", {kFirst, kSecond}, {kFirst, kFirst}, false},
        ChosenPoints{"EachCoordinateJustWithin",
                     {kFirst, kSecond},
                     {Moved(kSecond, -14999, 14999, -14999), Moved(kFirst, 14999, -14999, 14999)},
                     true},
        ChosenPoints{
            "OneCoordinateAtTheTolerance", {kFirst, kSecond}, {kFirst, Moved(kSecond, 0, 0, 15000)}, false},
        // Both chosen points are near the first answer point and none near the second: each answer point
        // needs a chosen point of its own.
        ChosenPoints{"CloseAnswerPointsNeedTwoPoints",
                     {kFirst, Moved(kFirst, ToFixed(2), 0, 0)},
                     {Moved(kFirst, -ToFixed(1), 0, 0), Moved(kFirst, -5000, 0, 0)},
                     false},
        ChosenPoints{"CloseAnswerPointsMatchedCrosswise",
                     {kFirst, Moved(kFirst, ToFixed(2), 0, 0)},
                     {Moved(kFirst, ToFixed(1), 0, 0), kFirst},
                     true},
        ChosenPoints{"SixPointsShuffled",
                     {kFirst, kSecond, Moved(kFirst, ToFixed(10), 0, 0), Moved(kFirst, ToFixed(20), 0, 0),
                      Moved(kFirst, ToFixed(30), 0, 0), Moved(kFirst, ToFixed(40), 0, 0)},
                     {Moved(kFirst, ToFixed(40), 0, 0), Moved(kFirst, ToFixed(20), 0, 0), kSecond,
                      Moved(kFirst, ToFixed(30), 0, 0), kFirst, Moved(kFirst, ToFixed(10), 0, 0)},
                     true}),
    [](const auto& info) { return std::string(info.param.name); });

// A row expects either an answer or a problem. When `read` is set, `task` is not looked at. When
// both are empty, a problem is expected that names no task.
struct AnswerLineCase {
  const char* name;
  const char* line;
  std::optional<KindAnswer> read;           // the answer read, or nothing when the line is a problem
  std::optional<std::pair<int, int>> task;  // the task a problem names
};

class AnswerLine : public ::testing::TestWithParam<AnswerLineCase> {};

TEST_P(AnswerLine, IsReadOrNamedAsAProblem) {
  // The empty line put in front makes the tested line number 2, so a parser that counts from zero
  // or skips blank lines in its count is caught. The "\r\n" ending checks that the carriage return
  // does not become part of the last word.
  const KindAnswerFile text = ParseAnswerText("answers.txt", std::string("\n") + GetParam().line + "\r\n");
  if (GetParam().read) {
    ASSERT_TRUE(text.problems.empty()) << text.problems.front().message;
    ASSERT_EQ(text.answers.size(), 1u);
    EXPECT_EQ(text.answers[0], *GetParam().read);
    // Writing the answer must give back the very text that was read, so a readable row has to be
    // spelled as the writer spells it: "180" and not "180.0".
    EXPECT_EQ(AnswerTextLine(text.answers[0]), std::string(GetParam().line));
    // Readable rows end here; the checks below are for refused lines only.
    return;
  }
  EXPECT_TRUE(text.answers.empty());
  ASSERT_EQ(text.problems.size(), 1u);
  EXPECT_EQ(text.problems[0].line, 2);
  // The problem keeps the section and task whenever both could be read, however bad the rest of
  // the line is. Lookup relies on this to refuse that task.
  EXPECT_EQ(text.problems[0].task, GetParam().task);
  EXPECT_FALSE(text.problems[0].message.empty());
}

// The limits are tried from both sides where they are inclusive: length 0 and angle 180 are read,
// -3 and 180.0001 are not. Points come as triples, so five numbers are refused, as are one point,
// seven points and the same point given twice. The number of twenty nines does not fit in 64 bits
// and must end as a problem, not as a wrapped value. In the last rows section 6, task "x" and task
// "01" give no usable task, so the expected problem names none.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerLine,
    ::testing::Values(
        AnswerLineCase{"Length", "1 1 length 106.7708", LengthAnswer(1067708), {}},
        AnswerLineCase{"Angle", "1 2 angle 27.92", AngleAnswer(279200), {}},
        AnswerLineCase{"Points",
                       "1 3 points 156.833 60 46.584 103.167 60 73.416",
                       PointsAnswer({{1568330, 600000, 465840}, {1031670, 600000, 734160}}),
                       {}},
        AnswerLineCase{"ZeroLength", "1 1 length 0", LengthAnswer(0), {}},
        AnswerLineCase{"StraightAngle", "1 2 angle 180", AngleAnswer(ToFixed(180)), {}},
        AnswerLineCase{"NegativeLength", "1 1 length -3", {}, std::make_pair(1, 1)},
        AnswerLineCase{"AngleAbove180", "1 2 angle 180.0001", {}, std::make_pair(1, 2)},
        AnswerLineCase{"DecimalComma", "1 1 length 10,5", {}, std::make_pair(1, 1)},
        AnswerLineCase{"FiveDecimals", "1 1 length 10.12345", {}, std::make_pair(1, 1)},
        AnswerLineCase{"TwoValues", "1 1 length 10 11", {}, std::make_pair(1, 1)},
        AnswerLineCase{"NoValue", "1 2 angle", {}, std::make_pair(1, 2)},
        AnswerLineCase{"UnknownKind", "1 1 point 1 2 3", {}, std::make_pair(1, 1)},
        AnswerLineCase{"OnePoint", "1 3 points 1 2 3", {}, std::make_pair(1, 3)},
        AnswerLineCase{
            "SevenPoints", "1 3 points 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5 6 6 6 7 7 7", {}, std::make_pair(1, 3)},
        AnswerLineCase{"CoordinateMissing", "1 3 points 1 2 3 4 5", {}, std::make_pair(1, 3)},
        AnswerLineCase{"SamePointTwice", "1 3 points 1 2 3 1 2 3", {}, std::make_pair(1, 3)},
        AnswerLineCase{
            "CoordinateBeyondAnyDrawing", "1 3 points 1 2 3 4 5 1000.0001", {}, std::make_pair(1, 3)},
        AnswerLineCase{"HugeNumber", "1 1 length 99999999999999999999", {}, std::make_pair(1, 1)},
        AnswerLineCase{"SectionOutOfRange", "6 1 length 10", {}, std::nullopt},
        AnswerLineCase{"TaskNotANumber", "1 x length 10", {}, std::nullopt},
        AnswerLineCase{"TaskWithLeadingZero", "1 01 length 10", {}, std::nullopt},
        AnswerLineCase{"OnlyASection", "1", {}, std::nullopt},
        AnswerLineCase{"NotUtf8", "1 1 length \xFF", {}, std::make_pair(1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KindAnswerFile, BlankLinesAndCommentsAreSkippedAndLinesCountedFromOne) {
  const KindAnswerFile text = ParseAnswerText(
      "answers.txt", "\xEF\xBB\xBF# kinds\n\n1 1 length 5\n  \t\n2 1 angle 200\n2 2 angle 20");
  ASSERT_EQ(text.answers.size(), 2u);
  EXPECT_EQ(text.answers[1], (KindAnswer{2, 2, AnswerKind::kAngle, ToFixed(20), {}}));
  ASSERT_EQ(text.problems.size(), 1u);
  EXPECT_EQ(text.problems[0].line, 5);
  EXPECT_EQ(DescribeProblem(text, text.problems[0]),
            "Файл ответов «answers.txt», строка 5: угол 200 вне пределов 0..180.");
}

// The point with the raw values -5, 0 and 1 checks the smallest steps: it must be written as
// -0.0005 0 0.0001, keeping the sign and the leading zeros.
TEST(KindAnswerFile, WrittenLinesReadBackTheSame) {
  TempDir dir;
  const auto file = dir.path() / "answers.txt";
  const std::vector<KindAnswer> answers = {LengthAnswer(1067708), AngleAnswer(279200),
                                           PointsAnswer({{1568330, 600000, 465840}, {-5, 0, 1}})};
  WriteAnswerText(file, answers);
  // Binary mode keeps the platform from translating line ends, so the comparison below sees the
  // bytes as they are in the file.
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "1 1 length 106.7708\n1 2 angle 27.92\n1 3 points 156.833 60 46.584 -0.0005 0 0.0001\n");
  const KindAnswerFile back = ReadAnswerText(file);
  EXPECT_TRUE(back.problems.empty());
  EXPECT_EQ(back.answers, answers);
}

// A missing file is an ordinary state and gives neither answers nor problems, whereas a file that
// is too large throws.
TEST(KindAnswerFile, MissingFileHasNoLinesAndAnOversizedOneIsRefused) {
  TempDir dir;
  const auto file = dir.path() / "answers.txt";
  const KindAnswerFile none = ReadAnswerText(file);
  EXPECT_TRUE(none.answers.empty());
  EXPECT_TRUE(none.problems.empty());
  // The 2 MiB consist of "#" alone, a single comment line that the parser would skip. The refusal
  // can therefore come only from the size.
  std::ofstream(file, std::ios::binary) << std::string(2 << 20, '#');
  EXPECT_THROW(ReadAnswerText(file), FileFormatError);
}

TEST(KindAnswerFile, ATaskWithAnUnreadableLineIsNeverJudged) {
  const KindAnswerFile text =
      ParseAnswerText("answers.txt", "1 1 length 5\n1 2 angle x\n1 2 angle 20\nz 9 q\n");
  EXPECT_EQ(FindTaskAnswer(text, 1, 1), LengthAnswer(ToFixed(5)));
  EXPECT_EQ(FindTaskAnswer(text, 1, 4), std::nullopt);  // a point task
  // The exception is caught by hand because its text is checked as well: it has to name the line
  // at fault.
  try {
    FindTaskAnswer(text, 1, 2);
    ADD_FAILURE() << "the task of the unreadable line was judged";
  } catch (const FileFormatError& error) {
    EXPECT_NE(std::string(error.what()).find("строка 2"), std::string::npos) << error.what();
  }
  // Describing a kind does not throw for the unreadable task but returns a text saying so, which
  // lets a listing go on past it.
  EXPECT_EQ(DescribeAnswerKind(text, 1, 1), "длина");
  EXPECT_EQ(DescribeAnswerKind(text, 1, 2), "ответ не читается");
  EXPECT_EQ(DescribeAnswerKind(text, 1, 4), "точка");
}

// Russian uses different noun forms after 2 and after 5, hence the two rows that differ only in
// the number of points.
TEST(KindAnswerFile, KindsAreDescribedForTheClassReport) {
  const KindAnswerFile text = ParseAnswerText(
      "answers.txt", "1 1 angle 5\n1 2 points 1 1 1 2 2 2\n1 3 points 1 1 1 2 2 2 3 3 3 4 4 4 5 5 5\n");
  EXPECT_EQ(DescribeAnswerKind(text, 1, 1), "угол");
  EXPECT_EQ(DescribeAnswerKind(text, 1, 2), "2 точки");
  EXPECT_EQ(DescribeAnswerKind(text, 1, 3), "5 точек");
}

// The record has room for one point only and takes the first in the given order; the points are
// passed with kSecond in front to show that they are not sorted. A length has no point, so its
// coordinates are zeros. Vectors are compared so that one failure prints all fields.
TEST(KindAnswerFile, AnswerDatHoldsTheFirstPointOrZeros) {
  const AnswerRecord points = PointRecordOf(PointsAnswer({kSecond, kFirst}));
  EXPECT_EQ((std::vector<Fixed4>{points.section, points.task, points.x, points.y, points.z}),
            (std::vector<Fixed4>{1, 3, kSecond.x, kSecond.y, kSecond.z}));
  const AnswerRecord length = PointRecordOf(LengthAnswer(ToFixed(7)));
  EXPECT_EQ((std::vector<Fixed4>{length.x, length.y, length.z}), (std::vector<Fixed4>{0, 0, 0}));
}

// The attempt of a length, an angle or several points is recorded as a point's is.
class KindSolutionTest : public ::testing::Test {
 protected:
  // The store is created inside the temporary directory of `t`, which must therefore be
  // constructed first.
  KindSolutionTest() : store(t.dir.path() / "store") {
    t.state.DataPath = store.DataPath();
    t.state.StudentSurname = "Иванов";
    // Tasks 1 to 3 of section 1 match the task numbers of the three answer helpers. The index
    // passed to Start counts from zero, so index 0 is the length, 1 the angle and 2 the points.
    for (int n = 1; n <= 3; ++n) store.AddTask(1, "A" + std::to_string(n) + ".vlk");
    // The point records are filled for the same tasks as the text file: zeros for the length and
    // the angle, the first point for task 3. The test that removes the text file depends on that
    // first point.
    store.SetAnswers({{1, 1, 0, 0, 0}, {1, 2, 0, 0, 0}, PointRecordOf(PointsAnswer({kFirst, kSecond}))});
    WriteAnswerText(store.Root() / "ANSWER_files" / "answers.txt",
                    {LengthAnswer(1067708), AngleAnswer(279200), PointsAnswer({kFirst, kSecond})});
    // Results and archive are emptied before a test so that it can count entries from zero. The
    // task index comes last, once the data path is set and the tasks exist.
    ResetSessionFiles(t.Services(), t.state.DataPath);
    ClearArchive(t.home);
    BuildTaskIndex(t.home, t.state);
  }

  // A failed ASSERT leaves only this helper, not the test that called it, so later failures in the
  // same test may merely follow from a task that did not start.
  void Start(int index) { ASSERT_EQ(StartChosenTask(t.Services(), index), StartResult::Started); }

  // One projection gives x and z, the other x and y, so both are needed to know all three
  // coordinates. Their names differ only in the mark after `base`, and the tests later choose a
  // point by `base` alone.
  void AddBothProjections(const std::string& base, const ModelPoint& p) {
    t.model.AddPoint(false, ElementName::FromText(base + "\""), ModelXToPixel(p.x), ModelZToPixel(p.z), 0, 0);
    t.model.AddPoint(false, ElementName::FromText(base + "'"), ModelXToPixel(p.x), ModelYToPixel(p.y), 0, 0);
  }

  // Counts only .jpg entries, so other files in the directory do not disturb the expectations.
  int Pictures() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(t.home.ImagesDir()))
      count += entry.path().extension() == ".jpg";
    return count;
  }

  // Members are constructed in the order of declaration, and the constructor builds `store` from a
  // path inside `t`. Swapping these two lines would use `t` before it exists.
  SessionHome t;
  StoreBuilder store;
  QImage image{kImageWidth, kImageHeight, QImage::Format_RGB32};
  // A fixed time makes the name of the picture predictable: section, task and time give
  // 1_1_10_00_00.jpg.
  const QTime ten{10, 0, 0};
};

TEST_F(KindSolutionTest, TheCurrentTaskTellsItsKind) {
  Start(0);
  ASSERT_TRUE(CurrentTaskKindAnswer(t.Services()));
  EXPECT_EQ(CurrentTaskKindAnswer(t.Services())->kind, AnswerKind::kLength);
  Start(2);
  EXPECT_EQ(CurrentTaskKindAnswer(t.Services())->kind, AnswerKind::kPoints);
}

// Typing 106 against 106.7708 differs by 0.7708, within the 1.5 allowed. A right answer is
// recorded with its picture but leaves the archive empty.
TEST_F(KindSolutionTest, ATypedLengthIsRecordedRightWithItsPicture) {
  Start(0);
  ASSERT_TRUE(RunValueTest(t.Services(), image, 1060000, ten).right);
  EXPECT_TRUE(t.state.LastAnswerRight);
  EXPECT_EQ(t.state.SolvedTasks, "00/");
  const auto results = ReadResults(t.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].section, 1);
  EXPECT_EQ(results[0].task, 1);
  EXPECT_TRUE(results[0].right);
  EXPECT_EQ(results[0].imagePath, (t.home.ImagesDir() / "1_1_10_00_00.jpg").u8string());
  EXPECT_TRUE(ReadArchiveIndex(t.home).empty());
}

// Typing 30 against 27.92 differs by 2.08 degrees. A wrong attempt is entered in the results like
// a right one and goes into the archive as well.
TEST_F(KindSolutionTest, AWrongAngleIsRecordedAndArchived) {
  Start(1);
  ASSERT_FALSE(RunValueTest(t.Services(), image, 300000, ten).right);
  EXPECT_FALSE(t.state.LastAnswerRight);
  const auto results = ReadResults(t.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].right);
  ASSERT_EQ(ReadArchiveIndex(t.home).size(), 1u);
  EXPECT_EQ(Pictures(), 1);
}

// C and D lie on the two answer points, while E is 5 units from the first in x. C with E therefore
// fails, and D with C passes although the answer lists them the other way round. Both attempts
// stay in the results, in the order they were made.
TEST_F(KindSolutionTest, ChosenPointsAreReadOffTheirProjections) {
  Start(2);
  AddBothProjections("C", kSecond);
  AddBothProjections("D", kFirst);
  AddBothProjections("E", Moved(kFirst, ToFixed(5), 0, 0));
  EXPECT_FALSE(RunPointsTest(t.Services(), image, {"C", "E"}, ten).right);
  EXPECT_TRUE(RunPointsTest(t.Services(), image, {"D", "C"}, ten).right);
  const auto results = ReadResults(t.home.Results());
  ASSERT_EQ(results.size(), 2u);
  EXPECT_FALSE(results[0].right);
  EXPECT_TRUE(results[1].right);
}

// The task itself still starts with a bad line; the refusal comes when its kind is asked for or a
// value is tested. It must come before the picture, the result or the archive entry is made, so
// that no half-recorded attempt remains.
TEST_F(KindSolutionTest, AnUnreadableLineStopsTheTestBeforeAnythingIsMade) {
  store.SetAnswerText("1 1 length many\n");
  Start(0);
  EXPECT_THROW(CurrentTaskKindAnswer(t.Services()), FileFormatError);
  EXPECT_THROW(RunValueTest(t.Services(), image, ToFixed(106), ten), FileFormatError);
  EXPECT_TRUE(ReadResults(t.home.Results()).empty());
  EXPECT_EQ(Pictures(), 0);
  EXPECT_TRUE(ReadArchiveIndex(t.home).empty());
}

TEST_F(KindSolutionTest, ALineThatWentAwayIsNotJudgedFromNothing) {
  Start(0);
  // The text changes after the task has started, so the test shows that the answer is looked up
  // again when a value is judged. Finding no line for a typed value must throw and not count as a
  // wrong attempt.
  store.SetAnswerText("");
  EXPECT_THROW(RunValueTest(t.Services(), image, ToFixed(106), ten), FileFormatError);
  EXPECT_TRUE(ReadResults(t.home.Results()).empty());
  EXPECT_EQ(Pictures(), 0);
}

// Task 3 falls back to its point record, which holds kFirst, so a single point drawn there is
// right even though the removed file asked for two.
TEST_F(KindSolutionTest, AStoreWithoutTheTextFileHasPointTasksOnly) {
  std::filesystem::remove(store.Root() / "ANSWER_files" / "answers.txt");
  Start(2);
  EXPECT_EQ(CurrentTaskKindAnswer(t.Services()), std::nullopt);
  AddBothProjections("C", kFirst);
  EXPECT_TRUE(RunSolutionTest(t.Services(), image, "C", ten).right);
}

}  // namespace
}  // namespace epure
