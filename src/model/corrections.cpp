/*
 * Carries out corrections to a drawing record: deleting, renaming and moving labels, with the
 * lists of names offered for each. Lines and circles refer to points by name, so a point in use
 * must be neither deleted nor renamed. The lists leave such points out, but DeletePoint and
 * RenamePoint do not check it again. For a rename, the matching check comes first and returns a
 * code from rename_error; the rename itself refuses nothing.
 */
#include "model/corrections.h"

#include "model/drawing_limits.h"
#include "model/elements.h"
#include "model/projection.h"

namespace epure {
namespace {

// Searches from the end, so of several elements with one name the latest slot is found; -1 means
// none. It reads a `name` field, which is why lines, having two names, are searched separately in
// DeleteLine.
template <class Slots>
int LastSlot(const Slots& slots, int count, const ElementName& name) {
  for (int i = count - 1; i >= 0; --i) {
    if (slots[i].name == name) return i;
  }
  return -1;
}

// Closes the gap so that the other elements keep their order: with 4 slots, removing slot 1 moves
// 2 and 3 down and leaves a count of 3. The old last slot keeps its contents beyond the count.
// `slot` must be in use, since a count of 0 would wrap to 255.
template <class Slots>
void RemoveSlot(Slots& slots, std::uint8_t& count, int slot) {
  for (int i = slot; i + 1 < count; ++i) slots[i] = slots[i + 1];
  --count;
}

bool PointIsUsed(const DrawingRecord& record, const ElementName& name) {
  return PointUsedByLine(record, name) || PointUsedByCircle(record, name);
}

// The mark may stand anywhere in the name.
bool HasAxisMark(const ElementName& name) { return name.str().find(kAxisMark) != std::string::npos; }

}  // namespace

const char* RepairModeWord(RepairMode mode) {
  switch (mode) {
    case RepairMode::PixelDel:
      return "PixelDel";
    case RepairMode::LineDel:
      return "LineDel";
    case RepairMode::CircleDel:
      return "CircleDel";
    case RepairMode::PixelRename:
      return "PixelRename";
    case RepairMode::CircleRename:
      return "CircleRename";
    case RepairMode::PixelMove:
      return "PixelMove";
    case RepairMode::CircleMove:
      return "CircleMove";
  }
  return "";
}

// Either end counts, whatever the line's direction.
bool PointUsedByLine(const DrawingRecord& record, const ElementName& point) {
  for (int i = 0; i < record.lineCount; ++i) {
    if (record.lines[i].name1 == point || record.lines[i].name2 == point) return true;
  }
  return false;
}

bool PointUsedByCircle(const DrawingRecord& record, const ElementName& point) {
  for (int i = 0; i < record.circleCount; ++i) {
    if (record.circles[i].centreName == point) return true;
  }
  return false;
}

std::vector<std::string> ChooserNames(const DrawingRecord& record, RepairMode mode) {
  std::vector<std::string> names;
  switch (mode) {
    case RepairMode::PixelDel:
    case RepairMode::PixelRename:
    case RepairMode::PixelMove:
      for (int i = 0; i < record.pointCount; ++i) {
        const ElementName& name = record.points[i].name;
        // Moving shifts only the label, so points in use are offered for that too; deleting or
        // renaming one would leave a line or circle naming a point that is not there.
        if (mode != RepairMode::PixelMove && PointIsUsed(record, name)) continue;
        names.push_back(name.text());
      }
      break;
    case RepairMode::LineDel:
      for (int i = 0; i < record.lineCount; ++i)
        names.push_back(record.lines[i].name1.text() + record.lines[i].name2.text());
      break;
    case RepairMode::CircleDel:
    case RepairMode::CircleRename:
    case RepairMode::CircleMove:
      for (int i = 0; i < record.circleCount; ++i) names.push_back(record.circles[i].name.text());
      break;
  }
  return names;
}

PointRenameLists PointRenameNames(const DrawingRecord& record) {
  PointRenameLists lists;
  for (int i = 0; i < record.pointCount; ++i) {
    const PointRec& p = record.points[i];
    if (PointIsUsed(record, p.name)) continue;
    // A marked point exactly on the axis row belongs to both projections and is offered in both
    // lists. Both conditions are needed: without the mark, IsFrontalPoint decides on one list.
    if (p.y == kAxisRow && HasAxisMark(p.name)) {
      lists.frontal.push_back(p.name.text());
      lists.horizontal.push_back(p.name.text());
    } else if (IsFrontalPoint(p.name.str(), p.x, p.y)) {
      lists.frontal.push_back(p.name.text());
    } else {
      lists.horizontal.push_back(p.name.text());
    }
  }
  return lists;
}

// Removes one slot only, the last with this name, and returns false with the record unchanged if
// there is none.
bool DeletePoint(DrawingRecord& record, const ElementName& point) {
  const int slot = LastSlot(record.points, record.pointCount, point);
  if (slot < 0) return false;
  RemoveSlot(record.points, record.pointCount, slot);
  return true;
}

// The ends must match in their stored order: asking for B, A does not delete a line stored as A,
// B.
bool DeleteLine(DrawingRecord& record, const ElementName& first, const ElementName& second) {
  for (int i = record.lineCount - 1; i >= 0; --i) {
    if (record.lines[i].name1 == first && record.lines[i].name2 == second) {
      RemoveSlot(record.lines, record.lineCount, i);
      return true;
    }
  }
  return false;
}

bool DeleteCircle(DrawingRecord& record, const ElementName& circle) {
  const int slot = LastSlot(record.circles, record.circleCount, circle);
  if (slot < 0) return false;
  RemoveSlot(record.circles, record.circleCount, slot);
  return true;
}

// The name is tested first, so when both rules are broken the taken name is the one reported.
int CheckPointRename(const DrawingRecord& record, const ElementName& oldName, const ElementName& newName) {
  if (!PointNameFree(record, newName)) return rename_error::kPointNameTaken;
  if (!ProjectionXAgrees(record, newName, FindPointX(record, oldName)))
    return rename_error::kProjectionXDiffers;
  return rename_error::kNone;
}

// The circle being renamed is not excepted, so giving it its present name is reported as taken.
int CheckCircleRename(const DrawingRecord& record, const ElementName& newName) {
  return LastSlot(record.circles, record.circleCount, newName) >= 0 ? rename_error::kCircleNameTaken
                                                                    : rename_error::kNone;
}

// Changes every point with the old name but not the names held by lines and circles, so it suits
// only points that neither uses.
void RenamePoint(DrawingRecord& record, const ElementName& oldName, const ElementName& newName) {
  for (int i = 0; i < record.pointCount; ++i) {
    if (record.points[i].name == oldName) record.points[i].name = newName;
  }
}

// A kept construction order knows circles by name as well, and finds this one again only after
// NoteRenamed.
void RenameCircle(DrawingRecord& record, const ElementName& oldName, const ElementName& newName) {
  for (int i = 0; i < record.circleCount; ++i) {
    if (record.circles[i].name == oldName) record.circles[i].name = newName;
  }
}

std::string CircleRenameTarget(std::string_view oldName, std::string_view base) {
  const std::string stored = ElementName::FromText(oldName).str();
  // The projection is read from the third byte of the stored name alone. A shorter name, or any
  // other byte there, gives the horizontal mark.
  const bool frontal = stored.size() >= 3 && stored[2] == kFrontalMark;
  return std::string(base) + (frontal ? kFrontalMark : kHorizontalMark);
}

std::optional<LabelMove> MoveLabel(DrawingRecord& record, const ElementName& name, LabelKind kind,
                                   LabelDirection direction) {
  // Rows grow downwards, so Up is the negative step. One direction is given at a time, so at least
  // one of dx and dy is 0.
  const Fixed4 dx = direction == LabelDirection::Left    ? -kLabelStep
                    : direction == LabelDirection::Right ? kLabelStep
                                                         : 0;
  const Fixed4 dy = direction == LabelDirection::Up     ? -kLabelStep
                    : direction == LabelDirection::Down ? kLabelStep
                                                        : 0;
  std::optional<LabelMove> move;
  const auto step = [&](Fixed4& labelX, Fixed4& labelY, std::uint8_t condition) {
    // A label may wander off the drawing, but never so far that the file
    // could no longer be read back.
    if (labelX + dx < drawing_limits::kMinX || labelX + dx > drawing_limits::kMaxX ||
        labelY + dy < drawing_limits::kMinY || labelY + dy > drawing_limits::kMaxY) {
      return;
    }
    // Noted before the label is changed, because the move needs the old position too.
    move = LabelMove{labelX, labelY, labelX + dx, labelY + dy, condition != 0};
    labelX += dx;
    labelY += dy;
  };
  if (kind == LabelKind::Point) {
    for (int i = 0; i < record.pointCount; ++i) {
      PointRec& p = record.points[i];
      // Every element with the name is moved, but the result describes only the last one that did.
      // It is empty when no element has the name or each step would leave the limits.
      if (p.name == name) step(p.labelX, p.labelY, p.condition);
    }
  } else {
    for (int i = 0; i < record.circleCount; ++i) {
      CircleRec& c = record.circles[i];
      if (c.name == name) step(c.labelX, c.labelY, c.condition);
    }
  }
  return move;
}

}  // namespace epure
