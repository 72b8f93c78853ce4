#include <array>
#include <string>
#include <system_error>

#include "model/byte_order.h"
#include "model/drawing_model.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "model/undo_index.h"

namespace epure {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kUndoIndexSize = 8;
constexpr const char* kSnapshotExtension = ".vlk";

fs::path SnapshotFile(const HomeFolder& home, int number) {
  return home.UndoDir() / (std::to_string(number) + kSnapshotExtension);
}

void EnsureUndoDir(const HomeFolder& home) {
  std::error_code ec;
  fs::create_directories(home.UndoDir(), ec);
  if (ec) throw FileError("Не удалось создать папку " + PathText(home.UndoDir()) + ".");
}

void WriteUndoIndex(const HomeFolder& home, UndoIndex index) {
  EnsureUndoDir(home);
  std::array<std::uint8_t, kUndoIndexSize> bytes{};
  PutInt32(bytes.data(), index.count);
  PutInt32(bytes.data() + 4, index.current);
  ReplaceFile(home.UndoIndex(), bytes.data(), bytes.size());
}

}  // namespace

UndoIndex DecodeUndoIndex(const std::vector<std::uint8_t>& bytes, const fs::path& file) {
  if (bytes.size() < kUndoIndexSize) {
    throw FileFormatError("Файл " + PathText(file) + " повреждён: в нём " + std::to_string(bytes.size()) +
                          " байт вместо " + std::to_string(kUndoIndexSize) + ".");
  }
  const UndoIndex index{GetInt32(bytes.data()), GetInt32(bytes.data() + 4)};
  if (index.count < 0 || index.current < 0 || index.current > index.count ||
      index.count > kMaxUndoSnapshots) {
    throw FileFormatError("Файл " + PathText(file) + " повреждён: число снимков " +
                          std::to_string(index.count) + ", текущий снимок " + std::to_string(index.current) +
                          " (снимков может быть от 0 до " + std::to_string(kMaxUndoSnapshots) +
                          ", текущий не больше их числа).");
  }
  return index;
}

// A store that was never reset holds nothing to undo.
UndoIndex DrawingModel::ReadUndoIndex() {
  std::error_code ec;
  if (!fs::exists(Home().UndoIndex(), ec)) return {};
  return DecodeUndoIndex(ReadFileBytes(Home().UndoIndex(), kUndoIndexSize), Home().UndoIndex());
}

// The index goes first: a crash before the snapshots are gone leaves an
// empty store with stray files, never an index naming deleted snapshots.
void DrawingModel::ResetUndoStore() {
  WriteUndoIndex(Home(), {});
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Home().UndoDir(), ec)) {
    if (entry.path().extension() == kSnapshotExtension) {
      std::error_code removeError;
      fs::remove(entry.path(), removeError);
    }
  }
}

void DrawingModel::DeleteUndoFiles(int last, int first) {
  for (int number = first; number <= last; ++number) {
    std::error_code ignored;
    fs::remove(SnapshotFile(Home(), number), ignored);
  }
}

void DrawingModel::TakeUndoSnapshot() {
  // Snapshots without their index are a history whose numbering is unknown:
  // a new snapshot could silently replace one of them. The snapshot fails,
  // and the store starts again empty so that the next command can be undone.
  // With no snapshot on disk a missing index is simply an empty store.
  std::error_code missing;
  if (!fs::exists(Home().UndoIndex(), missing) && fs::is_directory(Home().UndoDir(), missing)) {
    bool snapshotsLeft = false;
    for (const auto& entry : fs::directory_iterator(Home().UndoDir(), missing))
      snapshotsLeft = snapshotsLeft || entry.path().extension() == kSnapshotExtension;
    if (snapshotsLeft) {
      ResetUndoStore();
      throw FileError("Не найден файл " + PathText(Home().UndoIndex()) +
                      ": прежние шаги построения отменить нельзя. Построение не выполнено, повторите его.");
    }
  }
  UndoIndex index = ReadUndoIndex();
  if (index.current < index.count) {
    DeleteUndoFiles(index.count, index.current + 1);
    index.count = index.current;
  }
  // A full store starts again rather than write an index no reader accepts.
  if (index.count >= kMaxUndoSnapshots) {
    ResetUndoStore();
    index = {};
  }
  ++index.count;
  index.current = index.count;
  EnsureUndoDir(Home());
  CopyFileOver(Home().SessionDrawing(), SnapshotFile(Home(), index.count));
  WriteUndoIndex(Home(), index);
}

// A snapshot that cannot be copied back is not reported: the index still
// steps back and the redraw shows the session drawing as it is. The lost
// snapshot costs that one step, and the steps before it stay reachable.
void DrawingModel::UndoLastChange(TaskNumber task) {
  UndoIndex index = ReadUndoIndex();
  if (index.current <= 0) return;
  try {
    CopyFileOver(SnapshotFile(Home(), index.current), Home().SessionDrawing());
  } catch (const FileError&) {
  }
  --index.current;
  WriteUndoIndex(Home(), index);
  RebuildSessionDrawing(task);
}

}  // namespace epure
