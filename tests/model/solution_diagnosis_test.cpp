// A student's attempt is judged against the teacher's solution by where its points are, not by their names:
// each solution point is built when a projection of the same plane lies closer than 1.5 units in both
// coordinates, and the first one missing is named with the statement that made it.
#include "model/solution_diagnosis.h"

#include <gtest/gtest.h>

#include "model/projection.h"
#include "support/case_names.h"
#include "support/solution_fixture.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using testing::AttemptOnSampleTask;
using testing::MakeLine;
using testing::MakePoint;
using testing::SampleTaskSolution;

// One attempt drawn on top of the sample task, with the expected verdicts. The pointsBuilt entries
// follow the order of the solution's steps, and firstMissing is an index into that order, or -1
// when nothing is missing.
struct AttemptCase {
  const char* name;
  std::vector<PointRec> built;
  std::vector<LineRec> lines;
  std::vector<bool> pointsBuilt;  // 1", 1', 2'
  // In the table this is true just where both 1' and 2' are built, even when lines is empty: the
  // student need not have drawn the line itself.
  bool lineBuilt;                 // 1'2'
  int firstMissing;
  std::string firstMissingText;
};

const std::string kAllBuilt = "все точки решения построены; проверьте, та ли точка выбрана ответом";

// Positions are in pixels, two to a unit, so the tolerance of 1.5 units is 3 pixels and a point
// must lie closer than that. Offsets of 2.9 in both coordinates pass, and 378 against 375 is
// exactly 3 and fails. The coordinates in the messages are units: pixel (250, 375) gives x = (525
// - 250) / 2 = 137,5 and y = (375 - 250) / 2 = 62,5.
const AttemptCase kAttempts[] = {
    {"everything built",
     {MakePoint("1\"", 300, 75), MakePoint("1'", 300, 350), MakePoint("2'", 250, 375)},
     {MakeLine("1'", 300, 350, "2'", 250, 375)},
     {true, true, true},
     true,
     -1,
     kAllBuilt},
    {"the first step missing",
     {MakePoint("1'", 300, 350), MakePoint("2'", 250, 375)},
     {},
     {false, true, true},
     true,
     0,
     "не построена точка 1\" — пересечение горизонтали от K\" с прямой A\"B\""},
    {"a point built under another name",
     {MakePoint("1\"", 300, 75), MakePoint("C'", 300, 350), MakePoint("2'", 250, 375)},
     {},
     {true, true, true},
     true,
     -1,
     kAllBuilt},
    {"a point two units off",
     {MakePoint("1\"", 300, 75), MakePoint("1'", 304, 350), MakePoint("2'", 250, 375)},
     {},
     {true, false, true},
     false,
     1,
     "не построена точка 1' — пересечение линии связи от 1\" с прямой A'B'"},
    {"a point just inside the tolerance",
     {MakePoint("1\"", 302.9L, 72.1L), MakePoint("1'", 300, 350), MakePoint("2'", 250, 375)},
     {},
     {true, true, true},
     true,
     -1,
     kAllBuilt},
    {"a point off by the tolerance itself",
     {MakePoint("1\"", 300, 75), MakePoint("1'", 300, 350), MakePoint("2'", 250, 378)},
     {},
     {true, true, false},
     false,
     2,
     "не построена точка 2' — по координатам x = 137,5, y = 62,5"},
    {"an extra construction not in the solution",
     {MakePoint("D\"", 100, 100), MakePoint("1\"", 300, 75), MakePoint("1'", 300, 350),
      MakePoint("2'", 250, 375), MakePoint("E'", 120, 420)},
     {MakeLine("D\"", 100, 100, "A\"", 400, 100)},
     {true, true, true},
     true,
     -1,
     kAllBuilt},
    {"a projection of the other plane at the place",
     {MakePoint("1\"", 300, 75), MakePoint("1'", 300, 350), MakePoint("2\"", 250, 375)},
     {},
     {true, true, false},
     false,
     2,
     "не построена точка 2' — по координатам x = 137,5, y = 62,5"},
    {"nothing built",
     {},
     {},
     {false, false, false},
     false,
     0,
     "не построена точка 1\" — пересечение горизонтали от K\" с прямой A\"B\""},
};

class AttemptAgainstSolution : public ::testing::TestWithParam<AttemptCase> {};

