// An undo store kept in memory takes, gives back and discards snapshots exactly as the files of
// USER_RESULT/UNDO do, damaged and lost ones included.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_model.h"
#include "model/file_error.h"
#include "model/undo_index.h"
#include "support/case_names.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::Px;

// One undo store on the files of a home folder, one in memory; a step does the same to both.
struct TwinUndoStores {
  // The file side brings its own state, model, canvas and error sink, so nothing is shared between
  // the twins and a difference cannot be hidden by common data.
  testing::TestHome file;
  SharedState state;
  DrawingRecord drawing = EmptyDrawing();
  UndoMemory undo;
  testing::RecordingCanvas canvas;
  testing::RecordingErrorSink errors;
  // Members are initialised in the order they are declared, so the five objects this model is
  // built from must stay above it.
  DrawingModel memory{state, drawing, undo, canvas, errors};

  fs::path SnapshotFile(int number) const { return file.home.UndoDir() / (std::to_string(number) + ".vlk"); }
};

// A step fills either both or twins. The test looks at twins first, and calls both only when twins
// is empty, so a step with neither would call an empty function and throw.
struct UndoStep {
  const char* what;
  std::function<void(DrawingModel&)> both;               // the same call on either model
  std::function<void(TwinUndoStores&)> twins = nullptr;  // or the same change to either store
  bool command = false;                                  // a construction command: a snapshot is pending
};

// The lambda copies the pointer, not the text, so the name must outlive the script; the string
// literals in the table do. The rows are fixed, and only name and column tell one point from
// another.
UndoStep Construct(const char* name, long double x) {
  return {
      "construct",
      [=](DrawingModel& m) { m.AddPoint(false, ElementName::FromText(name), Px(x), Px(100), Px(x), Px(90)); },
      nullptr, true};
}
UndoStep Undo() {
  return {"undo", [](DrawingModel& m) { m.UndoLastChange({}); }};
}
UndoStep Reset() {
  return {"reset", [](DrawingModel& m) { m.ResetUndoStore(); }};
}
// Takes a snapshot without a construction, so the numbering can be tested while the drawing stays
// the same.
UndoStep Snapshot() {
  return {"snapshot", [](DrawingModel& m) { m.TakeUndoSnapshot(); }};
}
// The higher number comes first: (3, 2) deletes snapshots 3 and 2, while (1, 4) is an empty range.
UndoStep DeleteRange(int last, int first) {
  return {"delete range", [=](DrawingModel& m) { m.DeleteUndoFiles(last, first); }};
}
// Removes the snapshot behind the model's back and leaves the index alone, so the index still
// counts a snapshot that is gone.
UndoStep LoseSnapshot(int number) {
  return {"lose a snapshot", nullptr, [=](TwinUndoStores& t) {
            fs::remove(t.SnapshotFile(number));
            t.undo.snapshots.erase(number);
          }};
}
UndoStep LoseIndex() {
  return {"lose the index", nullptr, [](TwinUndoStores& t) {
            fs::remove(t.file.home.UndoIndex());
            t.undo.index.reset();
          }};
}
// The bytes go in unchecked, so a script can plant a damaged index. A whole one is two four-byte
// numbers, lowest byte first, count and then current: 0x10, 0x27, 0, 0 is 10000.
UndoStep PutIndex(std::vector<std::uint8_t> bytes) {
  return {"put an index", nullptr, [=](TwinUndoStores& t) {
            testing::WriteBytes(t.file.home.UndoIndex(), std::vector<char>(bytes.begin(), bytes.end()));
            t.undo.index = bytes;
          }};
}

struct UndoScript {
  const char* name;
  std::vector<UndoStep> steps;
};

class UndoInMemory : public ::testing::TestWithParam<UndoScript> {
 protected:
  // GoogleTest builds a new fixture for each script, so every script starts with fresh twins.
  TwinUndoStores t;

  // Runs a call on both models: both throw the same kind of error or neither does.
  void Both(const UndoStep& step, std::size_t number) {
    std::optional<std::string> fileError;
    std::optional<std::string> memoryError;
    // Raised on both sides before the call, since it is the pending flag that makes a construction
    // take its snapshot.
    if (step.command) t.file.state.SnapshotPending = t.state.SnapshotPending = true;
    try {
      step.both(t.file.model);
    } catch (const FileFormatError&) {
      fileError = "format";
    } catch (const FileError&) {
      fileError = "file";
    }
    try {
      step.both(t.memory);
    } catch (const FileFormatError&) {
      memoryError = "format";
    } catch (const FileError&) {
      memoryError = "file";
    }
    EXPECT_EQ(memoryError, fileError) << "step " << number << ": " << step.what;
  }

  // An unreadable index becomes an empty result, so two stores damaged alike compare equal instead
  // of ending the test with an exception.
  std::optional<std::pair<int, int>> Index(DrawingModel& m) {
    try {
      const UndoIndex index = m.ReadUndoIndex();
      return std::pair{index.count, index.current};
    } catch (const FileFormatError&) {
      return std::nullopt;
    }
  }

