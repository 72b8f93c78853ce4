#include "tasks/scratch_drawing.h"

#include <random>
#include <utility>

namespace epure::tasks {
namespace {

std::filesystem::path FreshTemporaryFolder() {
  std::random_device random;
  for (;;) {
    const auto candidate = std::filesystem::temp_directory_path() /
                           ("epure-tasks-" + std::to_string(random()) + std::to_string(random()));
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}

}  // namespace

ScratchDrawing::ScratchDrawing() : root_(FreshTemporaryFolder()), home_(root_) {
  home_.CreateFolders();
  model_ = std::make_unique<DrawingModel>(state_, home_, canvas_, errors_, settings_);
  Write(EmptyDrawing());
}

ScratchDrawing::~ScratchDrawing() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::vector<int> ScratchDrawing::TakeErrors() { return std::exchange(errors_.codes, {}); }

DrawingRecord ScratchDrawing::Read() const { return ReadDrawingFile(home_.SessionDrawing()); }

void ScratchDrawing::Write(const DrawingRecord& record) {
  WriteDrawingFile(home_.SessionDrawing(), record);
  state_.SnapshotPending = false;
  errors_.codes.clear();
}

std::optional<std::string> ScratchDrawing::MemorySettings::Read(const std::string& section,
                                                                const std::string& key) const {
  const auto found = values_.find(section + "/" + key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void ScratchDrawing::MemorySettings::Write(const std::string& section, const std::string& key,
                                           const std::string& value) {
  values_[section + "/" + key] = value;
}

}  // namespace epure::tasks
