// The answer file of the task store: the reader and the solution test over it.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "model/fixed4.h"
#include "session/store/answers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto file = fuzz::FuzzFolder() / "answer.dat";
  fuzz::WriteInput(file, data, size);
  std::vector<AnswerRecord> records;
  try {
    records = ReadAnswers(file);
  } catch (const FileError&) {
    return 0;
  }
  // The student's point is anywhere a drawing can put it.
  const Fixed4 probes[] = {0, ToFixed(260), -ToFixed(1), ToFixed(120)};
  for (const AnswerRecord& r : records) {
    for (const Fixed4 p : probes) {
      try {
        CheckAnswer(file, r.section, r.task, p, p, p);
      } catch (const FileError&) {
      }
    }
  }
  return 0;
}
