// Ranges give every variant its own numbers from a fixed generator — the same on every machine, on the
// half-unit grid, within the range — and a variant that cannot be built stops the whole build, named with its
// numbers.
#include "tasks/variants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/cp1251.h"
#include "model/drawing_record.h"
#include "model/projection.h"
#include "session/store/answers.h"
#include "session/store/store_variant.h"
#include "support/case_names.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/test_home.h"

namespace epure::tasks {
namespace {

EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// SplitMix64 is the published generator: its first outputs from a state of 0.
TEST(VariantGenerator, IsSplitMix64) {
  // The call takes the state by reference and moves it on, so the second expectation holds only
  // after the first; swapping the two lines would fail both.
  std::uint64_t state = 0;
  EXPECT_EQ(SplitMix64(state), 0xE220A8397B1DCDAFULL);
  EXPECT_EQ(SplitMix64(state), 0x6E789E6AA1B965F4ULL);
}

// One row of the range table. low and high are in ten-thousandths of a unit, so 15 is written
// 150000 and a half-unit grid step is 5000; section and task go into the seed as they stand.
struct RangeCase {
  const char* name;
  Fixed4 low;
  Fixed4 high;
  int section;
  int task;
};

class RangeValues : public ::testing::TestWithParam<RangeCase> {};

// Each case draws 30 variants times 4 places, 120 values, with the attempt number held at 0.
TEST_P(RangeValues, LieOnTheGridWithinTheRangeAndDependOnlyOnTheSeed) {
  const RangeCase& c = GetParam();
  std::set<Fixed4> seen;
  for (int variant = 1; variant <= 30; ++variant) {
    for (int place = 0; place < 4; ++place) {
      const Fixed4 value = RangeValue(c.section, c.task, variant, place, 0, c.low, c.high);
      EXPECT_GE(value, c.low);
      EXPECT_LE(value, c.high);
      // The remainder of an exact multiple is 0 for negative values too, so the check holds
      // unchanged for ranges below or across zero.
      EXPECT_EQ(value % kVariantGrid, 0) << value;
      // A second call with equal arguments must give an equal value, which rules out a generator
      // state carried over from one call to the next.
      EXPECT_EQ(value, RangeValue(c.section, c.task, variant, place, 0, c.low, c.high));
      seen.insert(value);
    }
  }
  // The span gives the count of grid values, rounded for ends off the grid: -12500..7500 gives
  // 20000 / 5000 + 1 = 5, while four grid values lie inside. That is enough here, since the next
  // check only asks whether the count is 1 or more.
  const Fixed4 gridValues = (c.high - c.low) / kVariantGrid + 1;
  // 120 draws over the range reach more than one value wherever it has room.
  EXPECT_GE(static_cast<Fixed4>(seen.size()), std::min<Fixed4>(gridValues, 2));
}

// The ends are chosen to trip rounding. OffGridEnds must start at 2005000 and stop at 2205000,
// because neither of its ends is on the grid; OneGridValueInside leaves just 155000; OneValue has
// equal ends. Huge reaches 9999990000 on either side of zero, more than 32 bits hold.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeValues,
                         ::testing::Values(RangeCase{"Wide", ToFixed(200), ToFixed(220), 1, 6},
                                           RangeCase{"OffGridEnds", 2001234, 2209999, 2, 3},
                                           RangeCase{"Negative", ToFixed(-10), ToFixed(-2), 5, 4},
                                           RangeCase{"AcrossZero", -12500, 7500, 3, 1},
                                           RangeCase{"OneValue", ToFixed(15), ToFixed(15), 1, 1},
                                           RangeCase{"OneGridValueInside", 150001, 155000, 4, 255},
                                           RangeCase{"Huge", ToFixed(-999999), ToFixed(999999), 5, 200}),
                         [](const auto& info) { return std::string(info.param.name); });

// The seed is section, task, variant and the range's place: changing any one of them moves the values.
TEST(VariantGenerator, EachPartOfTheSeedCounts) {
  // Eight attempts are compared as one list, since a single draw from the 2001 grid values of
  // 0..1000 could coincide by chance under two different seeds.
  const auto draws = [](int section, int task, int variant, int place) {
    std::vector<Fixed4> values;
    for (int attempt = 0; attempt < 8; ++attempt)
      values.push_back(RangeValue(section, task, variant, place, attempt, ToFixed(0), ToFixed(1000)));
    return values;
  };
  // Each line below changes one argument against this base and keeps the other three, so a failure
  // points at the part of the seed that was ignored.
  const std::vector<Fixed4> base = draws(1, 1, 1, 0);
  EXPECT_NE(draws(2, 1, 1, 0), base);
  EXPECT_NE(draws(1, 2, 1, 0), base);
  EXPECT_NE(draws(1, 1, 2, 0), base);
  EXPECT_NE(draws(1, 1, 1, 1), base);
}

// Six numbers are ranges: x and z of A, x and z of B", x of B' and the radius of R1. The y of B
// and the point O are fixed, so the condition mixes a drawn coordinate, {A.z}, with the constants
// {B.y} and {O.x}.
constexpr const char* kRanged =
    "section 1\ntask 6\nvariants 10\n"
    "condition Точка A на высоте {A.z} мм, B удалена от V на {B.y} мм, окружность в {O.x}.\n"
    "point A 190..210 30 15..25\npoint B\" 70..90 95..105\npoint B' 70..90 30\n"
    "point O\" 130 60\ncircle R1\" O\" 10..20 dash 2\n"
    "answer 1 1 1\n";

// Two separate parses of one text are compared variant by variant, so the values may depend on
// nothing but the source and the variant number.
TEST(VariantSource, TheSameSourceGivesTheSameVariantsAndVariantsDiffer) {
  const VariantSource source = ParseVariantText("a.task", kRanged);
  EXPECT_EQ(source.variants, 10);
  ASSERT_EQ(source.ranges.size(), 6u);
  std::vector<std::string> labels;
  for (const SourceRange& range : source.ranges) labels.push_back(range.label);
  // The ranges stand in the order in which they are written, and the tests below index the values
  // by that order. B.x occurs twice because B" and B' each have an x range of their own; the label
  // leaves out the projection mark.
  EXPECT_EQ(labels, (std::vector<std::string>{"A.x", "A.z", "B.x", "B.z", "B.x", "R1"}));
  const VariantSource again = ParseVariantText("a.task", kRanged);
  std::set<std::vector<Fixed4>> different;
  for (int variant = 1; variant <= source.variants; ++variant) {
    // The values run parallel to source.ranges: values[i] was drawn from ranges[i].
    const std::vector<Fixed4> values = VariantValues(source, variant);
    EXPECT_EQ(values, VariantValues(again, variant));
    ASSERT_EQ(values.size(), source.ranges.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
      EXPECT_GE(values[i], source.ranges[i].low);
      EXPECT_LE(values[i], source.ranges[i].high);
      EXPECT_EQ(values[i] % kVariantGrid, 0);
    }
    // Whole lists are compared, so two variants may share some numbers as long as at least one of
    // the six differs.
    different.insert(values);
  }
  EXPECT_EQ(different.size(), 10u) << "every variant has numbers of its own";
}

// Three grid values and five variants: the first three differ, the rest must repeat some.
TEST(VariantSource, VariantsKeepApartWhileTheRangeHasRoom) {
  const VariantSource source = ParseVariantText(
      "a.task", "section 1\ntask 1\nvariants 5\ncondition У\npoint A\" 10..11 20\nanswer 1 1 1\n");
  std::set<Fixed4> firstThree;
  // The range 10..11 holds 10, 10,5 and 11. The set must equal those three, so a repeat among the
  // first three variants fails the test, while the order in which they come is left open.
  for (int variant = 1; variant <= 3; ++variant) firstThree.insert(VariantValues(source, variant).at(0));
  EXPECT_EQ(firstThree, (std::set<Fixed4>{100000, 105000, 110000}));
}

// The variant's numbers must reach three places alike: the text of the condition, the points and
// circles of the task, and the line that describes the variant.
TEST(VariantSource, TheConditionNamesTheVariantsCoordinatesWithADecimalComma) {
  const VariantSource source = ParseVariantText("a.task", kRanged);
  for (int variant = 1; variant <= 3; ++variant) {
    const std::vector<Fixed4> values = VariantValues(source, variant);
    const TaskSource task = TaskOfVariant(source, variant);
    // The 30 comes from the fixed y of B' and the 130 from the fixed x of O", so these two stay
    // the same in each variant; only the height of A changes.
    EXPECT_EQ(task.condition, "Точка A на высоте " + FormatModelNumber(values[1]) +
                                  " мм, B удалена от V на 30 мм, " + "окружность в 130.");
    // The lines for A, B", B' and O" give five points, because A is written with three coordinates
    // and yields two projections. That puts B" at index 2 and B' at index 3.
    ASSERT_EQ(task.points.size(), 5u);
    EXPECT_EQ(task.points[0].x, values[0]);
    EXPECT_EQ(task.points[0].height, values[1]);
    EXPECT_EQ(task.points[2].x, values[2]);
    EXPECT_EQ(task.points[2].height, values[3]);
    EXPECT_EQ(task.points[3].x, values[4]);
    ASSERT_EQ(task.circles.size(), 1u);
    EXPECT_EQ(task.circles[0].radius, values[5]);
    // Pen style 1 is what the word dash in the circle line turns into; the number 2 after it is
    // the pen width.
    EXPECT_EQ(task.circles[0].penStyle, 1);
    // The caller chooses the separator. B.x is listed twice, once for each of its two ranges, in
    // the order of the values.
    EXPECT_EQ(DescribeVariant(source, values, ", "),
              "A.x=" + FormatModelNumber(values[0]) + ", A.z=" + FormatModelNumber(values[1]) +
                  ", B.x=" + FormatModelNumber(values[2]) + ", B.z=" + FormatModelNumber(values[3]) +
                  ", B.x=" + FormatModelNumber(values[4]) + ", R1=" + FormatModelNumber(values[5]));
  }
}

// Without ranges or a variants line, the variant path must give the same task as the ordinary
// parser does for the same text.
TEST(VariantSource, APlainSourceIsItsOwnOnlyVariant) {
  const char* text = "section 2\ntask 1\ncondition Найдите K.\npoint A 30,5 20 40\nanswer 12,5 0 7\n";
  const VariantSource source = ParseVariantText("a.task", text);
  EXPECT_FALSE(HasVariants(source));
  const TaskSource task = TaskOfVariant(source, 1);
  const TaskSource plain = ParseTaskText("a.task", text);
  EXPECT_EQ(task.condition, plain.condition);
  ASSERT_EQ(task.points.size(), plain.points.size());
  EXPECT_EQ(task.points[0].x, plain.points[0].x);
  // With a single variant each folder number leads back to 1, so a plain task can stand in a store
  // that has more folders than it has variants.
  EXPECT_EQ(VariantInFolder(source, 7), 1);
}

TEST(VariantSource, FewerVariantsRepeatInTurnAcrossTheFolders) {
  const VariantSource source = ParseVariantText(
      "a.task", "section 1\ntask 1\nvariants 3\ncondition У\npoint A\" 10..50 20\nanswer 1 1 1\n");
  std::vector<int> folders;
  // The folder number wraps round the count of variants: with 3 of them, folder 4 gives (4 - 1) %
  // 3 + 1 = 1 and folder 7 gives 1 again.
  for (int folder = 1; folder <= 7; ++folder) folders.push_back(VariantInFolder(source, folder));
  EXPECT_EQ(folders, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
}

// One faulty source. text is appended to kHead, line is counted in the joined file, and message
// need only be the beginning of what follows the line number.
struct VariantFault {
  const char* name;
  const char* text;
  int line;
  const char* message;
};

constexpr const char* kHead = "section 1\ntask 1\ncondition У\n";

class BadVariantSource : public ::testing::TestWithParam<VariantFault> {};

// The fault is provoked through the command line tool and not the parser, so the exit status, the
// printed place and the untouched disk are checked together.
TEST_P(BadVariantSource, IsRefusedWithFileAndLineAndNothingIsWritten) {
  TempDir dir;
  const fs::path source = dir.path() / "bad.task";
  WriteBytes(source, std::string(kHead) + GetParam().text);
  const fs::path store = dir.path() / "TASKS";
  const testing::CliRun run =
      testing::RunTasksTool({"build", source.string(), store.string()}, (dir.path() / "err.txt").string());
  EXPECT_EQ(run.status, 1) << run.err;
  // The path is printed as it was given on the command line, followed by the line and the message,
  // each after a colon.
  const std::string expected =
      source.string() + ":" + std::to_string(GetParam().line) + ": " + GetParam().message;
  EXPECT_NE(run.err.find(expected), std::string::npos) << "wanted " << expected << " in:\n" << run.err;
  // The store folder itself must be absent: the sources have to be read and checked before the
  // first folder is created.
  EXPECT_FALSE(fs::exists(store));
}

// A fault is reported where it is written: InAnAnswer expects 5 because the point line takes 4,
// and ValueWhereNoRangeMayStand expects 7, the segment that uses r, not the line that defines it.
// VariantsTwice and ValueTwice blame the second line. NoGridValueInside lies between the
// neighbouring grid values 30 and 30,5, so its ends are in order and it is still empty.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadVariantSource,
    ::testing::Values(
        VariantFault{"LowAboveHigh", "point A 30 20..10 40\nanswer 1 1 1\n", 4,
                     "диапазон «20..10»: нижняя граница больше верхней"},
        VariantFault{"NoGridValueInside", "point A\" 30,1..30,4 40\nanswer 1 1 1\n", 4,
                     "в диапазоне «30,1..30,4» нет ни одного значения с шагом 0,5"},
        VariantFault{"NotTwoNumbers", "point A\" 30..x 40\nanswer 1 1 1\n", 4, "диапазон «30..x»: ожидается"},
        VariantFault{"FiveDecimals", "point A\" 30..30,00001 40\nanswer 1 1 1\n", 4,
                     "диапазон «30..30,00001»"},
        VariantFault{
            "InAnAnswer", "point A 30 20 40\nanswer 1..2 1 1\n", 5,
            "диапазон «1..2» допускается только вместо числа в команде point и радиуса в команде circle"},
        VariantFault{"InAConstruction", "point A 30 20 40\npoint B 60 10 10\nsegment C\" A\" B\" 10..20\n", 6,
                     "диапазон «10..20» допускается только"},
        VariantFault{"InACirclesPenWidth", "point O\" 130 60\ncircle R1\" O\" 10 dash 1..2\n", 5,
                     "диапазон «1..2» допускается только"},
        VariantFault{"InAPointsName", "point A..B 30 20 40\n", 4, "диапазон «A..B» допускается только"},
        VariantFault{"NoVariants", "variants 0\n", 4, "число вариантов 0 вне пределов 1..99"},
        VariantFault{"TooManyVariants", "variants 100\n", 4, "число вариантов 100 вне пределов 1..99"},
        VariantFault{"VariantsNotANumber", "variants ten\n", 4, "число вариантов: «ten» не целое число"},
        VariantFault{"VariantsTwice", "variants 2\nvariants 3\n", 5, "число вариантов уже задано в строке 4"},
        VariantFault{"UnknownPointInTheCondition",
                     "condition на высоте {K.z} мм\npoint A 30 20 40\nanswer 1 1 1\n", 4,
                     "{K.z}: координата z точки K не задана командой point"},
        VariantFault{"AxisThePointLacks", "condition в {A.y}\npoint A\" 30 40\nanswer 1 1 1\n", 4,
                     "{A.y}: координата y точки A не задана"},
        VariantFault{"NoAxis", "condition в {A}\npoint A 30 20 40\nanswer 1 1 1\n", 4,
                     "«{A}»: ожидается {ИМЯ.x}, {ИМЯ.y}, {ИМЯ.z} или {ЗНАЧЕНИЕ}"},
        VariantFault{"UnknownValue", "condition в {q}\npoint A 30 20 40\nanswer 1 1 1\n", 4,
                     "{q}: значение q не задано строкой value"},
        VariantFault{"NeitherAxisNorName", "condition в {A-1}\npoint A 30 20 40\nanswer 1 1 1\n", 4,
                     "«{A-1}»: ожидается {ИМЯ.x}, {ИМЯ.y}, {ИМЯ.z} или {ЗНАЧЕНИЕ} (из строки value)"},
        VariantFault{"UnclosedBrace", "condition в {A.x мм\npoint A 30 20 40\nanswer 1 1 1\n", 4,
                     "«{A.x» без закрывающей «}»: ожидается {ИМЯ.x}"},
        VariantFault{"UnclosedBraceBeforeAnother",
                     "condition в {A.x мм, {A.z}\npoint A 30 20 40\nanswer 1 1 1\n", 4,
                     "«{A.x» без закрывающей «}»"},
        VariantFault{"ValueWithoutRange", "value r 20\n", 4, "ожидается value ИМЯ НИЗ..ВЕРХ"},
        VariantFault{"ValueNamedLikeANumber", "value 2r 20..30\n", 4, "имя значения «2r»"},
        VariantFault{"ValueNamedInCapitals", "value R 20..30\n", 4,
                     "имя значения «R»: строчная латинская буква"},
        VariantFault{"ValueNamedLikeAPenStyle", "value dash 20..30\n", 4, "имя значения «dash»"},
        VariantFault{"ValueTwice", "value r 20..30\nvalue r 10..20\n", 5, "значение r уже задано"},
        VariantFault{"ValueEmptyRange", "value r 20,1..20,2\n", 4, "в диапазоне «20,1..20,2» нет ни одного"},
        VariantFault{
            "ValueWhereNoRangeMayStand",
            "value r 20..30\npoint A 30 20 40\npoint B 60 10 10\nsegment C\" A\" B\" r\n", 7,
            "значение «r» допускается только вместо числа в команде point и радиуса в команде circle"}),
    [](const auto& info) { return std::string(info.param.name); });

// A source in which some variants put A" beyond the field (x over 260) and some leave the link line through
// E" clear of the circle: the build writes nothing and names each of them with its numbers.
constexpr const char* kSomeVariantsFail =
    "section 1\ntask 1\nvariants 12\ncondition У\n"
    "point A\" 240..275 50\n"
    "point O' 130 60\ncircle R1' O' 30\npoint E\" 40..220 50\n"
    "solution\nvcross-circle E' 1' E\" R1'\nanswer E\n";

// The test works out for itself from the numbers which variants must fail, and compares that with
// the messages of the build.
TEST(VariantBuild, OneFailingVariantWritesNothingAndIsNamedWithItsNumbers) {
  TempDir dir;
  const fs::path source = dir.path() / "a.task";
  WriteBytes(source, kSomeVariantsFail);
  const fs::path store = dir.path() / "TASKS";
  // An older store is already there. The failed build must leave its file as it was and must not
  // add variant-2 beside it, so nothing may be written before the last variant has been tried.
  WriteBytes(store / "variant-1" / "DRAW_files" / "Razdel_1" / "A1.vlk", "old");
  const testing::CliRun run =
      testing::RunTasksTool({"build", source.string(), store.string()}, (dir.path() / "err.txt").string());
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(ReadBytes(store / "variant-1" / "DRAW_files" / "Razdel_1" / "A1.vlk"), "old");
  EXPECT_FALSE(fs::exists(store / "variant-2"));

  const VariantSource parsed = ParseVariantText(source, kSomeVariantsFail);
  int failing = 0;
  for (int variant = 1; variant <= 12; ++variant) {
    const std::vector<Fixed4> values = VariantValues(parsed, variant);
    const std::string named = source.string() + ":" + std::string(values[0] > ToFixed(260) ? "5" : "10") +
                              ": variant " + std::to_string(variant) + ": ";
    const std::string numbers =
        "(A.x=" + FormatModelNumber(values[0]) + ", E.x=" + FormatModelNumber(values[1]) + ")";
    // The circle has its centre at x = 130 and radius 30, so a vertical line meets it from 100 to
    // 160. A line at 100 or 160 touches it and counts as built, 95 misses it; for A" the edge 260
    // itself still lies in the field.
    const bool fails = values[0] > ToFixed(260) || values[1] < ToFixed(100) || values[1] > ToFixed(160);
    const std::size_t at = run.err.find(named);
    // A variant that can be built must not be named among the failures.
    if (!fails) {
      EXPECT_EQ(at, std::string::npos) << "variant " << variant << " builds:\n" << run.err;
      continue;
    }
    ++failing;
    ASSERT_NE(at, std::string::npos) << named << " in:\n" << run.err;
    // The message is cut out up to its line end, so the numbers and the reason must stand on the
    // same line as the variant and cannot be borrowed from a neighbour's message.
    const std::string line = run.err.substr(at, run.err.find('\n', at) - at);
    EXPECT_NE(line.find(numbers), std::string::npos) << line;
    EXPECT_NE(line.find(values[0] > ToFixed(260) ? "ошибка 2" : "ничего не построено"), std::string::npos)
        << line;
  }
  // If none or all of the twelve failed, one branch of the loop would never run and the test would
  // prove less than it says, so both are ruled out.
  EXPECT_GT(failing, 0) << "the ranges must make some variants fail";
  EXPECT_LT(failing, 12) << "and leave some that build";
}

// The answer is given as the point A, not as numbers, so it has to follow the range: each folder's
// stored answer carries that variant's x and z.
constexpr const char* kTwoVariants =
    "section 1\ntask 1\nvariants 2\ncondition Высота {A.z} мм.\npoint A 100..200 20 30..60\nanswer A\n";
// The largest count of the three sources. It decides how many folders the build writes.
constexpr const char* kFourVariants =
    "section 1\ntask 2\nvariants 4\ncondition Найдите.\npoint B 100..200 40 30\nanswer 10 10 10\n";
// No ranges and no variants line: its files must come out the same in each folder.
constexpr const char* kPlain =
    "section 2\ntask 1\ncondition Без вариантов.\npoint C 50 20 40\nanswer 50 20 40\n";

// A fresh temporary folder for each test with three sources in src: two variants, four variants
// and none. The tests delete or overwrite sources before they build, to get the mix they need.
class VariantStoreBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(dir.path() / "src" / "two.task", kTwoVariants);
    WriteBytes(dir.path() / "src" / "four.task", kFourVariants);
    WriteBytes(dir.path() / "src" / "plain.task", kPlain);
  }
  testing::CliRun Tool(const std::vector<std::string>& args) {
    return testing::RunTasksTool(args, (dir.path() / "err.txt").string());
  }
  fs::path Store() const { return dir.path() / "TASKS"; }
  fs::path Folder(int variant) const { return Store() / VariantFolderName(variant); }

  TempDir dir;
};

