#pragma once
// The order in which a drawing's elements were built. A drawing record keeps
// points, lines and circles in three lists, so the order across them is kept
// beside the drawing file, in a text file of the same name with the
// extension ".order" (sesion.vlk and sesion.order, ARCHIVE/2_7.vlk and
// ARCHIVE/2_7.order). The drawing files keep their layout; a drawing without
// an order file is shown in an order its elements' dependencies allow.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_record.h"

namespace epure {

enum class ElementKind : std::uint8_t { Point, Line, Circle };

// An element by what names it: a point or a circle by its name, a line by
// its two end names as stored.
struct ElementKey {
  ElementKind kind = ElementKind::Point;
  ElementName name;  // a line's first end
  ElementName end2;  // a line's second end; empty otherwise
  friend bool operator==(const ElementKey& a, const ElementKey& b) {
    return a.kind == b.kind && a.name == b.name && a.end2 == b.end2;
  }
  friend bool operator!=(const ElementKey& a, const ElementKey& b) { return !(a == b); }
};

using ConstructionOrder = std::vector<ElementKey>;

ElementKey PointKey(const ElementName& name);
ElementKey LineKey(const ElementName& end1, const ElementName& end2);
ElementKey CircleKey(const ElementName& name);
ElementKey KeyOf(const PointRec& point);
ElementKey KeyOf(const LineRec& line);
ElementKey KeyOf(const CircleRec& circle);

// The slot of the element in its list, or nothing when the drawing lacks it.
std::optional<int> FindElement(const DrawingRecord& drawing, const ElementKey& key);
// Whether the element belongs to the task's condition.
bool IsGiven(const DrawingRecord& drawing, const ElementKey& key);

// Every element of the drawing in an order that respects what each needs:
// a circle after its centre, a line after its end points, a point lying on a
// circle after that circle. Given elements come before built ones, and among
// elements free to go, points before lines before circles, each in its slots'
// order; a circle of dependencies is broken at its first element.
ConstructionOrder DependencyOrder(const DrawingRecord& drawing);

// The drawing's elements in the order `kept` gives those it holds (each once,
// where it first stands), followed by every other one in DependencyOrder.
ConstructionOrder OrderForDrawing(const ConstructionOrder& kept, const DrawingRecord& drawing);

// `key` built now: taken from where it stood and put last.
void NoteBuilt(ConstructionOrder& order, const ElementKey& key);
// `to` renamed from `from`: it takes the place right after `from`, which
// stays, so that an undone rename finds the old name where it was.
void NoteRenamed(ConstructionOrder& order, const ElementKey& from, const ElementKey& to);

// The most entries an order file holds: the writers keep only the elements
// of the drawing once a file would hold more.
constexpr std::size_t kMaxOrderEntries = 500;

// The file's text: a heading line, then one element a line ("point\tA\"",
// "line\tA\"\tB\"", "circle\tR1'"); a name's bytes outside printable ASCII,
// '%' and the tab are written as %XX.
std::string FormatConstructionOrder(const ConstructionOrder& order);
// Throws FileFormatError naming `source` (the file as messages show it) for a text no writer makes.
ConstructionOrder ParseConstructionOrder(std::string_view text, const std::string& source);

// "sesion.order" for "sesion.vlk": the order file beside a drawing file.
std::filesystem::path ConstructionOrderFile(const std::filesystem::path& drawingFile);

// The order kept beside the drawing file: nothing when there is no order
// file; throws FileFormatError naming it when it is damaged, FileError when
// it cannot be read.
std::optional<ConstructionOrder> ReadConstructionOrder(const std::filesystem::path& drawingFile);
// Throws FileError naming the file.
void WriteConstructionOrder(const std::filesystem::path& drawingFile, const ConstructionOrder& order);
void RemoveConstructionOrder(const std::filesystem::path& drawingFile);

// The order of the drawing in `drawingFile` that was `before` an element
// was built, as far as it is known: the order file's, else (missing or
// damaged) DependencyOrder(before).
ConstructionOrder KnownOrderBefore(const std::filesystem::path& drawingFile, const DrawingRecord& before);

}  // namespace epure
