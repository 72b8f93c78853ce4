#include <string>
#include <system_error>
#include <vector>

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
constexpr const char* kUndoIndexInMemory = "индекс отмены в памяти";

fs::path SnapshotFile(const HomeFolder& home, int number) {
  return home.UndoDir() / (std::to_string(number) + kSnapshotExtension);
}

void EnsureUndoDir(const HomeFolder& home) {
  std::error_code ec;
  fs::create_directories(home.UndoDir(), ec);
  if (ec) throw FileError("Не удалось создать папку " + PathText(home.UndoDir()) + ".");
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

std::vector<std::uint8_t> EncodeUndoIndex(UndoIndex index) {
  std::vector<std::uint8_t> bytes(kUndoIndexSize);
  PutInt32(bytes.data(), index.count);
  PutInt32(bytes.data() + 4, index.current);
  return bytes;
}

bool DrawingModel::UndoIndexKept() const {
  if (undo_) return undo_->index.has_value();
  std::error_code ec;
  return fs::exists(Home().UndoIndex(), ec);
}

fs::path DrawingModel::UndoIndexName() const {
  return undo_ ? fs::u8path(kUndoIndexInMemory) : Home().UndoIndex();
}

void DrawingModel::WriteUndoIndex(UndoIndex index) {
  if (undo_) {
    undo_->index = EncodeUndoIndex(index);
    return;
  }
  EnsureUndoDir(Home());
  const std::vector<std::uint8_t> bytes = EncodeUndoIndex(index);
  ReplaceFile(Home().UndoIndex(), bytes.data(), bytes.size());
}

bool DrawingModel::SnapshotsKept() const {
  if (undo_) return !undo_->snapshots.empty();
  std::error_code ec;
  if (!fs::is_directory(Home().UndoDir(), ec)) return false;
  for (const auto& entry : fs::directory_iterator(Home().UndoDir(), ec))
    if (entry.path().extension() == kSnapshotExtension) return true;
  return false;
}

void DrawingModel::KeepSnapshot(int number) {
  if (undo_) {
    undo_->snapshots[number] = *memory_;
    return;
  }
  EnsureUndoDir(Home());
  CopyFileOver(Home().SessionDrawing(), SnapshotFile(Home(), number));
}

void DrawingModel::RestoreSnapshot(int number) {
  if (!undo_) return CopyFileOver(SnapshotFile(Home(), number), Home().SessionDrawing());
  const auto snapshot = undo_->snapshots.find(number);
  if (snapshot != undo_->snapshots.end()) *memory_ = snapshot->second;
}

// A store that was never reset holds nothing to undo.
UndoIndex DrawingModel::ReadUndoIndex() {
  if (!UndoIndexKept()) return {};
  if (undo_) return DecodeUndoIndex(*undo_->index, UndoIndexName());
  return DecodeUndoIndex(ReadFileBytes(Home().UndoIndex(), kUndoIndexSize), Home().UndoIndex());
}

// The index goes first: a crash before the snapshots are gone leaves an
// empty store with stray files, never an index naming deleted snapshots.
void DrawingModel::ResetUndoStore() {
  WriteUndoIndex({});
  if (undo_) return undo_->snapshots.clear();
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(Home().UndoDir(), ec)) {
    if (entry.path().extension() == kSnapshotExtension) {
      std::error_code removeError;
      fs::remove(entry.path(), removeError);
    }
  }
}

void DrawingModel::DeleteUndoFiles(int last, int first) {
  if (undo_) {
    if (first <= last)
      undo_->snapshots.erase(undo_->snapshots.lower_bound(first), undo_->snapshots.upper_bound(last));
    return;
  }
  for (int number = first; number <= last; ++number) {
    std::error_code ignored;
    fs::remove(SnapshotFile(Home(), number), ignored);
  }
}

void DrawingModel::TakeUndoSnapshot() {
  // Snapshots without their index are a history whose numbering is unknown:
  // a new snapshot could silently replace one of them. The snapshot fails,
  // and the store starts again empty so that the next command can be undone.
  // With no snapshot kept a missing index is simply an empty store.
  if (!UndoIndexKept() && SnapshotsKept()) {
    ResetUndoStore();
    throw FileError("Не найден файл " + PathText(UndoIndexName()) +
                    ": прежние шаги построения отменить нельзя. Построение не выполнено, повторите его.");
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
  KeepSnapshot(index.count);
  WriteUndoIndex(index);
}

// A snapshot that cannot be copied back is not reported: the index still
// steps back and the redraw shows the session drawing as it is. The lost
// snapshot costs that one step, and the steps before it stay reachable.
void DrawingModel::UndoLastChange(TaskNumber task) {
  UndoIndex index = ReadUndoIndex();
  if (index.current <= 0) return;
  try {
    RestoreSnapshot(index.current);
  } catch (const FileError&) {
  }
  --index.current;
  WriteUndoIndex(index);
  RebuildSessionDrawing(task);
}

}  // namespace epure
