// Each element is listed with its model coordinates in the exact entry format, numbers in their shortest form
// with a comma.
#include "model/drawing_info.h"

#include <gtest/gtest.h>

#include "support/drawing_fixture.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Records with chosen pixel positions are turned into list entries and compared with exact
// strings, so spacing, separators and decimals all count. The expected numbers follow from the
// pixels: X is (525 - x) / 2, and the height is half the distance from the axis at y 250.
// FixedText is tested first by itself, since the entries show their numbers in the same form.
EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::Px;

struct FixedCase {
  const char* title;
  Fixed4 value;
  const char* text;
};

class FixedForm : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedForm, ShortestWithComma) { EXPECT_EQ(FixedText(GetParam().value), GetParam().text); }

// Zeros at the end are dropped but inner ones stay: 120050 is 12 and 0050 ten-thousandths, giving
// 12,005. For -5000 the whole part is 0, so the sign has to be written separately from it.
INSTANTIATE_TEST_SUITE_P(Values, FixedForm,
                         ::testing::Values(FixedCase{"Half", 125000, "12,5"},
                                           FixedCase{"Whole", 1000000, "100"},
                                           FixedCase{"Negative", -32500, "-3,25"}, FixedCase{"Zero", 0, "0"},
                                           FixedCase{"FourDecimals", 1, "0,0001"},
                                           FixedCase{"NegativeFraction", -5000, "-0,5"},
                                           FixedCase{"InnerZero", 120050, "12,005"},
                                           FixedCase{"Large", 12345678901, "1234567,8901"}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(Entries, PointAboveOnAndBelowTheAxis) {
  EXPECT_EQ(PointEntry(MakePoint("A\"", 325, 150)), "Точка  A\"  X=100  Z=50");
  EXPECT_EQ(PointEntry(MakePoint("B*", 500, 250)), "Точка  B*  X=12,5  Z=0");
  // Right of x 525 the X turns negative: (525 - 526) / 2 = -0,5.
  EXPECT_EQ(PointEntry(MakePoint("C'", 526, 251)), "Точка  C'  X=-0,5  Y=0,5");
}

TEST(Entries, LineFromFrontalToHorizontalShowsZThenYWithoutLetters) {
  EXPECT_EQ(LineEntry(MakeLine("A\"", 325, 150, "B'", 300, 290)), "Прямая от A\"(100;50)  До  B'(112,5;20)");
}

TEST(Entries, CircleTakesXFromItsCentrePointAndTheHeightFromItself) {
  const DrawingRecord d =
      MakeDrawing({MakePoint("C'", 325, 300)}, {},
                  {MakeCircle("R1'", "C'", 324, 301, 25), MakeCircle("R2\"", "Q\"", 325, 150, 41)});
  // The point gives X = (525 - 325) / 2 = 100, where the circle's own 324 would give 100,5. The
  // circle gives (301 - 250) / 2 = 25,5, where the point would give 25.
  EXPECT_EQ(CircleEntry(d, d.circles[0]), "Окр. R1' Центр:C'(100;25,5) Радиус=12,5");
  // No point of that name: the circle's own centre stands for it.
  EXPECT_EQ(CircleEntry(d, d.circles[1]), "Окр. R2\" Центр:Q\"(100;50) Радиус=20,5");
}

TEST(Entries, RadiusRoundsToEvenAtTheFourthDecimal) {
  CircleRec c = MakeCircle("R1\"", "A\"", 325, 150, 10);
  c.radius = 3;  // 0.0003 px is 0.00015 units
  EXPECT_EQ(CircleEntry(MakeDrawing({}), c), "Окр. R1\" Центр:A\"(100;50) Радиус=0,0002");
  // Half of 1 is 0.5 and goes down to the even 0, while half of 3 is 1.5 and goes up to 2.
  // Rounding halves upwards would show 0,0001 here.
  c.radius = 1;
  EXPECT_EQ(CircleEntry(MakeDrawing({}), c), "Окр. R1\" Центр:A\"(100;50) Радиус=0");
}

TEST(Entries, TitleCountsAndEmptyDrawing) {
  EXPECT_EQ(InformationTitle(MakeDrawing({})), "Элементы 0:0:0");
  const DrawingEntries empty = DrawingInformation(MakeDrawing({}));
  EXPECT_TRUE(empty.points.empty() && empty.lines.empty() && empty.circles.empty());
  const DrawingRecord d = MakeDrawing({MakePoint("B\"", 300, 100), MakePoint("A\"", 325, 150)},
                                      {MakeLine("A\"", 325, 150, "B\"", 300, 100)});
  EXPECT_EQ(InformationTitle(d), "Элементы 2:1:0");
  const DrawingEntries entries = DrawingInformation(d);
  // Entries follow the slots and are not sorted by name, so B" stays first.
  EXPECT_EQ(entries.points,
            (std::vector<std::string>{"Точка  B\"  X=112,5  Z=75", "Точка  A\"  X=100  Z=50"}));
  EXPECT_EQ(entries.lines.size(), 1u);
}

}  // namespace
}  // namespace epure
