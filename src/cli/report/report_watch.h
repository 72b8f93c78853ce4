#pragma once
// `epure-tasks report --watch SECONDS`: the report written again whenever a
// hand-in of the class changes (and each minute, for the times it shows),
// until SIGINT or SIGTERM, or a number of rounds.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "cli/report/report_data.h"

namespace epure::report {

struct WatchOptions {
  std::vector<std::filesystem::path> folders;
  std::optional<std::filesystem::path> store;
  std::filesystem::path out;
  double seconds = 5;  // between two looks at the folders
  int rounds = 0;      // looks before it ends by itself; 0: until a signal
};

// Looks at the folders every `seconds`; after SIGINT or SIGTERM one last
// look, then it returns. `written` is told of every report written.
// Throws FileError when the report cannot be written.
void WatchClass(const WatchOptions& options, const std::function<void(const ClassReport&)>& written);

// The moment of the system clock as the class page shows it.
ClassReport::Moment MomentNow(int refreshSeconds);

}  // namespace epure::report
