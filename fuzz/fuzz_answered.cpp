// What a student answered beside the results (USER_RESULT/answered.txt): the
// reader the class report uses, on the file's bytes in memory, and the text
// it shows of every line. The reader takes only the writer's own form, so the
// lines it accepts must write back to the very bytes read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/file_error.h"
#include "session/records/answered.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<AnsweredLine> lines;
  try {
    lines = DecodeAnswered(bytes, "«answered.txt»");
  } catch (const FileError&) {
    return 0;
  }
  std::string written;
  for (const AnsweredLine& line : lines) {
    AnsweredText(line);
    written += EncodeAnsweredLine(line);
  }
  if (written != bytes) std::abort();
  return 0;
}
