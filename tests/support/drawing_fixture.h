/*
 * Builds drawing records from plain names and pixel coordinates, and moves whole files to and from
 * byte vectors. The element builders convert each coordinate through Px, and MakeDrawing then
 * copies the finished elements, in the order given, into an empty drawing.
 */
#pragma once
// Small builders for drawing records and session files in tests.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/drawing_record.h"

namespace epure::testing {

// The product is rounded only once, at the end, so fractions of a pixel survive as far as Fixed4
// can hold them.
inline Fixed4 Px(long double pixels) { return RoundFixed(pixels * kFixedOne); }

// The label is offset by a fixed amount: a point at (100, 50) gets its label at (105, 35).
inline PointRec MakePoint(const std::string& name, long double x, long double y, bool condition = false) {
  PointRec p;
  p.name = ElementName::FromText(name);
  p.x = Px(x);
  p.y = Px(y);
  p.labelX = Px(x + 5);
  p.labelY = Px(y - 15);
  p.condition = condition ? 1 : 0;
  return p;
}

// The coordinates are not looked up from the names, so the caller must repeat those of the end
// points.
inline LineRec MakeLine(const std::string& n1, long double x1, long double y1, const std::string& n2,
                        long double x2, long double y2, bool condition = false) {
  LineRec l;
  l.name1 = ElementName::FromText(n1);
  l.name2 = ElementName::FromText(n2);
  l.x1 = Px(x1);
  l.y1 = Px(y1);
  l.x2 = Px(x2);
  l.y2 = Px(y2);
  l.condition = condition ? 1 : 0;
  return l;
}

// The label sits at a corner of the circle's bounding square: centre (100, 100) and radius 20 give
// (120, 80).
inline CircleRec MakeCircle(const std::string& name, const std::string& centre, long double cx,
                            long double cy, long double r, bool condition = false) {
  CircleRec c;
  c.name = ElementName::FromText(name);
  c.centreName = ElementName::FromText(centre);
  c.cx = Px(cx);
  c.cy = Px(cy);
  c.radius = Px(r);
  c.labelX = Px(cx + r);
  c.labelY = Px(cy - r);
  c.condition = condition ? 1 : 0;
  return c;
}

inline DrawingRecord MakeDrawing(const std::vector<PointRec>& points, const std::vector<LineRec>& lines = {},
                                 const std::vector<CircleRec>& circles = {}) {
  // Each count serves as the next free index and ends as the number stored. The lists must fit the
  // record's arrays.
  DrawingRecord d = EmptyDrawing();
  for (const auto& p : points) d.points[d.pointCount++] = p;
  for (const auto& l : lines) d.lines[d.lineCount++] = l;
  for (const auto& c : circles) d.circles[d.circleCount++] = c;
  return d;
}

// A file that cannot be opened gives an empty vector, just as an empty file does.
inline std::vector<char> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces earlier content. The folder must already exist, since opening a stream creates none.
inline void WriteBytes(const std::filesystem::path& file, const std::vector<char>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace epure::testing
