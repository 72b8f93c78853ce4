#pragma once
// The demo task store as a teacher builds it: data/tasks run through the built
// epure-tasks into a folder of the test's own, and where the files of each of
// its variants lie.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/run_cli.h"

namespace epure::testing {

// Builds the store into `folder`; a failure fails the calling test.
inline void BuildDemoStore(const std::filesystem::path& folder) {
  const std::string command = ShellQuoted(EPURE_CLI) + " build " +
                              ShellQuoted(std::string(EPURE_SOURCE_DIR) + "/data/tasks") + " " +
                              ShellQuoted(folder.string()) + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The demo lesson has variants: the store of one lies in store/variant-K.
inline std::filesystem::path DemoVariant(const std::filesystem::path& store, int variant = 1) {
  return store / ("variant-" + std::to_string(variant));
}

// How many variant folders the built store has.
inline int DemoVariantCount(const std::filesystem::path& store) {
  int count = 0;
  while (std::filesystem::is_directory(DemoVariant(store, count + 1))) ++count;
  return count;
}

inline std::filesystem::path DemoDrawingFile(const std::filesystem::path& store, int section, int task,
                                             int variant = 1) {
  return DemoVariant(store, variant) / "DRAW_files" / ("Razdel_" + std::to_string(section)) /
         (std::string(1, "ABCDE"[section - 1]) + std::to_string(task) + ".vlk");
}

inline std::filesystem::path DemoAnswerFile(const std::filesystem::path& store, int variant = 1) {
  return DemoVariant(store, variant) / "ANSWER_files" / "answer.dat";
}

}  // namespace epure::testing
