#include "model/drawing_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/canvas.h"
#include "model/circle_clip.h"
#include "model/drawing_frame.h"
#include "model/projection.h"

namespace epure {
namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr int kMarkRadius = 3;
// The redraw's label size, 6 points at the 96 dots per inch the drawings were made for.
constexpr int kLabelPixels = 8;
constexpr int kAxisLetterPixels = 20;
constexpr int kTaskNumberPixels = 30;
constexpr int kTaskNumberX = 10;
constexpr int kTaskNumberY = 20;
constexpr int kDotStep = 10;
constexpr int kSideDots = 25;
constexpr int kRowDots = 53;
constexpr const char* kFontFamily = "MS Sans Serif, DejaVu Sans, Arial, sans-serif";

struct AxisLetter {
  int x, y;
  const char* text;
};
constexpr AxisLetter kAxisLetters[] = {{457, 238, "x"}, {522, 170, "z"}, {520, 307, "y"}};

struct AxisSegment {
  int x1, y1, x2, y2;
};
constexpr AxisSegment kAxisLines[] = {
    {466, 250, 530, 250}, {466, 250, 476, 246}, {466, 250, 476, 254}, {525, 190, 525, 310},
    {525, 190, 530, 200}, {525, 190, 520, 200}, {525, 310, 530, 300}, {525, 310, 520, 300},
};

std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

// Text with its top-left corner at (x, y), as the canvas places it.
std::string TextAt(int x, int y, int pixels, Colour colour, const std::string& utf8) {
  return "<text" + Attribute("x", std::to_string(x)) + Attribute("y", std::to_string(y)) +
         Attribute("font-size", std::to_string(pixels)) + Attribute("fill", SvgColour(colour)) +
         " dominant-baseline=\"text-before-edge\">" + SvgEscaped(utf8) + "</text>";
}

// Dashes as Qt draws a pen style, in pen widths.
std::string DashArray(PenStyle style, int width) {
  const auto scaled = [width](std::initializer_list<int> pattern) {
    std::string text;
    for (const int part : pattern) text += (text.empty() ? "" : " ") + std::to_string(part * width);
    return Attribute("stroke-dasharray", text);
  };
  switch (style) {
    case PenStyle::Dash:
      return scaled({4, 2});
    case PenStyle::Dot:
      return scaled({1, 2});
    case PenStyle::DashDot:
      return scaled({4, 2, 1, 2});
    case PenStyle::DashDotDot:
      return scaled({4, 2, 1, 2, 1, 2});
    default:
      return {};
  }
}

std::string Stroke(Colour colour, int penWidth, int penStyle) {
  const PenStyle style = PenStyleFromCode(penStyle);
  if (style == PenStyle::Clear) return Attribute("stroke", "none");
  const int width = std::max(1, std::abs(penWidth));
  return Attribute("stroke", SvgColour(colour)) + Attribute("stroke-width", std::to_string(width)) +
         DashArray(style, width);
}

// The angle of a point seen from the centre, counter-clockwise on the screen.
long double ScreenAngle(long double x, long double y, long double cx, long double cy) {
  return std::atan2(cy - y, x - cx);
}

std::string ArcShape(const ArcSpan& a, const std::string& stroke) {
  const long double cx = (a.left + a.right) / 2.0L;
  const long double cy = (a.top + a.bottom) / 2.0L;
  const long double rx = (a.right - a.left) / 2.0L;
  const long double ry = (a.bottom - a.top) / 2.0L;
  if (a.startX == a.endX && a.startY == a.endY) {
    return "<ellipse" + Attribute("cx", SvgNumber(cx)) + Attribute("cy", SvgNumber(cy)) +
           Attribute("rx", SvgNumber(rx)) + Attribute("ry", SvgNumber(ry)) + " fill=\"none\"" + stroke + "/>";
  }
  const long double from = ScreenAngle(a.startX, a.startY, cx, cy);
  const long double to = ScreenAngle(a.endX, a.endY, cx, cy);
  long double span = to - from;
  while (span <= 0) span += 2 * kPi;
  const auto onOutline = [&](long double angle) {
    return SvgNumber(cx + rx * std::cos(angle)) + " " + SvgNumber(cy - ry * std::sin(angle));
  };
  // Counter-clockwise on the screen is SVG's negative sweep.
  return "<path" +
         Attribute("d", "M " + onOutline(from) + " A " + SvgNumber(rx) + " " + SvgNumber(ry) + " 0 " +
                            (span > kPi ? "1" : "0") + " 0 " + onOutline(to)) +
         " fill=\"none\"" + stroke + "/>";
}

std::string PointShapes(const PointRec& p, Colour colour, const SvgLook& look) {
  const int left = RoundToPixel(p.x - ToFixed(kMarkRadius));
  const int top = RoundToPixel(p.y - ToFixed(kMarkRadius));
  const int right = RoundToPixel(p.x + ToFixed(kMarkRadius));
  const int bottom = RoundToPixel(p.y + ToFixed(kMarkRadius));
  return "<ellipse" + Attribute("cx", SvgNumber((left + right) / 2.0L)) +
         Attribute("cy", SvgNumber((top + bottom) / 2.0L)) +
         Attribute("rx", SvgNumber((right - left) / 2.0L)) +
         Attribute("ry", SvgNumber((bottom - top) / 2.0L)) + Attribute("fill", SvgColour(look.background)) +
         Attribute("stroke", SvgColour(colour)) + "/>" +
         TextAt(RoundToPixel(p.labelX), RoundToPixel(p.labelY), kLabelPixels, colour, p.name.text());
}

std::string LineShapes(const LineRec& l, Colour colour) {
  return "<line" + Attribute("x1", std::to_string(RoundToPixel(l.x1))) +
         Attribute("y1", std::to_string(RoundToPixel(l.y1))) +
         Attribute("x2", std::to_string(RoundToPixel(l.x2))) +
         Attribute("y2", std::to_string(RoundToPixel(l.y2))) + Stroke(colour, l.penWidth, l.penStyle) + "/>";
}

std::string CircleShapes(const CircleRec& c, Colour colour) {
  const bool frontal = c.name.str().find(kFrontalMark) != std::string::npos;
  const std::string stroke = Stroke(colour, c.penWidth, c.penStyle);
  std::string shapes;
  for (const ArcSpan& arc : ClipCircle(frontal, c.cx, c.cy, c.radius)) shapes += ArcShape(arc, stroke);
  return shapes + TextAt(RoundToPixel(c.labelX), RoundToPixel(c.labelY), kLabelPixels, colour, c.name.text());
}

std::string Frame(const SvgLook& look) {
  std::string dots;
  const auto dot = [&dots](int x, int y) {
    dots += "M" + std::to_string(x) + " " + std::to_string(y) + "h1v1h-1z";
  };
  for (int i = 0; i < kSideDots; ++i) {
    for (const int column : {kOriginColumnPixel, kFieldLeftPixel}) {
      dot(column, kAxisRowPixel - kDotStep * i);
      dot(column, kAxisRowPixel + kDotStep * i);
    }
  }
  for (int i = 0; i < kRowDots; ++i) {
    for (const int row : {kFrontalTopPixel, kAxisRowPixel, kHorizontalBottomPixel})
      dot(kOriginColumnPixel - kDotStep * i, row);
  }
  std::string lines;
  for (const AxisSegment& s : kAxisLines)
    lines += "M" + std::to_string(s.x1) + " " + std::to_string(s.y1) + "L" + std::to_string(s.x2) + " " +
             std::to_string(s.y2);
  std::string frame = "<g class=\"frame\"><path" + Attribute("d", dots) +
                      Attribute("fill", SvgColour(look.axis)) + "/><path" + Attribute("d", lines) +
                      Attribute("stroke", SvgColour(look.axis)) + " fill=\"none\"/>";
  for (const AxisLetter& letter : kAxisLetters)
    frame += TextAt(letter.x, letter.y, kAxisLetterPixels, look.axis, letter.text);
  return frame + "</g>\n";
}

std::string StepGroup(int step, const ElementKey& key, const std::string& shapes) {
  return "<g class=\"step\"" + Attribute("data-step", std::to_string(step)) +
         Attribute("data-what", SvgEscaped(ElementCaption(key))) + ">" + shapes + "</g>\n";
}

}  // namespace

