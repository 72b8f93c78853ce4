/*
 * Holds the tool drawings as text and paints them with a small reader of its own. ToolIconSvg
 * turns an icon name into SVG text, and DrawLineArt walks through that text once, setting pen and
 * brush from each element's attributes and painting it straight away. Document order is therefore
 * paint order, which the drawings rely on: the point markers come after the lines they cover. Only
 * the attributes read here have an effect, so a new drawing has to keep to them.
 */
#include "ui/tools/tool_icons.h"

#include <QPainter>
#include <QXmlStreamReader>


namespace epure {
namespace {

// The tools draw in the solution colour on the black strip; white marks points.
constexpr std::string_view kPointIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 34 34">
  <line x1="2" y1="24" x2="32" y2="24" stroke="#ff0000" stroke-width="1"/>
  <line x1="17" y1="3" x2="17" y2="31" stroke="#808080" stroke-width="1"/>
  <circle cx="17" cy="13" r="4" stroke="#0000ff" stroke-width="2" fill="#000000"/>
  <line x1="21" y1="9" x2="27" y2="5" stroke="#ffffff" stroke-width="1"/>
</svg>)";

// The end markers are filled with black and come last, so the line seems to stop at their rims.
constexpr std::string_view kLineIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <line x1="6" y1="27" x2="27" y2="6" stroke="#0000ff" stroke-width="2"/>
  <circle cx="6" cy="27" r="3" stroke="#ffffff" stroke-width="1" fill="#000000"/>
  <circle cx="27" cy="6" r="3" stroke="#ffffff" stroke-width="1" fill="#000000"/>
</svg>)";

// The grey radius runs from 16.5 to 29.5, which is exactly the circle's r of 13.
constexpr std::string_view kCircleIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <circle cx="16.5" cy="16.5" r="13" stroke="#0000ff" stroke-width="2" fill="none"/>
  <line x1="16.5" y1="16.5" x2="29.5" y2="16.5" stroke="#808080" stroke-width="1"/>
  <circle cx="16.5" cy="16.5" r="2.5" stroke="#ffffff" stroke-width="1" fill="#000000"/>
</svg>)";

// Both lines rise at 45 degrees: the grey one spans 17 by 17 units, the blue one 18 by 18.
constexpr std::string_view kParallelIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <line x1="3" y1="20" x2="20" y2="3" stroke="#808080" stroke-width="2"/>
  <line x1="12" y1="30" x2="30" y2="12" stroke="#0000ff" stroke-width="2"/>
  <circle cx="12" cy="30" r="2.5" stroke="#ffffff" stroke-width="1" fill="#000000"/>
</svg>)";

// The blue line starts on the grey one, where x + y = 31, and leaves it at a right angle. The two
// white strokes form the square corner mark between them.
constexpr std::string_view kPerpendicularIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <line x1="3" y1="28" x2="28" y2="3" stroke="#808080" stroke-width="2"/>
  <line x1="15.5" y1="15.5" x2="29" y2="29" stroke="#0000ff" stroke-width="2"/>
  <line x1="12.5" y1="18.5" x2="15.5" y2="21.5" stroke="#ffffff" stroke-width="1"/>
  <line x1="15.5" y1="21.5" x2="18.5" y2="18.5" stroke="#ffffff" stroke-width="1"/>
  <circle cx="29" cy="29" r="2.5" stroke="#ffffff" stroke-width="1" fill="#000000"/>
</svg>)";

// The marker sits at the true crossing: halfway along the grey line, at x = 16.5, y is (26 + 12) /
// 2 = 19.
constexpr std::string_view kVerticalCrossIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <line x1="3" y1="26" x2="30" y2="12" stroke="#808080" stroke-width="2"/>
  <line x1="16.5" y1="2" x2="16.5" y2="31" stroke="#00c000" stroke-width="1"/>
  <circle cx="16.5" cy="19" r="3" stroke="#0000ff" stroke-width="2" fill="#000000"/>
</svg>)";

// The green line is 4.5 units right of the centre, so it meets the circle of radius 11 about 10
// units above and below 16.5, hence the markers at 6.5 and 26.5.
constexpr std::string_view kVerticalCrossCircleIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <circle cx="16.5" cy="16.5" r="11" stroke="#808080" stroke-width="2" fill="none"/>
  <line x1="21" y1="2" x2="21" y2="31" stroke="#00c000" stroke-width="1"/>
  <circle cx="21" cy="6.5" r="2.5" stroke="#0000ff" stroke-width="2" fill="#000000"/>
  <circle cx="21" cy="26.5" r="2.5" stroke="#0000ff" stroke-width="2" fill="#000000"/>
