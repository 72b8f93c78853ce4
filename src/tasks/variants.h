#pragma once
// Variants of a task source: a number of a `point` statement or a circle's
// radius may be a range LO..HI, and `variants N` says how many variants the
// task has. Variant k takes each range's value from a fixed generator seeded
// by the section, the task, k and the range's place in the source, so the
// same source gives the same variants on every machine. A named value
// `value r LO..HI` is one range that several numbers share: each `r` where a
// range may stand takes its value. A condition may name a point's coordinate
// of its variant as {A.x}, {A.y} or {A.z}, and a named value as {r}.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/fixed4.h"
#include "tasks/task_source.h"

namespace epure::tasks {

// Values of ranges lie on this grid: half a unit, one pixel of the drawing.
constexpr Fixed4 kVariantGrid = kFixedOne / 2;

// One range of a source, in source order.
struct SourceRange {
  int line = 0;
  // "A.x" for a coordinate of point A, "R1" for the radius of circle R1, the
  // name of a named value
  std::string label;
  Fixed4 low = 0;
  Fixed4 high = 0;
  bool named = false;         // a `value` line: its uses stand in the text instead
  std::size_t lineIndex = 0;  // where its text stands: line (from 0), offset and length
  std::size_t offset = 0;
  std::size_t length = 0;
};

// A named value where a number stands: the range it takes its value from.
struct ValueUse {
  std::size_t range = 0;
  std::size_t lineIndex = 0;
  std::size_t offset = 0;
  std::size_t length = 0;
};

// A task source read for its variants.
struct VariantSource {
  std::filesystem::path file;
  std::vector<std::string> lines;  // the text, one entry a line
  int variants = 1;
  int variantsLine = 0;  // the `variants` line, 0 when there is none
  std::vector<SourceRange> ranges;
  std::vector<ValueUse> uses;
  TaskSource nominal;  // parsed with each range at its lowest value, the condition as written
};

// Reads a source: the ranges and `variants` line, then the rest as
// ParseTaskText does, and the condition's {NAME.AXIS} references against the
// points of `point` statements. Throws SourceError naming the file and line.
VariantSource ReadVariantSource(const std::filesystem::path& file);
VariantSource ParseVariantText(const std::filesystem::path& file, std::string_view text);

// A source with ranges or more than one variant.
bool HasVariants(const VariantSource& source);

// The variant a store's variant folder `folder` (from 1) holds: a task with
// fewer variants than folders repeats them in turn.
int VariantInFolder(const VariantSource& source, int folder);

// The range values of `variant` (from 1), one per range, in source order.
// Variants differ from the earlier ones wherever the ranges leave room.
std::vector<Fixed4> VariantValues(const VariantSource& source, int variant);

// The task of `variant`: every range replaced by its value and every
// reference of the condition by the point's coordinate. Throws SourceError.
TaskSource TaskOfVariant(const VariantSource& source, int variant);

// "A.x=210 A.y=15,5": each range's label and value, joined by `separator`.
std::string DescribeVariant(const VariantSource& source, const std::vector<Fixed4>& values,
                            std::string_view separator);

// The value of one range, before variants are kept apart: a multiple of
// kVariantGrid from `low` to `high` drawn by SplitMix64 from the seed.
Fixed4 RangeValue(int section, int task, int variant, int place, int attempt, Fixed4 low, Fixed4 high);

// One step of SplitMix64: a fixed 64-bit mix, the same everywhere.
std::uint64_t SplitMix64(std::uint64_t& state);

}  // namespace epure::tasks
