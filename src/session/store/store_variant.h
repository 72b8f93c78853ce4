#pragma once
// Variant folders: a data path may hold variant-1 ... variant-N, each a whole
// task store with other numbers in the same tasks, so that neighbours in a
// class do not share answers. A workstation always gets the same variant,
// chosen from its number; a data path without them is the store itself.
// Every read of the store goes through TaskStoreFolder().
#include <filesystem>
#include <string>

#include "model/settings_store.h"
#include "model/shared_state.h"

namespace epure {

// The most variants a store is built with.
constexpr int kMaxVariants = 99;

// "variant-3".
std::string VariantFolderName(int variant);
// Whether a folder of that name is taken for a variant folder: "variant-"
// in any case, then digits.
bool IsVariantFolderName(const std::string& name);

// The number of variant folders in `dataPath`, 0 when it has none. A folder
// whose name is "variant-" and digits (in any case) is one; they must be
// numbered 1 .. N without gaps or leading zeros. Throws FileError naming the
// first folder out of that order.
int CountVariantFolders(const std::filesystem::path& dataPath);

// The variant of a workstation among `count`: (workstation - 1) mod count + 1,
// also for workstation numbers of 0 or below.
int VariantOfWorkstation(int workstation, int count);

// At the start of a session: StoreVariant from the data path's variant
// folders and Work/Computer (0 when there are none), recorded in [Report].
// Throws FileError naming a variant folder out of order.
void ChooseStoreVariant(SharedState& state, SettingsStore& settings);

// The folder that holds the task store in use: the data path, or its folder
// of the session's variant (found ignoring case).
std::string TaskStoreFolder(const SharedState& state);

}  // namespace epure
