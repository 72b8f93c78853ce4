#pragma once
// The 5800-byte drawing record and its byte layout. Every drawing file holds
// exactly one record: the session drawing, undo snapshots, archived
// solutions and task drawings.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/fixed4.h"

namespace epure {

// Byte layout, little-endian, no header.
namespace layout {
constexpr std::size_t kNameSize = 6;
constexpr std::size_t kNameCapacity = 5;
constexpr std::size_t kPointRecSize = 48;
constexpr std::size_t kLineRecSize = 56;
constexpr std::size_t kCircleRecSize = 64;
constexpr std::size_t kPointSlots = 50;
constexpr std::size_t kLineSlots = 50;
constexpr std::size_t kCircleSlots = 9;
constexpr std::size_t kPointCountOffset = 0;
constexpr std::size_t kPointsOffset = 8;
constexpr std::size_t kLineCountOffset = kPointsOffset + kPointSlots * kPointRecSize;
constexpr std::size_t kLinesOffset = kLineCountOffset + 8;
constexpr std::size_t kCircleCountOffset = kLinesOffset + kLineSlots * kLineRecSize;
constexpr std::size_t kCirclesOffset = kCircleCountOffset + 8;
constexpr std::size_t kDrawingRecordSize = kCirclesOffset + kCircleSlots * kCircleRecSize;
static_assert(kLineCountOffset == 2408);
static_assert(kCircleCountOffset == 5216);
static_assert(kDrawingRecordSize == 5800);
}  // namespace layout

// Limits of use (the arrays have more slots than may be used).
constexpr int kMaxPoints = 40;
constexpr int kMaxLines = 40;
constexpr int kMaxCircles = 9;

// A length-prefixed name of at most 5 code page 1251 characters. Inside the
// model a name is only ever these bytes; it meets program text (UTF-8: the
// windows, the tools' control line, task sources) at the edges, through
// FromText and text(), and stored bytes through FromBytes and str(). Nothing
// guesses which of the two a string holds: "ГЁ" stored as C3 A8 is also valid
// UTF-8 ("è"), so the caller says what it has.
struct ElementName {
  std::uint8_t length = 0;
  std::array<char, layout::kNameCapacity> chars{};

  // Program text: converted to code page 1251 (a character it cannot hold
  // becomes '?'), then cut to the first 5 characters.
  static ElementName FromText(std::string_view utf8);
  // Code page 1251 bytes as a file holds them, taken as they are, cut to 5.
  static ElementName FromBytes(std::string_view cp1251);
  // The stored bytes (code page 1251).
  std::string str() const { return std::string(chars.data(), length); }
  // The name as program text (UTF-8).
  std::string text() const;
  bool empty() const { return length == 0; }
  friend bool operator==(const ElementName& a, const ElementName& b) {
    return a.length == b.length &&
           std::string_view(a.chars.data(), a.length) == std::string_view(b.chars.data(), b.length);
  }
  friend bool operator!=(const ElementName& a, const ElementName& b) { return !(a == b); }
};

struct PointRec {
  Fixed4 x = 0;
  Fixed4 y = 0;
  ElementName name;
  Fixed4 labelX = 0;
  Fixed4 labelY = 0;
  std::uint8_t condition = 0;
};

struct LineRec {
  ElementName name1;
  Fixed4 x1 = 0;
  Fixed4 y1 = 0;
  ElementName name2;
  Fixed4 x2 = 0;
  Fixed4 y2 = 0;
  std::uint8_t condition = 0;
  std::uint8_t penStyle = 0;
  std::int32_t penWidth = 1;
};

struct CircleRec {
  Fixed4 cx = 0;
  Fixed4 cy = 0;
  ElementName centreName;
  ElementName name;
  Fixed4 radius = 0;
  Fixed4 labelX = 0;
  Fixed4 labelY = 0;
  std::uint8_t condition = 0;
  std::uint8_t penStyle = 0;
  std::int32_t penWidth = 1;
};

// Slots from a count onward are stale: kept as they are, read by nobody.
struct DrawingRecord {
  std::uint8_t pointCount = 0;
  std::array<PointRec, layout::kPointSlots> points{};
  std::uint8_t lineCount = 0;
  std::array<LineRec, layout::kLineSlots> lines{};
  std::uint8_t circleCount = 0;
  std::array<CircleRec, layout::kCircleSlots> circles{};
};

using DrawingBytes = std::array<std::uint8_t, layout::kDrawingRecordSize>;

// Reserved bytes are written as zeros.
DrawingBytes EncodeDrawing(const DrawingRecord& record);
// Throws FileFormatError naming `source` when the bytes are fewer than one
// record, a count exceeds its slots, a name in use has a length byte above 5
// or a slot in use holds a value beyond the limits of model/drawing_limits.h.
DrawingRecord DecodeDrawing(const std::uint8_t* bytes, std::size_t size, const std::string& source);
// The last of those checks: throws FileFormatError naming `source` and the
// element when a slot in use holds a value beyond model/drawing_limits.h.
void CheckDrawingLimits(const DrawingRecord& record, const std::string& source);

// The three ways a drawing file is accessed.
// Read: throws FileError when the file is missing, unreadable or shorter than one record.
DrawingRecord ReadDrawingFile(const std::filesystem::path& file);
// Replace and Empty: the record becomes the file's only record. The file is
// written beside its place and renamed over it, so a crash never leaves it half written.
void WriteDrawingFile(const std::filesystem::path& file, const DrawingRecord& record);
void EmptyDrawingFile(const std::filesystem::path& file);

// An empty drawing: three counts 0, every other byte zero.
const DrawingRecord& EmptyDrawing();

}  // namespace epure