</svg>)";

constexpr std::string_view kHorizontalCrossIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <line x1="8" y1="30" x2="24" y2="3" stroke="#808080" stroke-width="2"/>
  <line x1="2" y1="16.5" x2="31" y2="16.5" stroke="#00c000" stroke-width="1"/>
  <circle cx="16" cy="16.5" r="3" stroke="#0000ff" stroke-width="2" fill="#000000"/>
</svg>)";

// The vertical drawing with x and y exchanged, so the markers move to x = 6.5 and 26.5.
constexpr std::string_view kHorizontalCrossCircleIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33 33">
  <circle cx="16.5" cy="16.5" r="11" stroke="#808080" stroke-width="2" fill="none"/>
  <line x1="2" y1="21" x2="31" y2="21" stroke="#00c000" stroke-width="1"/>
  <circle cx="6.5" cy="21" r="2.5" stroke="#0000ff" stroke-width="2" fill="#000000"/>
  <circle cx="26.5" cy="21" r="2.5" stroke="#0000ff" stroke-width="2" fill="#000000"/>
</svg>)";

double Number(const QXmlStreamAttributes& attributes, const char* name) {
  // A missing or malformed attribute reads as 0.
  return attributes.value(QLatin1String(name)).toDouble();
}

QPen Stroke(const QXmlStreamAttributes& attributes) {
  const auto stroke = attributes.value(QLatin1String("stroke"));
  if (stroke.isEmpty() || stroke == QLatin1String("none")) return Qt::NoPen;
  // The width is in viewBox units and grows with the painter's scale; without the attribute it is
  // 1.
  const double width =
      attributes.hasAttribute(QLatin1String("stroke-width")) ? Number(attributes, "stroke-width") : 1;
  return QPen(QColor(stroke.toString()), width);
}

QBrush Fill(const QXmlStreamAttributes& attributes) {
  const auto fill = attributes.value(QLatin1String("fill"));
  // A missing fill means no fill here, whereas standard SVG would paint black.
  if (fill.isEmpty() || fill == QLatin1String("none")) return Qt::NoBrush;
  return QColor(fill.toString());
}

}  // namespace

QPixmap DrawLineArt(std::string_view svg, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap has undefined contents, so it is cleared before anything is drawn.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QXmlStreamReader reader(QByteArray(svg.data(), static_cast<int>(svg.size())));
  // atEnd() also turns true on a parse error, so broken text ends the loop and keeps what has been
  // painted so far; empty text gives a fully transparent picture.
  while (!reader.atEnd()) {
    if (reader.readNext() != QXmlStreamReader::StartElement) continue;
    const auto attributes = reader.attributes();
    if (reader.name() == QLatin1String("svg")) {
      const auto box = attributes.value(QLatin1String("viewBox")).split(u' ', Qt::SkipEmptyParts);
      // Only width and height are used, so a viewBox has to start at 0 0. A 33 unit box drawn at
      // size 66 is scaled by 2; without a valid box one unit is one pixel.
      if (box.size() == 4 && box[2].toDouble() > 0 && box[3].toDouble() > 0)
        painter.scale(size / box[2].toDouble(), size / box[3].toDouble());
      continue;
    }
    // Set anew for each element, so nothing carries over from the element before it.
    painter.setPen(Stroke(attributes));
    painter.setBrush(Fill(attributes));
    if (reader.name() == QLatin1String("line")) {
      painter.drawLine(QPointF(Number(attributes, "x1"), Number(attributes, "y1")),
                       QPointF(Number(attributes, "x2"), Number(attributes, "y2")));
    } else if (reader.name() == QLatin1String("circle")) {
      const double r = Number(attributes, "r");
      painter.drawEllipse(QPointF(Number(attributes, "cx"), Number(attributes, "cy")), r, r);
    }
  }
  return pixmap;
}

std::string_view ToolIconSvg(std::string_view icon) {
  if (icon == "point") return kPointIcon;
  if (icon == "line") return kLineIcon;
  if (icon == "circle") return kCircleIcon;
  if (icon == "parallel") return kParallelIcon;
  if (icon == "perpendicular") return kPerpendicularIcon;
  if (icon == "vertical_cross") return kVerticalCrossIcon;
  if (icon == "vertical_cross_circle") return kVerticalCrossCircleIcon;
  if (icon == "horizontal_cross") return kHorizontalCrossIcon;
  if (icon == "horizontal_cross_circle") return kHorizontalCrossCircleIcon;
  // An unknown name gives an empty view, which DrawLineArt renders as a blank picture. Names must
  // match exactly, including case.
  return {};
}

}  // namespace epure
