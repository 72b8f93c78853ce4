/*
 * Sweeps the result folder and three more home folders, without descending into subfolders, and
 * deletes the regular files whose names pass the pattern test. The test sees the name alone, so
 * the sweep must not run while a writer is between writing its temporary and renaming it.
 */
#include "model/temporary_files.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace epure {
namespace fs = std::filesystem;

// "notes.backup" also has a seven-character extension, but it is kept because its stem "notes" has
// no extension of its own.
bool IsWriterTemporary(const fs::path& file) {
  const std::string extension = file.extension().string();
  if (file.stem().empty()) return false;
  if (extension == ".tmp") return true;
  // "velkar.ini.a1B2c3": the file's own name, then six random characters.
  return file.stem().has_extension() && extension.size() == 7 && std::all_of(extension.begin() + 1, extension.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) != 0;
         });
}

int RemoveStaleTemporaries(const HomeFolder& home) {
  int removed = 0;
  for (const fs::path& folder : {home.UserResult(), home.UndoDir(), home.ArchiveDir(), home.ImagesDir()}) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::error_code ignored;
      if (!it->is_regular_file(ignored) || !IsWriterTemporary(it->path())) continue;
      if (fs::remove(it->path(), ignored)) ++removed;
    }
  }
  return removed;
}

}  // namespace epure
