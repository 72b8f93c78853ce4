// The palette buttons and the control line paint their pictures with the screen's own pixels (ctest runs
// these at QT_SCALE_FACTOR=2 too): at a device pixel ratio of 2 a picture has twice the pixels, painted at
// that size rather than enlarged, and at a ratio of 1 it is the picture itself.
#include <QLabel>
#include <QToolButton>

#include "canvas/line_art_painter.h"
#include "shell_support.h"
#include "tools/tool_table.h"
#include "tools_fixture.h"
#include "ui/main/main_window.h"
#include "ui/main/palette_table.h"

namespace epure::testing {
namespace {

// `shown` as painted for its own device pixel ratio, with that ratio forgotten so the pixels compare.
QImage DevicePixels(const QImage& shown) {
  QImage pixels = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  pixels.setDevicePixelRatio(1);
  return pixels;
}

TEST(ScaledPictures, EveryPaletteButtonPaintsItsPictureAtTheDeviceRatio) {
  ShellHome home;
  home.MakeDataPath();
  TDRAW_FORM window(home.context);
  window.show();
  const qreal ratio = window.devicePixelRatioF();
  for (const PaletteButton& entry : PaletteButtons()) {
    QToolButton* button = window.SpeedButton(entry.number);
    ASSERT_NE(button, nullptr) << entry.number;
    const QSize size = button->iconSize();
    const QImage shown = button->icon().pixmap(size, ratio).toImage();
    EXPECT_EQ(shown.size(), size * ratio) << entry.number;
    EXPECT_EQ(DevicePixels(shown), DevicePixels(LineArtImage(*entry.picture, ArtPlace::Palette, size, ratio)))
        << entry.number;
  }
}

class ScaledControlLine : public ToolWindowTest {};

TEST_F(ScaledControlLine, ThePictureHasTheDevicesPixels) {
  OpenToolWindow(context, 2);
  ASSERT_NE(Window(), nullptr);
  const auto* icon = Window()->findChild<QLabel*>("icon");
  const qreal ratio = icon->devicePixelRatioF();
  const ToolEntry& row = *FindToolEntry(2);
  const QSize size(row.iconSize, row.iconSize);
  const QImage shown = icon->pixmap().toImage();
  EXPECT_EQ(shown.size(), size * ratio);
  EXPECT_EQ(DevicePixels(shown),
            DevicePixels(LineArtImage(row.pictures->controlLine, ArtPlace::ControlLine, size, ratio)));
}

}  // namespace
}  // namespace epure::testing
