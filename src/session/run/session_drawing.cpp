/*
 * Passes redraws and undo to the model with the task number from the settings. LoadDrawingColours
 * comes first in each, since the redraw takes the colours from SharedState; a bad colour value
 * throws before the model is called.
 */
#include "session/run/session_drawing.h"

#include "session/run/settings.h"

namespace epure {

void RedrawSessionDrawing(const SessionServices& services, const DrawingRecord& record) {
  LoadDrawingColours(services.settings, services.state);
  services.model.RedrawDrawing(record, ReadDrawingTaskNumber(services.settings));
}

void RebuildSessionDrawing(const SessionServices& services) {
  LoadDrawingColours(services.settings, services.state);
  services.model.RebuildSessionDrawing(ReadDrawingTaskNumber(services.settings));
}

void UndoLastChange(const SessionServices& services) {
  LoadDrawingColours(services.settings, services.state);
  services.model.UndoLastChange(ReadDrawingTaskNumber(services.settings));
}

}  // namespace epure
