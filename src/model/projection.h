#pragma once
// Model coordinates (x, y, z in units) against pixels of the drawing image,
// the two projection fields and the projection marks in names.
#include <string_view>

#include "model/drawing_frame.h"
#include "model/fixed4.h"

namespace epure {

constexpr char kHorizontalMark = '\'';
constexpr char kFrontalMark = '"';
constexpr char kAxisMark = '*';

enum PlaneCode { kFrontalPlane = 1, kHorizontalPlane = 2, kAxisPlane = 3 };

Fixed4 ModelXToPixel(Fixed4 x);
Fixed4 ModelYToPixel(Fixed4 y);
Fixed4 ModelZToPixel(Fixed4 z);
Fixed4 PixelToModelX(Fixed4 px);
Fixed4 PixelToModelY(Fixed4 py);
Fixed4 PixelToModelZ(Fixed4 py);

bool InField(bool frontal, Fixed4 px, Fixed4 py);
// These look only for the ASCII projection marks in a name, so the name may
// be program text or stored bytes alike.
bool IsFrontalPoint(std::string_view name, Fixed4 px, Fixed4 py);
int PointPlane(std::string_view name, Fixed4 px, Fixed4 py);
int SegmentPlane(std::string_view name1, std::string_view name2, Fixed4 py1, Fixed4 py2);
// Equal codes, or either on the axis.
bool PlanesCompatible(int a, int b);
// The plane of what two compatible elements build: the first one's, unless it
// lies on the axis; then the second one's.
int JointPlane(int first, int second);

struct LineCoefficientsResult {
  Fixed4 A = 0;
  Fixed4 B = 0;
  Fixed4 C = 0;
};
LineCoefficientsResult LineCoefficients(Fixed4 px1, Fixed4 py1, Fixed4 px2, Fixed4 py2);

}  // namespace epure
