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

// The temporary a replacement writes beside `file` ("name.tmp"); a crash can
// leave it behind (see model/temporary_files.h).
std::filesystem::path TemporaryBeside(const std::filesystem::path& file);

// Writes the bytes to a temporary beside the file, flushes it to the disk and
// renames it over the file, then flushes the folder: after a crash or a power
// cut the file holds its old or its new content, whole.
void ReplaceFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// Appends the bytes to an existing file and flushes file and folder to the disk.
void AppendToFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size);

// Copies `from` over `to` through a temporary beside `to`.
void CopyFileOver(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace epure
