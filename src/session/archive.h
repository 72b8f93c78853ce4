#pragma once
// The archive of wrongly answered drawings, the attempt pictures and the
// per-session files reset when a session's main window is created.
#include "model/drawing_model.h"
#include "model/home.h"

namespace epure {

// Deletes every drawing in USER_RESULT/ARCHIVE and recreates its index empty.
void ClearArchive(const HomeFolder& home);

// Empties the session drawing and the results file and deletes the attempt
// pictures. Returns true when the answer file under the data path is missing.
bool ResetSessionFiles(DrawingModel& model, const std::string& dataPath);

}  // namespace epure
