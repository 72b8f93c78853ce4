#pragma once
// Temporary files of the crash-safe writers. A file is replaced by writing
// its new content beside it under a temporary name and renaming that over
// it; a crash between the two leaves the temporary behind, which the next
// start removes.
#include <filesystem>

#include "model/home.h"

namespace epure {

// Whether `file` is a writer's temporary: a name ending in ".tmp", or a file
// name with its extension followed by a dot and six letters or digits (the
// form the platform's safe-save files take, "velkar.ini.a1B2c3").
bool IsWriterTemporary(const std::filesystem::path& file);

// Removes the writers' temporaries from USER_RESULT and its UNDO, ARCHIVE and
// IMAGES folders. Nothing else is touched; failures are ignored (the file
// is then removed at a later start). Returns the number removed.
int RemoveStaleTemporaries(const HomeFolder& home);

}  // namespace epure
