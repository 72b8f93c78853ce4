/*
 * Adds points, lines and circles to the session drawing, which is either a file in the home folder
 * or a record in memory. Each addition reads the whole drawing, checks the new element, takes a
 * pending undo snapshot, draws on the canvas and appends to the record; then the drawing is
 * written back and the construction order noted. A refused element is reported through the error
 * sink and leaves the drawing, the snapshot flag and the order as they were.
 */
#include "model/drawing_model.h"

#include <stdexcept>

#include "model/circle_clip.h"
#include "model/drawing_limits.h"
#include "model/file_error.h"
#include "model/label_font.h"
#include "model/projection.h"

namespace epure {
namespace {

constexpr Fixed4 kMarkRadius = ToFixed(3);
constexpr const char* kDrawingInMemory = "чертёж в памяти";

}  // namespace

// Only the address of the home folder is kept, so it must outlive the model.
DrawingModel::DrawingModel(SharedState& state, const HomeFolder& home, Canvas& canvas, ErrorSink& errors)
    : state_(state), home_(&home), canvas_(canvas), errors_(errors) {}

// Without an undo memory a pending snapshot is dropped, not taken. The record belongs to the
// caller and must outlive the model.
DrawingModel::DrawingModel(SharedState& state, DrawingRecord& drawing, Canvas& canvas, ErrorSink& errors)
    : state_(state), memory_(&drawing), canvas_(canvas), errors_(errors) {}

DrawingModel::DrawingModel(SharedState& state, DrawingRecord& drawing, UndoMemory& undo, Canvas& canvas,
                           ErrorSink& errors)
    : state_(state), memory_(&drawing), undo_(&undo), canvas_(canvas), errors_(errors) {}

// Asking for files while the drawing lives in memory is a programming error, hence logic_error and
// not a file error.
const HomeFolder& DrawingModel::Home() const {
  if (!home_) throw std::logic_error("the session drawing is kept in memory: it has no files");
  return *home_;
}

// Returns a copy in both modes, so changes reach the session only through WriteSessionDrawing.
DrawingRecord DrawingModel::ReadSessionDrawing() const {
  return memory_ ? *memory_ : ReadDrawingFile(Home().SessionDrawing());
}

// In memory as in the file, the drawing holds only what the file's reader accepts.
void DrawingModel::WriteSessionDrawing(const DrawingRecord& drawing) {
  if (!memory_) return WriteDrawingFile(Home().SessionDrawing(), drawing);
  // Checked before the assignment: when this throws, the record in memory keeps its former
  // contents.
  CheckDrawingLimits(drawing, kDrawingInMemory);
  *memory_ = drawing;
}

void DrawingModel::EmptySessionDrawing() {
  if (memory_) {
    *memory_ = EmptyDrawing();
  } else {
    EmptyDrawingFile(Home().SessionDrawing());
  }
}

void DrawingModel::TakePendingSnapshot() {
  if (!state_.SnapshotPending) return;
  // Taken when the drawing is a file or an undo memory was given. The flag is cleared only
  // afterwards, so a snapshot that throws stays pending.
  if (!memory_ || undo_) TakeUndoSnapshot();
  state_.SnapshotPending = false;
}

Colour DrawingModel::DrawingColour(bool condition) const {
  return condition ? state_.ConditionColour : state_.SolutionColour;
}

bool DrawingModel::Refused(const std::vector<int>& codes) {
  // Reports every code, not just the first; an empty list means the element is accepted.
  for (int code : codes) errors_.ShowError(code);
  return !codes.empty();
}

// The order is kept beside the drawing: failing to keep it never undoes a
// construction, the drawing is then shown in the order its dependencies allow.
void DrawingModel::NoteBuiltInOrderFile(const DrawingRecord& before, const ElementKey& key) {
  if (memory_) return;
  const std::filesystem::path file = Home().SessionDrawing();
  ConstructionOrder order = KnownOrderBefore(file, before);
  // A list that has reached the limit is replaced by one made for the drawing as it was before
  // this element, and only then is the new key noted.
  if (order.size() >= kMaxOrderEntries) order = OrderForDrawing(order, before);
  NoteBuilt(order, key);
  try {
    WriteConstructionOrder(file, order);
  } catch (const FileError&) {
    // An order file that could not be written is removed, so that a stale order is not read later.
    RemoveConstructionOrder(file);
  }
}

bool DrawingModel::AddPoint(bool condition, const ElementName& name, Fixed4 x, Fixed4 y, Fixed4 labelX,
                            Fixed4 labelY) {
  DrawingRecord drawing = ReadSessionDrawing();
  // AddPointTo appends to `drawing`, while the order needs the state without the new point, so a
  // copy is kept.
  const DrawingRecord before = drawing;
  if (!AddPointTo(drawing, NewPoint(condition, name, x, y, labelX, labelY))) return false;
  // The drawing is written before its order: if this throws, the order file has not been touched.
  WriteSessionDrawing(drawing);
  NoteBuiltInOrderFile(before, PointKey(name));
  return true;
}

void DrawingModel::AddLine(const ElementName& name1, const ElementName& name2, bool condition, Fixed4 x1,
                           Fixed4 y1, Fixed4 x2, Fixed4 y2, int penStyle, int penWidth) {
  DrawingRecord drawing = ReadSessionDrawing();
  const DrawingRecord before = drawing;
  if (!AddLineTo(drawing, NewLine(name1, name2, condition, x1, y1, x2, y2, penStyle, penWidth))) return;
  WriteSessionDrawing(drawing);
  NoteBuiltInOrderFile(before, LineKey(name1, name2));
}

void DrawingModel::AddCircle(bool condition, const ElementName& name, const ElementName& centreName,
                             Fixed4 cx, Fixed4 cy, Fixed4 radius, Fixed4 labelX, Fixed4 labelY, int penStyle,
                             int penWidth) {
  DrawingRecord drawing = ReadSessionDrawing();
  const DrawingRecord before = drawing;
  if (!AddCircleTo(drawing, NewCircle(condition, name, centreName, cx, cy, radius, labelX, labelY, penStyle,
                                      penWidth)))
    return;
  WriteSessionDrawing(drawing);
  NoteBuiltInOrderFile(before, CircleKey(name));
}

bool DrawingModel::AddPointTo(DrawingRecord& drawing, const PointRec& p) {
  if (Refused(CheckPoint(drawing, p))) return false;
  // Comes after the check, so a refused point does not use up the snapshot, and before the caller
  // writes the changed drawing.
  TakePendingSnapshot();
  const Colour colour = DrawingColour(p.condition != 0);
  canvas_.SetPen(colour, 1, PenStyle::Solid);
  canvas_.SetFontColour(colour);
  canvas_.SetBrush(state_.BackgroundColour);
  // The box reaches 3 pixels to each side of the point: a point at x = 100 gets a mark from 97 to
  // 103.
  canvas_.Ellipse(RoundToPixel(p.x - kMarkRadius), RoundToPixel(p.y - kMarkRadius),
                  RoundToPixel(p.x + kMarkRadius), RoundToPixel(p.y + kMarkRadius));
  canvas_.SetFontSize(kLabelFontSize);
  canvas_.Text(RoundToPixel(p.labelX), RoundToPixel(p.labelY), p.name.text());
  AppendPoint(drawing, p);
  return true;
}

// Changes only the record passed in; storing it is left to the caller. A line has no label, so no
// font or brush is set.
bool DrawingModel::AddLineTo(DrawingRecord& drawing, const LineRec& l) {
  if (Refused(CheckLine(drawing, l))) return false;
  TakePendingSnapshot();
  canvas_.SetPen(DrawingColour(l.condition != 0), l.penWidth, PenStyleFromCode(l.penStyle));
  canvas_.Line(RoundToPixel(l.x1), RoundToPixel(l.y1), RoundToPixel(l.x2), RoundToPixel(l.y2));
  AppendLine(drawing, l);
  return true;
}

bool DrawingModel::AddCircleTo(DrawingRecord& drawing, const CircleRec& c) {
  if (Refused(CheckCircle(drawing, c))) return false;
  TakePendingSnapshot();
  const Colour colour = DrawingColour(c.condition != 0);
  canvas_.SetPen(colour, c.penWidth, PenStyleFromCode(c.penStyle));
  canvas_.SetFontColour(colour);
  canvas_.SetBrush(state_.BackgroundColour);
  // The mark may stand anywhere in the name; a circle without it is clipped as a horizontal
  // projection.
  const bool frontal = c.name.str().find(kFrontalMark) != std::string::npos;
  // Clipping can split the circle into several arcs, each drawn separately. The label and the
  // record entry do not depend on how many there are.
  for (const ArcSpan& a : ClipCircle(frontal, c.cx, c.cy, c.radius)) {
    canvas_.Arc(a.left, a.top, a.right, a.bottom, a.startX, a.startY, a.endX, a.endY);
  }
  canvas_.SetFontSize(kLabelFontSize);
  canvas_.Text(RoundToPixel(c.labelX), RoundToPixel(c.labelY), c.name.text());
  AppendCircle(drawing, c);
  return true;
}

}  // namespace epure
