#pragma once
// The session drawing and every operation on it: validated creation of
// points, lines and circles, lookups, redraw, picking and undo. The drawing
// lives in its file; each operation reads the file, works and writes it back.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/canvas.h"
#include "model/drawing_record.h"
#include "model/errors.h"
#include "model/home.h"
#include "model/settings_store.h"
#include "model/shared_state.h"

namespace epure {

struct FoundPoint {
  Fixed4 x = 0;
  Fixed4 y = 0;
};

struct FoundCircle {
  Fixed4 cx = 0;
  Fixed4 cy = 0;
  Fixed4 radius = 0;
};

// The most snapshots the undo store holds between two resets: one per
// construction command, deletion or rename, far more than a session makes
// (58 MB of snapshots). An index claiming more is damaged.
constexpr std::int32_t kMaxUndoSnapshots = 10000;

struct UndoIndex {
  std::int32_t count = 0;
  std::int32_t current = 0;
};

constexpr Fixed4 kNoPointX = 9990000;  // FindPointX for a missing point: 999 pixels

class DrawingModel {
 public:
  DrawingModel(SharedState& state, const HomeFolder& home, Canvas& canvas, ErrorSink& errors,
               SettingsStore& settings);

  SharedState& State() { return state_; }
  const HomeFolder& Home() const { return home_; }
  Canvas& GetCanvas() { return canvas_; }
  ErrorSink& Errors() { return errors_; }
  SettingsStore& Settings() { return settings_; }

  // The one buffer every operation reads the session file into.
  DrawingRecord& SessionDrawing() { return sessionDrawing_; }
  // During a redraw the buffer stands for the file, which is written once at its end.
  const DrawingRecord& ReadSessionDrawing();
  void EmptySessionDrawing();

  // Creation: names are cut to 5 characters; coordinates are pixels.
  void AddPoint(bool condition, std::string_view name, Fixed4 x, Fixed4 y, Fixed4 labelX, Fixed4 labelY);
  void AddLine(std::string_view name1, std::string_view name2, bool condition, Fixed4 x1, Fixed4 y1,
               Fixed4 x2, Fixed4 y2, int penStyle, int penWidth);
  void AddCircle(bool condition, std::string_view name, std::string_view centreName, Fixed4 cx, Fixed4 cy,
                 Fixed4 radius, Fixed4 labelX, Fixed4 labelY, int penStyle, int penWidth);

  // Lookups; with several elements of one name the highest slot wins.
  FoundPoint FindPoint(std::string_view name);
  FoundCircle FindCircle(std::string_view name);
  Fixed4 FindPointX(std::string_view name);
  bool PointNameFree(std::string_view name);
  bool CircleNameFree(std::string_view name);
  bool LineIsNew(Fixed4 x1, Fixed4 y1, Fixed4 x2, Fixed4 y2);
  bool ProjectionXAgrees(std::string_view name, Fixed4 x);
  bool CircleIsFrontal(std::string_view circleName);

  // Redraw and colours.
  void LoadColours();
  void DrawAxes();
  void DrawTaskNumber();
  void RedrawDrawing(const DrawingRecord& record);
  void RebuildSessionDrawing();

  // Picking: x, y are pixels of the image as counts.
  std::string PickPoint(Fixed4 x, Fixed4 y);  // fills State().PointHits
  std::string PickLine(Fixed4 x, Fixed4 y);
  std::string PickCircle(Fixed4 x, Fixed4 y);

  // Undo store.
  UndoIndex ReadUndoIndex();
  void ResetUndoStore();
  void DeleteUndoFiles(int last, int first);
  void TakeUndoSnapshot();
  void UndoLastChange();

 private:
  void TakePendingSnapshot();
  void WriteSessionDrawing();
  void ReAddElements(const DrawingRecord& copy);

  SharedState& state_;
  const HomeFolder& home_;
  Canvas& canvas_;
  ErrorSink& errors_;
  SettingsStore& settings_;
  DrawingRecord sessionDrawing_;
  bool redrawing_ = false;
};

// The names of a line's two end points from the line's name; part is 1 or 2.
std::string SplitLineName(std::string_view lineName, int part);

}  // namespace epure
