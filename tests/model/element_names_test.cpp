// Inside the model an element name is its code page 1251 bytes: text becomes a name only through
// ElementName::FromText, stored bytes only through FromBytes, and nothing guesses which it was given.
#include <gtest/gtest.h>

#include "model/corrections.h"
#include "model/drawing_record.h"
#include "model/elements.h"
#include "support/drawing_fixture.h"
#include "support/name_cases.h"
#include "support/test_home.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using testing::LineNameCase;
using testing::NameCase;
using testing::Px;

class PointNames : public ::testing::TestWithParam<NameCase> {
 protected:
  ElementName Stored() const { return ElementName::FromBytes(GetParam().bytes); }
  ElementName Typed() const { return ElementName::FromText(GetParam().text); }

  // The point at (100, Row()), a circle of that name around it and a Latin
  // point elsewhere, as a task drawing could hold them.
  static long double Row() { return GetParam().bytes.find('\'') != std::string::npos ? 300 : 100; }
  DrawingRecord Drawing() const {
    DrawingRecord d = EmptyDrawing();
    PointRec p = testing::MakePoint("K\"", 300, 100);
    AppendPoint(d, p);
    p = testing::MakePoint("", 100, Row());
    p.name = Stored();
    AppendPoint(d, p);
    CircleRec c = testing::MakeCircle("", "", 100, Row() + 20, 30);
    c.name = Stored();
    c.centreName = Stored();
    AppendCircle(d, c);
    return d;
  }
};

TEST_P(PointNames, TextAndBytesMeetOnlyThroughTheirOwnFunctions) {
  const NameCase& c = GetParam();
  EXPECT_EQ(Stored().str(), c.bytes) << "bytes are taken as they are";
  EXPECT_EQ(Typed().str(), c.bytes) << "text is converted";
  EXPECT_EQ(Stored(), Typed());
  EXPECT_EQ(Stored().text(), c.text);
  EXPECT_EQ(std::size_t{Stored().length}, c.bytes.size());
}

TEST_P(PointNames, LookupsFindTheStoredName) {
  const DrawingRecord d = Drawing();
  EXPECT_FALSE(PointNameFree(d, Typed()));
  EXPECT_EQ(FindPoint(d, Typed()).x, Px(100));
  EXPECT_EQ(FindPointX(d, Stored()), Px(100));
  EXPECT_FALSE(CircleNameFree(d, Typed()));
  EXPECT_EQ(FindCircle(d, Typed()).radius, Px(30));
  // A name of the other encoding's reading is another name.
  EXPECT_TRUE(PointNameFree(d, ElementName::FromText(GetParam().bytes)) ||
              GetParam().bytes == GetParam().text);
}

TEST_P(PointNames, PicksGiveTheStoredBytes) {
  const DrawingRecord d = Drawing();
  const PointPick pick = PickPoint(d, Px(100), Px(Row()));
  EXPECT_EQ(pick.name, GetParam().bytes);
  ASSERT_EQ(pick.hits.count, 1);
  EXPECT_EQ(pick.hits.names[0], GetParam().bytes.substr(0, 3));
  EXPECT_EQ(PickCircle(d, Px(130), Px(Row() + 20)), GetParam().bytes);
}

TEST_P(PointNames, RenameAndDeleteFindThePoint) {
  DrawingRecord d = Drawing();
  d.circleCount = 0;  // a used point is neither renamed nor deleted
  const ElementName latin = ElementName::FromText("M\"");
  EXPECT_EQ(CheckPointRename(d, Typed(), latin), rename_error::kNone);
  RenamePoint(d, Typed(), latin);
  EXPECT_EQ(d.points[1].name, latin);
  // And back: the name is free again and can be given.
  EXPECT_EQ(CheckPointRename(d, latin, Typed()), rename_error::kNone);
  RenamePoint(d, latin, Stored());
  EXPECT_EQ(d.points[1].name.str(), GetParam().bytes);
  EXPECT_EQ(CheckPointRename(d, latin, Typed()), rename_error::kPointNameTaken);
  ASSERT_TRUE(DeletePoint(d, Typed()));
  EXPECT_EQ(d.pointCount, 1);
}

TEST_P(PointNames, ARedrawKeepsTheBytes) {
  testing::TestHome t;
  t.model.RedrawDrawing(Drawing(), {});
  const DrawingRecord stored = t.model.ReadSessionDrawing();
  ASSERT_EQ(stored.pointCount, 2);
  EXPECT_EQ(stored.points[1].name.str(), GetParam().bytes);
  ASSERT_EQ(stored.circleCount, 1);
  EXPECT_EQ(stored.circles[0].name.str(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, PointNames, ::testing::ValuesIn(testing::PointNameCases()),
                         testing::NameCaseName);

class LineNames : public ::testing::TestWithParam<LineNameCase> {
 protected:
  DrawingRecord Drawing() const {
    const LineNameCase& c = GetParam();
    DrawingRecord d = EmptyDrawing();
    AppendLine(d, testing::MakeLine("P'", 100, 400, "Q'", 200, 400));
    LineRec l = testing::MakeLine("", 100, 300, "", 200, 300);
    l.name1 = ElementName::FromBytes(c.first.bytes);
    l.name2 = ElementName::FromBytes(c.second.bytes);
    AppendLine(d, l);
    return d;
  }
};

TEST_P(LineNames, PickedLineSplitsIntoItsTwoStoredNames) {
  const LineNameCase& c = GetParam();
  const std::string picked = PickLine(Drawing(), Px(150), Px(300));
  EXPECT_EQ(picked, c.Bytes());
  EXPECT_EQ(SplitLineName(picked, 1), c.first.bytes);
  EXPECT_EQ(SplitLineName(picked, 2), c.second.bytes);
}

TEST_P(LineNames, ALineNameWrittenAsTextSplitsIntoTheSameNames) {
  const LineNameCase& c = GetParam();
  EXPECT_EQ(LineEndFromText(c.Text(), 1), ElementName::FromBytes(c.first.bytes));
  EXPECT_EQ(LineEndFromText(c.Text(), 2), ElementName::FromBytes(c.second.bytes));
}

TEST_P(LineNames, DeletingTheLineByItsTextName) {
  const LineNameCase& c = GetParam();
  DrawingRecord d = Drawing();
  ASSERT_TRUE(DeleteLine(d, LineEndFromText(c.Text(), 1), LineEndFromText(c.Text(), 2)));
  ASSERT_EQ(d.lineCount, 1);
  EXPECT_EQ(d.lines[0].name1.str(), "P'");
}

INSTANTIATE_TEST_SUITE_P(Names, LineNames, ::testing::ValuesIn(testing::LineNameCases()),
                         testing::LineNameCaseName);

// The circle keeps its projection: the third character counts, not the third byte of its text.
TEST(CircleRename, TheMarkIsReadFromTheThirdCharacter) {
  EXPECT_EQ(CircleRenameTarget("Ж1\"", "R4"), "R4\"");
  EXPECT_EQ(CircleRenameTarget("ГЁ\"", "R4"), "R4\"");
  EXPECT_EQ(CircleRenameTarget("Ж1'", "R4"), "R4'");
}

}  // namespace
}  // namespace epure
