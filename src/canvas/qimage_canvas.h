#pragma once
// The model's canvas drawn with a QPainter on a QImage (the 545 x 500
// drawing image of the main window).
#include <QImage>
#include <QPainter>

#include "model/canvas.h"

namespace epure {

QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

class QImageCanvas : public Canvas {
 public:
  explicit QImageCanvas(QImage& image);

  void SetPen(Colour colour, int width, PenStyle style) override;
  void SetBrush(Colour colour) override;
  void SetFontColour(Colour colour) override;
  void SetFontSize(int points) override;
  void SetFontHeight(int pixels) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) override;
  void Line(int x1, int y1, int x2, int y2) override;
  void Text(int x, int y, const std::string& text) override;
  void FillRect(int left, int top, int right, int bottom) override;
  void Pixel(int x, int y, Colour colour) override;

  // Where Text(x, y, text) paints, in the current font.
  QRect TextBox(int x, int y, const std::string& text) const;

  QImage& Image() { return image_; }

 private:
  QImage& image_;
  QPen pen_;
  QBrush brush_;
  QFont font_;
  QColor fontColour_;
};

}  // namespace epure
