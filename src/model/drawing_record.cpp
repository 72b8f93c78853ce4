#include "model/drawing_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/byte_order.h"
#include "model/cp1251.h"
#include "model/drawing_limits.h"
#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {
namespace {

using namespace layout;

// Field offsets inside the slot records.
namespace point_field {
constexpr std::size_t kX = 0, kY = 8, kName = 16, kLabelX = 24, kLabelY = 32, kCondition = 40;
}
namespace line_field {
constexpr std::size_t kName1 = 0, kX1 = 8, kY1 = 16, kName2 = 24, kX2 = 32, kY2 = 40, kCondition = 48,
                      kPenStyle = 49, kPenWidth = 52;
}
namespace circle_field {
constexpr std::size_t kCx = 0, kCy = 8, kCentreName = 16, kName = 22, kRadius = 32, kLabelX = 40,
                      kLabelY = 48, kCondition = 56, kPenStyle = 57, kPenWidth = 60;
}
static_assert(point_field::kCondition + 8 == kPointRecSize);
static_assert(line_field::kPenWidth + 4 == kLineRecSize);
static_assert(circle_field::kPenWidth + 4 == kCircleRecSize);
static_assert(circle_field::kName + kNameSize <= circle_field::kRadius);

void PutName(std::uint8_t* at, const ElementName& name) {
  const std::uint8_t length = std::min<std::uint8_t>(name.length, kNameCapacity);
  at[0] = length;
  std::memcpy(at + 1, name.chars.data(), length);
}

class Decoder {
 public:
  Decoder(const std::uint8_t* bytes, const std::string& source) : bytes_(bytes), source_(source) {}

  int Count(std::size_t offset, std::size_t slots, const char* what) const {
    const int count = bytes_[offset];
    if (static_cast<std::size_t>(count) > slots) {
      Fail(std::string("число ") + what + " " + std::to_string(count) + " больше числа мест в записи (" +
           std::to_string(slots) + ")");
    }
    return count;
  }

  // Names of slots in use must be well formed; in stale slots a bad length
  // is cut to the capacity, since no reader looks at them.
  ElementName Name(std::size_t offset, bool inUse) const {
    ElementName name;
    const std::uint8_t length = bytes_[offset];
    if (length > kNameCapacity && inUse) {
      Fail("длина имени " + std::to_string(length) + " по смещению " + std::to_string(offset) + " больше " +
           std::to_string(kNameCapacity));
    }
    name.length = std::min<std::uint8_t>(length, kNameCapacity);
    std::memcpy(name.chars.data(), bytes_ + offset + 1, name.length);
    return name;
  }

  std::int64_t Int64(std::size_t offset) const { return GetInt64(bytes_ + offset); }
  std::int32_t Int32(std::size_t offset) const { return GetInt32(bytes_ + offset); }
  std::uint8_t Byte(std::size_t offset) const { return bytes_[offset]; }

  [[noreturn]] void Fail(const std::string& what) const {
    throw FileFormatError("Файл чертежа " + source_ + " повреждён: " + what + ".");
  }

 private:
  const std::uint8_t* bytes_;
  const std::string& source_;
};

// Pixels with a decimal comma and no trailing zeros, exact for every count.
std::string PixelText(Fixed4 value) {
  const bool negative = value < 0;
  const std::uint64_t magnitude =
      negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / kFixedOne);
  std::string fraction = std::to_string(magnitude % kFixedOne);
  fraction.insert(0, 4 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "," + fraction;
  return text;
}

// Refuses a value of a slot in use beyond model/drawing_limits.h.
class LimitCheck {
 public:
  explicit LimitCheck(const std::string& source) : source_(source) {}

  void Position(const std::string& element, const char* field, Fixed4 value, Fixed4 min, Fixed4 max) const {
    if (value < min || value > max) {
      Fail(element + ": " + field + " = " + PixelText(value) + " пикс. вне допустимых пределов " +
           PixelText(min) + " .. " + PixelText(max));
    }
  }
  void X(const std::string& element, const char* field, Fixed4 value) const {
    Position(element, field, value, drawing_limits::kMinX, drawing_limits::kMaxX);
  }
  void Y(const std::string& element, const char* field, Fixed4 value) const {
    Position(element, field, value, drawing_limits::kMinY, drawing_limits::kMaxY);
  }
  void Pen(const std::string& element, int style, int width) const {
    if (style > drawing_limits::kLastPenStyle)
      Fail(element + ": неизвестный стиль линии " + std::to_string(style));
    if (width < -drawing_limits::kMaxPenWidth || width > drawing_limits::kMaxPenWidth)
      Fail(element + ": толщина линии " + std::to_string(width) + " вне пределов " +
           std::to_string(-drawing_limits::kMaxPenWidth) + " .. " +
           std::to_string(drawing_limits::kMaxPenWidth));
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw FileFormatError("Файл чертежа " + source_ + " повреждён: " + what + ".");
  }

