/*
 * Works out, keeps and stores the order in which a drawing's elements were built. Elements are
 * matched by ElementKey, that is by name and not by slot, so an order survives slots being shifted
 * but has to be told of renames. DependencyOrder derives an order from the drawing alone;
 * OrderForDrawing fits a kept order to the drawing and fills its gaps from the derived one. The
 * text form is strict: the parser takes only the spelling the formatter writes.
 */
#include "model/construction_order.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {
namespace {

// Compared as a whole line when read, so changing it makes every order file already written count
// as damaged.
constexpr std::string_view kHeading = "epure construction order 1";
constexpr std::string_view kPointWord = "point";
constexpr std::string_view kLineWord = "line";
constexpr std::string_view kCircleWord = "circle";
constexpr char kEscape = '%';
constexpr const char* kHexDigits = "0123456789ABCDEF";
// Headroom for the escapes of every entry's names.
constexpr std::size_t kMaxOrderFileSize = kMaxOrderEntries * 40 + 64;
// A point this close to a circle's outline (in pixels) is taken to be built on it.
constexpr long double kOnCircleTolerance = 1.0L;

// Takes an unsigned char so that bytes from 0x80 up compare as large, not negative. Tab and
// newline fall under c <= ' ', which is what lets them separate fields and lines without ever
// occurring inside a written name.
bool Escaped(unsigned char c) { return c <= ' ' || c >= 0x7F || c == kEscape; }

std::string EscapedName(const ElementName& name) {
  std::string text;
  for (const char c : name.str()) {
    const auto byte = static_cast<unsigned char>(c);
    if (Escaped(byte)) {
      text += kEscape;
      // High half first: a space, 0x20, becomes "%20".
      text += kHexDigits[byte >> 4];
      text += kHexDigits[byte & 0xF];
    } else {
      text += c;
    }
  }
  return text;
}

// Lower-case digits are refused because EscapedName writes upper-case ones.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Gives one part more than there are separators, so even an empty text yields one empty part and
// the result is never empty. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = text.find(separator, at);
    parts.push_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) return parts;
    at = end + 1;
  }
}

std::optional<ElementName> UnescapedName(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == kEscape) {
      // Both digits must be there: in "A%2" the sign is at 1 and the size is 3, so 1 + 2 >= 3
      // refuses it.
      if (i + 2 >= text.size()) return std::nullopt;
      const int high = HexValue(text[i + 1]);
      const int low = HexValue(text[i + 2]);
      // An escape is taken only for a byte that needs one: "%41" is refused, since "A" is written
      // plainly. Each name thus has a single spelling in the file.
      if (high < 0 || low < 0 || !Escaped(static_cast<unsigned char>(high * 16 + low))) return std::nullopt;
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (Escaped(c)) {
      return std::nullopt;
    } else {
      bytes += static_cast<char>(c);
    }
  }
  // The decoded bytes are measured, not the escaped text, which may be three times as long.
  if (bytes.empty() || bytes.size() > layout::kNameCapacity) return std::nullopt;
  return ElementName::FromBytes(bytes);
}

std::optional<ElementKey> ParseEntry(std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  // Split returns at least one part, so this cannot wrap below zero. The count must match exactly:
  // a trailing tab adds an empty field and spoils the entry.
  const std::size_t names = fields.size() - 1;
  // end2 stays empty for points and circles, as in PointKey and CircleKey; otherwise the parsed
  // key would equal none of theirs.
  ElementKey key;
  if (fields[0] == kPointWord && names == 1) {
    key.kind = ElementKind::Point;
  } else if (fields[0] == kLineWord && names == 2) {
    key.kind = ElementKind::Line;
  } else if (fields[0] == kCircleWord && names == 1) {
    key.kind = ElementKind::Circle;
  } else {
    return std::nullopt;
  }
  const std::optional<ElementName> first = UnescapedName(fields[1]);
  if (!first) return std::nullopt;
  key.name = *first;
  if (names == 2) {
    const std::optional<ElementName> second = UnescapedName(fields[2]);
    if (!second) return std::nullopt;
    key.end2 = *second;
  }
  return key;
}

bool Contains(const ConstructionOrder& order, const ElementKey& key) {
  return std::find(order.begin(), order.end(), key) != order.end();
}

// Whether the point lies on the circle's outline and is not its centre.
bool OnCircle(const PointRec& p, const CircleRec& c) {
  // A circle already needs its centre. Without this line a circle with a radius of up to a pixel
  // would be needed by its centre as well, and neither could go first.
  if (p.name == c.centreName) return false;
  const long double dx = ToReal(p.x - c.cx);
  const long double dy = ToReal(p.y - c.cy);
  // For a centre at (100, 100) and a radius of 50, the point (130, 141) is about 50.8 away and
  // counts as on the circle; (130, 142), about 51.6 away, does not.
  return std::fabs(std::sqrt(dx * dx + dy * dy) - ToReal(c.radius)) <= kOnCircleTolerance;
}

