// The results file: both readers, the counts and the grade the results window shows.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/records/results.h"

// Feeds the input as a results file to both readers. A refusal by the first is ignored, one by the
// second ends the run, since the counts and grade use its records.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto file = fuzz::FuzzFolder() / "result.dat";
  fuzz::WriteInput(file, data, size);
  try {
    ReadResults(file);
  } catch (const FileError&) {
  }
  ReadableResults readable;
  try {
    readable = ReadWholeResults(file);
  } catch (const FileError&) {
    return 0;
  }
  // Damage does not end the run: the records that were readable are still counted and graded.
  if (readable.damaged) DamagedResultsMessage(file, readable.records.size());
  const std::vector<ResultRecord>& records = readable.records;
  for (int section = 0; section <= 6; ++section) {
    CountAttempts(records, section);
    CountRightResults(records, section);
  }
  const int total = static_cast<int>(records.size());
  // With three records, 0 and 1 required are exceeded, 6 and 20 not reached.
  for (const int required : {0, 1, 6, 20}) ComputeGrade(total, CountRight(records), required);
  return 0;
}
