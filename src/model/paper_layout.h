#pragma once
// A drawing on paper at true scale: one model unit is one millimetre, so a
// drawing pixel (half a unit) is half a millimetre at 1:1. Which part of the
// image a drawing uses, the scales offered and the sheet that holds it.
#include <optional>
#include <string>
#include <string_view>

#include "model/drawing_record.h"

namespace epure {

// A rectangle of drawing pixels, right and bottom excluded.
struct PixelArea {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

// The part of the image the drawing's elements, their labels and the axis
// cross at the origin cover, with a margin round it.
PixelArea UsedArea(const DrawingRecord& drawing);

enum class PaperScale { k2to1, k1to1, k1to2 };
constexpr PaperScale kPaperScales[] = {PaperScale::k2to1, PaperScale::k1to1, PaperScale::k1to2};

// Millimetres of paper for one millimetre of the model.
double PaperFactor(PaperScale scale);
// "2:1", "1:1", "1:2".
std::string ScaleText(PaperScale scale);
std::optional<PaperScale> ScaleFromText(std::string_view text);
// Millimetres of paper for one drawing pixel.
double MillimetresPerPixel(PaperScale scale);

struct Paper {
  const char* name;      // "A4", "A3"
  double width, height;  // millimetres, as it lies (portrait or landscape)
  bool landscape;
};

// The blank border of every sheet, in millimetres.
constexpr double kPaperBorder = 10;

// The smallest of A4 and A3, portrait before landscape, whose area inside the
// border holds `width` x `height` millimetres; nothing when A3 does not.
std::optional<Paper> ChoosePaper(double width, double height);

// The sheet that holds `area` at `scale` with `heading` millimetres above it.
std::optional<Paper> PaperFor(const PixelArea& area, PaperScale scale, double heading = 0);

// The largest scale, not above `scale`, at which the area fits on A3.
std::optional<PaperScale> LargestScaleThatFits(const PixelArea& area, PaperScale scale, double heading = 0);

}  // namespace epure
