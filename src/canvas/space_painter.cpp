/*
 * Paints a projected space scene in layers with QPainter. PaintSpaceScene fills the background and
 * calls one helper per kind of element, from the planes at the bottom to the labels on top; the
 * helpers get colours from InkColour and line pens from StrokePen. RenderSpacePicture does the
 * projection as well and paints the result into a new image.
 */
#include "canvas/space_painter.h"

#include <QPainterPath>
#include <QRadialGradient>

#include "canvas/qimage_canvas.h"
#include "model/space_model.h"

namespace epure {
namespace {

const QColor kFrontalPlaneFill(150, 190, 235, 80);
const QColor kHorizontalPlaneFill(170, 215, 160, 80);
const QColor kPlaneEdge(110, 110, 110);
constexpr int kPlaneAlpha = 255;
constexpr int kRayAlpha = 170;
constexpr qreal kSphereAlpha = 0.24;
constexpr qreal kThinWidth = 1.2;
constexpr qreal kBoldWidth = 2.6;
constexpr qreal kRayWidth = 1;
constexpr qreal kRingRadius = 3;
constexpr qreal kDotRadius = 4;
constexpr int kLabelPixels = 13;
constexpr const char* kLabelFamily = "DejaVu Sans";

// The two plane colours come with their own alpha of 80, while the others are opaque until a
// caller changes them. The solution's colour is also the answer for a value outside the
// enumeration.
QColor InkColour(SceneInk ink, const SpaceInks& inks) {
  switch (ink) {
    case SceneInk::kFrontalPlane:
      return kFrontalPlaneFill;
    case SceneInk::kHorizontalPlane:
      return kHorizontalPlaneFill;
    case SceneInk::kAxis:
      return ToQColor(inks.axis);
    case SceneInk::kCondition:
      return ToQColor(inks.condition);
    case SceneInk::kSolution:
      break;
  }
  return ToQColor(inks.solution);
}

// Thin is the pen as first built; the other strokes change its width or pattern.
QPen StrokePen(const QColor& colour, SceneStroke stroke) {
  QPen pen(colour, kThinWidth);
  pen.setCapStyle(Qt::RoundCap);
  switch (stroke) {
    case SceneStroke::kThin:
      break;
    case SceneStroke::kBold:
      pen.setWidthF(kBoldWidth);
      break;
    case SceneStroke::kDashed:
      pen.setWidthF(kRayWidth);
      pen.setStyle(Qt::DashLine);
      break;
    case SceneStroke::kDotted:
      pen.setWidthF(kRayWidth);
      pen.setStyle(Qt::DotLine);
      break;
  }
  return pen;
}

QPointF ToPoint(const ScreenPoint& p) { return {p.x, p.y}; }

void PaintPolylines(QPainter& painter, const std::vector<ScenePolyline>& lines, const SpaceInks& inks,
                    int alpha) {
  for (const ScenePolyline& line : lines) {
    QColor colour = InkColour(line.ink, inks);
    // Replaces whatever alpha the ink had, so a line in a plane's ink does not inherit the fill's
    // 80.
    colour.setAlpha(alpha);
    painter.setPen(StrokePen(colour, line.stroke));
    QPolygonF polyline;
    for (const ScreenPoint& p : line.points) polyline << ToPoint(p);
    painter.drawPolyline(polyline);
  }
}

void PaintPlanes(QPainter& painter, const SpaceScene& scene, const SpaceInks& inks) {
  painter.setPen(QPen(kPlaneEdge, kRayWidth));
  for (const ScenePolygon& plane : scene.planes) {
    painter.setBrush(InkColour(plane.ink, inks));
    QPolygonF polygon;
    for (const ScreenPoint& p : plane.corners) polygon << ToPoint(p);
    painter.drawPolygon(polygon);
  }
}

void PaintSpheres(QPainter& painter, const SpaceScene& scene, const SpaceInks& inks) {
  for (const SceneDisc& sphere : scene.spheres) {
    const QColor ink = InkColour(sphere.ink, inks);
    // Lit from the upper left, so that the disc reads as a ball.
    const QPointF centre = ToPoint(sphere.centre);
    // Rows grow downwards, so the negative offsets point up and left. For a radius of 30 the light
    // sits 10 left and 10 up, about 14 from the centre and thus well inside the disc.
    const QPointF light = centre + QPointF(-sphere.radius / 3, -sphere.radius / 3);
    QRadialGradient shade(centre, sphere.radius, light);
    QColor lit = Qt::white;
    lit.setAlphaF(kSphereAlpha * sphere.opacity);
    QColor dark = ink;
    // The rim is twice as dense as the lit spot: at full opacity 0.48 against 0.24, so lines
    // painted earlier still show through the sphere.
    dark.setAlphaF(2 * kSphereAlpha * sphere.opacity);
    shade.setColorAt(0, lit);
    shade.setColorAt(1, dark);
    painter.setBrush(shade);
    QColor outline = ink;
    outline.setAlphaF(sphere.opacity);
    painter.setPen(QPen(outline, kThinWidth));
    painter.drawEllipse(centre, sphere.radius, sphere.radius);
  }
}

void PaintMarkers(QPainter& painter, const SpaceScene& scene, const SpaceInks& inks) {
  for (const SceneMarker& marker : scene.markers) {
    const QColor ink = InkColour(marker.ink, inks);
    painter.setPen(QPen(ink, kThinWidth));
    // A marker in space is a filled dot of radius 4. The others are rings of radius 3 filled with
    // the background colour, which hides the lines that run beneath them.
    painter.setBrush(marker.inSpace ? ink : ToQColor(inks.background));
    const qreal r = marker.inSpace ? kDotRadius : kRingRadius;
    painter.drawEllipse(ToPoint(marker.at), r, r);
  }
}

void PaintLabels(QPainter& painter, const SpaceScene& scene, const SpaceInks& inks) {
  QFont font(QString::fromLatin1(kLabelFamily));
  font.setPixelSize(kLabelPixels);
  painter.setFont(font);
  for (const SceneLabel& label : scene.labels) {
    painter.setPen(InkColour(label.ink, inks));
    // The point is the left end of the text's baseline, not its top corner.
    painter.drawText(ToPoint(label.at), QString::fromStdString(label.text));
  }
}

}  // namespace

// The order of the calls decides what covers what: spheres tint the lines on the planes, while
// rays, segments, markers and labels stay clear above them. The painter's state is restored at the
// end.
void PaintSpaceScene(QPainter& painter, const QRectF& area, const SpaceScene& scene, const SpaceInks& inks) {
  painter.save();
  painter.fillRect(area, ToQColor(inks.background));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintPlanes(painter, scene, inks);
  painter.setBrush(Qt::NoBrush);
  PaintPolylines(painter, scene.onPlanes, inks, kPlaneAlpha);
  PaintSpheres(painter, scene, inks);
  painter.setBrush(Qt::NoBrush);
  PaintPolylines(painter, scene.rays, inks, kRayAlpha);
  PaintPolylines(painter, scene.segments, inks, kPlaneAlpha);
  PaintMarkers(painter, scene, inks);
  PaintLabels(painter, scene, inks);
  painter.restore();
}

QImage RenderSpacePicture(const DrawingRecord& drawing, const SpaceView& view, QSize size,
                          const SpaceInks& inks) {
  // A new QImage holds undefined pixels; the background fill in PaintSpaceScene covers the whole
  // area and so sets them all.
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  const SpaceScene scene = ProjectSpace(drawing, BuildSpaceModel(drawing), view, size.width(), size.height());
  PaintSpaceScene(painter, QRectF(QPointF(0, 0), QSizeF(size)), scene, inks);
  return image;
}

}  // namespace epure
