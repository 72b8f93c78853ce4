#pragma once
// The settings file USER_RESULT/velkar.ini and the small operations that wrap
// the keys several windows share. Every access opens and releases the file;
// nothing is cached.
#include <filesystem>
#include <string>

#include "model/settings_store.h"

namespace epure {

// A Windows private profile: values are raw text to the end of the line (no
// escapes, no lists), section and key names match without regard to case, the
// first section and key of a name count, and a value in double quotes loses
// them. The file is code page 1251; one that is valid UTF-8 is read as UTF-8.
// A write changes only the line of its key (or adds it at the end of its
// section, or a new section at the end of the file), keeps every other line,
// comment, quote and line ending, saves the file in code page 1251 and
// replaces it through a temporary beside it.
class IniSettings : public SettingsStore {
 public:
  explicit IniSettings(std::filesystem::path file);

  std::optional<std::string> Read(const std::string& section, const std::string& key) const override;
  // Throws FileError when the file cannot be written.
  void Write(const std::string& section, const std::string& key, const std::string& value) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

// The stored path of the task store, or kNoBasePath.
inline constexpr const char* kNoBasePath = "Error";
std::string ReadBasePath(const SettingsStore& settings);
void WriteBasePath(SettingsStore& settings, const std::string& path);
// A stored path is used when it is not the marker, is longer than 2
// characters and names an existing folder.
bool IsUsableBasePath(const std::string& path);

// Work/Computer and Work/Time, 0 when absent.
struct WorkSettings {
  int computer = 0;
  int minutes = 0;
};
WorkSettings LoadWorkSettings(const SettingsStore& settings);
// Writes each of the two keys only when its stored value differs.
void SaveWorkSettings(SettingsStore& settings, int computer, int minutes);

// Work/Computer as text of at most 5 characters.
std::string ReadWorkstationNumber(const SettingsStore& settings);

// Whether the hints window opens when a session begins (Hint/ShowHint = 1, the default).
bool ReadShowHint(const SettingsStore& settings);
void WriteShowHint(SettingsStore& settings, int value);

// The task on the drawing: Today/Razdel, Today/Task, Today/Num, in that order.
void WriteCurrentTask(SettingsStore& settings, int section, int task, int index);

}  // namespace epure
