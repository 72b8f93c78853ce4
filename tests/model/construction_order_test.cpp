// A drawing without a kept order is shown in an order its dependencies allow, and the order file
// reads back what was written and refuses what no writer makes.
#include "model/construction_order.h"

#include <gtest/gtest.h>

#include "model/file_error.h"
#include "support/case_names.h"
#include "support/drawing_fixture.h"

namespace epure {
namespace {

// Small drawings and hand-written texts drive the order functions, and where the order is fixed
// the whole list is compared, so a missing, extra or misplaced entry fails. DependencyOrder works
// from a drawing alone, while OrderForDrawing fits a kept list to one. The writer and the parser
// are checked as a pair, then the parser alone on damaged text. The last test applies two notes to
// one list, so the order of those calls matters.
EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;

ElementName OrderTestName(const char* text) { return ElementName::FromText(text); }

// Slots put each list in an order no student could have built: the line's
// ends and the point on the circle come after what needs them.
TEST(DependencyOrder, PutsEveryElementAfterWhatItNeeds) {
  // K" stands 40 pixels right of O", exactly on R1" with its radius of 40. It has the first slot
  // but must wait for the circle, and the line to K" must wait for K".
  const DrawingRecord d =
      MakeDrawing({MakePoint("K\"", 240, 150), MakePoint("A\"", 100, 100, true), MakePoint("O\"", 200, 150),
                   MakePoint("B\"", 300, 100)},
                  {MakeLine("A\"", 100, 100, "K\"", 240, 150), MakeLine("A\"", 100, 100, "B\"", 300, 100)},
                  {MakeCircle("R1\"", "O\"", 200, 150, 40)});
  // Among elements that are ready, points come first in slot order, then the line, then the
  // circle.
  const ConstructionOrder expected = {PointKey(OrderTestName("A\"")),
                                      PointKey(OrderTestName("O\"")),
                                      PointKey(OrderTestName("B\"")),
                                      LineKey(OrderTestName("A\""), OrderTestName("B\"")),
                                      CircleKey(OrderTestName("R1\"")),
                                      PointKey(OrderTestName("K\"")),
                                      LineKey(OrderTestName("A\""), OrderTestName("K\""))};
  EXPECT_EQ(DependencyOrder(d), expected);
}

TEST(DependencyOrder, ACircleOfDependenciesIsBrokenNotLost) {
  // O" lies on the circle around itself named P"'s circle, and P" on O"'s: each needs the other.
  const DrawingRecord d =
      MakeDrawing({MakePoint("O\"", 200, 150), MakePoint("P\"", 240, 150)}, {},
                  {MakeCircle("R1\"", "O\"", 200, 150, 40), MakeCircle("R2\"", "P\"", 240, 150, 40)});
  // Two points and two circles make 4 entries. Only the count is checked, since no order can
  // satisfy both dependencies.
  EXPECT_EQ(DependencyOrder(d).size(), 4u);
}

TEST(OrderForDrawing, KeepsTheKnownOrderAndAppendsTheRest) {
  const DrawingRecord d = MakeDrawing({MakePoint("A\"", 100, 100), MakePoint("B\"", 300, 100)},
                                      {MakeLine("A\"", 100, 100, "B\"", 300, 100)});
  // Z" is not in the drawing and the second B" is a repeat, so both must drop out; A" and the line
  // are absent here and follow the kept part.
  const ConstructionOrder kept = {PointKey(OrderTestName("B\"")), PointKey(OrderTestName("Z\"")),
                                  PointKey(OrderTestName("B\""))};
  EXPECT_EQ(OrderForDrawing(kept, d),
            (ConstructionOrder{PointKey(OrderTestName("B\"")), PointKey(OrderTestName("A\"")),
                               LineKey(OrderTestName("A\""), OrderTestName("B\""))}));
}

TEST(ConstructionOrderText, ReadsBackWhatItWrote) {
  const ConstructionOrder order = {PointKey(ElementName::FromBytes("A\"")),
                                   LineKey(ElementName::FromBytes("A\""), ElementName::FromBytes("\xC1%\t'")),
                                   CircleKey(ElementName::FromBytes("R1 '"))};
  const std::string text = FormatConstructionOrder(order);
  // Tabs separate the fields, so a tab inside a name becomes %09 and the escape sign itself %25.
  // The space and the byte 0xC1 are escaped too, while both quote marks stay plain.
  EXPECT_EQ(text, "epure construction order 1\npoint\tA\"\nline\tA\"\t%C1%25%09'\ncircle\tR1%20'\n");
  EXPECT_EQ(ParseConstructionOrder(text, "x.order"), order);
}

struct DamagedOrderCase {
  const char* name;
  const char* text;
};

class DamagedOrder : public ::testing::TestWithParam<DamagedOrderCase> {};

TEST_P(DamagedOrder, IsRefusedNamingTheFile) {
  try {
    // The text is passed in directly, so no file of this name has to exist. An exception of
    // another type is not caught below and fails the test.
    ParseConstructionOrder(GetParam().text, "ARCHIVE/2_7.order");
    FAIL() << "accepted";
  } catch (const FileFormatError& error) {
    EXPECT_NE(std::string(error.what()).find("ARCHIVE/2_7.order"), std::string::npos) << error.what();
  }
}

// %41 would decode to A, which the writer leaves plain, so it is refused although it could be
// read. The titles hold spaces, which GoogleTest does not accept in test names, hence CaseName.
INSTANTIATE_TEST_SUITE_P(
    ConstructionOrderText, DamagedOrder,
    ::testing::Values(DamagedOrderCase{"empty", ""}, DamagedOrderCase{"no heading", "point\tA\"\n"},
                      DamagedOrderCase{"unfinished line", "epure construction order 1\npoint\tA\""},
                      DamagedOrderCase{"unknown kind", "epure construction order 1\nplane\tA\"\n"},
                      DamagedOrderCase{"line with one end", "epure construction order 1\nline\tA\"\n"},
                      DamagedOrderCase{"name too long", "epure construction order 1\npoint\tABCDEF\n"},
                      DamagedOrderCase{"empty name", "epure construction order 1\ncircle\t\n"},
                      DamagedOrderCase{"cut escape", "epure construction order 1\npoint\tA%4\n"},
                      DamagedOrderCase{"escape of a plain byte", "epure construction order 1\npoint\t%41\n"},
                      DamagedOrderCase{"raw control byte", "epure construction order 1\npoint\tA\x01\n"}),
    [](const auto& info) { return testing::CaseName(info.param.name); });

TEST(ConstructionOrderText, RefusesMoreEntriesThanAWriterKeeps) {
  std::string text = "epure construction order 1\n";
  // The inclusive bound writes kMaxOrderEntries + 1 entries, one too many.
  for (std::size_t i = 0; i <= kMaxOrderEntries; ++i) text += "point\tA\"\n";
  EXPECT_THROW(ParseConstructionOrder(text, "sesion.order"), FileFormatError);
}

TEST(ConstructionOrderNotes, ARenameStandsRightAfterTheOldName) {
  ConstructionOrder order = {PointKey(OrderTestName("A\"")), PointKey(OrderTestName("B\""))};
  // C" must end up ahead of B", where A" stood; appended at the end it would fail the comparison.
  // Building A" again puts it last, and only once.
  NoteRenamed(order, PointKey(OrderTestName("A\"")), PointKey(OrderTestName("C\"")));
  NoteBuilt(order, PointKey(OrderTestName("A\"")));
  EXPECT_EQ(order, (ConstructionOrder{PointKey(OrderTestName("C\"")), PointKey(OrderTestName("B\"")),
                                      PointKey(OrderTestName("A\""))}));
}

}  // namespace
}  // namespace epure
