#pragma once
// Access to the INI settings file as the model sees it. The session layer
// implements it; every call opens and releases the file.
#include <optional>
#include <string>

namespace epure {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // UTF-8 texts; a missing file or key gives std::nullopt.
  virtual std::optional<std::string> Read(const std::string& section, const std::string& key) const = 0;
  virtual void Write(const std::string& section, const std::string& key, const std::string& value) = 0;

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& fallback) const;
  // A missing key or text that is not an integer gives the fallback.
  int ReadInteger(const std::string& section, const std::string& key, int fallback) const;
  void WriteInteger(const std::string& section, const std::string& key, int value);
};

}  // namespace epure
