/*
 * Lays out a home folder once, with the settings file as the mark that it is done. That file is
 * looked for first and written only after the copies and the task store have succeeded, because a
 * failure in either throws before the settings are reached. Keep any new step that can fail ahead
 * of the settings.
 */
#include "tasks/first_start.h"

#include <string>
#include <system_error>
#include <vector>

#include "model/file_error.h"
#include "model/file_io.h"
#include "session/run/settings.h"
#include "tasks/task_builder.h"

namespace epure::tasks {
namespace {

namespace fs = std::filesystem;

// The start window's two numbers for a fresh home: workstation 1, 45 minutes.
constexpr int kFirstWorkstation = 1;
constexpr int kFirstSessionMinutes = 45;

void CopyMissing(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  // An error in this test reads as "absent", so the copy is tried and reports the failure itself.
  if (fs::exists(to, ec)) return;
  fs::copy(from, to, fs::copy_options::recursive, ec);
  if (ec)
    throw FileError("Не удалось скопировать " + PathText(from) + " в " + PathText(to) + ": " + ec.message());
}

int CountHintPages(const fs::path& helpDir) {
  int count = 0;
  std::error_code ec;
  // A HINT folder that cannot be opened sets ec and gives 0. Names must start with "hint" and end
  // in ".html": hint3.html counts, hint3.txt does not.
  for (fs::directory_iterator it(helpDir / "HINT", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind("hint", 0) == 0 && it->path().extension() == ".html") ++count;
  }
  return count;
}

}  // namespace

fs::path DemoStoreDir(const HomeFolder& home) { return home.Root() / "TASKS"; }

void MakeFirstStartHome(const HomeFolder& home, const fs::path& dataDir) {
  std::error_code ec;
  if (fs::exists(home.Settings(), ec)) return;
  home.CreateFolders();
  CopyMissing(dataDir / "HELP", home.HelpDir());
  CopyMissing(dataDir / "img.jpg", home.Background());

  int taskCount = 0;
  const std::vector<std::string> faults =
      BuildStore(FindTaskSources(dataDir / "tasks"), DemoStoreDir(home), taskCount);
  if (!faults.empty())
    throw FileError("Не удалось собрать демонстрационные задачи в " + PathText(DemoStoreDir(home)) + ": " +
                    faults.front());

  IniSettings settings(home.Settings());
  WriteBasePath(settings, DemoStoreDir(home).u8string());
  // The pages are counted in the home's own copy, so this must follow the copying of HELP.
  WriteHintPageCount(settings, CountHintPages(home.HelpDir()));
  SaveWorkSettings(settings, kFirstWorkstation, kFirstSessionMinutes);
}

}  // namespace epure::tasks
