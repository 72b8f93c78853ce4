/*
 * Implements the settings store on a profile file or on bytes in memory, and typed wrappers for
 * single keys. In file mode each Read and Write parses the file again; in memory mode both work on
 * the parsed copy, and Write also refreshes the caller's bytes.
 */
#include "session/run/settings.h"

#include <QString>
#include <fstream>
#include <iterator>

#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {
namespace {

std::string ReadProfileBytes(const std::filesystem::path& file) {
  std::error_code error;
  // A missing file counts as empty, so reads find nothing and a write starts from an empty
  // profile. One that exists but cannot be opened throws; taken as empty, it would be replaced by
  // a file with just the new key.
  if (!std::filesystem::is_regular_file(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не удалось открыть файл настроек " + PathText(file) + ".");
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

IniSettings::IniSettings(std::filesystem::path file) : file_(std::move(file)) {}

IniSettings::IniSettings(std::string& bytes) : memory_(&bytes), parsed_(ParseProfile(bytes)) {}

std::optional<std::string> IniSettings::Read(const std::string& section, const std::string& key) const {
  if (memory_) return ProfileValue(parsed_, section, key);
  return ProfileValue(ParseProfile(ReadProfileBytes(file_)), section, key);
}

void IniSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
  if (memory_) {
    SetProfileValue(parsed_, section, key, value);
    *memory_ = SaveProfile(parsed_);
    return;
  }
  SettingsProfile profile = ParseProfile(ReadProfileBytes(file_));
  SetProfileValue(profile, section, key, value);
  const std::string bytes = ProfileBytes(profile);
  ReplaceFile(file_, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string ReadBasePath(const SettingsStore& settings) {
  return settings.ReadString("System", "BasePath", kNoBasePath);
}

void WriteBasePath(SettingsStore& settings, const std::string& path) {
  settings.Write("System", "BasePath", path);
}

bool IsUsableBasePath(const std::string& path) {
  // Length is counted in UTF-16 units, not bytes: "D:" has 2 and is refused.
  if (path == kNoBasePath || QString::fromStdString(path).size() <= 2) return false;
  std::error_code error;
  // The error_code overload makes an unreachable folder count as unusable instead of throwing.
  return std::filesystem::is_directory(std::filesystem::u8path(path), error);
}

WorkSettings LoadWorkSettings(const SettingsStore& settings) {
  return {settings.ReadInteger("Work", "Computer", 0), settings.ReadInteger("Work", "Time", 0)};
}

void SaveWorkSettings(SettingsStore& settings, int computer, int minutes) {
  const WorkSettings stored = LoadWorkSettings(settings);
  // An absent key reads as 0, so saving 0 does not add it.
  if (stored.computer != computer) settings.WriteInteger("Work", "Computer", computer);
  if (stored.minutes != minutes) settings.WriteInteger("Work", "Time", minutes);
}

std::string ReadWorkstationNumber(const SettingsStore& settings) {
  // 1234567 becomes "12345"; a minus sign takes up one of the five characters.
  return std::to_string(settings.ReadInteger("Work", "Computer", 0)).substr(0, 5);
}

bool ReadShowHint(const SettingsStore& settings) { return settings.ReadInteger("Hint", "ShowHint", 1) == 1; }

void WriteShowHint(SettingsStore& settings, int value) { settings.WriteInteger("Hint", "ShowHint", value); }

void WriteCurrentTask(SettingsStore& settings, int section, int task, int index) {
  // Three separate writes, so in file mode the file is replaced three times.
  settings.WriteInteger("Today", "Razdel", section);
  settings.WriteInteger("Today", "Task", task);
  settings.WriteInteger("Today", "Num", index);
}

}  // namespace epure
