// A construction statement of a task source names the drawing's elements in text; it finds them in the
// drawing by their code page 1251 bytes and feeds the tool the names as the control line shows them.
#include <gtest/gtest.h>

#include "model/elements.h"
#include "support/name_cases.h"
#include "tasks/construction_statements.h"

namespace epure::tasks {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using epure::testing::LineNameCase;

class ConstructionOnNames : public ::testing::TestWithParam<LineNameCase> {
 protected:
  ScratchDrawing scratch;
  bool horizontal = GetParam().first.bytes.find('\'') != std::string::npos;
  int row = horizontal ? 300 : 100;
  std::string mark = horizontal ? "'" : "\"";

  // The line's ends, the line and a point C, as a task drawing holds them.
  ConstructionOnNames() {
    const LineNameCase& c = GetParam();
    DrawingRecord d = EmptyDrawing();
    const ElementName first = ElementName::FromBytes(c.first.bytes);
    const ElementName second = ElementName::FromBytes(c.second.bytes);
    AppendPoint(d, NewPoint(true, first, ToFixed(100), ToFixed(row), ToFixed(105), ToFixed(row)));
    AppendPoint(d, NewPoint(true, second, ToFixed(200), ToFixed(row + 50), ToFixed(205), ToFixed(row + 50)));
    AppendLine(
        d, NewLine(first, second, true, ToFixed(100), ToFixed(row), ToFixed(200), ToFixed(row + 50), 0, 1));
    AppendPoint(d, NewPoint(true, ElementName::FromText("C" + mark), ToFixed(300), ToFixed(row), ToFixed(305),
                            ToFixed(row)));
    scratch.Write(d);
  }
};

TEST_P(ConstructionOnNames, ParallelFindsTheLineByItsEndNames) {
  const LineNameCase& c = GetParam();
  const StatementDef* parallel = FindConstructionStatement("parallel");
  ASSERT_NE(parallel, nullptr);
  const ConstructionOutcome outcome =
      RunConstruction(scratch, *parallel,
                      {"D" + mark, "C" + mark, c.second.text, c.first.text, "400", std::to_string(row + 40)});
  EXPECT_EQ(outcome.failure, "");
  EXPECT_TRUE(outcome.errors.empty());
  EXPECT_TRUE(outcome.createdSomething);
  const DrawingRecord d = scratch.Read();
  ASSERT_EQ(d.lineCount, 2);
  EXPECT_EQ(d.lines[1].name1.str(), "C" + mark);
  EXPECT_EQ(d.lines[1].name2.str(), "D" + mark);
  EXPECT_EQ(d.lines[1].y2 - d.lines[1].y1, (d.lines[1].x2 - d.lines[1].x1) / 2);
}

TEST_P(ConstructionOnNames, DistanceNamesBothPointsAsText) {
  const LineNameCase& c = GetParam();
  const StatementDef* distance = FindConstructionStatement("distance");
  ASSERT_NE(distance, nullptr);
  const ConstructionOutcome outcome = RunConstruction(scratch, *distance, {c.first.text, "C" + mark});
  EXPECT_EQ(outcome.failure, "");
  EXPECT_NE(outcome.result.find(c.first.text), std::string::npos) << outcome.result;
}

INSTANTIATE_TEST_SUITE_P(Names, ConstructionOnNames, ::testing::ValuesIn(epure::testing::LineNameCases()),
                         epure::testing::LineNameCaseName);

}  // namespace
}  // namespace epure::tasks
