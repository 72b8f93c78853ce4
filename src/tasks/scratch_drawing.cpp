/*
 * Sets up a drawing model over a record in memory or over a session file in a home folder, and
 * replaces the whole drawing on request. Whether home_ holds a value decides where Write puts the
 * record; Read goes through the model either way.
 */
#include "tasks/scratch_drawing.h"

#include <utility>

namespace epure::tasks {

ScratchDrawing::ScratchDrawing()
    : model_(std::make_unique<DrawingModel>(state_, memory_, canvas_, errors_)) {}

ScratchDrawing::ScratchDrawing(UndoMemory& undo)
    : model_(std::make_unique<DrawingModel>(state_, memory_, undo, canvas_, errors_)) {}

ScratchDrawing::ScratchDrawing(const std::filesystem::path& homeRoot) : home_(homeRoot) {
  home_->CreateFolders();
  model_ = std::make_unique<DrawingModel>(state_, *home_, canvas_, errors_);
  // A drawing left in the folder earlier is replaced by an empty one.
  Write(EmptyDrawing());
}

std::vector<int> ScratchDrawing::TakeErrors() { return std::exchange(errors_.codes, {}); }

DrawingRecord ScratchDrawing::Read() const { return model_->ReadSessionDrawing(); }

void ScratchDrawing::Write(const DrawingRecord& record) {
  if (home_) {
    WriteDrawingFile(home_->SessionDrawing(), record);
  } else {
    memory_ = record;
  }
  state_.SnapshotPending = false;
  errors_.codes.clear();
}

}  // namespace epure::tasks
