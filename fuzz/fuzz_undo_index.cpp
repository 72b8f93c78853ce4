// The undo index USER_RESULT/UNDO/index.dat: the reader, and a snapshot and an
// undo taken over whatever it accepted.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/run/session_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  static fuzz::FuzzSession session;
  const SessionServices services = session.Services();
  DrawingModel& model = services.model;
  fuzz::WriteInput(session.Home().UndoIndex(), data, size);
  try {
    model.ReadUndoIndex();
  } catch (const FileError&) {
    return 0;
  }
  try {
    model.TakeUndoSnapshot();
    UndoLastChange(services);
    UndoLastChange(services);
  } catch (const FileError&) {
  }
  model.ResetUndoStore();
  return 0;
}
