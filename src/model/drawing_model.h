#pragma once
// The session drawing's file shell. The drawing lives in its file; each
// operation reads the file once, works on the record with the pure functions
// of elements.h, and writes the file back when it changed. The add
// operations report refusals, take the pending undo snapshot and paint.
// Lookups and picks are done on the record ReadSessionDrawing() gives.
// A drawing nobody sees (the tools run over task sources) can be kept in a
// record in memory instead: the same operations and checks, no file.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "model/canvas.h"
#include "model/construction_order.h"
#include "model/drawing_record.h"
#include "model/elements.h"
#include "model/errors.h"
#include "model/home.h"
#include "model/shared_state.h"

namespace epure {

// The task whose number the redraw paints in the corner, "section.task.".
// The caller reads it from the settings file; 1.1 when none is stored.
struct TaskNumber {
  int section = 1;
  int task = 1;
};

// The most snapshots the undo store holds between two resets: one per
// construction command, deletion or rename, far more than a session makes
// (58 MB of snapshots). An index claiming more is damaged.
constexpr std::int32_t kMaxUndoSnapshots = 10000;

struct UndoIndex {
  std::int32_t count = 0;
  std::int32_t current = 0;
};

// The undo store of a session drawing kept in memory, as USER_RESULT/UNDO
// holds it: the index file's bytes (none when there is no index file) and
// the snapshots by number.
struct UndoMemory {
  std::optional<std::vector<std::uint8_t>> index;
  std::map<int, DrawingRecord> snapshots;
};

class DrawingModel {
 public:
  // Colours, SnapshotPending and AutomaticMode come from `state`.
  DrawingModel(SharedState& state, const HomeFolder& home, Canvas& canvas, ErrorSink& errors);
  // The session drawing is `drawing`, which the model reads and replaces in
  // place and which must outlive it. Such a model has no undo store: a
  // pending snapshot is dropped, and the undo operations throw
  // std::logic_error.
  DrawingModel(SharedState& state, DrawingRecord& drawing, Canvas& canvas, ErrorSink& errors);
  // The session drawing in memory with its undo store in memory too, in
  // `undo` (which must outlive the model): the same undo operations and
  // checks as on the files, none written. For whoever drives the undo store
  // without files (the undo index's fuzz target); the program never does.
  DrawingModel(SharedState& state, DrawingRecord& drawing, UndoMemory& undo, Canvas& canvas,
               ErrorSink& errors);

  // The session drawing as it is in its file now.
  DrawingRecord ReadSessionDrawing() const;
  void EmptySessionDrawing();

  // Creation: names as stored (code page 1251); coordinates are pixels. Each
  // reads the file, shows every refusal (nothing else happens then), or
  // takes the undo snapshot when one is pending, paints, appends and writes.
  // Whether the point was stored (else its refusals went to the error sink).
  bool AddPoint(bool condition, const ElementName& name, Fixed4 x, Fixed4 y, Fixed4 labelX, Fixed4 labelY);
  void AddLine(const ElementName& name1, const ElementName& name2, bool condition, Fixed4 x1, Fixed4 y1,
               Fixed4 x2, Fixed4 y2, int penStyle, int penWidth);
  void AddCircle(bool condition, const ElementName& name, const ElementName& centreName, Fixed4 cx, Fixed4 cy,
                 Fixed4 radius, Fixed4 labelX, Fixed4 labelY, int penStyle, int penWidth);

  // Redraw, in the colours of `state` (the caller loads them from the
  // settings file first).
  void DrawAxes();
  void DrawTaskNumber(TaskNumber task);
  // Paints the image afresh and re-adds every element of `record` to the
  // session drawing (which the caller emptied); the file is written once.
  void RedrawDrawing(const DrawingRecord& record, TaskNumber task);
  void RebuildSessionDrawing(TaskNumber task);

  // Undo store.
  UndoIndex ReadUndoIndex();
  void ResetUndoStore();
  void DeleteUndoFiles(int last, int first);
  void TakeUndoSnapshot();
  // Steps back one change and rebuilds the drawing with `task` in its corner.
  void UndoLastChange(TaskNumber task);

 private:
  // Check, report, snapshot, paint and append into `drawing`; whether accepted.
  bool AddPointTo(DrawingRecord& drawing, const PointRec& point);
  bool AddLineTo(DrawingRecord& drawing, const LineRec& line);
  bool AddCircleTo(DrawingRecord& drawing, const CircleRec& circle);
  bool Refused(const std::vector<int>& codes);
  void TakePendingSnapshot();
  void WriteSessionDrawing(const DrawingRecord& drawing);
  // Notes in the session drawing's order file that `key` was built on `before`.
  void NoteBuiltInOrderFile(const DrawingRecord& before, const ElementKey& key);
  Colour DrawingColour(bool condition) const;
  const HomeFolder& Home() const;

  // The undo store's edges: the files of USER_RESULT/UNDO, or `undo_`.
  bool UndoIndexKept() const;
  std::filesystem::path UndoIndexName() const;
  void WriteUndoIndex(UndoIndex index);
  bool SnapshotsKept() const;
  // The session drawing as it is now becomes snapshot `number`.
  void KeepSnapshot(int number);
  // Snapshot `number` becomes the session drawing; throws FileError when it
  // cannot be had back (in memory a missing one changes nothing).
  void RestoreSnapshot(int number);

  SharedState& state_;
  const HomeFolder* home_ = nullptr;  // null when the drawing is in memory
  DrawingRecord* memory_ = nullptr;
  UndoMemory* undo_ = nullptr;  // the undo store of a drawing in memory, if it has one
  Canvas& canvas_;
  ErrorSink& errors_;
};

}  // namespace epure
