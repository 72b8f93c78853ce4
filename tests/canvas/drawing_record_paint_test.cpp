// The drawing painted again from the record of its paint calls is the image painted directly at a ratio of 1,
// and at a device pixel ratio of 2 it is drawn at the device's resolution, not enlarged.
#include <gtest/gtest.h>

#include "canvas/qimage_canvas.h"

namespace epure {
namespace {

// A little of everything the model paints: a background, axes' dots, a slanted line, a circle, a label.
void PaintSample(Canvas& canvas) {
  canvas.SetPen(colours::kWhite, 1, PenStyle::Solid);
  canvas.SetBrush(colours::kWhite);
  canvas.FillRect(0, 0, kImageWidth, kImageHeight);
  for (int x = 5; x <= 525; x += 10) canvas.Pixel(x, 250, colours::kRed);
  canvas.SetPen(colours::kBlue, 1, PenStyle::Solid);
  canvas.Line(100, 100, 300, 180);
  canvas.SetPen(colours::kBlack, 2, PenStyle::Dash);
  canvas.Arc(200, 200, 301, 301, 300, 250, 300, 250);
  canvas.SetFontColour(colours::kBlue);
  canvas.SetFontSize(6);
  canvas.Text(305, 95, "A\"");
}

TEST(DrawingRecordPaint, ReplayAtRatioOneIsTheDirectPainting) {
  QImage direct(kImageWidth, kImageHeight, QImage::Format_RGB32);
  direct.fill(Qt::white);
  QImageCanvas canvas(direct);
  PaintSample(canvas);
  CanvasRecord record;
  PaintSample(record);
  EXPECT_EQ(PaintDrawingImage(record), direct);
}

TEST(DrawingRecordPaint, AFillOfTheWholeImageStartsTheRecordOverKeepingThePen) {
  CanvasRecord record;
  PaintSample(record);
  const std::size_t sample = record.CallCount();
  PaintSample(record);
  // The second sample starts over at its fill, carrying the font colour and size the first one left.
  EXPECT_EQ(record.CallCount(), sample + 2);
  record.SetPen(colours::kBlue, 1, PenStyle::Solid);
  record.SetBrush(colours::kWhite);
  record.FillRect(0, 0, kImageWidth, kImageHeight);
  record.Line(10, 20, 30, 20);
  // The pen and brush, the font colour and size, the fill and the line.
  EXPECT_EQ(record.CallCount(), 6u);
  EXPECT_EQ(PaintDrawingImage(record).pixelColor(20, 20), QColor(Qt::blue));
}

TEST(DrawingRecordPaint, AtRatioTwoTheImageHasTwiceThePixelsAndTheLineIsDrawnAtThem) {
  CanvasRecord record;
  PaintSample(record);
  const QImage once = PaintDrawingImage(record);
  const QImage twice = PaintDrawingImage(record, 2);
  EXPECT_EQ(twice.size(), QSize(2 * kImageWidth, 2 * kImageHeight));
  // An enlarged picture would be `once` with every pixel doubled; the slanted line drawn at the device's
  // resolution steps every device pixel and is not.
  const QImage enlarged = once.scaled(twice.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  int blueOnce = 0, blueTwice = 0, differing = 0;
  for (int y = 190; y < 370; ++y)
    for (int x = 190; x < 610; ++x) {
      blueTwice += twice.pixelColor(x, y) == QColor(Qt::blue);
      blueOnce += enlarged.pixelColor(x, y) == QColor(Qt::blue);
      differing += twice.pixelColor(x, y) != enlarged.pixelColor(x, y);
    }
  EXPECT_GT(differing, 100);
  // A 1-pixel pen covers two device pixels across at ratio 2, as the enlarged line does, not four.
  EXPECT_NEAR(blueTwice, blueOnce, blueOnce / 4);
}

}  // namespace
}  // namespace epure
