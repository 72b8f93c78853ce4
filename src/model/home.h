#pragma once
// The program's home folder and the fixed places under it.
#include <filesystem>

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

}  // namespace epure