 private:
  const std::string& source_;
};

std::string Slot(const char* kind, const std::string& name, int slot) {
  return std::string(kind) + " " + name + " (№ " + std::to_string(slot + 1) + ")";
}

}  // namespace

ElementName ElementName::FromText(std::string_view utf8) { return FromBytes(Utf8ToCp1251(utf8)); }

ElementName ElementName::FromBytes(std::string_view cp1251) {
  ElementName name;
  name.length = static_cast<std::uint8_t>(std::min(cp1251.size(), kNameCapacity));
  std::memcpy(name.chars.data(), cp1251.data(), name.length);
  return name;
}

std::string ElementName::text() const { return Cp1251ToUtf8(str()); }

DrawingBytes EncodeDrawing(const DrawingRecord& record) {
  DrawingBytes bytes{};
  bytes[kPointCountOffset] = record.pointCount;
  for (std::size_t i = 0; i < kPointSlots; ++i) {
    const PointRec& p = record.points[i];
    std::uint8_t* at = bytes.data() + kPointsOffset + i * kPointRecSize;
    PutInt64(at + point_field::kX, p.x);
    PutInt64(at + point_field::kY, p.y);
    PutName(at + point_field::kName, p.name);
    PutInt64(at + point_field::kLabelX, p.labelX);
    PutInt64(at + point_field::kLabelY, p.labelY);
    at[point_field::kCondition] = p.condition;
  }
  bytes[kLineCountOffset] = record.lineCount;
  for (std::size_t i = 0; i < kLineSlots; ++i) {
    const LineRec& l = record.lines[i];
    std::uint8_t* at = bytes.data() + kLinesOffset + i * kLineRecSize;
    PutName(at + line_field::kName1, l.name1);
    PutInt64(at + line_field::kX1, l.x1);
    PutInt64(at + line_field::kY1, l.y1);
    PutName(at + line_field::kName2, l.name2);
    PutInt64(at + line_field::kX2, l.x2);
    PutInt64(at + line_field::kY2, l.y2);
    at[line_field::kCondition] = l.condition;
    at[line_field::kPenStyle] = l.penStyle;
    PutInt32(at + line_field::kPenWidth, l.penWidth);
  }
  bytes[kCircleCountOffset] = record.circleCount;
  for (std::size_t i = 0; i < kCircleSlots; ++i) {
    const CircleRec& c = record.circles[i];
    std::uint8_t* at = bytes.data() + kCirclesOffset + i * kCircleRecSize;
    PutInt64(at + circle_field::kCx, c.cx);
    PutInt64(at + circle_field::kCy, c.cy);
    PutName(at + circle_field::kCentreName, c.centreName);
    PutName(at + circle_field::kName, c.name);
    PutInt64(at + circle_field::kRadius, c.radius);
    PutInt64(at + circle_field::kLabelX, c.labelX);
    PutInt64(at + circle_field::kLabelY, c.labelY);
    at[circle_field::kCondition] = c.condition;
    at[circle_field::kPenStyle] = c.penStyle;
    PutInt32(at + circle_field::kPenWidth, c.penWidth);
  }
  return bytes;
}

void CheckDrawingLimits(const DrawingRecord& record, const std::string& source) {
  const LimitCheck check(source);
  for (int i = 0; i < record.pointCount; ++i) {
    const PointRec& p = record.points[static_cast<std::size_t>(i)];
    const std::string element = Slot("точка", p.name.text(), i);
    check.X(element, "x", p.x);
    check.Y(element, "y", p.y);
    check.X(element, "x подписи", p.labelX);
    check.Y(element, "y подписи", p.labelY);
  }
  for (int i = 0; i < record.lineCount; ++i) {
    const LineRec& l = record.lines[static_cast<std::size_t>(i)];
    const std::string element = Slot("прямая", l.name1.text() + l.name2.text(), i);
    check.X(element, "x1", l.x1);
    check.Y(element, "y1", l.y1);
    check.X(element, "x2", l.x2);
    check.Y(element, "y2", l.y2);
    check.Pen(element, l.penStyle, l.penWidth);
  }
  for (int i = 0; i < record.circleCount; ++i) {
    const CircleRec& c = record.circles[static_cast<std::size_t>(i)];
    const std::string element = Slot("окружность", c.name.text(), i);
    check.X(element, "x центра", c.cx);
    check.Y(element, "y центра", c.cy);
    check.Position(element, "радиус", c.radius, 0, drawing_limits::kMaxStoredRadius);
    check.X(element, "x подписи", c.labelX);
    check.Y(element, "y подписи", c.labelY);
    check.Pen(element, c.penStyle, c.penWidth);
  }
}