TEST_F(VariantStoreBuild, WritesOneWholeStorePerVariantAndRepeatsShorterTasksInTurn) {
  // Leftovers of both kinds are laid out before the build: a plain store at the top and a variant
  // folder beyond the new count. The build must remove both.
  WriteBytes(Store() / "DRAW_files" / "Razdel_1" / "A1.vlk", "stale");
  WriteBytes(Store() / "variant-7" / "DRAW_files" / "Razdel_1" / "A1.vlk", "stale");
  const testing::CliRun built = Tool({"build", (dir.path() / "src").string(), Store().string()});
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_NE(built.out.find("вариантов: 4"), std::string::npos) << built.out;
  EXPECT_FALSE(fs::exists(Store() / "DRAW_files")) << "a store of variants keeps no store of its own";
  EXPECT_FALSE(fs::exists(Folder(5)));
  EXPECT_FALSE(fs::exists(Store() / "variant-7")) << "folders of an earlier build go";

  const VariantSource two = ReadVariantSource(dir.path() / "src" / "two.task");
  for (int folder = 1; folder <= 4; ++folder) {
    SCOPED_TRACE("variant-" + std::to_string(folder));
    // The task of two variants repeats in turn, so folders 1 and 3 hold variant 1, and folders 2
    // and 4 hold variant 2.
    const std::vector<Fixed4> values = VariantValues(two, (folder - 1) % 2 + 1);
    const DrawingRecord drawing = ReadDrawingFile(Folder(folder) / "DRAW_files" / "Razdel_1" / "A1.vlk");
    // The first point is the frontal projection of A, so its pixel row comes from the drawn z and
    // not from y.
    EXPECT_EQ(drawing.points[0].x, ModelXToPixel(values[0]));
    EXPECT_EQ(drawing.points[0].y, ModelZToPixel(values[1]));
    // The condition is stored in code page 1251 with a Windows line end; it is turned back into
    // UTF-8 for the comparison.
    EXPECT_EQ(Cp1251ToUtf8(ReadBytes(Folder(folder) / "STORY_files" / "Razdel_1" / "A1.txt")),
              "Высота " + FormatModelNumber(values[1]) + " мм.\r\n");
    const auto answers = ReadAnswers(Folder(folder) / "ANSWER_files" / "answer.dat");
    // One answer for each of the three tasks, and the first belongs to section 1, task 1, whose
    // variant is known here.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].x, values[0]);
    EXPECT_EQ(answers[0].z, values[1]);
    EXPECT_EQ(ReadBytes(Folder(folder) / "DRAW_files" / "Razdel_2" / "B1.vlk"),
              ReadBytes(Folder(1) / "DRAW_files" / "Razdel_2" / "B1.vlk"));
  }
  // Folders 1 and 3 must match byte for byte, while 1 and 2 must differ; without the second check,
  // a build that ignored the folder number would pass.
  EXPECT_EQ(ReadBytes(Folder(3) / "DRAW_files" / "Razdel_1" / "A1.vlk"),
            ReadBytes(Folder(1) / "DRAW_files" / "Razdel_1" / "A1.vlk"));
  EXPECT_NE(ReadBytes(Folder(2) / "DRAW_files" / "Razdel_1" / "A1.vlk"),
            ReadBytes(Folder(1) / "DRAW_files" / "Razdel_1" / "A1.vlk"));

  // The check goes through every folder, and with the sources re-runs each variant's solution.
  const testing::CliRun fresh = Tool({"check", Store().string(), (dir.path() / "src").string()});
  EXPECT_EQ(fresh.status, 0) << fresh.out;
  EXPECT_EQ(fresh.out.find("решение даёт"), std::string::npos) << fresh.out;
  EXPECT_NE(fresh.out.find((Folder(4) / "DRAW_files").string()), std::string::npos) << fresh.out;
  auto answers = ReadAnswers(Folder(2) / "ANSWER_files" / "answer.dat");
  answers[0].z += kFixedOne;
  WriteAnswers(Folder(2) / "ANSWER_files" / "answer.dat", answers);
  const testing::CliRun checked = Tool({"check", Store().string(), (dir.path() / "src").string()});
  EXPECT_EQ(checked.status, 1);
  EXPECT_NE(checked.out.find("two.task:6: variant-2: задача A1: в хранилище ответ"), std::string::npos)
      << checked.out;
  EXPECT_EQ(checked.out.find("variant-1: задача A1"), std::string::npos) << checked.out;

  // This check runs without the sources. The altered answer in variant-2 is still there, so the
  // path of the folder with the missing file is looked for as well as the status.
  fs::remove(Folder(3) / "STORY_files" / "Razdel_2" / "B1.txt");
  const testing::CliRun broken = Tool({"check", Store().string()});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find((Folder(3) / "STORY_files" / "Razdel_2").string()), std::string::npos)
      << broken.out;

  // Moving variant-4 to variant-5 leaves the folders 1, 2, 3, 5. The numbers must run on without a
  // gap, so the check has to fail and name variant-5.
  fs::rename(Folder(4), Store() / "variant-5");
  const testing::CliRun gap = Tool({"check", Store().string()});
  EXPECT_EQ(gap.status, 1);
  EXPECT_NE(gap.out.find((Store() / "variant-5").string()), std::string::npos) << gap.out;
}

