/*
 * Carries each correction from a name given as text to the drawing file and the canvas. The record
 * is read from the file and changed in memory; only a deletion or renaming that succeeded goes
 * through StoreAndRebuild, so a refused or unmatched one leaves file and undo store alone. Label
 * moves skip that path and touch up the canvas in place.
 */
#include "session/run/session_corrections.h"

#include "session/run/session_drawing.h"

namespace epure {
namespace {

constexpr int kLabelFontSize = 6;

// Snapshot before the file changes, so undo brings back the drawing as it was.
void StoreAndRebuild(const SessionServices& services, const DrawingRecord& record) {
  services.model.TakeUndoSnapshot();
  WriteDrawingFile(services.home.SessionDrawing(), record);
  // Takes no record but redraws from the file, so the write has to come first.
  RebuildSessionDrawing(services);
}

}  // namespace

bool DeleteFromSessionDrawing(const SessionServices& services, RepairMode mode, const std::string& name) {
  DrawingRecord record = services.model.ReadSessionDrawing();
  bool deleted = false;
  switch (mode) {
    case RepairMode::PixelDel:
      deleted = DeletePoint(record, ElementName::FromText(name));
      break;
    case RepairMode::LineDel:
      // One text holds both end names; the number picks the end.
      deleted = DeleteLine(record, LineEndFromText(name, 1), LineEndFromText(name, 2));
      break;
    case RepairMode::CircleDel:
      deleted = DeleteCircle(record, ElementName::FromText(name));
      break;
    default:
      break;
  }
  if (deleted) StoreAndRebuild(services, record);
  return deleted;
}

int RenameInSessionDrawing(const SessionServices& services, RepairMode mode, const std::string& oldName,
                           const std::string& newName) {
  DrawingRecord record = services.model.ReadSessionDrawing();
  const ElementName from = ElementName::FromText(oldName);
  const ElementName to = ElementName::FromText(newName);
  const bool point = mode == RepairMode::PixelRename;
  // Every mode but PixelRename is handled as a circle. The check runs before the record is
  // touched, and only the point check is given the old name.
  const int error = point ? CheckPointRename(record, from, to) : CheckCircleRename(record, to);
  if (error != rename_error::kNone) {
    services.errors.ShowError(error);
    return error;
  }
  if (point)
    RenamePoint(record, from, to);
  else
    RenameCircle(record, from, to);
  StoreAndRebuild(services, record);
  return rename_error::kNone;
}

bool MoveSessionLabel(const SessionServices& services, RepairMode mode, const std::string& name,
                      LabelDirection direction) {
  const auto file = services.home.SessionDrawing();
  DrawingRecord record = services.model.ReadSessionDrawing();
  const ElementName label = ElementName::FromText(name);
  const LabelKind kind = mode == RepairMode::PixelMove ? LabelKind::Point : LabelKind::Circle;
  const std::optional<LabelMove> move = MoveLabel(record, label, kind, direction);
  if (!move) return false;
  WriteDrawingFile(file, record);

  const SharedState& state = services.state;
  Canvas& canvas = services.canvas;
  canvas.SetBrush(state.BackgroundColour);
  canvas.SetFontSize(kLabelFontSize);
  // Erases by writing the same text at the same size in the background colour at the old place; a
  // different size would leave traces.
  canvas.SetFontColour(state.BackgroundColour);
  canvas.Text(RoundToPixel(move->fromX), RoundToPixel(move->fromY), label.text());
  canvas.SetFontColour(move->condition ? state.ConditionColour : state.SolutionColour);
  canvas.Text(RoundToPixel(move->toX), RoundToPixel(move->toY), label.text());
  return true;
}

}  // namespace epure
