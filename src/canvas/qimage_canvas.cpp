#include "canvas/qimage_canvas.h"

#include <QtMath>

namespace epure {

void QImageCanvas::Paint(const std::function<void(QPainter&)>& draw) {
  QPainter painter(&image_);
  draw(painter);
}

QImage PaintDrawingImage(const CanvasRecord& drawing, qreal devicePixelRatio) {
  QImage image(qCeil(kImageWidth * devicePixelRatio), qCeil(kImageHeight * devicePixelRatio),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  QImageCanvas canvas(image);
  drawing.Replay(canvas);
  return image;
}

}  // namespace epure
