// A circle shows only the part of its outline inside its projection's field, as counter-clockwise arcs.
#include "model/circle_clip.h"

#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using testing::Px;

struct ClipCase {
  const char* outside;
  const char* name;  // the frontal mark selects the frontal field
  long double cx, cy, r;
  std::vector<std::string> arcs;
};

// Frontal field: columns 5..526, rows 10..250. Half chords for r = 50:
// at 26 px from the centre 42.7083, at 25 px 43.3013, at 30 px 40.
const ClipCase kCases[] = {
    {"none", "R1\"", 200, 130, 50, {"arc 150 80 250 180 250 130 250 130"}},
    {"R", "R1\"", 500, 130, 50, {"arc 450 80 550 180 526 87 526 173"}},
    {"L", "R1\"", 30, 130, 50, {"arc -20 80 80 180 5 173 5 87"}},
    {"B", "R1\"", 100, 220, 50, {"arc 50 170 150 270 140 250 60 250"}},
    {"B and R", "R1\"", 500, 220, 50, {"arc 450 170 550 270 526 177 460 250"}},
    {"B and L", "R1\"", 30, 220, 50, {"arc -20 170 80 270 70 250 5 177"}},
    {"T", "R1\"", 200, 40, 50, {"arc 150 -10 250 90 160 10 240 10"}},
    {"T and R", "R1\"", 500, 40, 50, {"arc 450 -10 550 90 460 10 526 83"}},
    {"T and L", "R1\"", 30, 40, 50, {"arc -20 -10 80 90 5 83 70 10"}},
    {"T and B",
     "R1\"",
     200,
     130,
     150,
     {"arc 50 -20 350 280 110 10 110 250", "arc 50 -20 350 280 290 250 290 10"}},
    {"T, B and R", "R1\"", 450, 130, 150, {"arc 300 -20 600 280 360 10 360 250"}},
    {"T, B and L", "R1\"", 100, 130, 150, {"arc -50 -20 250 280 190 250 190 10"}},
    // The horizontal field (rows 250..490) for a name without the frontal mark.
    {"T, horizontal", "R1", 100, 280, 50, {"arc 50 230 150 330 60 250 140 250"}},
    {"L and R: centre outside its field", "R1", 100, 220, 50, {}},
};

class CircleClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(CircleClipping, ArcsOnTheCanvas) {
  const ClipCase& c = GetParam();
  testing::TestHome t;
  t.model.AddCircle(false, ElementName::FromText(c.name), ElementName::FromText("O"), Px(c.cx), Px(c.cy),
                    Px(c.r), Px(1), Px(2), 0, 1);
  EXPECT_TRUE(t.errors.codes.empty());
  EXPECT_EQ(t.canvas.Starting("arc"), c.arcs) << c.outside;
  EXPECT_EQ(t.canvas.Starting("text"), (std::vector<std::string>{std::string("text 1 2 ") + c.name}));
  EXPECT_EQ(ReadDrawingFile(t.home.SessionDrawing()).circleCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, CircleClipping, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClipCase>& info) {
                           return "Outside_" + testing::CaseName(info.param.outside);
                         });

TEST(CircleClip, HalfChordsAreRoundedBeforeThePixels) {
  // hB = sqrt(50^2 - 30^2) = 40 exactly; a centre at x = 100.5 puts both ends on half pixels,
  // which round to even columns only when drawing.
  const auto arcs = ClipCircle(true, Px(100.5), Px(220), Px(50));
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_EQ(arcs[0].startX, 140);  // 140.5
  EXPECT_EQ(arcs[0].endX, 60);     // 60.5
  EXPECT_EQ(arcs[0].left, 50);     // 50.5
  EXPECT_EQ(arcs[0].right, 150);   // 150.5
}

TEST(CircleClip, CentreBeyondTheSideWithoutChordsDrawsNothing) {
  // Column 530 lies right of the field; the circle never reaches rows 10 and 250.
  EXPECT_TRUE(ClipCircle(true, Px(530), Px(100), Px(10)).empty());
}

}  // namespace
}  // namespace epure