TEST_F(VariantStoreBuild, APlainBuildRemovesTheVariantFoldersOfAnEarlierOne) {
  WriteBytes(Store() / "variant-1" / "DRAW_files" / "Razdel_1" / "A1.vlk", "stale");
  // With both sources that have variants gone, only the plain one is left, so the build must write
  // a single store straight into TASKS.
  fs::remove(dir.path() / "src" / "two.task");
  fs::remove(dir.path() / "src" / "four.task");
  const testing::CliRun built = Tool({"build", (dir.path() / "src").string(), Store().string()});
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_FALSE(fs::exists(Store() / "variant-1"));
  EXPECT_TRUE(fs::exists(Store() / "DRAW_files" / "Razdel_2" / "B1.vlk"));
  EXPECT_EQ(built.out.find("вариантов"), std::string::npos) << built.out;
}

TEST_F(VariantStoreBuild, RunPrintsTheChosenNumbersFirst) {
  const fs::path two = dir.path() / "src" / "two.task";
  const VariantSource source = ReadVariantSource(two);
  const std::vector<Fixed4> values = VariantValues(source, 2);
  const testing::CliRun second = Tool({"run", "--variant", "2", two.string()});
  EXPECT_EQ(second.status, 0) << second.err;
  // The header is compared up to and including its line end, so the list of numbers must stop
  // after A.z, with one space between the items.
  EXPECT_EQ(second.out.substr(0, second.out.find('\n') + 1),
            "variant 2: A.x=" + FormatModelNumber(values[0]) + " A.z=" + FormatModelNumber(values[1]) + "\n");
  EXPECT_NE(second.out.find("point A\" " + FormatModelNumber(values[0]) + " " + FormatModelNumber(values[1]) +
                            "\n"),
            std::string::npos)
      << second.out;
  // The option --counts changes what follows, but the header line must stay the same.
  const testing::CliRun counts = Tool({"run", "--variant", "2", "--counts", two.string()});
  EXPECT_EQ(counts.out.substr(0, counts.out.find('\n')), second.out.substr(0, second.out.find('\n')));
  EXPECT_EQ(Tool({"run", two.string()}).out.substr(0, 10), "variant 1:");
  // As build puts it in variant-3: a task of two variants repeats the first there.
  const testing::CliRun third = Tool({"run", "--variant", "3", two.string()});
  EXPECT_EQ(third.status, 0) << third.err;
  // Variant 3 of a task with two gives the very output of variant 1, header included. The remark
  // about the repeat goes to the error stream, so it does not disturb that comparison.
  EXPECT_EQ(third.out, Tool({"run", "--variant", "1", two.string()}).out);
  EXPECT_NE(third.err.find("в папке variant-3 её вариант 1"), std::string::npos) << third.err;
  EXPECT_EQ(Tool({"run", "--variant", "0", two.string()}).status, 2);
  // The path stands where the number should be and must be refused as wrong usage, with status 2
  // like the number 0.
  EXPECT_EQ(Tool({"run", "--variant", two.string()}).status, 2);
  // A plain task prints no header unless --variant is given; with the option the header is there,
  // but its line ends straight after the colon, as there are no numbers to list.
  const testing::CliRun plain = Tool({"run", (dir.path() / "src" / "plain.task").string()});
  EXPECT_EQ(plain.out.find("variant"), std::string::npos) << plain.out;
  EXPECT_EQ(Tool({"run", "--variant", "1", (dir.path() / "src" / "plain.task").string()}).out.substr(0, 11),
            "variant 1:\n");
  const testing::CliRun plainThird =
      Tool({"run", "--variant", "3", (dir.path() / "src" / "plain.task").string()});
  EXPECT_EQ(plainThird.status, 0) << plainThird.err;
  EXPECT_EQ(plainThird.out.substr(0, 11), "variant 1:\n");
  EXPECT_NE(plainThird.out.find("point C\" 50 40\n"), std::string::npos) << plainThird.out;
}

