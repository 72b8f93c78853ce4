#pragma once
// The model's canvas drawn with a QPainter on a QImage, and the drawing image
// painted afresh from the record of the drawing's paint calls.
#include <QImage>

#include "canvas/painter_canvas.h"
#include "model/canvas_record.h"

namespace epure {

class QImageCanvas : public PainterCanvas {
 public:
  explicit QImageCanvas(QImage& image) : image_(image) {}

  // Where Text(x, y, text) paints, in the current font.
  QRect TextBox(int x, int y, const std::string& text) const;

 protected:
  void Paint(const std::function<void(QPainter&)>& draw) override;

 private:
  QImage& image_;
};

// The drawing image (kImageWidth x kImageHeight at a device pixel ratio of
// 1, that many times more pixels at a larger one) painted from `drawing` on
// white.
QImage PaintDrawingImage(const CanvasRecord& drawing, qreal devicePixelRatio = 1);

}  // namespace epure
