// A right construction is never called wrong: a student's drawing is judged by what each step of the
// teacher's solution determines, wherever the student's free choices lie and whatever they are named.
#include "tasks/solution_judge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/demo_store.h"
#include "support/file_bytes.h"
#include "tasks/task_builder.h"

namespace epure {
namespace {

// Judges drawings made from source statements against the solutions kept in the demo store. Each
// row of the table names a task and what a student built on it; StudentDrawing turns that into a
// drawing, Solution reads the teacher's steps, and JudgeAttempt compares the two. The test then
// checks the whole step list and the one-line verdict drawn from the same diagnosis. The store is
// only read, so the rows do not affect each other.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;

// One student's attempt with the texts it must produce. `section` and `task` have to agree, since
// the section picks the folder and the digits of `task` pick the number within it.
struct JudgedDrawing {
  const char* name;
  int section;
  const char* task;                  // its source in data/tasks/section<N>/<task>.task
  // Run in order after the task's given part, so a statement may use points named by an earlier
  // one, as the segment to 8" uses 7" of the perpendicular.
  std::vector<const char*> student;  // what the student built on the task, as source statements
  // One line per teacher's step in the teacher's order, built or not. "у Вас" appears when the
  // student's point has another name, while the wording after the dash keeps the teacher's names.
  std::vector<const char*> steps;    // the step list expected
  // The first step that is not built, or one of two closing lines: all solution points are built,
  // or all answer points are built though a helper point is missing.
  const char* firstMissing;          // the verdict's line expected
};

// The rows come in contrasts. A leg of -50 from B' is right in A9 because the perpendicular's end
// lies on the other side, so it lands where the teacher's 50 does; -30 in A7 is wrong because 1'
// is on the teacher's side. A wrong first step also fails what hangs on it: in A8 the leg of 40
// along a parallel does not count. In D6 without helper points one student's point, D', answers
// for both 2' and D', and only 1' stays unbuilt.
const JudgedDrawing kJudgedDrawings[] = {
    {"A8 the teacher's construction",
     1,
     "A8",
     {"perpendicular 1\" B\" A\" B\" 360 128", "segment 2\" B\" 1\" 40", "line A\" 2\""},
     {"построена точка 1\" — перпендикуляр из B\" к прямой A\"B\"",
      "построена точка 2\" — отрезок длиной 40 мм от B\" в сторону 1\""},
     "все точки решения построены; проверьте, та ли точка выбрана ответом"},
    {"A8 another click on the perpendicular and other names",
     1,
     "A8",
     {"perpendicular 7\" B\" A\" B\" 340 100", "segment 8\" B\" 7\" 40", "line A\" 8\""},
     {"построена точка 1\" (у Вас 7\") — перпендикуляр из B\" к прямой A\"B\"",
      "построена точка 2\" (у Вас 8\") — отрезок длиной 40 мм от B\" в сторону 1\""},
     "все точки решения построены; проверьте, та ли точка выбрана ответом"},
    {"A8 a leg of the wrong length",
     1,
     "A8",
     {"perpendicular 7\" B\" A\" B\" 340 100", "segment 8\" B\" 7\" 30", "line A\" 8\""},
     {"построена точка 1\" (у Вас 7\") — перпендикуляр из B\" к прямой A\"B\"",
      "не построена точка 2\" — отрезок длиной 40 мм от B\" в сторону 1\""},
     "не построена точка 2\" — отрезок длиной 40 мм от B\" в сторону 1\""},
    {"A8 a parallel for the perpendicular",
     1,
     "A8",
     {"parallel 7\" B\" A\" B\" 300 200", "segment 8\" B\" 7\" 40", "line A\" 8\""},
     {"не построена точка 1\" — перпендикуляр из B\" к прямой A\"B\"",
      "не построена точка 2\" — отрезок длиной 40 мм от B\" в сторону 1\""},
     "не построена точка 1\" — перпендикуляр из B\" к прямой A\"B\""},
    {"A9 the perpendicular's end on the other side and the leg laid back",
     1,
     "A9",
     {"perpendicular 7' B' A' B' 330 450", "segment 8' B' 7' -50", "line A' 8'"},
     {"построена точка 1' (у Вас 7') — перпендикуляр из B' к прямой A'B'",
      "построена точка 2' (у Вас 8') — отрезок длиной 50 мм от B' в сторону 1'"},
     "все точки решения построены; проверьте, та ли точка выбрана ответом"},
    {"A9 a leg of the wrong length",
     1,
     "A9",
     {"perpendicular 1' B' A' B' 360 374", "segment 2' B' 1' 40", "line A' 2'"},
     {"построена точка 1' — перпендикуляр из B' к прямой A'B'",
      "не построена точка 2' — отрезок длиной 50 мм от B' в сторону 1'"},
     "не построена точка 2' — отрезок длиной 50 мм от B' в сторону 1'"},
    {"E5 the perpendicular on the other side of D",
     5,
     "E5",
     {"perpendicular 7\" D\" A\" C\" 255 240", "cross K\" D\" 7\" A\" C\""},
     {"построена точка 1\" (у Вас 7\") — перпендикуляр из D\" к прямой A\"C\"",
      "построена точка E\" (у Вас K\") — пересечение прямых D\"1\" и A\"C\""},
     "все точки решения построены; проверьте, та ли точка выбрана ответом"},
    {"E5 a parallel for the perpendicular",
     5,
     "E5",
     {"parallel 7\" D\" A\" C\" 200 150", "cross K\" D\" 7\" A\" B\""},
     {"не построена точка 1\" — перпендикуляр из D\" к прямой A\"C\"",
      "не построена точка E\" — пересечение прямых D\"1\" и A\"C\""},
     "не построена точка 1\" — перпендикуляр из D\" к прямой A\"C\""},
    {"A7 the line at an angle picked the other way",
     1,
     "A7",
     {"angle-line 7' A' B' A' 30", "segment K' A' 7' 30", "vcross K\" K' A\" B\""},
     {"построена точка 1' (у Вас 7') — прямая через A' под углом 30° к прямой A'B'",
      "построена точка C' (у Вас K') — отрезок длиной 30 мм от A' в сторону 1'",
      "построена точка C\" (у Вас K\") — пересечение линии связи от C' с прямой A\"B\""},
     "все точки решения построены; проверьте, та ли точка выбрана ответом"},
    {"A7 the answer laid off on the wrong side",
     1,
     "A7",
     {"angle-line 1' A' A' B' 30", "segment C' A' 1' -30", "vcross C\" C' A\" B\""},
     {"построена точка 1' — прямая через A' под углом 30° к прямой A'B'",
      "не построена точка C' — отрезок длиной 30 мм от A' в сторону 1'",
      "не построена точка C\" — пересечение линии связи от C' с прямой A\"B\""},
     "не построена точка C' — отрезок длиной 30 мм от A' в сторону 1'"},
    {"D6 the teacher's construction with other names and the crossings swapped",
     4,
     "D6",
     {"hcross-circle 8' 9' A' R2'", "circle R5\" O\" 28", "cross-line-circle L\" K\" A\" B\" R5\"",
      "vcross K' K\" A' B'", "vcross L' L\" A' B'"},
     {"построена точка 1' (у Вас 8') — пересечение горизонтали от A' с окружностью R2'",
      "построена точка 2' (у Вас 9') — пересечение горизонтали от A' с окружностью R2'",
      "построена точка C\" (у Вас L\") — пересечение прямой A\"B\" с окружностью R3\"",
      "построена точка D\" (у Вас K\") — пересечение прямой A\"B\" с окружностью R3\"",
      "построена точка C' (у Вас L') — пересечение линии связи от C\" с прямой A'B'",
      "построена точка D' (у Вас K') — пересечение линии связи от D\" с прямой A'B'"},
     "все точки решения построены; проверьте, та ли точка выбрана ответом"},
    {"D6 both answer points without the helper points",
     4,
     "D6",
     {"circle R3\" O\" 28", "cross-line-circle C\" D\" A\" B\" R3\"", "vcross C' C\" A' B'",
      "vcross D' D\" A' B'"},
     {"не построена точка 1' — пересечение горизонтали от A' с окружностью R2'",
      "построена точка 2' (у Вас D') — пересечение горизонтали от A' с окружностью R2'",
      "построена точка C\" — пересечение прямой A\"B\" с окружностью R3\"",
      "построена точка D\" — пересечение прямой A\"B\" с окружностью R3\"",
      "построена точка C' — пересечение линии связи от C\" с прямой A'B'",
      "построена точка D' — пересечение линии связи от D\" с прямой A'B'"},
     "все точки ответа построены; проверьте, те ли точки отмечены в списке"},
    {"D6 a section circle of the wrong radius",
     4,
     "D6",
     {"circle R3\" O\" 20", "cross-line-circle C\" D\" A\" B\" R3\"", "vcross C' C\" A' B'",
      "vcross D' D\" A' B'"},
     {"не построена точка 1' — пересечение горизонтали от A' с окружностью R2'",
      "не построена точка 2' — пересечение горизонтали от A' с окружностью R2'",
      "не построена точка C\" — пересечение прямой A\"B\" с окружностью R3\"",
      "не построена точка D\" — пересечение прямой A\"B\" с окружностью R3\"",
      "не построена точка C' — пересечение линии связи от C\" с прямой A'B'",
      "не построена точка D' — пересечение линии связи от D\" с прямой A'B'"},
     "не построена точка 1' — пересечение горизонтали от A' с окружностью R2'"},
};

// The shared store comes from WithDemoStore and the row from TestWithParam, handed in as its base.
// The helpers are static and take the row as an argument, so they keep nothing between calls.
class JudgedOnDemoLesson : public testing::WithDemoStore<::testing::TestWithParam<JudgedDrawing>> {
 protected:
  // The task's given part as the student got it, then what the student built.
  static DrawingRecord StudentDrawing(const JudgedDrawing& c) {
    // For A8 in section 1 this gives data/tasks/section1/A8.task under the source tree.
    const fs::path file = fs::path(EPURE_SOURCE_DIR) / "data" / "tasks" /
                          ("section" + std::to_string(c.section)) / (std::string(c.task) + ".task");
    std::string text = testing::ReadBytes(file);
    // Cuts the teacher's solution off and opens an empty one for the student. The + 1 keeps the
    // newline that ends the last given line. The source must have a line that is exactly
    // "solution" with plain newlines: if the search found nothing, npos + 1 would be 0 and the
    // given part would be empty.
    text = text.substr(0, text.find("\nsolution\n") + 1) + "solution\n";
    for (const char* line : c.student) text += std::string(line) + "\n";
    // The cut also removes what followed the solution, including an answer that may name a point
    // the student did not build. A fixed length refers to no point, and its value plays no part
    // because only the drawing is used.
    text += "answer length 1\n";
    // fullDrawing holds the given part together with the constructions, which is what a student's
    // saved attempt looks like to the judge.
    return tasks::RunTask(tasks::ParseTaskText(file, text), tasks::RunMode::kRun).fullDrawing;
  }

