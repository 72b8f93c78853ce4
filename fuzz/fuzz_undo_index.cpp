// The undo index USER_RESULT/UNDO/index.dat: the reader's checks on the bytes in
// memory, and a snapshot and an undo taken over whatever they accepted.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "model/undo_index.h"
#include "session/run/session_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  static fuzz::FuzzSession session;
  // The reader's checks in memory; only an index they accept goes on to the
  // files, where the snapshot and the undo act on it.
  try {
    DecodeUndoIndex(std::vector<std::uint8_t>(data, data + size), session.Home().UndoIndex());
  } catch (const FileError&) {
    return 0;
  }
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