// What must stand before `key` in the drawing.
std::vector<ElementKey> Needs(const DrawingRecord& drawing, const ElementKey& key) {
  std::vector<ElementKey> needs;
  const std::optional<int> slot = FindElement(drawing, key);
  if (!slot) return needs;
  switch (key.kind) {
    case ElementKind::Line:
      // The end points are named without checking that the drawing has them; DependencyOrder
      // treats a missing one as no obstacle.
      needs = {PointKey(key.name), PointKey(key.end2)};
      break;
    case ElementKind::Circle:
      needs = {PointKey(drawing.circles[*slot].centreName)};
      break;
    case ElementKind::Point:
      for (int i = 0; i < drawing.circleCount; ++i) {
        if (OnCircle(drawing.points[*slot], drawing.circles[i])) needs.push_back(KeyOf(drawing.circles[i]));
      }
      break;
  }
  return needs;
}

// Given elements first, then built ones; points, lines, circles, each by slot.
ConstructionOrder SlotOrder(const DrawingRecord& drawing) {
  ConstructionOrder order;
  for (const bool given : {true, false}) {
    for (int i = 0; i < drawing.pointCount; ++i)
      if ((drawing.points[i].condition != 0) == given) order.push_back(KeyOf(drawing.points[i]));
    for (int i = 0; i < drawing.lineCount; ++i)
      if ((drawing.lines[i].condition != 0) == given) order.push_back(KeyOf(drawing.lines[i]));
    for (int i = 0; i < drawing.circleCount; ++i)
      if ((drawing.circles[i].condition != 0) == given) order.push_back(KeyOf(drawing.circles[i]));
  }
  return order;
}

}  // namespace

ElementKey PointKey(const ElementName& name) { return {ElementKind::Point, name, {}}; }
// The order of the ends is part of the key: a line stored as A, B is not found by the key B, A.
ElementKey LineKey(const ElementName& end1, const ElementName& end2) {
  return {ElementKind::Line, end1, end2};
}
ElementKey CircleKey(const ElementName& name) { return {ElementKind::Circle, name, {}}; }
ElementKey KeyOf(const PointRec& point) { return PointKey(point.name); }
ElementKey KeyOf(const LineRec& line) { return LineKey(line.name1, line.name2); }
ElementKey KeyOf(const CircleRec& circle) { return CircleKey(circle.name); }

// When several slots share a key the first one is returned, and IsGiven then judges by that slot
// alone.
std::optional<int> FindElement(const DrawingRecord& drawing, const ElementKey& key) {
  switch (key.kind) {
    case ElementKind::Point:
      for (int i = 0; i < drawing.pointCount; ++i)
        if (KeyOf(drawing.points[i]) == key) return i;
      break;
    case ElementKind::Line:
      for (int i = 0; i < drawing.lineCount; ++i)
        if (KeyOf(drawing.lines[i]) == key) return i;
      break;
    case ElementKind::Circle:
      for (int i = 0; i < drawing.circleCount; ++i)
        if (KeyOf(drawing.circles[i]) == key) return i;
      break;
  }
  return std::nullopt;
}

bool IsGiven(const DrawingRecord& drawing, const ElementKey& key) {
  const std::optional<int> slot = FindElement(drawing, key);
  if (!slot) return false;
  switch (key.kind) {
    case ElementKind::Point:
      return drawing.points[*slot].condition != 0;
    case ElementKind::Line:
      return drawing.lines[*slot].condition != 0;
    case ElementKind::Circle:
      return drawing.circles[*slot].condition != 0;
  }
  return false;
}

// Places the first waiting element whose needs are met, then searches again from the front. Take
// given points A and B, the line AB, and a circle C centred at A with B on it. The slot order is
// A, B, AB, C. A goes first; B waits for C and AB waits for B, so C goes next, then B, then AB.
ConstructionOrder DependencyOrder(const DrawingRecord& drawing) {
  ConstructionOrder waiting = SlotOrder(drawing);
  ConstructionOrder placed;
  const auto ready = [&](const ElementKey& key) {
    const std::vector<ElementKey> needs = Needs(drawing, key);
    return std::all_of(needs.begin(), needs.end(), [&](const ElementKey& need) {
      return Contains(placed, need) || !FindElement(drawing, need) || !Contains(waiting, need);
    });
  };
  while (!waiting.empty()) {
    auto next = std::find_if(waiting.begin(), waiting.end(), ready);
    // Nothing is ready when the needs run in a ring. Taking the first element anyway shortens the
    // list on every pass, so the loop ends.
    if (next == waiting.end()) next = waiting.begin();
    // Copied before the erase, which invalidates the iterator.
    placed.push_back(*next);
    waiting.erase(next);
  }
  return placed;
}

