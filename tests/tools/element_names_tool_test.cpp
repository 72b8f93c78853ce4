// A name picked from the drawing reaches the control line as text and the tool finds the same stored name
// again, whatever the bytes of a code page 1251 name would read as in UTF-8.
#include "model/elements.h"
#include "support/name_cases.h"
#include "tool_fixture.h"
#include "tools/a2_line.h"
#include "tools/a4_paralel.h"

namespace epure::testing {
namespace {

// Stores a named point or line in the model, clicks it in a running tool and compares two forms of
// its name: the text shown in the view and the bytes kept in the drawing. Enter hands the shown
// text back to the tool, so reaching the next step proves that this text led to the stored name.
// Helper points take the case's own projection mark, because ends from different planes would be
// refused.
EPURE_PRINT_CASES_BY_NAME();

// The mark of a name's projection decides its field: frontal names above the axis.
int RowOf(const std::string& bytes) { return bytes.find('\'') != std::string::npos ? 300 : 100; }
// Derived from the row, so the mark and the height cannot disagree; a name without an apostrophe
// counts as frontal here, whatever other mark it carries.
std::string MarkOf(const std::string& bytes) { return RowOf(bytes) == 300 ? "'" : "\""; }

class PointNameInTheLineTool : public ToolTest, public ::testing::WithParamInterface<NameCase> {
 protected:
  LineTool tool{services};
  int row = RowOf(GetParam().bytes);
  std::string partner = "K" + MarkOf(GetParam().bytes);

  PointNameInTheLineTool() {
    home.model.AddPoint(true, ElementName::FromBytes(GetParam().bytes), ToFixed(100), ToFixed(row),
                        ToFixed(105), ToFixed(row));
    GivenPoint(partner, 300, row + 40);
    home.errors.codes.clear();
    tool.Start();
  }
};

TEST_P(PointNameInTheLineTool, ThePickedNameIsShownAsTextAndFoundAgain) {
  Click(tool, 100, row);
  EXPECT_EQ(view.text, GetParam().text);
  Type(tool, "\n");
  ASSERT_EQ(tool.Step(), 2);
  Click(tool, 300, row + 40);
  Type(tool, "\n");
  const DrawingRecord d = Drawing();
  ASSERT_EQ(d.lineCount, 1);
  EXPECT_EQ(d.lines[0].name1.str(), GetParam().bytes);
  EXPECT_EQ(d.lines[0].name2.str(), partner);
  EXPECT_TRUE(home.errors.codes.empty());
}

TEST_P(PointNameInTheLineTool, TheCandidatePickerOffersTheNamesAsText) {
  // One pixel from the case's point, so a single click hits both and the picker has to open; the
  // partner at x = 300 is too far away to be a third hit.
  const std::string near = "L" + MarkOf(GetParam().bytes);
  GivenPoint(near, 101, row);
  Click(tool, 100, row);
  ASSERT_EQ(pickers.candidateCalls, 1);
  ASSERT_EQ(pickers.lastHits.count, 2);
  EXPECT_EQ(pickers.lastHits.names[0], GetParam().text);
  EXPECT_EQ(pickers.lastHits.names[1], near);
}

INSTANTIATE_TEST_SUITE_P(Names, PointNameInTheLineTool, ::testing::ValuesIn(PointNameCases()), NameCaseName);

class LineNameInTheParallelTool : public ToolTest, public ::testing::WithParamInterface<LineNameCase> {
 protected:
  ParallelTool tool{services};
  int row = RowOf(GetParam().first.bytes);
  std::string mark = MarkOf(GetParam().first.bytes);

  LineNameInTheParallelTool() {
    AddNamedLine(home.model, GetParam(), row);
    GivenPoint("C" + mark, 300, row);
    home.errors.codes.clear();
    tool.Start();
  }
};

TEST_P(LineNameInTheParallelTool, ThePickedLineIsShownAsTextAndItsEndsAreFound) {
  Click(tool, 300, row);
  Type(tool, "\n");
  ASSERT_EQ(tool.Step(), 2);
  Click(tool, 150, row + 25);
  EXPECT_EQ(view.text, GetParam().Text());
  Type(tool, "\n");
  ASSERT_EQ(tool.Step(), 3) << "the line's ends were not found";
  Name(tool, "D" + mark);
  // From (300, row) this click is 100 across and 40 down, a slope of 0.4. A parallel needs 50 down
  // for 100 across, so an end left exactly at the click would fail the slope check below.
  Click(tool, 400, row + 40);
  const DrawingRecord d = Drawing();
  ASSERT_EQ(d.lineCount, 2);
  EXPECT_EQ(d.lines[1].name1.str(), "C" + mark);
  EXPECT_EQ(d.lines[1].name2.str(), "D" + mark);
  // Parallel to the picked line: its slope is 1/2.
  EXPECT_EQ(d.lines[1].y2 - d.lines[1].y1, (d.lines[1].x2 - d.lines[1].x1) / 2);
  EXPECT_TRUE(home.errors.codes.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, LineNameInTheParallelTool, ::testing::ValuesIn(LineNameCases()),
                         LineNameCaseName);

}  // namespace
}  // namespace epure::testing
