// The overlay picture shows the student's drawing in its own colours with what the teacher's solution built
// drawn over it in the overlay colour, painted by the drawing model itself.
#include <gtest/gtest.h>

#include "canvas/qimage_canvas.h"
#include "model/file_error.h"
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

}  // namespace
}  // namespace epure
