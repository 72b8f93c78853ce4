#pragma once
// The home folder of an installed program, made on its first start for the
// user who starts it: the help pages and the background picture copied from
// the installed data folder, the demo task store built from the task sources
// there by the same builder as `epure-tasks build`, and settings that point
// the start window at that store.
#include <filesystem>

#include "model/home.h"

namespace epure::tasks {

// Where the demo task store of a per-user home is built.
std::filesystem::path DemoStoreDir(const HomeFolder& home);

// Lays out `home` from `dataDir` (HELP/, img.jpg, tasks/) unless its settings
// file exists already, which marks a home made before: then nothing is
// touched. The settings file is written last, so a start that failed halfway
// tries again the next time. Throws (FileError, SourceError) naming what failed.
void MakeFirstStartHome(const HomeFolder& home, const std::filesystem::path& dataDir);

}  // namespace epure::tasks
