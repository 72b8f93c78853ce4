/*
 * Turns the model's drawing calls into QPainter calls. The setters only store a pen, brush, font
 * and text colour. The drawing methods hand Paint a lambda that applies what they need, between a
 * save and a restore, so nothing set for one shape reaches the next. A subclass redirects the
 * output by overriding Paint and changes colours or line widths through MakePen and InkColour.
 */
#include "canvas/painter_canvas.h"

#include <QtMath>

#include "model/drawing_frame.h"

namespace epure {
namespace {

constexpr const char* kFontFamily = "MS Sans Serif";
// Point sizes are meant at the screen resolution the drawings were made for.
constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
constexpr int kSixteenthsPerDegree = 16;
constexpr int kDefaultFontPoints = 8;

// Adding half the divisor rounds to the nearest pixel: 8 points give (768 + 36) / 72 = 11. The
// floor of 1 is there because QFont takes only pixel sizes above zero.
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

// Leaves painter_ null, so a subclass that starts from here must override Paint.
PainterCanvas::PainterCanvas()
    : pen_(Qt::black), brush_(Qt::white), font_(kFontFamily), fontColour_(Qt::black) {
  font_.setPixelSize(PointsToPixels(kDefaultFontPoints));
}

PainterCanvas::PainterCanvas(QPainter& painter) : PainterCanvas() { painter_ = &painter; }

void PainterCanvas::Paint(const std::function<void(QPainter&)>& draw) {
  painter_->save();
  draw(*painter_);
  painter_->restore();
}

// A width below 1 becomes 1: Qt treats width 0 as a cosmetic pen, one device pixel wide at any
// scale.
QPen PainterCanvas::MakePen(Colour colour, int width, PenStyle style) const {
  QPen pen(ToQColor(colour), width < 1 ? 1 : width, ToQtPenStyle(style));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

void PainterCanvas::SetPen(Colour colour, int width, PenStyle style) { pen_ = MakePen(colour, width, style); }

void PainterCanvas::SetBrush(Colour colour) { brush_ = QBrush(ToQColor(colour)); }

void PainterCanvas::SetFontColour(Colour colour) { fontColour_ = InkColour(colour); }

void PainterCanvas::SetFontSize(int points) { font_.setPixelSize(PointsToPixels(points)); }

void PainterCanvas::SetFontHeight(int pixels) { font_.setPixelSize(qMax(1, pixels)); }

// Right and bottom are excluded, as the corners of a bounding box are.
void PainterCanvas::Ellipse(int left, int top, int right, int bottom) {
  Paint([&](QPainter& painter) {
    painter.setPen(pen_);
    painter.setBrush(brush_);
    // The outline adds the pen's width: left 10 and right 20 give a width of 9, and a pen of 1
    // then covers columns 10 to 19.
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
  });
}

void PainterCanvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                        int endY) {
  const QRect box(left, top, right - left - 1, bottom - top - 1);
  const qreal cx = (left + right) / 2.0;
  const qreal cy = (top + bottom) / 2.0;
  const qreal start = ScreenAngle(cx, cy, startX, startY);
  // The arc runs counter-clockwise from start to end. A start at 90 degrees and an end at 0 give
  // -90, which the loop turns into 270.
  qreal span = ScreenAngle(cx, cy, endX, endY) - start;
  while (span <= 0) span += 360;
  if (startX == endX && startY == endY) span = 360;
  Paint([&](QPainter& painter) {
    painter.setPen(pen_);
    painter.drawArc(box, qRound(start * kSixteenthsPerDegree), qRound(span * kSixteenthsPerDegree));
  });
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
  Paint([&](QPainter& painter) {
    painter.setPen(pen_);
    painter.drawLine(x1, y1, x2, y2);
  });
}

void PainterCanvas::Text(int x, int y, const std::string& text) {
  Paint([&](QPainter& painter) {
    painter.setFont(font_);
    painter.setPen(fontColour_);
    // The current brush fills the box behind the letters, hiding lines already drawn there.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(brush_);
    painter.drawText(QRect(x, y, kImageWidth, kImageHeight), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
                     QString::fromStdString(text));
  });
}

void PainterCanvas::FillRect(int left, int top, int right, int bottom) {
  // No pen is involved, so the full difference is the width: 10 to 20 fills columns 10 to 19.
  Paint([&](QPainter& painter) { painter.fillRect(QRect(left, top, right - left, bottom - top), brush_); });
}

void PainterCanvas::Pixel(int x, int y, Colour colour) {
  // A unit square, unlike a cosmetic point, grows with the painter's scale.
  Paint([&](QPainter& painter) { painter.fillRect(QRect(x, y, 1, 1), InkColour(colour)); });
}

}  // namespace epure
