/*
 * Corrects the session drawing: deletes an element, renames a point or circle, or shifts a label.
 * Each function reads the file into a record, changes the record and writes it back only when the
 * change went through. Deleting and renaming then rebuild the whole drawing through
 * StoreAndRebuild, while a label move repaints just the one name on the canvas.
 */
#include "model/session_corrections.h"

namespace epure {
namespace {

constexpr int kLabelFontSize = 6;

// Snapshot before the file changes, so undo brings back the drawing as it was.
void StoreAndRebuild(DrawingModel& model, const DrawingRecord& record) {
  model.TakeUndoSnapshot();
  WriteDrawingFile(model.Home().SessionDrawing(), record);
  // The rebuild starts by reading the session drawing back, so the record must already be written.
  model.RebuildSessionDrawing();
}

}  // namespace

bool DeleteFromSessionDrawing(DrawingModel& model, RepairMode mode, const std::string& name) {
  DrawingRecord record = ReadDrawingFile(model.Home().SessionDrawing());
  bool deleted = false;
  switch (mode) {
    case RepairMode::PixelDel:
      deleted = DeletePoint(record, ElementName::From(name));
      break;
    case RepairMode::LineDel:
      // Both end names arrive run together; a text whose length SplitLineName does not know gives
      // two empty names.
      deleted = DeleteLine(record, ElementName::From(SplitLineName(name, 1)),
                           ElementName::From(SplitLineName(name, 2)));
      break;
    case RepairMode::CircleDel:
      deleted = DeleteCircle(record, ElementName::From(name));
      break;
    // Other modes leave the record alone, so nothing is stored and the result is false.
    default:
      break;
  }
  if (deleted) StoreAndRebuild(model, record);
  return deleted;
}

int RenameInSessionDrawing(DrawingModel& model, RepairMode mode, const std::string& oldName,
                           const std::string& newName) {
  DrawingRecord record = ReadDrawingFile(model.Home().SessionDrawing());
  const ElementName from = ElementName::From(oldName);
  const ElementName to = ElementName::From(newName);
  // Every mode other than PixelRename is treated as a circle rename.
  const bool point = mode == RepairMode::PixelRename;
  // The check comes before any change, so a refused rename leaves both record and file as they
  // were.
  const int error = point ? CheckPointRename(record, from, to) : CheckCircleRename(record, to);
  if (error != rename_error::kNone) {
    model.Errors().ShowError(error);
    return error;
  }
  if (point)
    RenamePoint(record, from, to);
  else
    RenameCircle(record, from, to);
  StoreAndRebuild(model, record);
  return rename_error::kNone;
}

bool MoveSessionLabel(DrawingModel& model, RepairMode mode, const std::string& name,
                      LabelDirection direction) {
  const auto file = model.Home().SessionDrawing();
  DrawingRecord record = ReadDrawingFile(file);
  const ElementName label = ElementName::From(name);
  const LabelKind kind = mode == RepairMode::PixelMove ? LabelKind::Point : LabelKind::Circle;
  const std::optional<LabelMove> move = MoveLabel(record, label, kind, direction);
  // Without a move there is nothing to write or repaint.
  if (!move) return false;
  WriteDrawingFile(file, record);

  const SharedState& state = model.State();
  Canvas& canvas = model.GetCanvas();
  canvas.SetBrush(state.BackgroundColour);
  canvas.SetFontSize(kLabelFontSize);
  // The old label is erased by painting the same text in the background colour, which covers it
  // only at the same place and size. The new one is drawn afterwards, so that erasing cannot
  // damage it where the two overlap.
  canvas.SetFontColour(state.BackgroundColour);
  canvas.Text(RoundToPixel(move->fromX), RoundToPixel(move->fromY), label.text());
  canvas.SetFontColour(move->condition ? state.ConditionColour : state.SolutionColour);
  canvas.Text(RoundToPixel(move->toX), RoundToPixel(move->toY), label.text());
  return true;
}

}  // namespace epure