  // The snapshots by number, each as the drawing file's bytes.
  std::map<int, DrawingBytes> FileSnapshots() {
    std::map<int, DrawingBytes> snapshots;
    // Directory order is unspecified; the map sorts by number. Other files, such as the index, are
    // skipped by extension, and a .vlk file whose name is not a number would make stoi throw.
    for (const auto& entry : fs::directory_iterator(t.file.home.UndoDir()))
      if (entry.path().extension() == ".vlk")
        snapshots[std::stoi(entry.path().stem().string())] = EncodeDrawing(ReadDrawingFile(entry.path()));
    return snapshots;
  }
  std::map<int, DrawingBytes> MemorySnapshots() {
    std::map<int, DrawingBytes> snapshots;
    for (const auto& [number, drawing] : t.undo.snapshots) snapshots[number] = EncodeDrawing(drawing);
    return snapshots;
  }

  // Compares everything a step can change. The index is checked twice, through each model's reader
  // and as raw bytes, because two different damaged indexes would both read as empty.
  void ExpectSameStores(std::size_t number, const char* what) {
    const std::string where = "after step " + std::to_string(number) + ": " + what;
    EXPECT_EQ(Index(t.memory), Index(t.file.model)) << where;
    EXPECT_EQ(EncodeDrawing(t.drawing), EncodeDrawing(ReadDrawingFile(t.file.home.SessionDrawing())))
        << where;
    EXPECT_EQ(MemorySnapshots(), FileSnapshots()) << where;
    EXPECT_EQ(t.undo.index.has_value(), fs::exists(t.file.home.UndoIndex())) << where;
    // Both the optional and the file must exist before their bytes can be compared; a difference
    // in presence is already reported above.
    if (t.undo.index) {
      EXPECT_EQ(std::vector<char>(t.undo.index->begin(), t.undo.index->end()),
                testing::FileBytes(t.file.home.UndoIndex()))
          << where;
    }
    // These lists are not cleared between steps here, so one difference is reported again after
    // later steps; the first step named is the one to look at.
    EXPECT_EQ(t.errors.codes, t.file.errors.codes) << where;
    EXPECT_EQ(t.canvas.calls, t.file.canvas.calls) << where;
    EXPECT_EQ(t.state.SnapshotPending, t.file.state.SnapshotPending) << where;
  }
};

TEST_P(UndoInMemory, DoesWhatTheFilesDo) {
  const std::vector<UndoStep>& steps = GetParam().steps;
  // Comparing after each step, not only at the end, shows which step parted the twins.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].twins)
      steps[i].twins(t);
    else
      Both(steps[i], i);
    ExpectSameStores(i, steps[i].what);
  }
}

// Planted indexes reach states that would take long to build: 10000 of 10000 is a full store, and
// 4 with current 1 makes the next snapshot number 2 and discards 3 and 4. In the damaged script
// current 2 exceeds count 1, and Reset zeroes the index before the last command. Where an index is
// lost, the same command appears twice because the first try fails and restarts the store.
const UndoScript kUndoScripts[] = {
    {"three commands, two undos and a new command",
     {Reset(), Construct("A\"", 100), Construct("B\"", 120), Construct("C\"", 140), Undo(), Undo(),
      Construct("D\"", 160), Undo(), Undo(), Undo()}},
    {"a refused command takes no snapshot", {Reset(), Construct("A\"", 100), Construct("A\"", 200), Undo()}},
    {"no index and no snapshots is an empty store", {LoseIndex(), Undo(), Construct("A\"", 100), Undo()}},
    {"snapshots without their index fail the snapshot and restart the store",
     {Reset(), Construct("A\"", 100), Construct("B\"", 120), LoseIndex(), Construct("C\"", 140),
      Construct("C\"", 140), Undo()}},
    {"a lost snapshot steps back without changing the drawing",
     {Reset(), Construct("A\"", 100), Construct("B\"", 120), LoseSnapshot(2), Undo(), Undo()}},
    {"a full store starts again",
     {PutIndex({0x10, 0x27, 0, 0, 0x10, 0x27, 0, 0}), Construct("A\"", 100), Undo()}},
    {"snapshots past the current one go",
     {Reset(), Snapshot(), Snapshot(), Snapshot(), Snapshot(), PutIndex({4, 0, 0, 0, 1, 0, 0, 0}),
      Snapshot()}},
    {"a range of snapshots deleted",
     {Reset(), Snapshot(), Snapshot(), Snapshot(), Snapshot(), DeleteRange(3, 2), DeleteRange(1, 4),
      DeleteRange(9, 8)}},
    {"a damaged index refuses every step",
     {PutIndex({1, 0, 0, 0, 2, 0, 0, 0}), Construct("A\"", 100), Undo(), Snapshot(), Reset(),
      Construct("A\"", 100)}},
    {"a short index", {PutIndex({1, 0, 0, 0, 1}), Undo(), Construct("A\"", 100)}},
};

INSTANTIATE_TEST_SUITE_P(Table, UndoInMemory, ::testing::ValuesIn(kUndoScripts),
                         [](const ::testing::TestParamInfo<UndoScript>& info) {
                           return testing::CaseName(info.param.name);
                         });

}  // namespace
}  // namespace epure
