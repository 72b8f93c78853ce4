#include "session/run/session_corrections.h"

#include "model/construction_order.h"
#include "model/file_error.h"
#include "model/label_font.h"
#include "session/run/session_drawing.h"

namespace epure {
namespace {

// Snapshot before the file changes, so undo brings back the drawing as it was.
void StoreAndRebuild(const SessionServices& services, const DrawingRecord& record) {
  services.model.TakeUndoSnapshot();
  WriteDrawingFile(services.home.SessionDrawing(), record);
  RebuildSessionDrawing(services);
}

// A renamed element keeps its place in the construction order; like every
// note of the order, a failure to keep it never undoes the rename.
void NoteRenamedInOrderFile(const std::filesystem::path& drawingFile, const DrawingRecord& before,
                            const ElementKey& from, const ElementKey& to) {
  ConstructionOrder order = KnownOrderBefore(drawingFile, before);
  NoteRenamed(order, from, to);
  try {
    WriteConstructionOrder(drawingFile, order);
  } catch (const FileError&) {
    RemoveConstructionOrder(drawingFile);
  }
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
  const int error = point ? CheckPointRename(record, from, to) : CheckCircleRename(record, to);
  if (error != rename_error::kNone) {
    services.errors.ShowError(error);
    return error;
  }
  const DrawingRecord before = record;
  if (point)
    RenamePoint(record, from, to);
  else
    RenameCircle(record, from, to);
  StoreAndRebuild(services, record);
  NoteRenamedInOrderFile(services.home.SessionDrawing(), before, point ? PointKey(from) : CircleKey(from),
                         point ? PointKey(to) : CircleKey(to));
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
  canvas.SetFontColour(state.BackgroundColour);
  canvas.Text(RoundToPixel(move->fromX), RoundToPixel(move->fromY), label.text());
  canvas.SetFontColour(move->condition ? state.ConditionColour : state.SolutionColour);
  canvas.Text(RoundToPixel(move->toX), RoundToPixel(move->toY), label.text());
  return true;
}

}  // namespace epure
