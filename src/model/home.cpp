#include "model/home.h"

#include <system_error>

#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {

void HomeFolder::CreateFolders() const {
  for (const auto& folder : {UserResult(), UndoDir(), ArchiveDir(), ImagesDir()}) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw FileError("Не удалось создать папку " + PathText(folder) + ".");
  }
}

}  // namespace epure
