// The results file: the reader, the counts and the grade the results window shows.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/results.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto file = fuzz::FuzzFolder() / "result.dat";
  fuzz::WriteInput(file, data, size);
  std::vector<ResultRecord> records;
  try {
    records = ReadResults(file);
  } catch (const FileError&) {
    return 0;
  }
  for (int section = 0; section <= 6; ++section) {
    CountAttempts(records, section);
    CountRightResults(records, section);
  }
  const int total = static_cast<int>(records.size());
  for (const int required : {0, 1, 6, 20}) ComputeGrade(total, CountRight(records), required);
  return 0;
}
