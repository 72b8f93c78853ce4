/*
 * Chooses the program's home folder and creates the result folders under it.
 */
#include "model/home.h"

#include <unistd.h>

#include <system_error>

#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {

void HomeFolder::CreateFolders() const {
  // Missing parents are created too, and a folder already there is no error, so this can run at
  // every start.
  for (const auto& folder : {UserResult(), UndoDir(), ArchiveDir(), ImagesDir()}) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw FileError("Не удалось создать папку " + PathText(folder) + ".");
  }
}

// Normalised as text, without touching the disk: /usr/bin gives /usr/share/epure.
std::filesystem::path InstalledDataDir(const std::filesystem::path& programDir) {
  return (programDir / ".." / "share" / "epure").lexically_normal();
}

HomeChoice ChooseHomeRoot(const HomePlaces& places) {
  if (!places.epureHome.empty()) return {std::filesystem::u8path(places.epureHome), false};
  std::error_code ec;
  const bool installed = std::filesystem::is_directory(InstalledDataDir(places.programDir), ec);
  const bool writable = ::access(places.programDir.c_str(), W_OK) == 0;
  if (writable && !installed) return {places.programDir, false};
  const std::filesystem::path xdg = std::filesystem::u8path(places.xdgDataHome);
  // An unset variable gives an empty path, which is not absolute, so it falls back to the user's
  // home just as a relative one does.
  const std::filesystem::path data =
      xdg.is_absolute() ? xdg : std::filesystem::u8path(places.userHome) / ".local" / "share";
  return {data / "epure", true};
}

}  // namespace epure
