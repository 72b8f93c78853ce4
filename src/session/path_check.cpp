/*
 * Checks paths on both sides of the 1251-encoded files: before storing, that the characters fit
 * the encoding, and after reading, that a picture path stays inside its folder. The first kind
 * returns a message, empty when there is no problem; the second throws.
 */
#include "session/path_check.h"

#include <algorithm>

#include "model/cp1251.h"
#include "model/file_error.h"

namespace epure {
namespace fs = std::filesystem;

std::string UnstorablePathMessage(const std::string& what, const std::string& utf8Path,
                                  const std::string& consequence) {
  const std::string character = FirstCharacterOutsideCp1251(utf8Path);
  if (character.empty()) return {};
  return what + " «" + utf8Path + "» содержит знак «" + character +
         "», которого нет в кодировке Windows-1251. Программа хранит пути в этой кодировке, поэтому " +
         consequence +
         ". Выберите папку, путь к которой состоит только из русских и латинских букв, цифр и обычных знаков.";
}

std::string DataPathProblem(const std::string& dataPath) {
  return UnstorablePathMessage("Путь к базе задач", dataPath, "задачи в этой папке не будут найдены");
}

std::string HomeFolderProblem(const fs::path& root) {
  // The absolute form is checked because the unsuitable character may be in a parent folder that a
  // relative root does not show.
  return UnstorablePathMessage("Папка программы", fs::absolute(root).u8string(),
                               "рисунки решений не будут найдены в окне просмотра решений");
}

fs::path SolutionPicture(const fs::path& imagesDir, const std::string& imagePath, const fs::path& resultsFile) {
  if (HasNoNul(imagePath)) {
    const fs::path picture = fs::u8path(imagePath);
    // The comparison is purely textual, so an absolute recorded path would not match a relative
    // images folder; the second test covers that case.
    if (IsInsideFolder(picture, imagesDir) || IsInsideFolder(picture, fs::absolute(imagesDir))) return picture;
  }
  std::string shown = imagePath;
  std::replace(shown.begin(), shown.end(), '\0', '?');
  throw FileFormatError("Файл результатов «" + resultsFile.u8string() + "» повреждён: рисунок «" + shown +
                        "» лежит вне папки рисунков «" + imagesDir.u8string() + "».");
}

bool HasNoNul(const std::string& text) { return text.find('\0') == std::string::npos; }

bool IsInsideFolder(const fs::path& path, const fs::path& folder) {
  // An empty folder is refused because it has no components to compare and would accept nearly any
  // path.
  if (!HasNoNul(path.native()) || !HasNoNul(folder.native()) || folder.empty()) return false;
  const fs::path inner = path.lexically_normal();
  const fs::path outer = folder.lexically_normal();
  auto in = inner.begin();
  for (auto out = outer.begin(); out != outer.end(); ++out) {
    if (out->empty()) continue;  // the trailing separator of "folder/"
    // Whole components are compared, so "/h/IMAGES2/a.jpg" is not inside "/h/IMAGES".
    if (in == inner.end() || *in != *out) return false;
    ++in;
  }
  // Normalising keeps leading ".." parts of a relative path: "../../x" matches the folder ".." and
  // is refused here for the ".." that remains.
  return std::none_of(in, inner.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace epure
