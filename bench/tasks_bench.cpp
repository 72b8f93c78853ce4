// What a teacher waits for when building a class's task store: the demo lesson with 30 variants of every
// task, every variant's statements run through the drawing checks and the tools, and 30 stores written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tasks/task_builder.h"

namespace epure {
namespace {

namespace fs = std::filesystem;

constexpr int kVariantsPerTask = 30;

// The demo lesson's sources copied under `folder`, each with `variants 30` after its `task` line.
void WriteLessonWithVariants(const fs::path& folder) {
  const fs::path lesson = fs::path(EPURE_SOURCE_DIR) / "data" / "tasks";
  for (const fs::path& source : tasks::FindTaskSources(lesson)) {
    std::ifstream in(source, std::ios::binary);
    std::string line;
    std::string text;
    while (std::getline(in, line)) {
      if (line.rfind("variants", 0) == 0) continue;
      text += line + '\n';
      if (line.rfind("task ", 0) == 0) text += "variants " + std::to_string(kVariantsPerTask) + '\n';
    }
    const fs::path copy = folder / fs::relative(source, lesson);
    fs::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << text;
  }
}

void BM_BuildDemoLessonWith30Variants(benchmark::State& state) {
  const fs::path root =
      fs::temp_directory_path() / ("epure-bench-variants-" + std::to_string(std::random_device{}()));
  WriteLessonWithVariants(root / "src");
  const std::vector<fs::path> sources = tasks::FindTaskSources(root / "src");
  int taskCount = 0;
  for (auto _ : state) {
    const std::vector<std::string> faults = tasks::BuildStore(sources, root / "TASKS", taskCount);
    if (!faults.empty()) {
      state.SkipWithError(faults.front().c_str());
      break;
    }
  }
  state.counters["tasks"] = taskCount;
  state.counters["variants"] = kVariantsPerTask;
  std::error_code error;
  fs::remove_all(root, error);
}
BENCHMARK(BM_BuildDemoLessonWith30Variants)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace epure
