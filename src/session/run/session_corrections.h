#pragma once
// The corrections applied to the session drawing file: each reads the file,
// changes the record, takes the undo snapshot, writes the file and redraws
// it whole. Label steps take no snapshot and repaint only the label.
// Names come as the correction windows show them (program text, UTF-8) and
// are turned into stored names here.
#include <string>

#include "model/corrections.h"
#include "session/session_services.h"

namespace epure {

// Deletes the point, line (named by its two end names) or circle of that
// name for the PixelDel, LineDel or CircleDel mode. False, and nothing
// written, when no element of that name is there.
bool DeleteFromSessionDrawing(const SessionServices& services, RepairMode mode, const std::string& name);

// Renames a point (PixelRename) or a circle (CircleRename). A refused name is
// reported through the error window (3 or 4 for a point, 8 for a
// circle) and nothing changes. Returns the error code, 0 on success.
int RenameInSessionDrawing(const SessionServices& services, RepairMode mode, const std::string& oldName,
                           const std::string& newName);

// One 5-pixel step of a point's (PixelMove) or circle's label: the label is
// written over in the background colour and drawn at its new place.
bool MoveSessionLabel(const SessionServices& services, RepairMode mode, const std::string& name,
                      LabelDirection direction);

}  // namespace epure
