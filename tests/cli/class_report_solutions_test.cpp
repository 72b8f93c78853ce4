// With the store, the class report shows each workstation's own variant of its tasks, the kind of each
// answer, and every wrong attempt beside the teacher's solution: the archived drawing with the solution
// over it, the step list, and on the class page the step most often missing first. A damaged solution or a
// missing archived drawing gives a note, never a diagnosis, and nothing collected is changed.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/class_report_fixture.h"
#include "fixtures/road/store_builder.h"
#include "model/cp1251.h"
#include "model/solution_diagnosis.h"
#include "session/records/attempt_overlay.h"
#include "session/store/teacher_solution.h"
#include "support/case_names.h"
#include "support/demo_store.h"
#include "support/solution_fixture.h"

namespace epure {
namespace {

// Builds workstations with chosen attempts, runs the report on them with or without a store, and
// checks the exit status, stderr, the HTML and CSV text and the overlay images. The helpers at the
// top derive the expected wording and the students' drawings from the store itself, so most
// expectations follow its content. Tests on the demo store cover variants and counts over several
// workstations; those on ReportOnSampleSolution use a small store of one task whose files they can
// damage. Where collected files must stay untouched, FolderBytes is taken after the attempts are
// recorded and again after Report.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::ClassReportTest;
using testing::CsvLines;
using testing::HtmlText;
using testing::Occurrences;
using testing::ReadBytes;
using testing::Station;

// Task A6 of the demo lesson: a segment gives C", a link line C'. It has variants.
constexpr int kSegmentSection = 1;
constexpr int kSegmentTask = 6;

// Precondition: the variant holds a solution of the task, since the result is dereferenced at
// once. The task's own drawing is passed along because a solution is checked against the task it
// was made for.
TaskSolution DemoSolution(const fs::path& store, int section, int task, int variant) {
  return *ReadTaskSolution(testing::DemoVariant(store, variant), section, task,
                           ReadDrawingFile(testing::DemoDrawingFile(store, section, task, variant)));
}

// A student's drawing of a demo task: its solution with only its first `points` built points.
DrawingRecord DemoAttempt(const fs::path& store, int section, int task, int variant, std::size_t points) {
  // Relies on the built points standing last in the record: lowering pointCount drops them from
  // the end and leaves the given points alone. For A6, with two built points, asking for 1 lowers
  // the count by 1 and keeps C". `points` must not exceed the number built, or the unsigned
  // difference wraps and the count grows. Lines stay as the solution has them.
  DrawingRecord drawing = DemoSolution(store, section, task, variant).drawing;
  const std::size_t built = SolutionBuiltPoints(drawing).size();
  drawing.pointCount = static_cast<std::uint8_t>(drawing.pointCount - (built - points));
  return drawing;
}

// The first line of the task's text, in UTF-8. Section 1, task 6 is read from Razdel_1/A6.txt;
// sections 1 to 5 have a letter. A text without a line break is returned whole, as find_first_of
// then gives npos.
std::string DemoCondition(const fs::path& store, int section, int task, int variant) {
  const fs::path story = testing::DemoVariant(store, variant) / "STORY_files" /
                         ("Razdel_" + std::to_string(section)) /
                         (std::string(1, "ABCDE"[section - 1]) + std::to_string(task) + ".txt");
  const std::string text = Cp1251ToUtf8(ReadBytes(story));
  return text.substr(0, text.find_first_of("\r\n"));
}

// The report on workstations that worked on the demo lesson, whose store has variants.
using ReportOnDemoLesson = testing::WithDemoStore<ClassReportTest>;

// The notes of a report page, each paragraph's text.
std::vector<std::string> Notes(const std::string& page) {
  // The text is returned as it stands in the page, still escaped, so a caller has to escape what
  // it looks for, as HasNoteWith does.
  const std::string start = "<p class=\"note\">";
  std::vector<std::string> notes;
  for (std::size_t at = page.find(start); at != std::string::npos; at = page.find(start, at + 1)) {
    const std::size_t from = at + start.size();
    notes.push_back(page.substr(from, page.find("</p>", from) - from));
  }
  return notes;
}

// True when one single note holds the text; words spread over two paragraphs, or standing
// elsewhere on the page, do not count.
bool HasNoteWith(const std::string& page, const std::string& text) {
  for (const std::string& note : Notes(page))
    if (note.find(HtmlText(text)) != std::string::npos) return true;
  return false;
}

// Every file under `folder` with its bytes: what the report must leave as it found it.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
  // Keys are paths relative to the folder, so an added, removed or renamed file shows up as well
  // as changed bytes. A link to a file is read through, which covers the linked drawing in the
  // cases below; an empty folder leaves no trace.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).u8string()] = ReadBytes(entry.path());
  return files;
}

// Counts exact, fully opaque matches, as qRgb sets alpha to 255. Pixels blended at the edge of a
// line are not counted, so callers should ask for more than zero and not for a fixed number.
int PixelsOfColour(const QImage& image, Colour colour) {
  const QRgb wanted = qRgb(colour.red(), colour.green(), colour.blue());
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted;
  return count;
}

TEST_F(ReportOnDemoLesson, AWrongAttemptShowsItsArchivedDrawingUnderTheSolutionOfItsOwnVariant) {
  constexpr int kVariant = 3;
  // Without this difference the later checks, that the condition of variant 3 is on the page and
  // that of variant 1 is not, would contradict each other.
  ASSERT_NE(DemoCondition(DemoStore(), kSegmentSection, kSegmentTask, kVariant),
            DemoCondition(DemoStore(), kSegmentSection, kSegmentTask, 1))
      << "the variants of the task should differ";
  Station station(dir.path() / "ws", "3", "ИС-21", "Лебедев");
  station.UseVariant(kVariant);
  // The right answer comes first on purpose: attempts are numbered together, right or wrong, so
  // the wrong one below is attempt 2 and its overlay is attempt-2.png.
  station.Attempt(1, 1, true, "10_05_00");
  station.WrongAttempt(kSegmentSection, kSegmentTask, "10_10_00",
                       DemoAttempt(DemoStore(), kSegmentSection, kSegmentTask, kVariant, 1));
  // Taken after both attempts are recorded and before the report runs, so any difference at the
  // end comes from the report.
  const auto collected = FolderBytes(station.Home().UserResult());

  const auto run = Report({station.Path()}, {"--store", DemoStore().u8string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string page = StudentPage(1);
  EXPECT_NE(page.find(HtmlText(DemoCondition(DemoStore(), kSegmentSection, kSegmentTask, kVariant))),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find(HtmlText(DemoCondition(DemoStore(), kSegmentSection, kSegmentTask, 1))),
            std::string::npos);
  EXPECT_NE(page.find("<th>Вариант</th><td>3</td>"), std::string::npos);

  EXPECT_NE(page.find("<img src=\"images/1/1_6_10_10_00.jpg\""), std::string::npos) << page;
  EXPECT_NE(page.find("<img src=\"solutions/1/attempt-2.png\""), std::string::npos) << page;
  EXPECT_FALSE(fs::exists(out() / "solutions/1/attempt-1.png")) << "a right answer has nothing to compare";
  QImage overlay;
  ASSERT_TRUE(overlay.load(QString::fromStdString((out() / "solutions/1/attempt-2.png").u8string()), "PNG"));
  EXPECT_EQ(overlay.size(), QSize(545, 500));
  // The picture of the attempt alone would have the right size too; pixels in the overlay colour
  // show that the solution was drawn on it.
  EXPECT_GT(PixelsOfColour(overlay, kSolutionOverlayColour), 0) << "no solution drawn over the attempt";

  const TaskSolution solution = DemoSolution(DemoStore(), kSegmentSection, kSegmentTask, kVariant);
  // Has to stop the test on failure, because steps[0] and steps[1] are read below.
  ASSERT_EQ(solution.steps.size(), 2u);
  // The attempt has one of the two points, so the first step is marked built and the second is
  // both missing and the first missing. The two items must follow each other directly, which also
  // fixes their order.
  EXPECT_NE(
      page.find("<li class=\"built\">" + HtmlText("построена точка C\" — " + solution.steps[0].statement) +
                "</li>\n<li class=\"missing first\">" +
                HtmlText("не построена точка C' — " + solution.steps[1].statement) + "</li>"),
      std::string::npos)
      << page;
  EXPECT_EQ(FolderBytes(station.Home().UserResult()), collected) << "the report changed a collected file";
}

// One row of the count: each entry of `built` makes one workstation, and `step` is a zero-based
// index into the steps of the solution. With step -1 the count is not used.
struct FirstMissingCase {
  const char* name;
  std::vector<std::size_t> built;  // points of the solution each student built, a workstation each
  int step;                        // the step most often missing first; -1 when none is missing
  int count;
};

class MostCommonFirstMissingStep : public ReportOnDemoLesson,
                                   public ::testing::WithParamInterface<FirstMissingCase> {};

// Each student builds the first n points, so step n is the first one missing, and with all points
// built none is. The expected cell names the most frequent such step with its share, for example
// "(2 из 3)".
TEST_P(MostCommonFirstMissingStep, StandsInTheTaskTableOfTheClassPage) {
  // Held by pointer so that each Station keeps its address while the vector grows, and alive until
  // the report has run.
  std::vector<std::unique_ptr<Station>> stations;
  std::vector<std::string> homes;
  const std::vector<std::size_t>& built = GetParam().built;
  for (std::size_t n = 0; n < built.size(); ++n) {
    // Each workstation its own variant: the steps are counted across them.
    const int variant = static_cast<int>(n) + 1;
    stations.push_back(std::make_unique<Station>(dir.path() / ("ws" + std::to_string(n)),
                                                 std::to_string(variant), "ИС-21",
                                                 "Студент " + std::to_string(n)));
    stations.back()->UseVariant(variant);
    stations.back()->WrongAttempt(kSegmentSection, kSegmentTask, "10_10_00",
                                  DemoAttempt(DemoStore(), kSegmentSection, kSegmentTask, variant, built[n]));
    homes.push_back(stations.back()->Path());
  }
  const auto run = Report(homes, {"--store", DemoStore().u8string()});
  EXPECT_EQ(run.status, 0) << run.err;
  std::string expected = "все точки решения построены";
  if (GetParam().step >= 0) {
    // The wording of the step is taken from variant 1, while the count runs over all the
    // workstations.
    const TaskSolution solution = DemoSolution(DemoStore(), kSegmentSection, kSegmentTask, 1);
    const std::size_t step = static_cast<std::size_t>(GetParam().step);
    expected = HtmlText("не построена точка " + solution.steps[step].point.text() + " — " +
                        solution.steps[step].statement) +
               " (" + std::to_string(GetParam().count) + " из " + std::to_string(built.size()) + ")";
  }
  // The table has a line for each variant that differs, and the cell on missing steps spans them
  // all: three workstations give rowspan="3", a single one gives no attribute.
  const std::string rows = built.size() > 1 ? " rowspan=\"" + std::to_string(built.size()) + "\"" : "";
  const std::string cell =
      "<td class=\"text\"" + rows +
      " title=\"Неправильных попыток, сравнённых с решением: " + std::to_string(built.size()) + "\">" +
      expected + "</td>";
  const std::string index = Index();
  // Exactly one match, so the cell is not repeated on the line of each variant.
  EXPECT_EQ(Occurrences(index, cell), 1u) << cell << "\n" << index;
}

// With {0, 1, 1} one student lacks step 0 first and two lack step 1, so step 1 wins with 2 of 3.
// With {1, 0} each step is first missing once, and the earlier one, step 0, is named with 1 of 2.
// With {2, 2} both points of A6 are built, so the cell holds the fixed sentence without a count.
INSTANTIATE_TEST_SUITE_P(
    Cases, MostCommonFirstMissingStep,
    ::testing::Values(FirstMissingCase{"OneAttemptLackingTheSecondStep", {1}, 1, 1},
                      FirstMissingCase{"TheMostCommonOfThree", {0, 1, 1}, 1, 2},
                      FirstMissingCase{"ATieGoesToTheEarlierStep", {1, 0}, 0, 1},
                      FirstMissingCase{"EveryPointBuiltButTheAnswerWrong", {2, 2}, -1, 0}),
    [](const ::testing::TestParamInfo<FirstMissingCase>& info) { return std::string(info.param.name); });

// The CSV and the HTML treat a missing variant differently: the CSV keeps its last column in any
// case, with an empty cell, while the class page has the column only if some workstation has a
// variant.
TEST_F(ClassReportTest, TheVariantStandsInTheTableAndOnThePagesAndEmptyWithoutOne) {
  Station withVariant(dir.path() / "a", "2", "ИС-21", "Орлов");
  withVariant.UseVariant(2);
  Station without(dir.path() / "b", "4", "ИС-21", "Павлов");
  auto run = Report({withVariant.Path(), without.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> csv = CsvLines(Csv());
  // A header and one line for each workstation; the test stops here otherwise, as the lines are
  // indexed below.
  ASSERT_EQ(csv.size(), 3u);
  // Cut from the last comma on, so the comparison also proves that the variant is the last column.
  EXPECT_EQ(csv[0].substr(csv[0].rfind(',')), ",Вариант");
  EXPECT_EQ(csv[1].substr(csv[1].rfind(',')), ",2");
  EXPECT_EQ(csv[2].substr(csv[2].rfind(',')), ",");
  const std::string index = Index();
  EXPECT_NE(index.find("<th rowspan=\"2\" title=\"Вариант задач\">Вар.</th>"), std::string::npos);
  EXPECT_NE(index.find("<td class=\"n\">2</td><td class=\"n\">2</td><td class=\"group\">ИС-21</td>"),
            std::string::npos)
      << index;
  EXPECT_NE(index.find("<td class=\"n\">4</td><td class=\"n\"></td><td class=\"group\">ИС-21</td>"),
            std::string::npos);
  EXPECT_NE(index.find("<tr class=\"average\"><td colspan=\"7\""), std::string::npos);
  EXPECT_NE(StudentPage(1).find("<th>Вариант</th><td>2</td>"), std::string::npos);
  // The page of a workstation without a variant drops the whole row of the table, not just its
  // value.
  EXPECT_EQ(StudentPage(2).find("Вариант"), std::string::npos);

  // A class without variants has no column for them on its page.
  run = Report({without.Path()});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Index().find("Вар."), std::string::npos);
  // A line that ends in a comma has an empty last cell: the column is still there although nobody
  // has a variant.
  EXPECT_EQ(CsvLines(Csv())[1].back(), ',');
}

TEST_F(ReportOnDemoLesson, VariantsOfATaskThatReadAlikeShareOneLineOfTheTaskTable) {
  // A7 of the demo lesson has no ranges: every variant folder holds the same task. A6 differs by variant.
  std::vector<std::unique_ptr<Station>> stations;
  std::vector<std::string> homes;
  // Variant 4 is left out to make a gap: the shared line has to read "1–3, 5", a range for the
  // three in a row and the fifth by itself.
  for (const int variant : {1, 2, 3, 5}) {
    stations.push_back(std::make_unique<Station>(dir.path() / ("ws" + std::to_string(variant)),
                                                 std::to_string(variant), "ИС-21",
                                                 "Студент " + std::to_string(variant)));
    stations.back()->UseVariant(variant);
    // Variant 2 alone answers A7 rightly, which gives the shared line four attempts and one right
    // answer.
    stations.back()->Attempt(1, 7, variant == 2, "10_05_00");
    stations.back()->Attempt(kSegmentSection, kSegmentTask, false, "10_10_00");
    homes.push_back(stations.back()->Path());
  }
  const auto run = Report(homes, {"--store", DemoStore().u8string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string index = Index();
  const std::string sameTask = "<tr><td class=\"n\">1</td><td class=\"n\">7</td><td class=\"n\">1–3, 5</td>";
  ASSERT_EQ(Occurrences(index, sameTask), 1u) << index;
  const std::size_t line = index.find(sameTask);
  // The search starts at the shared line, so numbers standing above it in the page cannot satisfy
  // the check.
  EXPECT_NE(index.find("<td class=\"n\">4</td><td class=\"n\">1</td>", line), std::string::npos);
  // A6 reads differently in each variant and keeps four lines. The brackets around the digit
  // demand a cell holding that one number, so a joined range would not match.
  for (const char* variant : {">1<", ">2<", ">3<", ">5<"})
    EXPECT_EQ(Occurrences(index, std::string("<td class=\"n\">6</td><td class=\"n\"") + variant), 1u)
        << variant;
}

// Two ways of having no usable variant: a number past the last folder of the store, and none
// recorded while the store has variants. Both end in status 1 and a note, and neither workstation
// is shown the condition of some other variant.
TEST_F(ReportOnDemoLesson, AWorkstationWhoseVariantTheStoreLacksGetsANoteInsteadOfAnotherVariantsTasks) {
  Station beyond(dir.path() / "a", "12", "ИС-21", "Орлов");
  // Two past the number of variants, so the folder does not exist however many the demo store
  // holds.
  beyond.UseVariant(testing::DemoVariantCount(DemoStore()) + 2);
  beyond.Attempt(kSegmentSection, kSegmentTask, false, "10_05_00");
  Station unrecorded(dir.path() / "b", "4", "ИС-21", "Павлов");
  unrecorded.Attempt(kSegmentSection, kSegmentTask, false, "10_05_00");
  const auto run = Report({beyond.Path(), unrecorded.Path()}, {"--store", DemoStore().u8string()});
  EXPECT_EQ(run.status, 1);
  const std::string missingFolder =
      "нет папки variant-" + std::to_string(testing::DemoVariantCount(DemoStore()) + 2);
  EXPECT_NE(run.err.find(missingFolder), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("не записан вариант"), std::string::npos) << run.err;
  for (const int row : {1, 2}) {
    const std::string page = StudentPage(row);
    EXPECT_TRUE(HasNoteWith(page, "задачи по хранилищу не показаны")) << page;
    // The label of a condition must be absent altogether; a condition from another variant would
    // be worse than none, as the student never saw it.
    EXPECT_EQ(page.find("Условие:"), std::string::npos) << page;
  }
  EXPECT_NE(StudentPage(1).find(missingFolder), std::string::npos);
}

TEST_F(ClassReportTest, TheTaskTableAndEachAttemptShowTheKindOfAnswer) {
  testing::StoreBuilder store(dir.path() / "задачи");
  Station station(dir.path() / "ws", "4", "ИС-21", "Лебедев");
  for (int task = 1; task <= 5; ++task) {
    store.AddTask(1, "A" + std::to_string(task) + ".vlk");
    // The minute carries the task number, 10_11_00 to 10_15_00, so the five attempts have
    // different times.
    station.Attempt(1, task, false, "10_1" + std::to_string(task) + "_00");
  }
  // Task 1 has just these coordinates and is shown as a point. Tasks 2, 3 and 5 hold zeros here,
  // and their kind comes from the text below. Task 4 repeats the first of its two points, with the
  // fractions rounded to fixed point.
  store.SetAnswers({{1, 1, ToFixed(20), ToFixed(15), ToFixed(30)},
                    {1, 2, 0, 0, 0},
                    {1, 3, 0, 0, 0},
                    {1, 4, RoundFixed(156.833L * kFixedOne), ToFixed(60), RoundFixed(46.584L * kFixedOne)},
                    {1, 5, 0, 0, 0}});
  // Each line gives section, task, kind and values. A length of -3 is refused, and task 5 is then
  // shown as unreadable instead of falling back on its zero coordinates.
  store.SetAnswerText(
      "1 2 length 106.7708\n1 3 angle 27.92\n1 4 points 156.833 60 46.584 103.167 60 73.416\n1 5 length "
      "-3\n");
  const auto run = Report({station.Path()}, {"--store", store.DataPath()});
  EXPECT_EQ(run.status, 1) << "the line that cannot be read is named";
  EXPECT_NE(run.err.find("раздел 1, задача 5: "), std::string::npos) << run.err;

  // Number, sign and unit are joined by no-break spaces, which differ from plain ones in a text
  // search, so the expected strings must use them too.
  const std::string nbsp = "\u00A0";
  struct Row {
    const char* kind;
    std::string answer;
  };
  // In task order: rows[task - 1] belongs to the task. Values read 106.7708 from the file and show
  // 106,7708 with a decimal comma.
  const std::vector<Row> rows = {
      {"точка", "X" + nbsp + "=" + nbsp + "20; Y" + nbsp + "=" + nbsp + "15; Z" + nbsp + "=" + nbsp + "30"},
      {"длина", "106,7708" + nbsp + "мм"},
      {"угол", "27,92°"},
      {"2 точки", "(X" + nbsp + "=" + nbsp + "156,833; Y" + nbsp + "=" + nbsp + "60; Z" + nbsp + "=" + nbsp +
                      "46,584), (X" + nbsp + "=" + nbsp + "103,167; Y" + nbsp + "=" + nbsp + "60; Z" + nbsp +
                      "=" + nbsp + "73,416)"},
      {"ответ не читается", "строка ответа в answers.txt не читается"}};
  const std::string index = Index();
  const std::string page = StudentPage(1);
  for (std::size_t task = 1; task <= rows.size(); ++task) {
    const Row& row = rows[task - 1];
    // Number, condition, kind and answer are matched as neighbouring cells, so a kind shown on the
    // line of another task does not pass.
    EXPECT_NE(index.find("<td class=\"n\">" + std::to_string(task) +
                         "</td><td class=\"condition\">Условие A" + std::to_string(task) + "</td><td>" +
                         row.kind + "</td><td class=\"text\">" + row.answer + "</td>"),
              std::string::npos)
        << row.kind << "\n"
        << index;
    EXPECT_NE(page.find("<b>Ответ:</b> " + row.answer + "</p>\n<p class=\"task\"><b>Вид ответа:</b> " +
                        row.kind + "</p>"),
              std::string::npos)
        << row.kind;
  }
}

// A small store holding the sample task A1 and the teacher's solution of it, and a workstation that
// answered it wrongly with the solution's first point built.
class ReportOnSampleSolution : public ClassReportTest {
 public:
  // The store has no variants, so the workstation records none and the report still ends with
  // status 0. The task drawing, the solution and the attempt all come from the same sample; a
  // solution or archived drawing with another condition is refused, as the cases below show.
  ReportOnSampleSolution()
      : store(dir.path() / "задачи"), station(dir.path() / "ws", "4", "ИС-21", "Лебедев") {
    store.AddTask(1, "A1.vlk", "Найти точку 2");
    WriteDrawingFile(store.Root() / "DRAW_files" / "Razdel_1" / "A1.vlk", testing::SampleTaskSolution().task);
    WriteTaskSolution(
        store.Root(), 1, 1,
        {testing::SampleTaskSolution().solution, testing::SampleTaskSolution().steps, std::nullopt});
    store.SetAnswers({{1, 1, ToFixed(137), ToFixed(62), ToFixed(40)}});
    station.WrongAttempt(1, 1, "10_10_00",
                         testing::AttemptOnSampleTask({testing::MakePoint("1\"", 300, 75)}));
  }
  // The drawing of the solution with ".vlk", its steps with ".txt"; both are needed for a
  // comparison.
  fs::path SolutionFile(const char* extension) const {
    return store.Root() / "SOLUTION_files" / "Razdel_1" / (std::string("A1") + extension);
  }
  // Named by section and task without a time or attempt number, so there is one drawing for each
  // task, and a later wrong attempt takes the place of the earlier.
  fs::path Archived() const { return station.Home().ArchiveDir() / "1_1.vlk"; }
  // Lets the spoil functions of the cases, which are not members, reach the folder of the test.
  fs::path Scratch() const { return dir.path(); }

  testing::StoreBuilder store;
  Station station;
};

TEST_F(ReportOnSampleSolution, TheStudentPageWithBothDrawingsFitsAWindow1200PixelsWide) {
  if (!testing::HaveChromium()) GTEST_SKIP() << "no Chromium to lay the page out";
  ASSERT_EQ(Report({station.Path()}, {"--store", store.DataPath()}).status, 0);
  // Checked first because a page without the overlay is narrower and would pass the width check
  // without testing anything.
  ASSERT_TRUE(fs::exists(out() / "solutions/1/attempt-1.png"));
  const auto wide = testing::ChromiumWidths(out() / "student-1.html", 1200, dir.path() / "chromium");
  ASSERT_TRUE(wide) << "Chromium did not lay the page out";
  EXPECT_LE(wide->first, wide->second) << "the page needs sideways scrolling at 1200 pixels";
}

struct BadComparisonCase {
  const char* name;
  // Gets the finished fixture, with store and workstation already filled, and damages one file of
  // it before the report runs.
  std::function<void(ReportOnSampleSolution&)> spoil;
  const char* note;     // a part of the note on the attempt
  int status;           // the report's exit status: a fault of the store is named as one
  const char* warning;  // a part of what stderr says
};

// The first three cases damage the store and expect status 1; the other four damage the archive of
// the workstation, which is reported on stderr but leaves the status at 0.
class BadSolutionOrArchive : public ReportOnSampleSolution,
                             public ::testing::WithParamInterface<BadComparisonCase> {};

TEST_P(BadSolutionOrArchive, GivesANoteAndNoDiagnosisAndChangesNothingCollected) {
  // Comes before the snapshot, since four of the cases change the archive themselves and that
  // change must not be put down to the report.
  GetParam().spoil(*this);
  const auto collected = FolderBytes(station.Home().UserResult());
  const auto run = Report({station.Path()}, {"--store", store.DataPath()});
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_NE(run.err.find(GetParam().warning), std::string::npos) << run.err;
  const std::string page = StudentPage(1);
  EXPECT_TRUE(HasNoteWith(page, GetParam().note)) << page;
  // Neither a step list nor an overlay may appear: a diagnosis from a damaged or foreign drawing
  // would blame the student for steps that were not compared.
  EXPECT_EQ(page.find("<ol class=\"steps\">"), std::string::npos) << page;
  EXPECT_EQ(page.find("solutions/"), std::string::npos);
  EXPECT_FALSE(fs::exists(out() / "solutions/1")) << "no overlay of the attempt is drawn";
  EXPECT_NE(page.find("<img src=\"images/1/1_1_10_10_00.jpg\""), std::string::npos)
      << "the picture still shows";
  EXPECT_EQ(FolderBytes(station.Home().UserResult()), collected) << "the report changed a collected file";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSolutionOrArchive,
    ::testing::Values(
        BadComparisonCase{"DamagedSolutionDrawing",
                          [](ReportOnSampleSolution& t) { fs::resize_file(t.SolutionFile(".vlk"), 100); },
                          "Решение преподавателя не используется: ", 1,
                          "раздел 1, задача 1: решение не используется"},
        BadComparisonCase{"SolutionOfAnotherTask",
                          [](ReportOnSampleSolution& t) {
                            // Stays a readable drawing, but its first point is moved by 20, so its
                            // condition no longer matches the task. This reaches the comparison of
                            // conditions and not the check for damage.
                            DrawingRecord other = testing::SampleTaskSolution().solution;
                            other.points[0].x += 20 * kFixedOne;
                            WriteDrawingFile(t.SolutionFile(".vlk"), other);
                          },
                          "решение от другой задачи", 1, "решение от другой задачи"},
        BadComparisonCase{
            "MissingStepsFile", [](ReportOnSampleSolution& t) { fs::remove(t.SolutionFile(".txt")); },
            "Решение преподавателя не используется: Нет файла шагов решения", 1, "Нет файла шагов решения"},
        BadComparisonCase{"NoArchivedDrawing", [](ReportOnSampleSolution& t) { fs::remove(t.Archived()); },
                          "Чертежа этой попытки нет в архиве рабочего места (USER_RESULT/ARCHIVE/1_1.vlk)", 0,
                          "нет чертежа попытки 1 в архиве (1_1.vlk)"},
        BadComparisonCase{
            "DamagedArchivedDrawing", [](ReportOnSampleSolution& t) { fs::resize_file(t.Archived(), 5799); },
            "Чертёж этой попытки в архиве не читается: ", 0, "чертёж попытки 1 в архиве не читается: "},
        BadComparisonCase{"ArchivedDrawingOfAnotherTask",
                          [](ReportOnSampleSolution& t) {
                            // The same shift of 20 on the student's side: the file reads well but
                            // belongs to another condition, so it is turned down with a note and
                            // status 0.
                            DrawingRecord other = ReadDrawingFile(t.Archived());
                            other.points[0].x += 20 * kFixedOne;
                            WriteDrawingFile(t.Archived(), other);
                          },
                          "— не чертёж этой задачи: его условие не совпадает с условием задачи", 0,
                          "чертёж попытки 1 в архиве (1_1.vlk) — не чертёж её задачи"},
        BadComparisonCase{"ArchivedDrawingALinkOutside",
                          [](ReportOnSampleSolution& t) {
                            // The drawing itself is intact and could be read through the link. The
                            // report still treats a link in the archive as a missing drawing, so
                            // files outside the workstation's folder are not taken in.
                            const fs::path outside = t.Scratch() / "elsewhere.vlk";
                            fs::rename(t.Archived(), outside);
                            fs::create_symlink(outside, t.Archived());
                          },
                          "Чертежа этой попытки нет в архиве рабочего места", 0,
                          "нет чертежа попытки 1 в архиве"}),
    [](const ::testing::TestParamInfo<BadComparisonCase>& info) { return std::string(info.param.name); });

// Attempt 1 is wrong, 2 is given up, 3 is wrong with nothing built, 4 is right. The archive ends
// up with the drawing of attempt 3, as neither giving up nor a right answer replaces it, so
// attempt 1 gets a note pointing to 3 and no comparison.
TEST_F(ReportOnSampleSolution, AnEarlierWrongAttemptNamesTheOneTheArchiveKeepsTheDrawingOf) {
  station.GiveUp(1, 1, "10_12_00");
  station.WrongAttempt(1, 1, "10_15_00", testing::AttemptOnSampleTask({}));
  station.Attempt(1, 1, true, "10_20_00");
  const auto run = Report({station.Path()}, {"--store", store.DataPath()});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string page = StudentPage(1);
  EXPECT_NE(
      page.find("<p class=\"note\">В архиве рабочего места остаётся только последний неправильный чертёж "
                "задачи; с решением он сравнивается у попытки 3.</p>"),
      std::string::npos)
      << page;
  EXPECT_FALSE(fs::exists(out() / "solutions/1/attempt-1.png"));
  EXPECT_FALSE(fs::exists(out() / "solutions/1/attempt-2.png")) << "a task given up is not archived";
  EXPECT_TRUE(fs::exists(out() / "solutions/1/attempt-3.png"));
  // One list for three attempts that were not right: just attempt 3 has a drawing to compare.
  EXPECT_EQ(Occurrences(page, "<ol class=\"steps\">"), 1u);
  // Tells which drawing was used: attempt 1 had built 1", so this step can be the first missing
  // one just in the empty drawing of attempt 3.
  EXPECT_NE(page.find("<li class=\"missing first\">" + HtmlText("не построена точка 1\"")), std::string::npos)
      << page;
}

}  // namespace
}  // namespace epure
