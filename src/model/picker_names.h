#pragma once
// The base names the name pickers offer. Element names are never typed, so a
// point can only be called by one of these (plus its projection mark).
#include <algorithm>
#include <array>
#include <string_view>

namespace epure {

// Read down the columns of the picker grid: A, B, C, D, ...
inline constexpr std::array<std::string_view, 27> kPickerPointNames = {
    "A",  "B",  "C",  "D",  "E",  "F",  "A1", "B1", "C1", "D1", "E1", "F1", "A2", "B2",
    "C2", "D2", "E2", "F2", "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9"};
inline constexpr std::array<std::string_view, 9> kPickerCircleNames = {"R1", "R2", "R3", "R4", "R5",
                                                                        "R6", "R7", "R8", "R9"};

inline bool PickerOffersBase(std::string_view base) {
  const auto offered = [base](const auto& names) {
    return std::find(names.begin(), names.end(), base) != names.end();
  };
  return offered(kPickerPointNames) || offered(kPickerCircleNames);
}

}  // namespace epure
