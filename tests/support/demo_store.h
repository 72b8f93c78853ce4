#pragma once
// The demo task store as a teacher builds it: data/tasks run through the built
// epure-tasks into a folder of the test's own, and where the files of each of
// its variants lie.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "support/run_cli.h"
#include "support/test_home.h"

namespace epure::testing {

// Builds the store into `folder`; a failure fails the calling test. The build
// writes each of its files with an fsync: where memory can hold a folder
// (/dev/shm), it builds there, where an fsync costs nothing, and the store is
// copied to `folder`.
inline void BuildDemoStore(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  constexpr std::uintmax_t kRoomNeeded = 256u << 20;
  const fs::path memory = "/dev/shm";
  std::error_code error;
  const bool inMemory =
      fs::is_directory(memory, error) && fs::space(memory, error).available >= kRoomNeeded && !error;
  const fs::path target = inMemory ? memory / ("epure-demo-" + std::to_string(std::random_device{}()) +
                                               std::to_string(std::random_device{}()))
                                   : folder;
  const std::string command = ShellQuoted(EPURE_CLI) + " build " +
                              ShellQuoted(std::string(EPURE_SOURCE_DIR) + "/data/tasks") + " " +
                              ShellQuoted(target.string()) + " >/dev/null";
  const int status = std::system(command.c_str());
  if (inMemory && status == 0) {
    fs::create_directories(folder.parent_path());
    fs::copy(target, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  if (inMemory) fs::remove_all(target, error);
  ASSERT_EQ(status, 0) << command;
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

// A fixture whose whole suite shares one demo store, built before its first
// test: DemoStore() is the data path, with its variant folders.
template <typename Base = ::testing::Test>
class WithDemoStore : public Base {
 protected:
  static void SetUpTestSuite() {
    built_ = new TempDir;
    BuildDemoStore(DemoStore());
  }
  static void TearDownTestSuite() {
    delete built_;
    built_ = nullptr;
  }
  static std::filesystem::path DemoStore() { return built_->path() / "TASKS"; }

 private:
  static inline TempDir* built_ = nullptr;
};

}  // namespace epure::testing
