#pragma once
// The session drawing redrawn as the settings file says: its colours and the
// task number in the corner are read here and handed to the model.
#include "model/drawing_record.h"
#include "session/session_services.h"

namespace epure {

// Paints the image afresh and re-adds every element of `record` (see
// DrawingModel::RedrawDrawing).
void RedrawSessionDrawing(const SessionServices& services, const DrawingRecord& record);
// Redraws the session drawing from its own file.
void RebuildSessionDrawing(const SessionServices& services);
// Steps back one change of the undo store and redraws.
void UndoLastChange(const SessionServices& services);

}  // namespace epure
