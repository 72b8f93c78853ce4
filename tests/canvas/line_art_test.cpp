// A line drawing is painted at the device's own resolution, in the colours of the place that shows it.
#include "canvas/line_art_painter.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

namespace epure::testing {
namespace {
EPURE_PRINT_CASES_BY_NAME();

constexpr int kArtBox = 32;

// A thick diagonal and a thick horizontal line of the given ink across a 32 x 32 box.
const LineArt kCrossedLines{
    kArtBox,
    kArtBox,
    {ArtLine{{4, 28}, {28, 4}, ArtInk::Given, 3}, ArtLine{{4, 16}, {28, 16}, ArtInk::Given, 4}}};

// 2 x 2 blocks whose four pixels are not all alike: none in a copy enlarged pixel by pixel.
int UnevenBlocks(const QImage& image) {
  int uneven = 0;
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb corner = image.pixel(x, y);
      if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
          image.pixel(x + 1, y + 1) != corner)
        ++uneven;
    }
  return uneven;
}

struct PlaceCase {
  const char* name;
  ArtPlace place;
  QRgb given;       // the Given ink's colour
  QRgb background;  // away from the lines, inside any frame
};

const PlaceCase kPlaces[] = {
    {"palette dark blue on the button", ArtPlace::Palette, qRgb(0x00, 0x00, 0x80), qRgba(0, 0, 0, 0)},
    {"control line grey on the strip", ArtPlace::ControlLine, qRgb(0x80, 0x80, 0x80), qRgba(0, 0, 0, 0)},
    {"help page black on white", ArtPlace::HelpPage, qRgb(0x00, 0x00, 0x00), qRgb(0xff, 0xff, 0xff)},
};

class LineArtPlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(LineArtPlaces, TheInksAreThePlaces) {
  const QImage image = LineArtImage(kCrossedLines, GetParam().place, QSize(kArtBox, kArtBox));
  EXPECT_EQ(image.pixel(8, 16), GetParam().given);
  EXPECT_EQ(image.pixel(24, 24), GetParam().background);
}

TEST_P(LineArtPlaces, AtRatioTwoTheDrawingIsPaintedAtTwiceTheResolution) {
  const QSize size(kArtBox, kArtBox);
  const QImage single = LineArtImage(kCrossedLines, GetParam().place, size, 1);
  QImage twice = LineArtImage(kCrossedLines, GetParam().place, size, 2);
  ASSERT_EQ(twice.size(), size * 2);
  EXPECT_EQ(twice.devicePixelRatio(), 2);
  twice.setDevicePixelRatio(1);
  EXPECT_EQ(twice, LineArtImage(kCrossedLines, GetParam().place, size * 2, 1));
  EXPECT_EQ(UnevenBlocks(single.scaled(size * 2)), 0);
  EXPECT_GT(UnevenBlocks(twice), kArtBox) << "the diagonal's edge is finer than the enlarged single image's";
}

INSTANTIATE_TEST_SUITE_P(Places, LineArtPlaces, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return CaseName(info.param.name); });

TEST(LineArtHelpPage, AWhiteCardInADarkBlueFrame) {
  const QImage image =
      LineArtImage(LineArt{kArtBox, kArtBox, {}}, ArtPlace::HelpPage, QSize(kArtBox, kArtBox));
  EXPECT_EQ(image.pixel(kArtBox / 2, 0), qRgb(0x00, 0x00, 0x80));
  EXPECT_EQ(image.pixel(kArtBox - 1, kArtBox / 2), qRgb(0x00, 0x00, 0x80));
  EXPECT_EQ(image.pixel(1, 1), qRgb(0xff, 0xff, 0xff));
}

}  // namespace
}  // namespace epure::testing