TEST_F(VariantStoreBuild, RangesWithoutAVariantsLineBuildOneVariantWithAWarning) {
  // A range stays in the source but the variants line is gone, which is allowed and gives one
  // variant. The other two sources have no ranges, so one warning is expected in total.
  WriteBytes(dir.path() / "src" / "four.task",
             "section 1\ntask 2\ncondition Найдите.\npoint B 100 40 30..40\nanswer 10 10 10\n");
  fs::remove(dir.path() / "src" / "two.task");
  WriteBytes(dir.path() / "src" / "two.task",
             "section 1\ntask 1\ncondition А.\npoint A 100 20 30\nanswer A\n");
  const testing::CliRun built = Tool({"build", (dir.path() / "src").string(), Store().string()});
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_NE(built.err.find("four.task:4: предупреждение: диапазоны без строки variants дают один вариант"),
            std::string::npos)
      << built.err;
  // The first and the last occurrence are at the same place, so the word stands there exactly
  // once; the check above has already ruled out that it is missing.
  EXPECT_EQ(built.err.find("предупреждение"), built.err.rfind("предупреждение")) << built.err;
  // A single variant is written as a plain store, without a variant-1 folder.
  EXPECT_FALSE(fs::exists(Folder(1)));
}

// A sphere: its two outlines share one radius, which the condition names.
TEST(VariantSource, ANamedValueIsOneNumberForEveryUseAndTheCondition) {
  const VariantSource source = ParseVariantText(
      "s.task",
      "section 3\ntask 4\nvariants 6\nvalue r 20..30\ncondition Сфера радиуса {r} мм с центром O.\n"
      "point O 130 60 50\ncircle R1\" O\" r\ncircle R2' O' r dash\nanswer 130 60 50\n");
  // The name r is used by two circles and the condition, yet it is one range with one draw,
  // labelled with the name itself and not with that of a circle.
  ASSERT_EQ(source.ranges.size(), 1u);
  EXPECT_EQ(source.ranges[0].label, "r");
  std::set<Fixed4> radii;
  for (int variant = 1; variant <= 6; ++variant) {
    const Fixed4 r = VariantValues(source, variant)[0];
    const TaskSource task = TaskOfVariant(source, variant);
    ASSERT_EQ(task.circles.size(), 2u);
    EXPECT_EQ(task.circles[0].radius, r);
    // Both radii are compared with the same drawn value; a separate draw for each circle would
    // give the sphere two different outlines.
    EXPECT_EQ(task.circles[1].radius, r);
    EXPECT_EQ(task.circles[1].penStyle, *PenStyleFromWord("dash"));
    EXPECT_EQ(task.condition, "Сфера радиуса " + FormatModelNumber(r) + " мм с центром O.");
    EXPECT_EQ(DescribeVariant(source, VariantValues(source, variant), " "), "r=" + FormatModelNumber(r));
    radii.insert(r);
  }
  // The range 20..30 has 21 grid values, so six variants must not all end up with one radius.
  EXPECT_GT(radii.size(), 1u);
}

}  // namespace
}  // namespace epure::tasks
