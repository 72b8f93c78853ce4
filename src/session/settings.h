#pragma once
// The settings file USER_RESULT/velkar.ini (INI format) and the small
// operations that wrap the keys several windows share. Every access opens
// and releases the file; nothing is cached.
#include <filesystem>
#include <string>

#include "model/settings_store.h"

namespace epure {

class IniSettings : public SettingsStore {
 public:
  explicit IniSettings(std::filesystem::path file);

  std::optional<std::string> Read(const std::string& section, const std::string& key) const override;
  void Write(const std::string& section, const std::string& key, const std::string& value) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace epure
