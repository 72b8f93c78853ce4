#pragma once
// Paths that come from the program's files. The task index, the results file
// and the archive index hold paths and names as code page 1251 texts, so a
// folder whose path has other characters cannot be stored in them; and a path
// read back from such a file is opened only when it lies where the program
// put it, never elsewhere on the computer.
#include <filesystem>
#include <string>

namespace epure {

// Empty when `path` can be written in code page 1251; otherwise the message
// for the teacher, naming the path, the first offending character and what
// `what` ("Папка с задачами", "Папка программы") then cannot do.
std::string UnstorablePathMessage(const std::string& what, const std::string& utf8Path,
                                  const std::string& consequence);

// The data path's problem as the chooser and the index build report it, or empty.
std::string DataPathProblem(const std::string& dataPath);
// The home folder's problem as the start reports it, or empty.
std::string HomeFolderProblem(const std::filesystem::path& root);

// Whether `path` names something inside `folder` (or the folder itself): no
// NUL character, and after lexical normalisation every component of the
// folder followed by further components none of which is "..". Neither path
// is looked up on the disk.
bool IsInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// The picture an attempt record of the results file names, when it lies in
// the home folder's IMAGES; throws FileFormatError naming the results file otherwise.
std::filesystem::path SolutionPicture(const std::filesystem::path& imagesDir, const std::string& imagePath,
                                      const std::filesystem::path& resultsFile);

// Whether a text read from a file can name a path at all (no NUL character).
bool HasNoNul(const std::string& text);

}  // namespace epure
