#pragma once
// The drawing as a value: checks, appends, lookups and picks over one
// DrawingRecord. Nothing here reads a file, draws or shows a message; the
// session drawing's file shell (DrawingModel) and the task compiler build on
// these, so a drawing can be checked and built wholly in memory.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_frame.h"
#include "model/drawing_record.h"
#include "model/errors.h"

namespace epure {

// Names here are code page 1251 bytes: an ElementName, or a std::string of
// stored bytes where a pick returns one. Callers holding program text make
// the name with ElementName::FromText, callers holding a file's bytes with
// ElementName::FromBytes; a picked name goes back to text with Cp1251ToUtf8.

// New elements as the add operations take them.
PointRec NewPoint(bool condition, const ElementName& name, Fixed4 x, Fixed4 y, Fixed4 labelX, Fixed4 labelY);
LineRec NewLine(const ElementName& name1, const ElementName& name2, bool condition, Fixed4 x1, Fixed4 y1,
                Fixed4 x2, Fixed4 y2, int penStyle, int penWidth);
CircleRec NewCircle(bool condition, const ElementName& name, const ElementName& centreName, Fixed4 cx,
                    Fixed4 cy, Fixed4 radius, Fixed4 labelX, Fixed4 labelY, int penStyle, int penWidth);

// Every refusal the element meets in `drawing`, in the order they are shown;
// empty when it is accepted. Point: 1, 2, then 3 or else 4. Line: 5, 6.
// Circle: 7, 8, 9.
std::vector<int> CheckPoint(const DrawingRecord& drawing, const PointRec& point);
std::vector<int> CheckLine(const DrawingRecord& drawing, const LineRec& line);
std::vector<int> CheckCircle(const DrawingRecord& drawing, const CircleRec& circle);

// Appends an element into the next slot; only after its check found nothing.
void AppendPoint(DrawingRecord& drawing, const PointRec& point);
void AppendLine(DrawingRecord& drawing, const LineRec& line);
void AppendCircle(DrawingRecord& drawing, const CircleRec& circle);

struct FoundPoint {
  Fixed4 x = 0;
  Fixed4 y = 0;
};

struct FoundCircle {
  Fixed4 cx = 0;
  Fixed4 cy = 0;
  Fixed4 radius = 0;
};

constexpr Fixed4 kNoPointX = 9990000;  // FindPointX for a missing point: 999 pixels

// Lookups; with several elements of one name the highest slot wins, and a
// missing one gives zeros.
FoundPoint FindPoint(const DrawingRecord& drawing, const ElementName& name);
FoundCircle FindCircle(const DrawingRecord& drawing, const ElementName& name);
Fixed4 FindPointX(const DrawingRecord& drawing, const ElementName& name);
bool PointNameFree(const DrawingRecord& drawing, const ElementName& name);
bool CircleNameFree(const DrawingRecord& drawing, const ElementName& name);
// Equal ends in either order, compared exactly; names are not compared.
bool LineIsNew(const DrawingRecord& drawing, Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2);
// False when the other projection of the point lies more than 1 pixel off x.
bool ProjectionXAgrees(const DrawingRecord& drawing, const ElementName& name, Fixed4 x);
// Whether the circle's centre lies in the frontal field; false when there is no such circle.
bool CircleIsFrontal(const DrawingRecord& drawing, const ElementName& circleName);

// The points under one click: the first 3 characters of each name (stored
// bytes), in slot order.
struct PointHitList {
  static constexpr int kCapacity = 10;
  int count = 0;
  std::array<std::string, kCapacity> names;
};

struct PointPick {
  std::string name;  // the point in the highest slot under the click (stored bytes), or empty
  PointHitList hits;
};

// Hit tests at a pixel of the image (x, y as counts); the highest slot wins.
// Every picked name is stored bytes (code page 1251).
PointPick PickPoint(const DrawingRecord& drawing, Fixed4 x, Fixed4 y);
// The line's name: its first end's stored name followed by its second end's
// (as SplitLineName takes them).
std::string PickLine(const DrawingRecord& drawing, Fixed4 x, Fixed4 y);
std::string PickCircle(const DrawingRecord& drawing, Fixed4 x, Fixed4 y);

// The names of a line's two end points from the line's name (stored code
// page 1251 bytes, one byte a character); part is 1 or 2.
std::string SplitLineName(std::string_view lineName, int part);
// The same for a line's name written as program text (the control line, the
// correction lists): the text goes to code page 1251, then splits.
ElementName LineEndFromText(std::string_view lineText, int part);

}  // namespace epure
