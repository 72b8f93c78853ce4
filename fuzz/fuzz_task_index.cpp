// The task index USER_RESULT/fileinfo.dat: the reader, the task list, and the
// condition and drawing of every task it names.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "model/drawing_record.h"
#include "model/file_error.h"
#include "session/store/task_store.h"

namespace {

// A store of three small tasks in section 1 where the seed indexes point:
// a fixed folder, whatever the temporary directory is.
std::string LayStore() {
  using namespace epure;
  static const fuzz::OwnedFolder root("/tmp/epure-fuzz-fuzz_task_index");
  const auto store = root.Path() / "TASKS";
  std::filesystem::create_directories(store / "DRAW_files" / "Razdel_1");
  std::filesystem::create_directories(store / "STORY_files" / "Razdel_1");
  for (int task = 1; task <= 3; ++task) {
    const std::string name = "A" + std::to_string(task);
    DrawingRecord drawing;
    drawing.pointCount = 1;
    drawing.points[0].x = ToFixed(100 + task);
    drawing.points[0].y = ToFixed(100);
    drawing.points[0].name = ElementName::FromText("A\"");
    drawing.points[0].condition = 1;
    WriteDrawingFile(store / "DRAW_files" / "Razdel_1" / (name + ".vlk"), drawing);
    std::ofstream(store / "STORY_files" / "Razdel_1" / (name + ".txt")) << "Task " << task << "\r\n";
  }
  return store.string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  static fuzz::FuzzSession session;
  const HomeFolder& home = session.Home();
  static const std::string store = LayStore();
  const SessionServices services = session.Services();
  services.state.DataPath = store;
  fuzz::WriteInput(home.TaskIndex(), data, size);
  std::vector<TaskIndexRecord> records;
  try {
    records = ReadTaskIndex(home.TaskIndex());
    TaskListLines(home);
  } catch (const FileError&) {
    return 0;
  }
  for (std::size_t i = 0; i < records.size() && i < 8; ++i) {
    try {
      ConditionOfTask(home, services.state.DataPath, static_cast<int>(i));
    } catch (const FileError&) {
    }
    try {
      StartTask(services, static_cast<int>(i));
    } catch (const FileError&) {
    }
  }
  return 0;
}
