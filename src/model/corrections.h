#pragma once
// Corrections of a drawing as values: what the corrections chooser lists,
// deleting and renaming points, lines and circles, and moving name labels.
// Every function works on a record in memory; the caller reads the session
// file, takes the undo snapshot, writes the file back and redraws.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_record.h"
#include "model/elements.h"

namespace epure {

// What the corrections chooser is opened for; each mode has its word.
enum class RepairMode { PixelDel, LineDel, CircleDel, PixelRename, CircleRename, PixelMove, CircleMove };
const char* RepairModeWord(RepairMode mode);

// Lines and circles refer to points by name: a used point can be neither
// deleted nor renamed.
bool PointUsedByLine(const DrawingRecord& record, const ElementName& point);
bool PointUsedByCircle(const DrawingRecord& record, const ElementName& point);

// The names the chooser offers, in slot order. Lines are listed as their two
// end names written one after the other. For PixelRename these are all the
// points that may be renamed; PointRenameNames splits them by projection.
std::vector<std::string> ChooserNames(const DrawingRecord& record, RepairMode mode);

// The points that may be renamed: a point on the axis row whose name holds
// the axis mark belongs to both lists.
struct PointRenameLists {
  std::vector<std::string> frontal;
  std::vector<std::string> horizontal;
};
PointRenameLists PointRenameNames(const DrawingRecord& record);

// Removes the last slot of that name (for a line: of those two end names,
// in this order); later slots move down by one. False when none matched.
bool DeletePoint(DrawingRecord& record, const ElementName& point);
bool DeleteLine(DrawingRecord& record, const ElementName& first, const ElementName& second);
bool DeleteCircle(DrawingRecord& record, const ElementName& circle);

// Error codes a rename is refused with.
namespace rename_error {
constexpr int kNone = 0;
constexpr int kPointNameTaken = refusal::kPointNameTaken;
constexpr int kProjectionXDiffers = refusal::kProjectionXDiffers;
constexpr int kCircleNameTaken = refusal::kCircleNameTaken;
}  // namespace rename_error

// Whether point `oldName` may be called `newName`: 3 when the name is
// taken, 4 when the other projection of the new name stands on another
// vertical than the point, else 0. A name with the axis mark never has
// another projection.
int CheckPointRename(const DrawingRecord& record, const ElementName& oldName, const ElementName& newName);
int CheckCircleRename(const DrawingRecord& record, const ElementName& newName);

// Renames every slot of the old name; position, label and flag stay. The
// caller has checked the new name.
void RenamePoint(DrawingRecord& record, const ElementName& oldName, const ElementName& newName);
// The centre point's name is not touched.
void RenameCircle(DrawingRecord& record, const ElementName& oldName, const ElementName& newName);

// The new name a circle rename gives: the base with the frontal mark when the
// old name's third character is the frontal mark, else the horizontal mark,
// so the circle keeps its projection. Names as the chooser shows them
// (program text): the third character, not the third byte, counts.
std::string CircleRenameTarget(std::string_view oldName, std::string_view base);

// One step of a name label: 5 pixels on one coordinate.
enum class LabelKind { Point, Circle };
enum class LabelDirection { Left, Up, Right, Down };
constexpr Fixed4 kLabelStep = 50000;

struct LabelMove {
  Fixed4 fromX = 0;
  Fixed4 fromY = 0;
  Fixed4 toX = 0;
  Fixed4 toY = 0;
  bool condition = false;  // of the last slot that matched
};
// Moves the label of every slot of that name; nothing when no slot matched.
// The label may leave the drawing area and come back, up to the bounds a
// drawing file may hold; a step beyond them is not taken.
std::optional<LabelMove> MoveLabel(DrawingRecord& record, const ElementName& name, LabelKind kind,
                                   LabelDirection direction);

}  // namespace epure
