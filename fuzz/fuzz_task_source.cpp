// The teacher's task source files read by `epure-tasks build`: the parser and
// the drawing built from what it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tasks/task_builder.h"
#include "tasks/task_source.h"
#include "model/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure::tasks;
  TaskSource task;
  try {
    task = ParseTaskText("fuzz.task", std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const SourceError&) {
    return 0;
  }
  // Construction statements run the tools' own step machines.
  RunTask(task, RunMode::kRun);
  try {
    BuildTaskDrawing(task);
  } catch (const SourceError&) {
  }
  return 0;
}
