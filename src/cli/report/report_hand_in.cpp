/*
 * Reads the class from folders that may be written to at the same moment. CollectHandIns expands
 * the given folders, takes a FolderState of each, waits while an unfinished hand-in still changes,
 * and then has CollectClass read the same folders. It takes the states again afterwards: equal
 * signatures mean the folders held still during the reading, different ones start another try. The
 * states also supply the live facts and the signature returned with the report, and `seen` carries
 * them from one call to the next.
 */
#include "cli/report/report_hand_in.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <thread>

#include "cli/report/class_report.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_case.h"
#include "session/records/hand_in.h"
#include "session/run/settings.h"

namespace epure::report {
namespace {

namespace fs = std::filesystem;

// A hand-in is written in milliseconds; a reader waits this long for one to become whole.
constexpr int kWholeTries = 100;
// A hand-in that stays unfinished this many looks in a row has lost its writer.
constexpr int kSettledTries = 10;
// Bounds the waiting: kWholeTries looks have at most 99 pauses between them, about 2 seconds, and
// kSettledTries unchanged looks take about 0.2 seconds, plus the time of the reading itself.
constexpr auto kWholeWait = std::chrono::milliseconds(20);
constexpr std::size_t kLargestManifest = std::size_t{4} << 20;

fs::path UserResultFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::path inside = ResolvePathIgnoringCase(folder / "USER_RESULT");
  return fs::is_directory(inside, ec) ? inside : folder;
}

bool IsWorkstationFolder(const fs::path& folder) {
  std::error_code ec;
  return fs::is_regular_file(folder / kHandInManifest, ec) ||
         fs::is_regular_file(ResolvePathIgnoringCase(UserResultFolder(folder) / "velkar.ini"), ec);
}

std::string FileStamp(const fs::path& file) {
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  // A missing file has a stamp of its own, so its appearing changes the observed state just as a
  // new size or time does.
  if (ec) return "-;";
  const auto time = fs::last_write_time(file, ec).time_since_epoch().count();
  return std::to_string(size) + "@" + std::to_string(time) + ";";
}

// A file the manifest lists directly in USER_RESULT: small, and checked byte for byte.
bool Checksummed(const std::string& path) { return path.find('/') == path.rfind('/'); }

// The cheap test of the length comes first, and bytes are read only for files that Checksummed
// accepts: USER_RESULT/velkar.ini has one slash and is summed, while a file one folder deeper is
// checked by length alone.
void CheckListedFile(const fs::path& folder, const HandInFile& listed, FolderState& state) {
  const fs::path file = folder / fs::u8path(listed.path);
  std::error_code ec;
  const auto size = fs::file_size(file, ec);
  if (ec || size != listed.size) {
    state.whole = false;
    state.problem = ec ? "нет файла " + listed.path : "файл " + listed.path + " не той длины, что при сдаче";
    return;
  }
  if (!Checksummed(listed.path)) return;
  const std::vector<std::uint8_t> bytes = ReadFileBytes(file, static_cast<std::size_t>(size));
  if (HandInChecksum(bytes.data(), bytes.size()) != listed.checksum) {
    state.whole = false;
    state.problem = "файл " + listed.path + " не тот, что при сдаче";
  }
}

std::map<fs::path, FolderState> ReadStates(const std::vector<fs::path>& folders) {
  std::map<fs::path, FolderState> states;
  for (const fs::path& folder : folders) states[folder] = ReadFolderState(folder);
  return states;
}

std::string Signature(const std::map<fs::path, FolderState>& states) {
  std::string signature;
  for (const auto& [folder, state] : states) signature += folder.u8string() + "\n" + state.observed + "\n";
  return signature;
}

// Whether a hand-in that is not whole may still be at work: it changed
// within the last kSettledTries looks. `still` counts the looks each stayed the same.
bool BeingWritten(const std::map<fs::path, FolderState>& states, const std::map<fs::path, FolderState>& seen,
                  std::map<fs::path, int>& still) {
  bool writing = false;
  for (const auto& [folder, state] : states) {
    if (state.whole) continue;
    const auto before = seen.find(folder);
    int& looks = still[folder];
    // A state with no equal predecessor starts at 0 and each equal look adds 1, so a hand-in first
    // met in this call settles on its eleventh look. If `seen` already holds the same state from
    // an earlier call, the first look counts as 1 and the tenth settles it.
    looks = before != seen.end() && before->second.observed == state.observed ? looks + 1 : 0;
    // There is no early return here, because the counters of the remaining folders must advance in
    // this look too.
    writing = writing || looks < kSettledTries;
  }
  return writing;
}

std::string CurrentTaskText(const Workstation& station) {
  const fs::path settings = ResolvePathIgnoringCase(station.userResult / "velkar.ini");
  const CurrentTask task = ReadCurrentTask(IniSettings(settings));
  if (task.section <= 0 || task.task <= 0) return {};
  return std::to_string(task.section) + "." + std::to_string(task.task);
}

void AddLiveFacts(ClassReport& report, const std::map<fs::path, FolderState>& states) {
  for (Workstation& station : report.workstations) {
    // Settings that cannot be read cost the station its task text, not the class its report.
    try {
      station.live.currentTask = CurrentTaskText(station);
    } catch (const std::exception&) {
      station.live.currentTask.clear();
    }
    const auto state = states.find(station.folder);
    if (state == states.end() || !state->second.handIn) continue;
    station.live.handInTime = state->second.time;
    if (!state->second.whole) station.live.damage = "сдача не завершена: " + state->second.problem;
  }
}

}  // namespace