  static TaskSolution Solution(const JudgedDrawing& c) {
    // Drops the section letter and reads the rest: "A8" gives 8, "D6" gives 6. A name without
    // digits after the letter makes stoi throw.
    const int number = std::stoi(std::string(c.task).substr(1));
    // The solution and the task's drawing must belong to the same section and number, so both
    // calls take them from the same two values.
    const auto solution =
        ReadTaskSolution(testing::DemoVariant(DemoStore()), c.section, number,
                         ReadDrawingFile(testing::DemoDrawingFile(DemoStore(), c.section, number)));
    // value() throws when the task has no solution, so a wrong row fails its test instead of
    // reading an empty optional.
    return solution.value();
  }
};

TEST_P(JudgedOnDemoLesson, GivesTheStepsThatTheDrawingBuilds) {
  const TaskSolution solution = Solution(GetParam());
  // Judging works from the construction statements and not just from the printed steps; without
  // them the comparison below would say nothing about the rules tested here.
  ASSERT_TRUE(solution.statements.has_value());
  const AttemptDiagnosis diagnosis = tasks::JudgeAttempt(solution, StudentDrawing(GetParam()));
  // The expected lines are turned into strings so that text is compared and not pointers.
  // Comparing the whole list also catches an extra, lost or reordered step.
  EXPECT_EQ(StepListLines(diagnosis),
            std::vector<std::string>(GetParam().steps.begin(), GetParam().steps.end()));
  // Checked apart from the list because the verdict distinguishes cases the lines alone do not,
  // such as a missing helper point when the answer is complete.
  EXPECT_EQ(FirstMissingText(diagnosis), GetParam().firstMissing);
}

INSTANTIATE_TEST_SUITE_P(Table, JudgedOnDemoLesson, ::testing::ValuesIn(kJudgedDrawings),
                         [](const ::testing::TestParamInfo<JudgedDrawing>& info) {
                           return testing::CaseName(info.param.name);
                         });

}  // namespace
}  // namespace epure
