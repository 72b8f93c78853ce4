// At a device pixel ratio of 1 the drawing on the screen and the attempt's JPEG stay pixel for pixel and byte
// for byte what they have always been, whatever paints them: the demo drawings against their known digests;
// at a larger ratio (ctest runs these at QT_SCALE_FACTOR=2 too) the screen has the device's pixels and a
// click still lands on the drawing's own pixel.
#include <QCryptographicHash>
#include <QFile>

#include "demo_store_fixture.h"
#include "session/records/solution_test_record.h"
#include "support/case_names.h"
#include "ui/main/main_window.h"

namespace epure::testing {
namespace {
EPURE_PRINT_CASES_BY_NAME();

struct PixelCase {
  const char* name;
  int section;
  int task;
  const char* screen;  // SHA-1 of the screen's RGB32 pixels
  const char* jpeg;    // SHA-1 of the attempt's JPEG file
};

const PixelCase kPixelCases[] = {
    {"A6 segment", 1, 6, "204b62c9595dcb1e0402477c86ff0a99b37218dc",
     "dc6c967bcb0865376f57e8c17bc198a93a986b7c"},
    {"B5 two parallel lines", 2, 5, "cb068cf4d3a83794ff02d6ce3edc0a6fe3a21af4",
     "62c00fb2dd29a20f0e221dcffeb92af6ae33bb6d"},
    {"B6 cylinder", 2, 6, "2d1edc3fda31c30aed46a23f192228987198fa2c",
     "3dbfbd7bbed779a548f0230b442a3bd94b0e4ae0"},
    {"C4 crossings", 3, 4, "b8a796dd6773ed55f4627a5e834ddc014223be3a",
     "0fce36839fbbf8eca44154e38f123d0528b85b33"},
    {"D5 plane", 4, 5, "da0a2c1e90233518e38e5e4a9341a2157c676dc6",
     "552dbd887e2ff7468d5efd7fbf0d5ba74077b346"},
    {"E4 circles", 5, 4, "626e96cc1b848a7de8abf981d9da34015a398af9",
     "ee8b1f2bc8d431b81aad9e33950625f59edb0c43"},
};

QByteArray PixelDigest(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (int row = 0; row < rgb.height(); ++row)
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(row)), rgb.width() * 4));
  return hash.result().toHex();
}

class DrawingPixels : public DemoStoreWindowTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(DrawingPixels, ScreenAndAttemptPictureKeepTheirPixels) {
  const PixelCase& c = GetParam();
  if (qApp->devicePixelRatio() != 1) GTEST_SKIP() << "the digests are those of a ratio of 1";
  Load(c.section, c.task);
  DrawingImage screen(context.canvas, nullptr);
  screen.resize(kImageWidth, kImageHeight);
  EXPECT_EQ(PixelDigest(screen.grab().toImage()).toStdString(), c.screen);

  context.state.StudentSurname = "Иванов";
  const auto file = SaveSolutionImage(context.Services(), context.canvas, c.section, c.task, QTime(9, 5, 0));
  QFile jpeg(QString::fromStdString(file.string()));
  ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
  EXPECT_EQ(QCryptographicHash::hash(jpeg.readAll(), QCryptographicHash::Sha1).toHex().toStdString(), c.jpeg);
}

class ScaledScreen : public DemoStoreWindowTest {};

TEST_F(ScaledScreen, AtTheDeviceRatioWithClicksInDrawingPixels) {
  Load(3, 4);
  DrawingImage screen(context.canvas, nullptr);
  screen.resize(kImageWidth, kImageHeight);
  screen.show();
  const qreal ratio = screen.devicePixelRatioF();
  const QImage shown = screen.grab().toImage();
  EXPECT_EQ(shown.size(), QSize(qRound(kImageWidth * ratio), qRound(kImageHeight * ratio)));
  EXPECT_EQ(shown, PaintDrawingImage(context.canvas, ratio).convertToFormat(shown.format()));
  QPoint clicked;
  QObject::connect(&screen, &DrawingImage::pressed, [&](QPoint at, Qt::KeyboardModifiers) { clicked = at; });
  QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(324, 147));
  EXPECT_EQ(clicked, QPoint(324, 147));
}

INSTANTIATE_TEST_SUITE_P(DemoDrawings, DrawingPixels, ::testing::ValuesIn(kPixelCases),
                         [](const auto& info) { return CaseName(info.param.name); });

}  // namespace
}  // namespace epure::testing
