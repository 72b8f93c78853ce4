// Task sources with ranges, `variants` and {NAME.AXIS} in the condition: the reader of the variants, and
// the first variants' tasks built from what it accepts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tasks/task_builder.h"
#include "tasks/variants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure::tasks;
  VariantSource source;
  try {
    source = ParseVariantText("fuzz.task", std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const SourceError&) {
    return 0;
  }
  for (int variant = 1; variant <= std::min(source.variants, 3); ++variant) {
    try {
      RunTask(TaskOfVariant(source, variant), RunMode::kRun);
    } catch (const SourceError&) {
    }
  }
  return 0;
}
