/*
 * Stores and loads signed integers lowest byte first, using shifts, so the result is the same on
 * any host and `at` needs no alignment. The caller provides 4 or 8 bytes there.
 */
#pragma once
// Little-endian integers inside the fixed records of the program's files.
#include <cstdint>

namespace epure {

inline void PutInt32(std::uint8_t* at, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline void PutInt64(std::uint8_t* at, std::int64_t value) {
  const auto u = static_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline std::int32_t GetInt32(const std::uint8_t* at) {
  std::uint32_t u = 0;
  // Goes from the highest byte down: 2C 01 00 00 gives 1, then 1 * 256 + 44 = 300.
  for (int i = 3; i >= 0; --i) u = (u << 8) | at[i];
  return static_cast<std::int32_t>(u);
}

inline std::int64_t GetInt64(const std::uint8_t* at) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | at[i];
  return static_cast<std::int64_t>(u);
}

}  // namespace epure
