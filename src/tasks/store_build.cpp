// `build`: every source read for its variants, every variant made ready, and
// only then the store written, once or into each variant folder.
#include <algorithm>
#include <system_error>

#include "model/file_error.h"
#include "session/store/store_variant.h"
#include "tasks/task_builder.h"
#include "tasks/variants.h"

namespace epure::tasks {
namespace {

// A source's variants, each ready for a store.
struct PreparedTask {
  // Points into the caller's list of sources, which must neither grow nor go away while this is in
  // use.
  const VariantSource* source = nullptr;
  std::vector<TaskSource> tasks;  // variant k at k - 1
  std::vector<TaskRun> runs;
};

// "FILE:LINE: variant K: message (A.x=210, A.y=15)" from "FILE:LINE: message".
std::string VariantFault(const VariantSource& source, int variant, const std::string& fault) {
  const std::string file = source.file.string();
  std::string place = file + ": ";
  std::string message = fault;
  // The search starts behind the file name, so a ": " within the path does not split it.
  // "a.task:12: bad" gives the place "a.task:12: " and the message "bad"; a fault that does not
  // begin with the file name is kept whole as the message, with the file as its place.
  const std::size_t gap =
      fault.compare(0, file.size(), file) == 0 ? fault.find(": ", file.size()) : std::string::npos;
  if (gap != std::string::npos) {
    place = fault.substr(0, gap + 2);
    message = fault.substr(gap + 2);
  }
  const std::string values = DescribeVariant(source, VariantValues(source, variant), ", ");
  return place + "variant " + std::to_string(variant) + ": " + message +
         (values.empty() ? "" : " (" + values + ")");
}

// Every variant of one source, or the faults of those that fail.
PreparedTask Prepare(const VariantSource& source, std::vector<std::string>& faults,
                     std::vector<std::string>* notes) {
  // A failing variant does not stop the others, so one build lists the faults of all. After a
  // failure the lists are shorter and variant k is no longer at k - 1, so they may be used only
  // when there are no faults.
  PreparedTask prepared{&source, {}, {}};
  const bool variants = HasVariants(source);
  for (int variant = 1; variant <= source.variants; ++variant) {
    try {
      TaskSource task = TaskOfVariant(source, variant);
      TaskRun run = PrepareTask(task, variants ? RunMode::kBuildEverything : RunMode::kBuild);
      if (notes) notes->insert(notes->end(), run.notes.begin(), run.notes.end());
      // Both lists grow only after PrepareTask has succeeded, which keeps tasks and runs the same
      // length.
      prepared.tasks.push_back(std::move(task));
      prepared.runs.push_back(std::move(run));
    } catch (const SourceError& error) {
      faults.push_back(variants ? VariantFault(source, variant, error.what()) : error.what());
    }
  }
  return prepared;
}

void RemoveVariantFolders(const std::filesystem::path& dataPath) {
  std::error_code error;
  std::vector<std::filesystem::path> folders;
  // The folders are gathered first and removed afterwards, since removing entries during the walk
  // could disturb the iterator. A data path that does not exist sets `error`, and nothing is
  // removed.
  for (std::filesystem::directory_iterator it(dataPath, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code kindError;
    if (it->is_directory(kindError) && IsVariantFolderName(it->path().filename().u8string()))
      folders.push_back(it->path());
  }
  for (const std::filesystem::path& folder : folders) {
    std::filesystem::remove_all(folder, error);
    if (error) throw FileError("Не удаётся удалить папку " + folder.string());
  }
}

// The store of variant folder `folder`: each task's variant in that folder.
void WriteFolder(const std::vector<PreparedTask>& prepared, int folder, const std::filesystem::path& path) {
  std::vector<TaskSource> tasks;
  std::vector<TaskRun> runs;
  for (const PreparedTask& task : prepared) {
    // VariantInFolder counts from 1 and the lists from 0. Its result must lie within the source's
    // variants, as the lookups below do not check it.
    const std::size_t at = static_cast<std::size_t>(VariantInFolder(*task.source, folder) - 1);
    tasks.push_back(task.tasks[at]);
    runs.push_back(task.runs[at]);
  }
  std::filesystem::create_directories(path);
  WriteStore(tasks, runs, path);
}

}  // namespace

// Returns the faults; when there are any, the store on disk has not been touched. A FileError from
// the removal or the writing passes to the caller instead.
std::vector<std::string> BuildStore(const std::vector<std::filesystem::path>& sources,
                                    const std::filesystem::path& dataPath, int& taskCount,
                                    std::vector<std::string>* notes) {
  std::vector<std::string> faults;
  std::vector<VariantSource> read;
  for (const std::filesystem::path& file : sources) {
    try {
      read.push_back(ReadVariantSource(file));
    } catch (const SourceError& error) {
      // Reading goes on with the next file, so the faults of all sources come back together.
      faults.push_back(error.what());
    }
  }
  if (sources.empty()) faults.push_back("нет ни одного файла задачи (*.task)");
  std::vector<TaskSource> numbered;
  int folders = 1;
  std::vector<PreparedTask> prepared;
  for (const VariantSource& source : read) {
    if (notes && !source.ranges.empty() && source.variantsLine == 0)
      notes->push_back(
          Place(source.file, source.ranges.front().line) +
          ": предупреждение: диапазоны без строки variants дают один вариант (variants N — больше)");
    numbered.push_back(source.nominal);
    // The source with the most variants sets the number of folders: sources with 1, 3 and 5
    // variants give five.
    folders = std::max(folders, source.variants);
    prepared.push_back(Prepare(source, faults, notes));
  }
  for (std::string& fault : CheckNumbering(numbered)) faults.push_back(std::move(fault));
  // Set before the return for faults, so the caller gets the number of sources read even when
  // nothing is written.
  taskCount = static_cast<int>(read.size());
  if (!faults.empty()) return faults;

  // A store holds either variant folders or one store, never stale ones of an earlier build.
  RemoveVariantFolders(dataPath);
  if (folders == 1) {
    WriteFolder(prepared, 1, dataPath);
    return faults;
  }
  // The opposite case to the one above: the folders of a single store must go before variant
  // folders take their place.
  RemoveStoreFolders(dataPath);
  for (int folder = 1; folder <= folders; ++folder)
    WriteFolder(prepared, folder, dataPath / VariantFolderName(folder));
  return faults;
}

}  // namespace epure::tasks
