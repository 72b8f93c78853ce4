// Condition texts of the task store (code page 1251 or UTF-8, first line only).
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/store/task_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto file = fuzz::FuzzFolder() / "A1.txt";
  fuzz::WriteInput(file, data, size);
  try {
    ReadConditionText(file);
  } catch (const FileError&) {
  }
  return 0;
}
