/*
 * Draws a LineArt value with QPainter. PaintLineArt picks the style of the place, maps the
 * picture's box onto the target rectangle and visits the parts in order with PartPainter, so later
 * parts cover earlier ones. LineArtImage does the same on a transparent image of its own.
 * Coordinates inside PartPainter are in the picture's units; the painter's transform does all the
 * scaling.
 */
#include "canvas/line_art_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace epure {
namespace {

// Taken from the last ink, so Ground must stay last in ArtInk; the colour lists below follow the
// same order, since an ink's value is its index.
constexpr std::size_t kInkCount = static_cast<std::size_t>(ArtInk::Ground) + 1;

// The look of a place: a colour for each ink and how lines end and meet.
struct ArtStyle {
  std::array<QColor, kInkCount> inks;
  Qt::PenCapStyle cap;
  Qt::PenJoinStyle join;
  QColor background;  // painted over the whole picture when valid
  QColor frame;       // a one-unit frame round the picture when valid
  double offset;      // the parts' shift in units: 0.5 puts whole-unit lines on pixel centres
  double weight;      // strokes and dots drawn this many times as heavy as the parts say
};

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xff);
const QColor kGrey(0x80, 0x80, 0x80);

// The styles are built once and live until the program ends, so the returned reference can be
// kept.
const ArtStyle& StyleOf(ArtPlace place) {
  // Inks in the order None, Given, Built, Link, Axis, Mark, Ground. The
  // palette's buttons are small: its lines and dots are drawn a little
  // heavier than their box's scale, so they read as bold line art.
  static const ArtStyle palette{
      {QColor(), kNavy, kBlue, QColor(0x00, 0x80, 0x00), QColor(0xc0, 0x00, 0x00), kNavy, Qt::white},
      Qt::RoundCap,
      Qt::RoundJoin,
      QColor(),
      QColor(),
      0,
      1.2};
  static const ArtStyle controlLine{
      {QColor(), kGrey, kBlue, QColor(0x00, 0xc0, 0x00), QColor(0xff, 0x00, 0x00), Qt::white, Qt::black},
      Qt::SquareCap,
      Qt::BevelJoin,
      QColor(),
      QColor(),
      0,
      1};
  static const ArtStyle helpPage{
      {QColor(), Qt::black, kBlue, kGrey, QColor(0xff, 0x00, 0x00), kNavy, Qt::white},
      Qt::FlatCap,
      Qt::MiterJoin,
      Qt::white,
      kNavy,
      0.5,
      1};
  switch (place) {
    case ArtPlace::Palette:
      return palette;
    case ArtPlace::ControlLine:
      return controlLine;
    case ArtPlace::HelpPage:
      break;
  }
  return helpPage;
}

// The help pages' points and names.
constexpr double kPointRadius = 3;
constexpr int kNameSize = 12;
// The axis stops this far short of the picture's sides; its letters stand off it.
constexpr double kAxisInset = 4;
// X is measured from the left side, 0 from the right side, both from the axis height. In a picture
// 100 wide with the axis at 50, the line runs from 4 to 96, X starts at (6, 46) and 0 at (86, 64).
constexpr ArtXY kAxisLetterX{6, -4};
constexpr ArtXY kAxisLetterZero{-14, 14};
constexpr const char* kFontFamily = "DejaVu Sans";

QPointF At(ArtXY p) { return {p.x, p.y}; }

// The visitor for ArtPart: std::visit compiles only if every alternative of the variant has an
// overload here. It keeps references, so painter, style and picture must outlive it.
class PartPainter {
 public:
  PartPainter(QPainter& painter, const ArtStyle& style, const LineArt& art)
      : painter_(painter), style_(style), art_(art) {}

  void operator()(const ArtLine& line) const {
    Stroke(line.ink, line.width, line.dash, line.gap);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLine(At(line.from), At(line.to));
  }

  void operator()(const ArtPolyline& polyline) const {
    Stroke(polyline.ink, polyline.width);
    painter_.setBrush(Qt::NoBrush);
    QPolygonF corners;
    for (ArtXY corner : polyline.corners) corners << At(corner);
    if (polyline.closed)
      painter_.drawPolygon(corners);
    else
      painter_.drawPolyline(corners);
  }

  void operator()(const ArtCircle& circle) const {
    Stroke(circle.ink, circle.width);
    Fill(circle.fill);
    painter_.drawEllipse(At(circle.centre), circle.radius, circle.radius);
  }

  void operator()(const ArtDot& dot) const {
    painter_.setPen(Qt::NoPen);
    Fill(dot.ink);
    // A dot has no stroke to thicken, so the weight goes into its radius: 2 units become 2.4 on
    // the palette. A circle keeps its radius and only its stroke grows.
    const double radius = dot.radius * style_.weight;
    painter_.drawEllipse(At(dot.centre), radius, radius);
  }

