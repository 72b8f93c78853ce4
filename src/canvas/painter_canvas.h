#pragma once
// The model's canvas on any QPainter: the drawing is painted in its own units
// (pixels of the 545 x 500 image) and the painter's transform and device
// decide the rest, so the screen at its device pixel ratio, a picture, SVG
// and PDF differ only in the device and the scale.
#include <QFont>
#include <QPainter>
#include <functional>

#include "model/canvas.h"

namespace epure {

QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

class PainterCanvas : public Canvas {
 public:
  // Paints on `painter`, leaving its state as it found it after every call.
  explicit PainterCanvas(QPainter& painter);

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

 protected:
  PainterCanvas();
  // Runs `draw` on the painter of this canvas.
  virtual void Paint(const std::function<void(QPainter&)>& draw);
  // The pen and the colour of text and single pixels a drawing colour gets; paper may choose others.
  virtual QPen MakePen(Colour colour, int width, PenStyle style) const;
  virtual QColor InkColour(Colour colour) const { return ToQColor(colour); }
  const QFont& Font() const { return font_; }

 private:
  QPainter* painter_ = nullptr;
  QPen pen_;
  QBrush brush_;
  QFont font_;
  QColor fontColour_;
};

}  // namespace epure
