#pragma once
// The program's home folder and the fixed places under it.
#include <filesystem>
#include <string>

namespace epure {

class HomeFolder {
 public:
  explicit HomeFolder(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path UserResult() const { return root_ / "USER_RESULT"; }
  std::filesystem::path SessionDrawing() const { return UserResult() / "sesion.vlk"; }
  std::filesystem::path UndoDir() const { return UserResult() / "UNDO"; }
  std::filesystem::path UndoIndex() const { return UndoDir() / "index.dat"; }
  std::filesystem::path ArchiveDir() const { return UserResult() / "ARCHIVE"; }
  std::filesystem::path ArchiveIndex() const { return ArchiveDir() / "index.dat"; }
  std::filesystem::path ImagesDir() const { return UserResult() / "IMAGES"; }
  std::filesystem::path Settings() const { return UserResult() / "velkar.ini"; }
  std::filesystem::path TaskIndex() const { return UserResult() / "fileinfo.dat"; }
  std::filesystem::path TaskIndexWork() const { return UserResult() / "work.dat"; }
  std::filesystem::path Results() const { return UserResult() / "result.dat"; }
  std::filesystem::path HelpDir() const { return root_ / "HELP"; }
  std::filesystem::path Background() const { return root_ / "img.jpg"; }

  // Creates USER_RESULT and its UNDO, ARCHIVE and IMAGES folders when missing.
  void CreateFolders() const;

 private:
  std::filesystem::path root_;
};

// What decides where the home folder is.
struct HomePlaces {
  std::string epureHome;              // EPURE_HOME; empty when not set
  std::filesystem::path programDir;   // the executable's folder
  std::string xdgDataHome;            // XDG_DATA_HOME; empty when not set
  std::string userHome;               // HOME
};

// The folder of the help pages, the background picture and the demo task
// sources of an installed program: ../share/epure from the executable's
// folder, so that a package unpacked under any prefix finds it.
std::filesystem::path InstalledDataDir(const std::filesystem::path& programDir);

struct HomeChoice {
  std::filesystem::path root;
  // A home of the user's own, made on the first start from the installed data folder.
  bool perUser = false;
};

// EPURE_HOME when set. Otherwise the executable's folder, when it can be
// written and is not the bin folder of an installed program (one with
// ../share/epure beside it: even when it can be written, as it can for root,
// /usr/bin is no place for results). Otherwise $XDG_DATA_HOME/epure when
// that is an absolute path, else ~/.local/share/epure.
HomeChoice ChooseHomeRoot(const HomePlaces& places);

}  // namespace epure
