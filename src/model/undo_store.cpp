#include <array>
#include <string>
#include <system_error>

#include "model/byte_order.h"
#include "model/drawing_model.h"
#include "model/file_error.h"
#include "model/file_io.h"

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

// A store that was never reset holds nothing to undo.
UndoIndex DrawingModel::ReadUndoIndex() {
  std::error_code ec;
  if (!fs::exists(home_.UndoIndex(), ec)) return {};
  const auto bytes = ReadFileBytes(home_.UndoIndex(), kUndoIndexSize);
  if (bytes.size() < kUndoIndexSize) {
    throw FileFormatError("Файл " + PathText(home_.UndoIndex()) + " повреждён: в нём " +
                          std::to_string(bytes.size()) + " байт вместо " + std::to_string(kUndoIndexSize) +
                          ".");
  }
  const UndoIndex index{GetInt32(bytes.data()), GetInt32(bytes.data() + 4)};
  if (index.count < 0 || index.current < 0 || index.current > index.count || index.count > kMaxUndoSnapshots) {
    throw FileFormatError("Файл " + PathText(home_.UndoIndex()) + " повреждён: число снимков " +
                          std::to_string(index.count) + ", текущий снимок " + std::to_string(index.current) +
                          " (снимков может быть от 0 до " + std::to_string(kMaxUndoSnapshots) +
                          ", текущий не больше их числа).");
  }
  return index;
}

// The index goes first: a crash before the snapshots are gone leaves an
// empty store with stray files, never an index naming deleted snapshots.
void DrawingModel::ResetUndoStore() {
  WriteUndoIndex(home_, {});
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(home_.UndoDir(), ec)) {
    if (entry.path().extension() == kSnapshotExtension) {
      std::error_code removeError;
      fs::remove(entry.path(), removeError);
    }
  }
}

void DrawingModel::DeleteUndoFiles(int last, int first) {
  for (int number = first; number <= last; ++number) {
    std::error_code ignored;
    fs::remove(SnapshotFile(home_, number), ignored);
  }
}

void DrawingModel::TakeUndoSnapshot() {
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
  EnsureUndoDir(home_);
  CopyFileOver(home_.SessionDrawing(), SnapshotFile(home_, index.count));
  WriteUndoIndex(home_, index);
}

// A missing snapshot is reported and leaves the index and the drawing as
// they were, rather than stepping back over a change that is not undone.
void DrawingModel::UndoLastChange() {
  UndoIndex index = ReadUndoIndex();
  if (index.current <= 0) return;
  CopyFileOver(SnapshotFile(home_, index.current), home_.SessionDrawing());
  --index.current;
  WriteUndoIndex(home_, index);
  RebuildSessionDrawing();
}

}  // namespace epure
