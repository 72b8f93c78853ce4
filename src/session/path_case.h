#pragma once
// Files that come from a system whose file names ignore case: a task store
// copied from there may hold "draw_files" where "DRAW_files" is looked for,
// and help pages are asked for as "Index" while the file is index.html. A
// path whose exact case is missing is therefore looked up ignoring case.
#include <filesystem>

namespace epure {

// `path` itself when it exists; otherwise the existing path whose components
// equal those of `path` ignoring case; otherwise `path` unchanged.
std::filesystem::path ResolvePathIgnoringCase(const std::filesystem::path& path);

}  // namespace epure