std::string SvgColour(Colour colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.red(), colour.green(), colour.blue());
  return text;
}

std::string SvgNumber(long double pixels) {
  char text[48];
  std::snprintf(text, sizeof text, "%.4Lf", pixels);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string SvgEscaped(std::string_view text) {
  std::string printable(text);
  for (char& c : printable)
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  return EscapeMarkup(printable);
}

std::string ElementCaption(const ElementKey& key) {
  switch (key.kind) {
    case ElementKind::Point:
      return "точка " + key.name.text();
    case ElementKind::Line:
      return "прямая " + key.name.text() + key.end2.text();
    case ElementKind::Circle:
      return "окружность " + key.name.text();
  }
  return {};
}

std::string ElementShapes(const DrawingRecord& drawing, const ElementKey& key, Colour colour,
                          const SvgLook& look) {
  const std::optional<int> slot = FindElement(drawing, key);
  if (!slot) return {};
  switch (key.kind) {
    case ElementKind::Point:
      return PointShapes(drawing.points[*slot], colour, look);
    case ElementKind::Line:
      return LineShapes(drawing.lines[*slot], colour);
    case ElementKind::Circle:
      return CircleShapes(drawing.circles[*slot], colour);
  }
  return {};
}

int BuiltStepCount(const DrawingRecord& drawing) {
  int count = 0;
  for (const ElementKey& key : DependencyOrder(drawing)) count += IsGiven(drawing, key) ? 0 : 1;
  return count;
}

std::string DrawingSvg(const DrawingRecord& drawing, const ConstructionOrder& order, int section, int task,
                       const DrawingRecord* solution, const SvgLook& look) {
  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"drawing\"" +
      Attribute("width", std::to_string(kImageWidth)) + Attribute("height", std::to_string(kImageHeight)) +
      Attribute("viewBox", "0 0 " + std::to_string(kImageWidth) + " " + std::to_string(kImageHeight)) +
      Attribute("font-family", kFontFamily) + ">\n" + "<rect" +
      Attribute("width", std::to_string(kImageWidth)) + Attribute("height", std::to_string(kImageHeight)) +
      Attribute("fill", SvgColour(look.background)) + "/>\n" + Frame(look);
  if (look.taskNumber)
    svg += TextAt(kTaskNumberX, kTaskNumberY, kTaskNumberPixels, look.condition,
                  std::to_string(section) + "." + std::to_string(task) + ".") +
           "\n";
  const ConstructionOrder steps = OrderForDrawing(order, drawing);
  for (const ElementKey& key : steps) {
    if (IsGiven(drawing, key)) svg += StepGroup(0, key, ElementShapes(drawing, key, look.condition, look));
  }
  int step = 0;
  for (const ElementKey& key : steps) {
    if (!IsGiven(drawing, key))
      svg += StepGroup(++step, key, ElementShapes(drawing, key, look.solution, look));
  }
  if (solution) {
    svg += "<g class=\"solution\" display=\"none\">\n";
    for (const ElementKey& key : DependencyOrder(*solution)) {
      if (!IsGiven(*solution, key))
        svg += "<g" + Attribute("data-what", SvgEscaped(ElementCaption(key))) + ">" +
               ElementShapes(*solution, key, look.overlay, look) + "</g>\n";
    }
    svg += "</g>\n";
  }
  return svg + "</svg>";
}

}  // namespace epure
