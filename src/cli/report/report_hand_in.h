#pragma once
// The class report over the class's shared folder: the hand-in folders the
// program writes there (session/hand_in.h) read exactly as home folders,
// never in the middle of a hand-in.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/report/report_data.h"

namespace epure::report {

// The folders to read: a workstation folder (a home, its USER_RESULT or a
// hand-in) as it is; a folder that is none but holds such folders (a day
// of the class's hand-ins) stands for them, in name order. A hand-in whose
// settings are not written yet (its first hand-in is being written) is not
// one yet.
std::vector<std::filesystem::path> ExpandWorkstationFolders(const std::vector<std::filesystem::path>& given);

// A folder as its files are now: for a hand-in, whether every file its
// manifest lists is there as listed.
struct FolderState {
  bool handIn = false;
  bool whole = true;
  std::string time;      // the manifest's hand-in time
  std::string problem;   // what is not as listed
  std::string observed;  // the manifest and its files' sizes and times: changes while a writer works
};
FolderState ReadFolderState(const std::filesystem::path& folder);

struct HandInCollection {
  ClassReport report;
  std::string signature;  // of every folder's state the report was read from
};

// The class from folders whose hand-ins may be written meanwhile. A hand-in
// being written is waited for, and the class read again when a folder
// changed while it was read. `seen` keeps the states between the rounds of
// a watch: a hand-in that stays unfinished and unchanged (its writer was
// killed, or its share filled up) is read as it is and marked damaged.
HandInCollection CollectHandIns(const std::vector<std::filesystem::path>& given,
                                const std::optional<std::filesystem::path>& store,
                                std::map<std::filesystem::path, FolderState>& seen);

// The signature of the folders' states, cheaper than a collection: whether a watch has anything new.
std::string FoldersSignature(const std::vector<std::filesystem::path>& given);

}  // namespace epure::report
