// Placeholders until the task store and the archive are built.
#include "session/archive.h"
#include "session/task_store.h"

namespace epure {
void ClearArchive(const HomeFolder&) {}
bool ResetSessionFiles(DrawingModel&, const std::string&) { return false; }
void BuildTaskIndex(const HomeFolder&, SharedState&) {}
}  // namespace epure