  void operator()(const ArtArc& arc) const {
    Stroke(arc.ink, arc.width);
    painter_.setBrush(Qt::NoBrush);
    const QRectF box(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius, 2 * arc.radius);
    QPainterPath path;
    // Without this move the path would begin with a straight line from the origin to the arc's
    // start.
    path.arcMoveTo(box, arc.start);
    path.arcTo(box, arc.start, arc.span);
    painter_.drawPath(path);
  }

  void operator()(const ArtText& text) const {
    QFont font(QString::fromLatin1(kFontFamily));
    // A pixel here is one unit of the picture, so the letters grow with the painter's scale.
    font.setPixelSize(text.size);
    font.setBold(text.bold);
    painter_.setFont(font);
    painter_.setPen(Colour(text.ink));
    // The length is passed because a string_view need not end in a zero byte.
    const QString characters = QString::fromUtf8(text.text.data(), static_cast<int>(text.text.size()));
    QPointF at = At(text.at);
    if (text.centred) at.rx() -= QFontMetricsF(font).horizontalAdvance(characters) / 2;
    painter_.drawText(at, characters);
  }

  // The Ground fill hides lines painted earlier under the circle, so a point belongs after the
  // lines through it.
  void operator()(const ArtNamedPoint& point) const {
    (*this)(ArtCircle{point.at, kPointRadius, point.ink, 1, ArtInk::Ground});
    (*this)(ArtText{{point.at.x + point.nameOffset.x, point.at.y + point.nameOffset.y},
                    point.name,
                    point.ink,
                    kNameSize});
  }

  void operator()(const ArtAxis& axis) const {
    (*this)(ArtLine{{kAxisInset, axis.y}, {art_.width - kAxisInset, axis.y}, ArtInk::Axis});
    (*this)(ArtText{{kAxisLetterX.x, axis.y + kAxisLetterX.y}, "X", ArtInk::Axis, kNameSize});
    (*this)(
        ArtText{{art_.width + kAxisLetterZero.x, axis.y + kAxisLetterZero.y}, "0", ArtInk::Axis, kNameSize});
  }

 private:
  QColor Colour(ArtInk ink) const { return style_.inks[static_cast<std::size_t>(ink)]; }

  void Stroke(ArtInk ink, double width, double dash = 0, double gap = 0) const {
    if (ink == ArtInk::None) {
      painter_.setPen(Qt::NoPen);
      return;
    }
    // The dash lengths are divided by the weighted width, so they keep their size in units. On the
    // palette a width of 2 gives a pen of 2.4, and a dash of 6 becomes 2.5 pen widths, which is 6
    // units again.
    QPen pen(Colour(ink), width * style_.weight, Qt::SolidLine, style_.cap, style_.join);
    // Qt measures a dash pattern in line widths.
    if (dash > 0) pen.setDashPattern({dash / pen.widthF(), gap / pen.widthF()});
    painter_.setPen(pen);
  }

  void Fill(ArtInk ink) const {
    if (ink == ArtInk::None)
      painter_.setBrush(Qt::NoBrush);
    else
      painter_.setBrush(Colour(ink));
  }

  QPainter& painter_;
  const ArtStyle& style_;
  const LineArt& art_;
};

}  // namespace

void PaintLineArt(QPainter& painter, const QRectF& target, const LineArt& art, ArtPlace place) {
  // A default LineArt has a zero box, which would divide by zero in the scale below.
  if (art.width <= 0 || art.height <= 0) return;
  const ArtStyle& style = StyleOf(place);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Filled before the transform, because the target is in the caller's coordinates.
  if (style.background.isValid()) painter.fillRect(target, style.background);
  painter.translate(target.topLeft());
  // The two axes scale separately, so a target of other proportions stretches the picture. With
  // the offset applied last, in units, x = 20 of a help picture 100 wide lands at 10 + 20.5 * 2 =
  // 51 in a target 200 wide starting at 10.
  painter.scale(target.width() / art.width, target.height() / art.height);
  painter.translate(style.offset, style.offset);
  const PartPainter paint(painter, style, art);
  for (const ArtPart& part : art.parts) std::visit(paint, part);
  if (style.frame.isValid()) {
    painter.setPen(QPen(style.frame, 1, Qt::SolidLine, style.cap, style.join));
    painter.setBrush(Qt::NoBrush);
    // With the frame style's half-unit offset the one-unit pen covers exactly the outermost unit
    // of the box on each side.
    painter.drawRect(QRectF(0, 0, art.width - 1, art.height - 1));
  }
  painter.restore();
}

QImage LineArtImage(const LineArt& art, ArtPlace place, QSize size, double ratio) {
  // Rounded up so that no part of the last pixel is lost: 25 at a ratio of 1.5 needs 37.5 and gets
  // 38 pixels.
  QImage image(static_cast<int>(std::ceil(size.width() * ratio)),
               static_cast<int>(std::ceil(size.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
  // From here the painter works in logical units, which is why the target below is the unscaled
  // size.
  image.setDevicePixelRatio(ratio);
  // A new QImage holds uninitialised pixels, and only some places paint a background over them.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintLineArt(painter, QRectF(QPointF(0, 0), QSizeF(size)), art, place);
  return image;
}

}  // namespace epure
