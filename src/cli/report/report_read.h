#pragma once
// Reading one collected workstation: its settings (registration, clock and
// the [Report] section), its results file and the pictures the results name.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// A workstation, or why its folder is skipped.
struct WorkstationReading {
  std::optional<Workstation> workstation;
  std::string skipReason;
};

// `folder` is a home folder or its USER_RESULT folder.
WorkstationReading ReadWorkstation(const std::filesystem::path& folder);

// The file name at the end of a path written on Windows or Linux, or
// std::nullopt when it is no plain file name ("", ".", "..", a drive).
std::optional<std::string> PictureFileName(const std::string& storedPath);

}  // namespace epure::report