// A folder with no workstation folder directly inside stays in the list itself, so it does not
// vanish without a word. What is found inside is sorted because directory iteration has no fixed
// order; the order of the given folders is kept.
std::vector<fs::path> ExpandWorkstationFolders(const std::vector<fs::path>& given) {
  std::vector<fs::path> folders;
  for (const fs::path& folder : given) {
    std::error_code ec;
    std::vector<fs::path> inside;
    if (fs::is_directory(folder, ec) && !IsWorkstationFolder(folder)) {
      for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && IsWorkstationFolder(it->path())) inside.push_back(it->path());
    }
    if (inside.empty()) {
      folders.push_back(folder);
      continue;
    }
    std::sort(inside.begin(), inside.end());
    folders.insert(folders.end(), inside.begin(), inside.end());
  }
  return folders;
}

FolderState ReadFolderState(const fs::path& folder) {
  FolderState state;
  const fs::path manifestFile = folder / kHandInManifest;
  std::error_code ec;
  if (!fs::is_regular_file(manifestFile, ec)) {
    const fs::path userResult = UserResultFolder(folder);
    state.observed = FileStamp(ResolvePathIgnoringCase(userResult / "velkar.ini")) +
                     FileStamp(ResolvePathIgnoringCase(userResult / "result.dat"));
    return state;
  }
  state.handIn = true;
  try {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(manifestFile, kLargestManifest);
    const std::string text(bytes.begin(), bytes.end());
    // Stored before parsing, so a manifest that cannot be parsed yet still shows a change when
    // more of it arrives.
    state.observed = text;
    const HandInManifest manifest = ParseManifest(text, PathText(manifestFile));
    state.time = manifest.time;
    for (const HandInFile& listed : manifest.files) {
      // Stamps are still taken after the first problem, because BeingWritten must notice a later
      // file that keeps growing. The checking stops there, so `problem` names the first file that
      // is not as listed.
      state.observed += FileStamp(folder / fs::u8path(listed.path));
      if (state.whole) CheckListedFile(folder, listed, state);
    }
  } catch (const FileError& error) {
    state.whole = false;
    state.problem = error.what();
  }
  return state;
}

std::string FoldersSignature(const std::vector<fs::path>& given) {
  return Signature(ReadStates(ExpandWorkstationFolders(given)));
}

HandInCollection CollectHandIns(const std::vector<fs::path>& given, const std::optional<fs::path>& store,
                                std::map<fs::path, FolderState>& seen) {
  HandInCollection collection;
  std::map<fs::path, FolderState> states;
  std::map<fs::path, int> still;
  for (int attempt = 0; attempt < kWholeTries; ++attempt) {
    const std::vector<fs::path> folders = ExpandWorkstationFolders(given);
    states = ReadStates(folders);
    const bool lastTry = attempt + 1 == kWholeTries;
    const bool writing = BeingWritten(states, seen, still);
    seen = states;
    if (!lastTry && writing) {
      std::this_thread::sleep_for(kWholeWait);
      continue;
    }
    collection.report = CollectClass(folders, store);
    const std::map<fs::path, FolderState> after = ReadStates(folders);
    if (lastTry || Signature(after) == Signature(states)) break;
    seen = after;
  }
  AddLiveFacts(collection.report, states);
  // Describes the states from before the reading. The last try is accepted even if the folders
  // changed meanwhile, and that change then makes a later FoldersSignature differ.
  collection.signature = Signature(states);
  seen = states;
  return collection;
}

}  // namespace epure::report
