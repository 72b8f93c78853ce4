// JPEG pictures: the background picture and the attempt pictures the solutions viewer shows.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/records/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto file = fuzz::FuzzFolder() / "img.jpg";
  fuzz::WriteInput(file, data, size);
  try {
    DecodeJpeg(file);
  } catch (const FileError&) {
  }
  return 0;
}
