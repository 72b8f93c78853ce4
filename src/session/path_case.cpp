/*
 * Finds an existing path by walking the components from the root down, listing a folder only where
 * the exact name is missing.
 */
#include "session/path_case.h"

#include <QString>
#include <system_error>

namespace epure {
namespace {

bool SameIgnoringCase(const std::filesystem::path& a, const std::filesystem::path& b) {
  return QString::fromStdString(a.u8string())
             .compare(QString::fromStdString(b.u8string()), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::filesystem::path ResolvePathIgnoringCase(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) return path;
  std::filesystem::path resolved = path.root_path();
  for (const auto& part : path.relative_path()) {
    std::filesystem::path next = resolved / part;
    // "." and ".." are taken as they are, since a directory listing does not return them.
    if (part.empty() || part == "." || part == ".." || std::filesystem::exists(next, error)) {
      resolved = next;
      continue;
    }
    // A relative path starts with nothing resolved, so "." is listed instead, while the result is
    // still built without it.
    const std::filesystem::path folder = resolved.empty() ? std::filesystem::path(".") : resolved;
    bool found = false;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (SameIgnoringCase(it->path().filename(), part)) {
        next = resolved / it->path().filename();
        found = true;
        break;
      }
    }
    // One unmatched component discards the partial result, so the caller gets back the name it
    // asked for.
    if (!found) return path;
    resolved = next;
  }
  return resolved;
}

}  // namespace epure
