// The overlay picture shows the student's drawing in its own colours with what the teacher's solution built
// drawn over it in the overlay colour, painted by the drawing model itself.
#include <gtest/gtest.h>

#include <vector>

#include "canvas/qimage_canvas.h"
#include "model/file_error.h"
#include "model/label_font.h"
#include "session/records/attempt_overlay.h"
#include "support/solution_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::AttemptOnSampleTask;
using testing::MakePoint;
using testing::SampleTaskSolution;

// Whether some pixel within `radius` of (x, y) has the colour.
bool ColourNear(const QImage& image, int x, int y, int radius, Colour colour) {
  const QColor wanted = ToQColor(colour);
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (image.rect().contains(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == wanted) return true;
  return false;
}

class Overlay : public ::testing::Test {
 protected:
  // The student built 1" and an extra point E' of their own; 1' and 2' are missing.
  DrawingRecord attempt = AttemptOnSampleTask({MakePoint("1\"", 300, 75), MakePoint("E'", 120, 420)});
  QImage image = RenderSolutionOverlay(attempt, SampleTaskSolution().solution, {1, 6});
};

TEST_F(Overlay, ShowsTheSolutionInItsColourOverTheAttemptInItsOwn) {
  ASSERT_EQ(image.size(), QSize(kImageWidth, kImageHeight));
  // The solution's points the student lacks, and its line 1'2' between them.
  EXPECT_TRUE(ColourNear(image, 250, 375, 3, kSolutionOverlayColour));
  EXPECT_TRUE(ColourNear(image, 300, 350, 3, kSolutionOverlayColour));
  EXPECT_TRUE(ColourNear(image, 290, 355, 1, kSolutionOverlayColour));
  // The student's own construction, in the student's colour, and nothing of the solution there.
  EXPECT_TRUE(ColourNear(image, 120, 420, 3, colours::kBlue));
  EXPECT_FALSE(ColourNear(image, 120, 420, 6, kSolutionOverlayColour));
  // The condition stays in its colour: the given line A'B' at x 350.
  EXPECT_TRUE(ColourNear(image, 350, 325, 1, colours::kBlack));
  EXPECT_FALSE(ColourNear(image, 350, 325, 1, kSolutionOverlayColour));
  // The axes and the background as the program paints them.
  EXPECT_TRUE(ColourNear(image, 500, 250, 0, colours::kRed));
  EXPECT_EQ(image.pixelColor(60, 200), ToQColor(colours::kWhite));
}

TEST_F(Overlay, TheColoursComeFromTheLook) {
  OverlayLook look;
  look.drawing.solution = colours::kNavy;
  look.solution = Colour::FromRgb(255, 0, 255);
  const QImage other = RenderSolutionOverlay(attempt, SampleTaskSolution().solution, {1, 6}, look);
  EXPECT_TRUE(ColourNear(other, 250, 375, 3, look.solution));
  EXPECT_TRUE(ColourNear(other, 120, 420, 3, colours::kNavy));
  EXPECT_FALSE(ColourNear(other, 120, 420, 3, colours::kBlue));
}

TEST_F(Overlay, IsWrittenAsAPng) {
  testing::TempDir dir;
  const std::filesystem::path file = dir.path() / "attempt.png";
  WritePngFile(file, image);
  const QImage back(QString::fromStdString(file.string()), "PNG");
  ASSERT_EQ(back.size(), image.size());
  EXPECT_EQ(back.pixelColor(250, 375), image.pixelColor(250, 375));
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
  EXPECT_THROW(WritePngFile(dir.path() / "no such folder" / "a.png", image), FileError);
}

// Every label box the overlay paints: the attempt's, then the solution's built points, as placed.
TEST(OverlayLabels, TheSolutionsLabelsCoverNoneOfTheStudentsNorEachOther) {
  QImage scratch(kImageWidth, kImageHeight, QImage::Format_RGB32);
  QImageCanvas canvas(scratch);
  const LabelMeasure measure = [&canvas](int x, int y, const std::string& text) {
    canvas.SetFontSize(kLabelFontSize);
    return canvas.TextBox(x, y, text);
  };
  // The student built the solution's points under other names, each labelled where the solution's label is,
  // and 2' a little off, its label half over the solution's.
  PointRec twoStudent = MakePoint("D'", 251, 376);
  const DrawingRecord attempt = AttemptOnSampleTask(
      {MakePoint("C\"", 300, 75), MakePoint("C'", 300, 350), twoStudent, MakePoint("E'", 258, 352)});
  const DrawingRecord& solution = SampleTaskSolution().solution;
  const DrawingRecord placed = PlaceSolutionLabels(attempt, solution, measure);
  std::vector<QRect> boxes;
  for (int i = 0; i < attempt.pointCount; ++i) {
    const PointRec& p = attempt.points[static_cast<std::size_t>(i)];
    boxes.push_back(measure(RoundToPixel(p.labelX), RoundToPixel(p.labelY), p.name.text()));
  }
  int moved = 0;
  for (int i = 0; i < solution.pointCount; ++i) {
    const PointRec& before = solution.points[static_cast<std::size_t>(i)];
    const PointRec& after = placed.points[static_cast<std::size_t>(i)];
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    if (before.condition) continue;
    moved += after.labelX != before.labelX || after.labelY != before.labelY;
    const QRect box = measure(RoundToPixel(after.labelX), RoundToPixel(after.labelY), after.name.text());
    EXPECT_TRUE(QRect(0, 0, kImageWidth, kImageHeight).contains(box)) << after.name.text();
    for (const QRect& other : boxes) EXPECT_FALSE(box.intersects(other)) << after.name.text();
    boxes.push_back(box);
  }
  EXPECT_EQ(moved, 3) << "each of the three built labels stood on one of the student's";
}

}  // namespace
}  // namespace epure
