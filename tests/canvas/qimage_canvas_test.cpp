// The QPainter canvas draws what the model asks: lines, filled ellipses, counter-clockwise arcs, opaque text.
#include "canvas/qimage_canvas.h"

#include <gtest/gtest.h>

namespace epure {
namespace {

// Drives a QImageCanvas with drawing calls and reads the pixels back from the QImage it paints on,
// so most expectations are exact colours at chosen coordinates. The fixture pairs one white image
// with one canvas. Pen, brush and font have to be set before the shape that uses them, and they
// outlive a wipe of the image: two tests refill it with white and go on drawing with the same
// state. Straight edges are looked up pixel by pixel, curves are searched for within a small
// radius, and text is judged by counting pixels in a rectangle.
const QColor kWhite(Qt::white);

class Painting : public ::testing::Test {
 protected:
  // Declared before the canvas because members are built in this order and the canvas is
  // constructed on the image.
  QImage image{kImageWidth, kImageHeight, QImage::Format_RGB32};
  QImageCanvas canvas{image};
  void SetUp() override { image.fill(Qt::white); }

  QColor At(int x, int y) const { return image.pixelColor(x, y); }
  // Whether some pixel within `radius` of (x, y) has the colour.
  bool Near(int x, int y, int radius, const QColor& colour) const {
    // The search covers a square: radius 1 looks at 9 pixels, radius 2 at 25. Points outside the
    // image are skipped, so the centre may lie at an edge.
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        if (image.rect().contains(x + dx, y + dy) && image.pixelColor(x + dx, y + dy) == colour) return true;
    return false;
  }
  // QRect's bottom and right are the last row and column inside it, hence the inclusive loops:
  // QRect(95, 95, 30, 30) covers 95 to 124. Nothing is clipped here, so the area must lie within
  // the image.
  int Count(const QRect& area, const QColor& colour) const {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
  }
};

TEST(ColourConversion, BgrValuesToQColorAndBack) {
  // The lowest byte is red: 0x563412 splits into blue 0x56, green 0x34 and red 0x12.
  EXPECT_EQ(ToQColor(Colour{0x563412}), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(ToQColor(colours::kRed), QColor(Qt::red));
  EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), Colour{0x563412});
  EXPECT_EQ(FromQColor(QColor(Qt::blue)), colours::kBlue);
}

TEST_F(Painting, LineInThePenColour) {
  canvas.SetPen(colours::kRed, 1, PenStyle::Solid);
  canvas.Line(10, 10, 50, 10);
  EXPECT_EQ(At(30, 10), QColor(Qt::red));
  EXPECT_EQ(At(30, 11), kWhite);
  EXPECT_EQ(At(60, 10), kWhite);
}

TEST_F(Painting, EllipseOutlinedAndFilledInsideItsBox) {
  canvas.SetPen(colours::kBlack, 1, PenStyle::Solid);
  canvas.SetBrush(colours::kBlue);
  canvas.Ellipse(100, 100, 121, 121);
  EXPECT_EQ(At(110, 110), QColor(Qt::blue));
  EXPECT_TRUE(Near(100, 110, 1, QColor(Qt::black)));
  EXPECT_EQ(At(99, 110), kWhite);
  EXPECT_EQ(At(121, 110), kWhite);  // right and bottom lie outside
  EXPECT_EQ(At(110, 121), kWhite);
}

TEST_F(Painting, ClearPenDrawsNoOutline) {
  canvas.SetPen(colours::kBlack, 1, PenStyle::Clear);
  canvas.SetBrush(colours::kBlue);
  canvas.Ellipse(100, 100, 121, 121);
  canvas.Line(10, 10, 50, 10);
  // The counted square reaches past the ellipse's box on every side, so an outline displaced by a
  // few pixels would still be found.
  EXPECT_EQ(Count(QRect(95, 95, 30, 30), QColor(Qt::black)), 0);
  EXPECT_EQ(At(30, 10), kWhite);
}

TEST_F(Painting, ArcRunsCounterClockwiseFromStartToEnd) {
  canvas.SetPen(colours::kRed, 1, PenStyle::Solid);
  // From the east point over the top to the west point: the upper half only.
  canvas.Arc(300, 300, 401, 401, 400, 350, 300, 350);
  // The circle's centre is (350, 350) and y grows downwards, so its top is y = 300. The absence
  // check uses a wider radius than the presence check, so an arc a pixel off cannot pass
  // unnoticed.
  EXPECT_TRUE(Near(350, 300, 1, QColor(Qt::red)));
  EXPECT_FALSE(Near(350, 400, 2, QColor(Qt::red)));
  // Without the wipe the half already drawn would make the next absence check fail.
  image.fill(Qt::white);
  // From the west point to the east point: the lower half.
  canvas.Arc(300, 300, 401, 401, 300, 350, 400, 350);
  EXPECT_TRUE(Near(350, 400, 1, QColor(Qt::red)));
  EXPECT_FALSE(Near(350, 300, 2, QColor(Qt::red)));
  image.fill(Qt::white);
  // Start equal to end: the whole circle.
  canvas.Arc(300, 300, 401, 401, 400, 350, 400, 350);
  EXPECT_TRUE(Near(350, 300, 1, QColor(Qt::red)));
  EXPECT_TRUE(Near(350, 400, 1, QColor(Qt::red)));
  EXPECT_TRUE(Near(300, 350, 1, QColor(Qt::red)));
}

TEST_F(Painting, TextOnTheBrushColourWithItsTopLeftCorner) {
  canvas.SetBrush(Colour::FromRgb(255, 255, 0));
  canvas.SetFontColour(colours::kBlack);
  canvas.SetFontHeight(20);
  canvas.Text(200, 200, "Ax");
  const QRect box(200, 200, 30, 22);
  // The bounds are loose because the number of glyph pixels depends on the font in use.
  EXPECT_GT(Count(box, QColor(Qt::yellow)), 50);
  EXPECT_GT(Count(box, QColor(Qt::black)), 5);
  EXPECT_EQ(Count(QRect(180, 180, 20, 20), QColor(Qt::yellow)), 0);  // nothing above or left of the corner
  EXPECT_EQ(Count(QRect(200, 180, 40, 20), QColor(Qt::yellow)), 0);
}

TEST_F(Painting, FillRectExcludesRightAndBottom) {
  canvas.SetBrush(colours::kNavy);
  canvas.FillRect(0, 0, 545, 500);
  EXPECT_EQ(At(0, 0), QColor(0, 0, 0x80));
  EXPECT_EQ(At(544, 499), QColor(0, 0, 0x80));
  image.fill(Qt::white);
  canvas.FillRect(10, 10, 20, 20);
  EXPECT_EQ(At(19, 19), QColor(0, 0, 0x80));
  EXPECT_EQ(At(20, 15), kWhite);
  EXPECT_EQ(At(15, 20), kWhite);
}

TEST_F(Painting, SinglePixelsAndOutsideIgnored) {
  canvas.Pixel(5, 10, colours::kRed);
  // This call and the next aim one step past the left and the right edge.
  canvas.Pixel(-1, 10, colours::kRed);
  canvas.Pixel(545, 10, colours::kRed);
  EXPECT_EQ(At(5, 10), QColor(Qt::red));
  EXPECT_EQ(At(4, 10), kWhite);
  EXPECT_EQ(At(6, 10), kWhite);
}

}  // namespace
}  // namespace epure
