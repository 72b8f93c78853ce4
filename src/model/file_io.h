#pragma once
// Whole-file reads and crash-safe replacement of small binary files. Every
// failure throws FileError with a Russian message that names the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace epure {

// The path as the messages show it.
std::string PathText(const std::filesystem::path& file);

// At most `limit` bytes from the start of an existing file.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file, std::size_t limit);

// Writes the bytes to a temporary beside the file and renames it over the file.
void ReplaceFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// Copies `from` over `to` through a temporary beside `to`.
void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace epure
