#pragma once
// Shared pieces of the fuzz targets: one home folder per fuzzing process, in
// which each input is written as the file its reader expects.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <errno.h>

#include "model/home.h"

namespace epure::fuzz {

// USER_RESULT with its folders under a folder of the temporary directory
// named after the target (the seed files name paths under it); emptied at
// start and removed when the process ends normally.
inline const HomeFolder& FuzzHome() {
  struct Owner {
    HomeFolder home{std::filesystem::temp_directory_path() / ("epure-fuzz-" + std::string(program_invocation_short_name))};
    Owner() {
      std::filesystem::remove_all(home.Root());
      home.CreateFolders();
    }
    ~Owner() {
      std::error_code ignored;
      std::filesystem::remove_all(home.Root(), ignored);
    }
  };
  static Owner owner;
  return owner.home;
}

inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace epure::fuzz
