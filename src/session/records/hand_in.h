#pragma once
// The hand-in: a copy of a session's records in a folder of its own on the
// class's shared folder ([Work] HandIn), so that the teacher's report reads
// the class while it works. The home folder stays the truth; the hand-in
// only reads it.
//
// SHARE/<date>/<workstation>-<surname>-<begin>/ holds USER_RESULT with what
// the class report reads from a home folder (the results file, the settings
// file, IMAGES, ARCHIVE and any other file of USER_RESULT except the session
// drawing, the undo store, the session lock and the program's log), and the
// manifest HANDIN.txt beside it, written last: the hand-in's time and every
// file with its size and checksum, so that a reader can tell a whole
// hand-in from one being written.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/home.h"
#include "model/settings_store.h"

namespace epure {

inline constexpr const char* kHandInManifest = "HANDIN.txt";
// The longest surname part of a hand-in folder's name, in characters.
inline constexpr std::size_t kHandInSurnameCharacters = 60;

// `text` as a part of a file name that every file system takes: what
// Windows refuses or a shell splits ("<>:\"/\\|?*", blanks, control
// characters) becomes '_', letters of any alphabet stay, and the result is
// cut to `maxCharacters` characters (never inside a UTF-8 character).
std::string SafeNamePart(const std::string& text, std::size_t maxCharacters);

// "<workstation>-<surname>-<HH-MM-SS>", each part made safe.
std::string HandInFolderName(const std::string& workstation, const std::string& surname,
                             const std::string& begin);

// SHARE/<date>/<name> of the session the settings record, or std::nullopt
// before a registration.
std::optional<std::filesystem::path> HandInFolder(const SettingsStore& settings,
                                                  const std::filesystem::path& share);

// One file of a hand-in as its manifest lists it.
struct HandInFile {
  std::string path;  // relative to the hand-in folder, '/' separated: "USER_RESULT/result.dat"
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;  // FNV-1a, 64 bits
};

struct HandInManifest {
  std::string time;  // "2026-12-18 09:05:13", when the hand-in was written
  std::vector<HandInFile> files;
};

std::uint64_t HandInChecksum(const std::uint8_t* data, std::size_t size);
std::string ManifestText(const HandInManifest& manifest);
// Throws FileError naming `source` when the text is no manifest.
HandInManifest ParseManifest(const std::string& text, const std::string& source);

// The hand-ins of one run of the program. It remembers what it has handed
// in, so that each hand-in writes only what changed since.
class HandIn {
 public:
  explicit HandIn(HomeFolder home) : home_(std::move(home)) {}

  // Hands the session in under `share` (which must exist: a share that is
  // not mounted is not made as a local folder). Each file is written beside
  // and renamed; the pictures and the archive first, then the other files,
  // then the results and the settings, then the manifest. Returns the folder,
  // or std::nullopt before a registration. Throws FileError.
  std::optional<std::filesystem::path> Run(const std::filesystem::path& share, const std::string& time);

 private:
  struct Handed {
    std::uint64_t size = 0;
    std::filesystem::file_time_type modified;
    HandInFile file;
  };
  HandInFile Copy(const std::filesystem::path& source, const std::filesystem::path& folder,
                  const std::string& relative, bool wholeRecords);

  HomeFolder home_;
  std::filesystem::path folder_;
  std::map<std::string, Handed> handed_;
};

}  // namespace epure
