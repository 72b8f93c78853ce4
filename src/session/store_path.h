#pragma once
// Paths inside the teacher's task store. A store copied from a system whose
// file names ignore case may hold "draw_files" where "DRAW_files" is looked
// for, so a path whose exact case is missing is looked up ignoring case.
#include <filesystem>

namespace epure {

// `path` itself when it exists; otherwise the existing path whose components
// equal those of `path` ignoring case; otherwise `path` unchanged.
std::filesystem::path ResolveStorePath(const std::filesystem::path& path);

}  // namespace epure
