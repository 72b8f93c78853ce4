// The undo index USER_RESULT/UNDO/index.dat: the reader, and a snapshot and an
// undo taken over whatever it accepted.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  static fuzz::FuzzSession session;
  DrawingModel& model = session.model;
  fuzz::WriteInput(session.home.UndoIndex(), data, size);
  try {
    model.ReadUndoIndex();
  } catch (const FileError&) {
    return 0;
  }
  try {
    model.TakeUndoSnapshot();
    model.UndoLastChange();
    model.UndoLastChange();
  } catch (const FileError&) {
  }
  model.ResetUndoStore();
  return 0;
}