ConstructionOrder OrderForDrawing(const ConstructionOrder& kept, const DrawingRecord& drawing) {
  ConstructionOrder order;
  for (const ElementKey& key : kept) {
    // Drops names the drawing no longer has, such as the old ones NoteRenamed leaves behind, and
    // repeats, which the parser lets through.
    if (FindElement(drawing, key) && !Contains(order, key)) order.push_back(key);
  }
  for (const ElementKey& key : DependencyOrder(drawing)) {
    if (!Contains(order, key)) order.push_back(key);
  }
  return order;
}

// Building B again in A, B, C gives A, C, B. `key` must not refer to an element of `order` itself,
// because the removal shifts the elements before the key is copied to the end.
void NoteBuilt(ConstructionOrder& order, const ElementKey& key) {
  order.erase(std::remove(order.begin(), order.end(), key), order.end());
  order.push_back(key);
}

void NoteRenamed(ConstructionOrder& order, const ElementKey& from, const ElementKey& to) {
  // An earlier entry for `to` goes first, so that the name stands once and the position found next
  // stays valid.
  order.erase(std::remove(order.begin(), order.end(), to), order.end());
  const auto at = std::find(order.begin(), order.end(), from);
  // Renaming B to D in A, B, C gives A, B, D, C. If `from` is not in the order, `to` is put last.
  order.insert(at == order.end() ? at : at + 1, to);
}

// Every line ends in a newline, the last one too, as the parser demands; an empty order is just
// the heading. The number of entries is not limited here, so the caller must keep it within
// kMaxOrderEntries for the file to be readable again.
std::string FormatConstructionOrder(const ConstructionOrder& order) {
  std::string text(kHeading);
  text += '\n';
  for (const ElementKey& key : order) {
    switch (key.kind) {
      case ElementKind::Point:
        text += std::string(kPointWord) + '\t' + EscapedName(key.name);
        break;
      case ElementKind::Line:
        text += std::string(kLineWord) + '\t' + EscapedName(key.name) + '\t' + EscapedName(key.end2);
        break;
      case ElementKind::Circle:
        text += std::string(kCircleWord) + '\t' + EscapedName(key.name);
        break;
    }
    text += '\n';
  }
  return text;
}

ConstructionOrder ParseConstructionOrder(std::string_view text, const std::string& source) {
  // Only builds the exception; each check throws it itself.
  const auto damaged = [&](const std::string& why) {
    return FileFormatError("Файл порядка построения " + source + " повреждён: " + why + ".");
  };
  if (text.size() > kMaxOrderFileSize) throw damaged("он слишком велик");
  if (text.empty() || text.back() != '\n') throw damaged("последняя строка не окончена");
  // The final newline is cut off first, or Split would add an empty last line that names no
  // element.
  std::vector<std::string_view> lines = Split(text.substr(0, text.size() - 1), '\n');
  if (lines.front() != kHeading) throw damaged("нет заголовка");
  // The heading is not counted as an entry.
  if (lines.size() - 1 > kMaxOrderEntries)
    throw damaged("в нём больше " + std::to_string(kMaxOrderEntries) + " строк");
  ConstructionOrder order;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::optional<ElementKey> key = ParseEntry(lines[i]);
    if (!key) throw damaged("строка " + std::to_string(i + 1) + " не называет элемент чертежа");
    order.push_back(*key);
  }
  return order;
}

// Only the extension is replaced, so two drawing files in one folder that differ in nothing else
// share an order file.
std::filesystem::path ConstructionOrderFile(const std::filesystem::path& drawingFile) {
  std::filesystem::path file = drawingFile;
  return file.replace_extension(".order");
}

std::optional<ConstructionOrder> ReadConstructionOrder(const std::filesystem::path& drawingFile) {
  const std::filesystem::path file = ConstructionOrderFile(drawingFile);
  std::error_code error;
  // The link itself is examined, not its target: a link that leads nowhere counts as a file and
  // goes on to be read, instead of passing for a missing order.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return std::nullopt;
  const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxOrderFileSize + 1);
  return ParseConstructionOrder(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                PathText(file));
}

void WriteConstructionOrder(const std::filesystem::path& drawingFile, const ConstructionOrder& order) {
  const std::string text = FormatConstructionOrder(order);
  ReplaceFile(ConstructionOrderFile(drawingFile), reinterpret_cast<const std::uint8_t*>(text.data()),
              text.size());
}

void RemoveConstructionOrder(const std::filesystem::path& drawingFile) {
  // A failed removal is not reported, so the caller cannot take it for granted that the file is
  // gone.
  std::error_code ignored;
  std::filesystem::remove(ConstructionOrderFile(drawingFile), ignored);
}

// `before` must be the drawing without the new element, or the fallback would place that element
// by its dependencies. An order read from the file is returned as it stands, not matched against
// `before`.
ConstructionOrder KnownOrderBefore(const std::filesystem::path& drawingFile, const DrawingRecord& before) {
  try {
    if (std::optional<ConstructionOrder> order = ReadConstructionOrder(drawingFile)) return *order;
  } catch (const FileError&) {
  }
  return DependencyOrder(before);
}

}  // namespace epure