TEST_P(AttemptAgainstSolution, ListsEverySolutionPointInItsOrder) {
  const AttemptCase& c = GetParam();
  const AttemptDiagnosis d = DiagnoseAttempt(SampleTaskSolution().solution, SampleTaskSolution().steps,
                                             AttemptOnSampleTask(c.built, c.lines));
  // Has to stop the test on a wrong count, since the loop below indexes three points.
  ASSERT_EQ(d.points.size(), 3u);
  const char* names[] = {"1\"", "1'", "2'"};
  // Names and statements are those of the solution in every case, whatever the student called the
  // points; only the built flags depend on the attempt.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(d.points[i].point.text(), names[i]);
    EXPECT_EQ(d.points[i].built, c.pointsBuilt[i]) << names[i];
    EXPECT_EQ(d.points[i].statement, SampleTaskSolution().steps[i].statement);
  }
  ASSERT_EQ(d.lines.size(), 1u);
  EXPECT_EQ(d.lines[0].built, c.lineBuilt);
  EXPECT_EQ(d.firstMissing, c.firstMissing);
  EXPECT_EQ(FirstMissingText(d), c.firstMissingText);
}

INSTANTIATE_TEST_SUITE_P(Table, AttemptAgainstSolution, ::testing::ValuesIn(kAttempts),
                         [](const ::testing::TestParamInfo<AttemptCase>& info) {
                           // gtest accepts only letters, digits and underscores in a parameter
                           // name, and the case names contain spaces, so they can't be used as
                           // they are.
                           return testing::CaseName(info.param.name);
                         });

// The list keeps the order of the solution and shows missing steps among the built ones. The
// student's name is added only where it differs: C' stands for 1', while 2', one pixel off its
// place, is matched under its own name and gets no remark.
TEST(SolutionSteps, ABuiltPointUnderAnotherNameSaysWhatTheStudentCalledIt) {
  const AttemptDiagnosis d =
      DiagnoseAttempt(SampleTaskSolution().solution, SampleTaskSolution().steps,
                      AttemptOnSampleTask({MakePoint("C'", 300, 350), MakePoint("2'", 250, 376)}));
  EXPECT_EQ(StepListLines(d),
            (std::vector<std::string>{
                "не построена точка 1\" — пересечение горизонтали от K\" с прямой A\"B\"",
                "построена точка 1' (у Вас C') — пересечение линии связи от 1\" с прямой A'B'",
                "построена точка 2' — по координатам x = 137,5, y = 62,5"}));
}

// C' lies exactly on the place and 1' a pixel off in both coordinates, yet 1' is chosen: within
// the tolerance an equal name counts before distance.
TEST(SolutionSteps, TheSameNameIsPreferredAmongPointsWithinTheTolerance) {
  const AttemptDiagnosis d =
      DiagnoseAttempt(SampleTaskSolution().solution, SampleTaskSolution().steps,
                      AttemptOnSampleTask({MakePoint("C'", 300, 350), MakePoint("1'", 301, 351),
                                           MakePoint("D'", 300.5L, 350)}));
  EXPECT_EQ(d.points[1].builtAs.text(), "1'");
}

// All three are within 3 pixels in both coordinates. D' is only half a pixel off and wins from the
// middle of the list, so neither the first nor the last match is simply taken.
TEST(SolutionSteps, TheNearestPointStandsInWhenNoneHasTheName) {
  const AttemptDiagnosis d =
      DiagnoseAttempt(SampleTaskSolution().solution, SampleTaskSolution().steps,
                      AttemptOnSampleTask({MakePoint("C'", 302, 350), MakePoint("D'", 300.5L, 350),
                                           MakePoint("E'", 299, 352)}));
  EXPECT_EQ(d.points[1].builtAs.text(), "D'");
}

// The points to check come from the solution drawing, so an empty step list still finds 1"
// missing. Only the dash and the explanation after it are left out.
TEST(SolutionSteps, AStepWithoutItsStatementIsNamedAlone) {
  const AttemptDiagnosis d = DiagnoseAttempt(SampleTaskSolution().solution, {}, AttemptOnSampleTask({}));
  EXPECT_EQ(FirstMissingText(d), "не построена точка 1\"");
}

// One drawn line and the name of the end expected back when searching from B'.
struct LineAlongCase {
  const char* name;
  LineRec line;
  const char* farEnd;  // nullptr when the line does not lie along the direction from B'
};

