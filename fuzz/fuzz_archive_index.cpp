// The archive index USER_RESULT/ARCHIVE/index.dat: the reader, its rebuilding
// from the archived drawings, the correction list and reopening each archived
// drawing it names.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/records/archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  static fuzz::FuzzSession session;
  const HomeFolder& home = session.Home();
  fuzz::WriteInput(home.ArchiveIndex(), data, size);
  try {
    ReadArchiveIndex(home);
    ArchiveListLines(home);
  } catch (const FileError&) {
  }
  std::vector<ArchiveRecord> records;
  try {
    records = ReadArchiveIndexRebuilding(home).records;
  } catch (const FileError&) {
    return 0;
  }
  const SessionServices services = session.Services();
  for (std::size_t i = 0; i < records.size() && i < 8; ++i) {
    try {
      ReopenArchivedSolution(services, static_cast<int>(i));
    } catch (const FileError&) {
    }
  }
  return 0;
}
