// A drawing file holding values no tool writes is refused when read, naming the file and the element; everything the tools and task drawings hold still reads.
#include "model/drawing_limits.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "model/elements.h"
#include "model/file_error.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Drawings are written to a temporary directory and read back, because the limits are applied on
// reading and the writer stores what it is given. The refusal tests spoil one value of a sound
// drawing and look for the file name and a piece of the message. The others show that the bounds
// themselves, the tools' own extremes and unused slots are accepted. The last test picks a line of
// the greatest allowed width after it has been read.
EPURE_PRINT_CASES_BY_NAME();

using namespace drawing_limits;
using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::Px;

// One point, one line and one circle as the tools make them.
DrawingRecord ToolDrawing() {
  return MakeDrawing({MakePoint("A\"", 300, 100)}, {MakeLine("A\"", 300, 100, "B\"", 200, 60)},
                     {MakeCircle("R1\"", "A\"", 300, 100, 50)});
}

struct HostileValue {
  const char* name;
  // Changes a single value in a drawing that is otherwise accepted, so the refusal can only come
  // from that value.
  std::function<void(DrawingRecord&)> change;
  const char* message;  // a piece of the refusal
};

class HostileDrawing : public ::testing::TestWithParam<HostileValue> {};

TEST_P(HostileDrawing, IsRefusedWhenReadNamingFileAndElement) {
  testing::TempDir dir;
  DrawingRecord record = ToolDrawing();
  GetParam().change(record);
  const auto file = dir.path() / "task.vlk";
  // Stays outside the try block: writing has to succeed even with the spoiled value, and only
  // reading may refuse it.
  WriteDrawingFile(file, record);
  try {
    ReadDrawingFile(file);
    // Does not throw FileFormatError, so the handler below cannot swallow this failure.
    ADD_FAILURE() << "read";
  } catch (const FileFormatError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("task.vlk"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  }
}

// Several values lie just one unit past a bound: kMaxX + 1 is shown as 1635,0001, so the bound is
// 1635 pixels. The magnitude of INT64_MIN does not fit in a signed 64-bit number, yet its text
// must come out whole. Elements are numbered from 1 in the message, so slot 0 is № 1.
const HostileValue kHostileValues[] = {
    {"PointXAtTheTopOf64Bits", [](DrawingRecord& r) { r.points[0].x = INT64_MAX; }, "точка A\" (№ 1): x ="},
    {"PointYAtTheBottomOf64Bits", [](DrawingRecord& r) { r.points[0].y = INT64_MIN; },
     "y = -922337203685477,5808 пикс."},
    {"PointJustBeyondTheRightMargin", [](DrawingRecord& r) { r.points[0].x = kMaxX + 1; }, "x = 1635,0001"},
    {"PointLabelFarBelow", [](DrawingRecord& r) { r.points[0].labelY = kMaxY + Px(1); }, "y подписи"},
    {"LineEndTwoBillionPixelsAway", [](DrawingRecord& r) { r.lines[0].x2 = ToFixed(2000000000); },
     "прямая A\"B\" (№ 1): x2 = 2000000000 пикс."},
    {"LineEndAboveTheTopMargin", [](DrawingRecord& r) { r.lines[0].y1 = kMinY - 1; }, "y1"},
    {"LineStyleBeyondTheCanvasCodes", [](DrawingRecord& r) { r.lines[0].penStyle = 7; }, "стиль линии 7"},
    {"LineWidthHuge", [](DrawingRecord& r) { r.lines[0].penWidth = INT32_MAX; }, "толщина линии 2147483647"},
    {"LineWidthHugelyNegative", [](DrawingRecord& r) { r.lines[0].penWidth = INT32_MIN; }, "толщина линии"},
    {"NegativeRadius", [](DrawingRecord& r) { r.circles[0].radius = -1; }, "радиус = -0,0001"},
    {"RadiusFarOutsideTheImage", [](DrawingRecord& r) { r.circles[0].radius = drawing_limits::kMaxStoredRadius + 1; }, "радиус"},
    {"CircleCentreNear64Bits", [](DrawingRecord& r) { r.circles[0].cx = INT64_MAX / 2; }, "x центра"},
    {"CircleLabelFarLeft", [](DrawingRecord& r) { r.circles[0].labelX = kMinX - 1; },
     "окружность R1\" (№ 1): x подписи"},
    {"CircleWidthHuge", [](DrawingRecord& r) { r.circles[0].penWidth = kMaxPenWidth + 1; }, "толщина линии 21"},
};

INSTANTIATE_TEST_SUITE_P(Values, HostileDrawing, ::testing::ValuesIn(kHostileValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingLimits, ValuesAtTheLimitsAreRead) {
  testing::TempDir dir;
  DrawingRecord record = ToolDrawing();
  // The bounds are inclusive, and points and labels share the same ones.
  record.points[0].x = kMinX;
  record.points[0].y = kMaxY;
  record.points[0].labelX = kMaxX;
  record.points[0].labelY = kMinY;
  record.lines[0].penStyle = kLastPenStyle;
  // Widths are limited on both sides of zero, so the negative of the largest is still read.
  record.lines[0].penWidth = -kMaxPenWidth;
  record.circles[0].radius = drawing_limits::kMaxStoredRadius;
  record.circles[0].penWidth = kMaxPenWidth;
  // A radius of 0 is the lower bound and is accepted, while -1 is refused above.
  record.circles[record.circleCount++] = testing::MakeCircle("R2\"", "A\"", 300, 100, 0);
  WriteDrawingFile(dir.path() / "edge.vlk", record);
  EXPECT_NO_THROW(ReadDrawingFile(dir.path() / "edge.vlk"));
}

// The corners of both fields, labels where the tools put them, the largest
// circle creation accepts and lines across the whole field.
TEST(DrawingLimits, EverythingTheToolsProduceIsRead) {
  testing::TempDir dir;
  std::vector<PointRec> points;
  std::vector<CircleRec> circles;
  int n = 0;
  for (const long double x : {5.0L, 526.0L})
    for (const long double y : {10.0L, 250.0L, 490.0L}) {
      // Two x values and three y values give six points, each with a circle of radius 200. A
      // circle centred at x 5 reaches to x -195, so its label and outline need room beyond the
      // field.
      points.push_back(MakePoint("P" + std::to_string(n) + "\"", x, y));
      if (circles.size() < 6) circles.push_back(MakeCircle("R" + std::to_string(n + 1), "P", x, y, 200));
      ++n;
    }
  const std::vector<LineRec> lines = {MakeLine("A\"", 5, 10, "B'", 526, 490), MakeLine("C\"", 526, 10, "D'", 5, 490)};
  WriteDrawingFile(dir.path() / "tools.vlk", MakeDrawing(points, lines, circles));
  const DrawingRecord read = ReadDrawingFile(dir.path() / "tools.vlk");
  EXPECT_EQ(read.pointCount, points.size());
  EXPECT_EQ(read.circleCount, circles.size());
}

TEST(DrawingLimits, StaleSlotsAreNotChecked) {
  testing::TempDir dir;
  DrawingRecord record = ToolDrawing();
  // The count stays at 1, so slot 1 is outside the drawing. The same value in slot 0 would be
  // refused; checking whole arrays would reject files whose visible elements are sound.
  record.points[1].x = INT64_MAX;
  record.lines[1].penWidth = INT32_MIN;
  record.circles[1].radius = -5;
  WriteDrawingFile(dir.path() / "stale.vlk", record);
  EXPECT_NO_THROW(ReadDrawingFile(dir.path() / "stale.vlk"));
}

// A line across the whole allowed width is still picked where it passes:
// the pick walks at most a few thousand columns.
TEST(DrawingLimits, WidestLineAllowedIsPicked) {
  testing::TestHome t;
  DrawingRecord record = EmptyDrawing();
  record.lines[0] = MakeLine("A\"", 0, 100, "B\"", 0, 100);
  // Set directly because the limits are already in ten-thousandths of a pixel, while MakeLine
  // takes pixels. Both ends keep y 100, so the line is level.
  record.lines[0].x1 = kMinX;
  record.lines[0].x2 = kMaxX;
  record.lineCount = 1;
  WriteDrawingFile(t.home.SessionDrawing(), record);
  const DrawingRecord read = ReadDrawingFile(t.home.SessionDrawing());
  // 2 pixels below the line is near enough to pick it; 10 pixels below is not, and gives an empty
  // name.
  EXPECT_EQ(PickLine(read, Px(300), Px(102)), "A\"B\"");
  EXPECT_EQ(PickLine(read, Px(300), Px(110)), "");
}

}  // namespace
}  // namespace epure
