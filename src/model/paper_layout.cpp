/*
 * Finds the sheet and scale a drawing needs on paper. UsedArea grows a rectangle of drawing pixels
 * round the elements, MillimetresPerPixel turns its sides into paper millimetres, and ChoosePaper
 * tries the sheets in both orientations. PaperFor joins the last two steps, and
 * LargestScaleThatFits repeats PaperFor over the offered scales. No state is kept between calls,
 * and a size that fits no sheet comes back as an empty optional.
 */
#include "model/paper_layout.h"

#include <algorithm>

#include "model/drawing_frame.h"
#include "model/projection.h"

namespace epure {
namespace {

constexpr double kMillimetresPerUnit = 1;
constexpr int kMarkReach = 4;    // a point's mark round its centre
constexpr int kLabelWidth = 40;  // five characters of a label
constexpr int kLabelHeight = 12;
constexpr int kAreaMargin = 10;  // five millimetres at 1:1
// The axis cross at the origin with its letters and arrows.
constexpr PixelArea kAxisCross{455, 168, 540, 332};

struct Sheet {
  const char* name;
  double shortSide, longSide;
};
// Smallest sheet first, because ChoosePaper returns the first one that fits.
constexpr Sheet kSheets[] = {{"A4", 210, 297}, {"A3", 297, 420}};

void Include(PixelArea& area, int left, int top, int right, int bottom) {
  area.left = std::min(area.left, left);
  area.top = std::min(area.top, top);
  area.right = std::max(area.right, right);
  area.bottom = std::max(area.bottom, bottom);
}

void IncludeLabel(PixelArea& area, Fixed4 x, Fixed4 y) {
  Include(area, RoundToPixel(x), RoundToPixel(y), RoundToPixel(x) + kLabelWidth,
          RoundToPixel(y) + kLabelHeight);
}

}  // namespace

PixelArea UsedArea(const DrawingRecord& drawing) {
  // Starting from the cross keeps the area valid for an empty drawing: with the margin it is then
  // 445, 158, 550, 342.
  PixelArea area = kAxisCross;
  for (int i = 0; i < drawing.pointCount; ++i) {
    const PointRec& p = drawing.points[i];
    const int x = RoundToPixel(p.x), y = RoundToPixel(p.y);
    Include(area, x - kMarkReach, y - kMarkReach, x + kMarkReach, y + kMarkReach);
    IncludeLabel(area, p.labelX, p.labelY);
  }
  for (int i = 0; i < drawing.lineCount; ++i) {
    const LineRec& l = drawing.lines[i];
    const int x1 = RoundToPixel(l.x1), y1 = RoundToPixel(l.y1), x2 = RoundToPixel(l.x2),
              y2 = RoundToPixel(l.y2);
    // The right and bottom edges are excluded, so one is added to keep the last pixel inside.
    Include(area, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
  }
  for (int i = 0; i < drawing.circleCount; ++i) {
    const CircleRec& c = drawing.circles[i];
    const int cx = RoundToPixel(c.cx), cy = RoundToPixel(c.cy), r = RoundToPixel(c.radius);
    // A circle is drawn only inside its own field.
    const bool frontal = c.name.str().find(kFrontalMark) != std::string::npos;
    // A frontal mark in the name selects the field above the axis row, any other name the one
    // below; the clamping then drops the part of the circle outside it.
    const int fieldTop = frontal ? kFrontalTopPixel : kAxisRowPixel;
    const int fieldBottom = frontal ? kAxisRowPixel : kHorizontalBottomPixel;
    Include(area, std::max(cx - r, kFieldLeftPixel), std::max(cy - r, fieldTop),
            std::min(cx + r, kFieldRightPixel) + 1, std::min(cy + r, fieldBottom) + 1);
    IncludeLabel(area, c.labelX, c.labelY);
  }
  return {area.left - kAreaMargin, area.top - kAreaMargin, area.right + kAreaMargin,
          area.bottom + kAreaMargin};
}

double PaperFactor(PaperScale scale) {
  switch (scale) {
    case PaperScale::k2to1:
      return 2;
    case PaperScale::k1to2:
      return 0.5;
    case PaperScale::k1to1:
      break;
  }
  return 1;
}

std::string ScaleText(PaperScale scale) {
  switch (scale) {
    case PaperScale::k2to1:
      return "2:1";
    case PaperScale::k1to2:
      return "1:2";
    case PaperScale::k1to1:
      break;
  }
  return "1:1";
}

std::optional<PaperScale> ScaleFromText(std::string_view text) {
  // Comparing with ScaleText's own output keeps the two in step; the match is exact, so added
  // blanks give nothing.
  for (const PaperScale scale : kPaperScales)
    if (ScaleText(scale) == text) return scale;
  return std::nullopt;
}

double MillimetresPerPixel(PaperScale scale) {
  return PaperFactor(scale) * kMillimetresPerUnit / kPixelsPerUnit;
}

std::optional<Paper> ChoosePaper(double width, double height) {
  // The border counts on both sides: 190 x 277 just fills a portrait A4, while 200 x 150 needs 220
  // x 170 and takes A4 landscape.
  const double needWidth = width + 2 * kPaperBorder, needHeight = height + 2 * kPaperBorder;
  for (const Sheet& sheet : kSheets) {
    if (needWidth <= sheet.shortSide && needHeight <= sheet.longSide)
      return Paper{sheet.name, sheet.shortSide, sheet.longSide, false};
    if (needWidth <= sheet.longSide && needHeight <= sheet.shortSide)
      return Paper{sheet.name, sheet.longSide, sheet.shortSide, true};
  }
  return std::nullopt;
}

std::optional<Paper> PaperFor(const PixelArea& area, PaperScale scale, double heading) {
  const double mm = MillimetresPerPixel(scale);
  // The heading is already in paper millimetres, so it is added after scaling.
  return ChoosePaper(area.width() * mm, area.height() * mm + heading);
}

std::optional<PaperScale> LargestScaleThatFits(const PixelArea& area, PaperScale scale, double heading) {
  // The scales run from largest to smallest, so the first that passes both tests is the largest
  // allowed.
  for (const PaperScale smaller : kPaperScales)
    if (PaperFactor(smaller) <= PaperFactor(scale) && PaperFor(area, smaller, heading)) return smaller;
  return std::nullopt;
}

}  // namespace epure
