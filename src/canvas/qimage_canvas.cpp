#include "canvas/qimage_canvas.h"

#include <QFontMetrics>
#include <QtMath>

namespace epure {
namespace {

constexpr const char* kFontFamily = "MS Sans Serif";
// Point sizes are meant at the screen resolution the drawings were made for.
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
constexpr int kSixteenthsPerDegree = 16;
constexpr int kDefaultFontPoints = 8;

int PointsToPixels(int points) {
  return qMax(1, (points * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch);
}

Qt::PenStyle ToQtPenStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::Clear:
      return Qt::NoPen;
    case PenStyle::Solid:
    case PenStyle::InsideFrame:
      break;
  }
  return Qt::SolidLine;
}

// Angle of a point seen from the centre, counter-clockwise on the screen
// (rows grow downwards), in degrees.
qreal ScreenAngle(qreal cx, qreal cy, int x, int y) { return qRadiansToDegrees(qAtan2(cy - y, x - cx)); }

}  // namespace

QColor ToQColor(Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }

Colour FromQColor(const QColor& colour) {
  return Colour::FromRgb(colour.red(), colour.green(), colour.blue());
}

QImageCanvas::QImageCanvas(QImage& image)
    : image_(image), pen_(Qt::black), brush_(Qt::white), font_(kFontFamily), fontColour_(Qt::black) {
  font_.setPixelSize(PointsToPixels(kDefaultFontPoints));
}

void QImageCanvas::SetPen(Colour colour, int width, PenStyle style) {
  pen_ = QPen(ToQColor(colour), width < 1 ? 1 : width, ToQtPenStyle(style));
  pen_.setCapStyle(Qt::FlatCap);
  pen_.setJoinStyle(Qt::MiterJoin);
}

void QImageCanvas::SetBrush(Colour colour) { brush_ = QBrush(ToQColor(colour)); }

void QImageCanvas::SetFontColour(Colour colour) { fontColour_ = ToQColor(colour); }

void QImageCanvas::SetFontSize(int points) { font_.setPixelSize(PointsToPixels(points)); }

void QImageCanvas::SetFontHeight(int pixels) { font_.setPixelSize(qMax(1, pixels)); }

// Right and bottom are excluded, as the corners of a bounding box are.
void QImageCanvas::Ellipse(int left, int top, int right, int bottom) {
  QPainter painter(&image_);
  painter.setPen(pen_);
  painter.setBrush(brush_);
  painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QImageCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
  const QRect box(left, top, right - left - 1, bottom - top - 1);
  const qreal cx = (left + right) / 2.0;
  const qreal cy = (top + bottom) / 2.0;
  const qreal start = ScreenAngle(cx, cy, startX, startY);
  qreal span = ScreenAngle(cx, cy, endX, endY) - start;
  while (span <= 0) span += 360;
  if (startX == endX && startY == endY) span = 360;
  QPainter painter(&image_);
  painter.setPen(pen_);
  painter.drawArc(box, qRound(start * kSixteenthsPerDegree), qRound(span * kSixteenthsPerDegree));
}

void QImageCanvas::Line(int x1, int y1, int x2, int y2) {
  QPainter painter(&image_);
  painter.setPen(pen_);
  painter.drawLine(x1, y1, x2, y2);
}

void QImageCanvas::Text(int x, int y, const std::string& text) {
  QPainter painter(&image_);
  painter.setFont(font_);
  painter.setPen(fontColour_);
  painter.setBackgroundMode(Qt::OpaqueMode);
  painter.setBackground(brush_);
  painter.drawText(QRect(x, y, image_.width(), image_.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, QString::fromStdString(text));
}

QRect QImageCanvas::TextBox(int x, int y, const std::string& text) const {
  return QFontMetrics(font_).boundingRect(QRect(x, y, image_.width(), image_.height()),
                                          Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                                          QString::fromStdString(text));
}

void QImageCanvas::FillRect(int left, int top, int right, int bottom) {
  QPainter painter(&image_);
  painter.fillRect(QRect(left, top, right - left, bottom - top), brush_);
}

void QImageCanvas::Pixel(int x, int y, Colour colour) {
  if (image_.rect().contains(x, y)) image_.setPixelColor(x, y, ToQColor(colour));
}

}  // namespace epure
