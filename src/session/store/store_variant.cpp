/*
 * Lists the variant folders under a data path, insists that they are numbered without gaps, and
 * maps a workstation number onto one of them. ChooseStoreVariant does this and leaves the result
 * in SharedState::StoreVariant; TaskStoreFolder turns that number into a path each time it is
 * called. DataPath therefore has to be set before ChooseStoreVariant runs, and ChooseStoreVariant
 * has to run before TaskStoreFolder is relied on.
 */
#include "session/store/store_variant.h"

#include <QString>
#include <algorithm>
#include <system_error>
#include <vector>

#include "model/file_error.h"
#include "model/file_io.h"
#include "session/path_case.h"
#include "session/records/session_report.h"
#include "session/run/settings.h"

namespace epure {

namespace {

constexpr char kVariantPrefix[] = "variant-";
constexpr std::size_t kPrefixLength = sizeof kVariantPrefix - 1;
// Longer numbers are out of order anyway; the cap keeps them from overflowing.
constexpr std::size_t kMaxNumberDigits = 6;

struct VariantFolder {
  long number = 0;
  std::string name;
};

// Needs a name that IsVariantFolderName accepted. Leading zeros are skipped before the digits are
// counted, so "variant-007" gives 7. "variant-0" and "variant-1234567" both give 0, which equals
// no place, as places start at 1.
long FolderNumber(const std::string& name) {
  const std::string digits = name.substr(kPrefixLength);
  const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
  if (digits.size() - first > kMaxNumberDigits) return 0;
  return first == digits.size() ? 0 : std::stol(digits.substr(first));
}

}  // namespace

std::string VariantFolderName(int variant) { return kVariantPrefix + std::to_string(variant); }

bool IsVariantFolderName(const std::string& name) {
  if (name.size() <= kPrefixLength) return false;
  if (QString::fromStdString(name.substr(0, kPrefixLength)).compare(kVariantPrefix, Qt::CaseInsensitive) != 0)
    return false;
  return name.find_first_not_of("0123456789", kPrefixLength) == std::string::npos;
}

int CountVariantFolders(const std::filesystem::path& dataPath) {
  std::vector<VariantFolder> folders;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dataPath, error), end; !error && it != end;
       it.increment(error)) {
    // Kept apart from `error`, so an entry whose kind cannot be read is skipped without ending the
    // listing.
    std::error_code kindError;
    if (!it->is_directory(kindError)) continue;
    const std::string name = it->path().filename().u8string();
    if (IsVariantFolderName(name)) folders.push_back({FolderNumber(name), name});
  }
  // Equal numbers are ordered by name, so the folder reported does not depend on the listing
  // order: of "variant-1" and "variant-01" the latter comes first and fails at place 1.
  std::sort(folders.begin(), folders.end(), [](const VariantFolder& a, const VariantFolder& b) {
    return a.number != b.number ? a.number < b.number : a.name < b.name;
  });
  const int count = static_cast<int>(folders.size());
  for (int place = 1; place <= count; ++place) {
    const VariantFolder& folder = folders[static_cast<std::size_t>(place - 1)];
    if (folder.number == place && folder.name.substr(kPrefixLength) == std::to_string(place)) continue;
    const std::string found = PathText(dataPath / std::filesystem::u8path(folder.name));
    // A number above its place means a gap: folders 1 and 3 put 3 at place 2.
    const std::string fault = folder.number > place
                                  ? "Нет папки вариантов " + PathText(dataPath / VariantFolderName(place)) +
                                        ", а папка " + found + " есть"
                                  : "Папка вариантов " + found + " названа не по порядку";
    throw FileError(fault +
                    ": папки вариантов должны называться variant-1, variant-2 … подряд, без пропусков и "
                    "ведущих нулей. Соберите задачи заново или выберите другой путь к базе задач.");
  }
  return count;
}

int VariantOfWorkstation(int workstation, int count) {
  if (count <= 0) return 0;
  const long long shifted = static_cast<long long>(workstation) - 1;
  // The remainder of a negative number is negative, hence the added count: workstation 0 of 3
  // gives -1, then 2, then variant 3.
  return static_cast<int>((shifted % count + count) % count) + 1;
}

void ChooseStoreVariant(SharedState& state, SettingsStore& settings) {
  // Cleared first, because the count may throw and an earlier variant must not stay in force.
  state.StoreVariant = 0;
  const int count = CountVariantFolders(std::filesystem::u8path(state.DataPath));
  if (count > 0) state.StoreVariant = VariantOfWorkstation(LoadWorkSettings(settings).computer, count);
  RecordStoreVariant(settings, state.StoreVariant);
}

std::string TaskStoreFolder(const SharedState& state) {
  if (state.StoreVariant <= 0) return state.DataPath;
  return ResolvePathIgnoringCase(std::filesystem::u8path(state.DataPath) /
                                 VariantFolderName(state.StoreVariant))
      .u8string();
}

}  // namespace epure
