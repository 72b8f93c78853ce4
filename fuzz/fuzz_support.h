#pragma once
// Shared pieces of the fuzz targets: a folder per fuzzing process, in which
// each input is written as the file its reader expects, and a session on the
// tasks layer's scratch drawing for the readers that act on what they read.
#include <errno.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>

#include "session/run/settings.h"
#include "session/session_services.h"
#include "tasks/scratch_drawing.h"

namespace epure::fuzz {

// A folder emptied when made and removed when the process ends normally.
class OwnedFolder {
 public:
  explicit OwnedFolder(std::filesystem::path root) : root_(std::move(root)) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~OwnedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  OwnedFolder(const OwnedFolder&) = delete;
  OwnedFolder& operator=(const OwnedFolder&) = delete;
  const std::filesystem::path& Path() const { return root_; }

 private:
  std::filesystem::path root_;
};

// The inputs' folder: epure-fuzz-<target> in the temporary directory.
inline const std::filesystem::path& FuzzFolder() {
  static const OwnedFolder folder(std::filesystem::temp_directory_path() /
                                  ("epure-fuzz-" + std::string(program_invocation_short_name)));
  return folder.Path();
}

inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The session operations on a scratch drawing (tasks/scratch_drawing.h) kept
// in a home folder of its own, epure-fuzz-<target>-home in the temporary
// directory: it paints nowhere, records its refusals instead of showing them,
// and keeps its settings file in that home folder.
class FuzzSession {
 public:
  const HomeFolder& Home() const { return scratch_.Home(); }
  DrawingModel& Model() { return scratch_.Model(); }
  // The services for one input; refusals of earlier inputs are dropped so
  // that a long run does not pile them up.
  SessionServices Services() {
    scratch_.TakeErrors();
    return scratch_.Services(settings_);
  }

 private:
  OwnedFolder folder_{std::filesystem::temp_directory_path() /
                      ("epure-fuzz-" + std::string(program_invocation_short_name) + "-home")};
  tasks::ScratchDrawing scratch_{folder_.Path()};
  IniSettings settings_{scratch_.Home().Settings()};
};

}  // namespace epure::fuzz
