// The manifest of a hand-in, HANDIN.txt on the class's shared folder: the
// reader, and what it accepted written and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/file_error.h"
#include "session/records/hand_in.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  HandInManifest manifest;
  try {
    manifest = ParseManifest(std::string(reinterpret_cast<const char*>(data), size), "HANDIN.txt");
  } catch (const FileError&) {
    return 0;
  }
  const HandInManifest again = ParseManifest(ManifestText(manifest), "HANDIN.txt");
  if (again.time != manifest.time || again.files.size() != manifest.files.size()) std::abort();
  for (std::size_t i = 0; i < again.files.size(); ++i)
    if (again.files[i].path != manifest.files[i].path || again.files[i].size != manifest.files[i].size ||
        again.files[i].checksum != manifest.files[i].checksum)
      std::abort();
  return 0;
}
