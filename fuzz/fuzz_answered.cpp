// What a student answered beside the results (USER_RESULT/answered.txt): the
// reader the class report uses, and the text it shows of every line.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/records/answered.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto file = fuzz::FuzzFolder() / "answered.txt";
  fuzz::WriteInput(file, data, size);
  try {
    for (const AnsweredLine& line : ReadAnswered(file)) {
      AnsweredText(line);
      DecodeAnswered(EncodeAnsweredLine(line), "fuzz");
    }
  } catch (const FileError&) {
  }
  return 0;
}
