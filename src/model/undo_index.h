#pragma once
// The undo index USER_RESULT/UNDO/index.dat read from and written to its
// bytes, apart from the file, so that its checks run in memory too.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/drawing_model.h"

namespace epure {

// The index in `bytes` (their first 8), as ReadUndoIndex reads the file;
// throws FileFormatError naming `file`.
UndoIndex DecodeUndoIndex(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file);
// The index file's bytes.
std::vector<std::uint8_t> EncodeUndoIndex(UndoIndex index);

}  // namespace epure