DrawingRecord DecodeDrawing(const std::uint8_t* bytes, std::size_t size, const std::string& source) {
  if (size < kDrawingRecordSize) {
    throw FileFormatError("Файл чертежа " + source + " повреждён: в нём " + std::to_string(size) +
                          " байт, а запись чертежа занимает " + std::to_string(kDrawingRecordSize) +
                          " байт.");
  }
  const Decoder d(bytes, source);
  DrawingRecord record;
  const int points = d.Count(kPointCountOffset, kPointSlots, "точек");
  const int lines = d.Count(kLineCountOffset, kLineSlots, "линий");
  const int circles = d.Count(kCircleCountOffset, kCircleSlots, "окружностей");
  record.pointCount = static_cast<std::uint8_t>(points);
  record.lineCount = static_cast<std::uint8_t>(lines);
  record.circleCount = static_cast<std::uint8_t>(circles);
  for (std::size_t i = 0; i < kPointSlots; ++i) {
    const std::size_t at = kPointsOffset + i * kPointRecSize;
    PointRec& p = record.points[i];
    p.x = d.Int64(at + point_field::kX);
    p.y = d.Int64(at + point_field::kY);
    p.name = d.Name(at + point_field::kName, static_cast<int>(i) < points);
    p.labelX = d.Int64(at + point_field::kLabelX);
    p.labelY = d.Int64(at + point_field::kLabelY);
    p.condition = d.Byte(at + point_field::kCondition);
  }
  for (std::size_t i = 0; i < kLineSlots; ++i) {
    const std::size_t at = kLinesOffset + i * kLineRecSize;
    const bool inUse = static_cast<int>(i) < lines;
    LineRec& l = record.lines[i];
    l.name1 = d.Name(at + line_field::kName1, inUse);
    l.x1 = d.Int64(at + line_field::kX1);
    l.y1 = d.Int64(at + line_field::kY1);
    l.name2 = d.Name(at + line_field::kName2, inUse);
    l.x2 = d.Int64(at + line_field::kX2);
    l.y2 = d.Int64(at + line_field::kY2);
    l.condition = d.Byte(at + line_field::kCondition);
    l.penStyle = d.Byte(at + line_field::kPenStyle);
    l.penWidth = d.Int32(at + line_field::kPenWidth);
  }
  for (std::size_t i = 0; i < kCircleSlots; ++i) {
    const std::size_t at = kCirclesOffset + i * kCircleRecSize;
    const bool inUse = static_cast<int>(i) < circles;
    CircleRec& c = record.circles[i];
    c.cx = d.Int64(at + circle_field::kCx);
    c.cy = d.Int64(at + circle_field::kCy);
    c.centreName = d.Name(at + circle_field::kCentreName, inUse);
    c.name = d.Name(at + circle_field::kName, inUse);
    c.radius = d.Int64(at + circle_field::kRadius);
    c.labelX = d.Int64(at + circle_field::kLabelX);
    c.labelY = d.Int64(at + circle_field::kLabelY);
    c.condition = d.Byte(at + circle_field::kCondition);
    c.penStyle = d.Byte(at + circle_field::kPenStyle);
    c.penWidth = d.Int32(at + circle_field::kPenWidth);
  }
  CheckDrawingLimits(record, source);
  return record;
}

DrawingRecord ReadDrawingFile(const std::filesystem::path& file) {
  const auto bytes = ReadFileBytes(file, kDrawingRecordSize);
  return DecodeDrawing(bytes.data(), bytes.size(), PathText(file));
}

void WriteDrawingFile(const std::filesystem::path& file, const DrawingRecord& record) {
  const DrawingBytes bytes = EncodeDrawing(record);
  ReplaceFile(file, bytes.data(), bytes.size());
}

void EmptyDrawingFile(const std::filesystem::path& file) { WriteDrawingFile(file, EmptyDrawing()); }

const DrawingRecord& EmptyDrawing() {
  static const DrawingRecord empty = [] {
    DrawingRecord record;
    for (LineRec& l : record.lines) l.penWidth = 0;
    for (CircleRec& c : record.circles) c.penWidth = 0;
    return record;
  }();
  return empty;
}

}  // namespace epure