// Along the direction (-50, -100) pixels from B' (200, 400).
const LineAlongCase kLinesAlong[] = {
    {"from the point under another name", MakeLine("B'", 200, 400, "7'", 150, 300), "7'"},
    {"drawn towards the point", MakeLine("7'", 150, 300, "B'", 200, 400), "7'"},
    {"on the other side of the point", MakeLine("B'", 200, 400, "8'", 250, 500), "8'"},
    {"from a point within the tolerance", MakeLine("C'", 201, 401, "7'", 151, 301), "7'"},
    {"its end two units off the line", MakeLine("B'", 200, 400, "7'", 150, 290), nullptr},
    {"its end at the point", MakeLine("B'", 200, 400, "7'", 201, 401), nullptr},
    {"from another point", MakeLine("A'", 400, 300, "7'", 350, 200), nullptr},
    {"in the other plane", MakeLine("7\"", 200, 400, "8\"", 150, 300), nullptr},
};

// The direction is (-50, -100), so (150, 300) is one step along it and (250, 500) one step against
// it; both count, because a line runs both ways. The end (150, 290) fails: at that height the line
// is at x = 145, about 4.5 pixels away measured squarely. An end at (201, 401) practically
// coincides with B' and gives no direction to compare.
TEST(SolutionSteps, ALineIsFoundByItsPointAndDirectionWhateverItsNames) {
  for (const LineAlongCase& c : kLinesAlong) {
    const std::vector<LineEnd> ends = LinesAlong(AttemptOnSampleTask({}, {c.line}), kHorizontalPlane,
                                                 ToFixed(200), ToFixed(400), ToFixed(-50), ToFixed(-100));
    if (!c.farEnd) {
      EXPECT_TRUE(ends.empty()) << c.name;
      continue;
    }
    // One drawn line gives one result, the end away from the given point, whichever end was drawn
    // first.
    ASSERT_EQ(ends.size(), 1u) << c.name;
    EXPECT_EQ(ends[0].name.text(), c.farEnd) << c.name;
  }
}

// Answer flags change the message without changing what is built. While none is set, the missing
// helper 1" is named. Once all flagged points are built, the text turns to the choice of answer,
// although 1" is still missing.
TEST(SolutionSteps, AnAttemptWithEveryAnswerPointNamesNoHelperPoint) {
  AttemptDiagnosis d =
      DiagnoseAttempt(SampleTaskSolution().solution, SampleTaskSolution().steps,
                      AttemptOnSampleTask({MakePoint("1'", 300, 350), MakePoint("2'", 250, 375)}));
  EXPECT_EQ(FirstMissingText(d), "не построена точка 1\" — пересечение горизонтали от K\" с прямой A\"B\"");
  d.points[1].answer = d.points[2].answer = true;
  EXPECT_TRUE(d.AnswerBuilt());
  EXPECT_EQ(FirstMissingText(d), "точка ответа построена; проверьте, та ли точка выбрана ответом");
  // 1" is not built, so counting it among the answer points is enough to make AnswerBuilt false.
  d.points[0].answer = true;
  EXPECT_FALSE(d.AnswerBuilt());

  AttemptDiagnosis several;  // a helper point, then the two projections of C and of D
  for (const char* name : {"1'", "C\"", "C'", "D\"", "D'"}) {
    // Only the helper 1' gets false. The flag is passed twice below, so each point is either a
    // built answer or a missing helper.
    const bool answer = name[0] != '1';
    several.points.push_back({ElementName::FromText(name), "", answer, ElementName::FromText(name), answer});
  }
  // Set by hand, because this diagnosis was filled in here and not by DiagnoseAttempt.
  several.firstMissing = 0;
  // Four answer projections give the plural wording, where the two flagged above gave the
  // singular.
  EXPECT_EQ(FirstMissingText(several),
            "все точки ответа построены; проверьте, те ли точки отмечены в списке");
  several.points[4].built = false;
  // With D' unbuilt the answer is incomplete, and the text names the point at firstMissing, the
  // helper 1', not D'. Its statement is empty, so nothing follows the name.
  EXPECT_EQ(FirstMissingText(several), "не построена точка 1'");
}

// Elements given by the task are left out of the steps, so the student is not asked to build them.
TEST(SolutionSteps, OnlyWhatTheSolutionBuiltIsAStep) {
  const DrawingRecord& solution = SampleTaskSolution().solution;
  EXPECT_EQ(SolutionBuiltPoints(solution).size(), 3u);
  EXPECT_EQ(SolutionBuiltLines(solution).size(), 1u);
  EXPECT_TRUE(SolutionBuiltCircles(solution).empty());
  // The task drawing compared as if it were the solution has nothing built beyond the task. With
  // no points to check, AllBuilt is true even for an empty attempt.
  const AttemptDiagnosis d = DiagnoseAttempt(SampleTaskSolution().task, {}, AttemptOnSampleTask({}));
  EXPECT_TRUE(d.points.empty());
  EXPECT_TRUE(d.AllBuilt());
}

}  // namespace
}  // namespace epure
