/*
 * Paints the model's canvas into a QImage and replays recorded drawings on fresh ones.
 */
#include "canvas/qimage_canvas.h"

#include <QFontMetrics>

#include <QtMath>

namespace epure {

// The painter lives for one call, so between calls the image is free for other use.
void QImageCanvas::Paint(const std::function<void(QPainter&)>& draw) {
  QPainter painter(&image_);
  draw(painter);
}

QRect QImageCanvas::TextBox(int x, int y, const std::string& text) const {
  return QFontMetrics(Font()).boundingRect(QRect(x, y, image_.width(), image_.height()),
                                           Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                           QString::fromStdString(text));
}

QImage PaintDrawingImage(const CanvasRecord& drawing, qreal devicePixelRatio) {
  // Rounding up keeps a partial last column: 545 at 1.5 gives 818 pixels.
  QImage image(qCeil(kImageWidth * devicePixelRatio), qCeil(kImageHeight * devicePixelRatio),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QImageCanvas canvas(image);
  drawing.Replay(canvas);
  return image;
}

}  // namespace epure
