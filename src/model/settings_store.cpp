#include "model/settings_store.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace epure {

std::string SettingsStore::ReadString(const std::string& section, const std::string& key,
                                      const std::string& fallback) const {
  return Read(section, key).value_or(fallback);
}

int SettingsStore::ReadInteger(const std::string& section, const std::string& key, int fallback) const {
  const std::optional<std::string> text = Read(section, key);
  if (!text) return fallback;
  std::string digits = *text;
  while (!digits.empty() && digits.front() == ' ') digits.erase(digits.begin());
  while (!digits.empty() && digits.back() == ' ') digits.pop_back();
  int base = 10;
  if (!digits.empty() && digits.front() == '$') {
    digits.erase(digits.begin());
    base = 16;
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return fallback;
  }
  if (digits.empty()) return fallback;
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(digits.c_str(), &end, base);
  if (errno != 0 || end != digits.c_str() + digits.size() || value < INT_MIN || value > INT_MAX ||
      digits.front() == ' ') {
    return fallback;
  }
  return static_cast<int>(value);
}

void SettingsStore::WriteInteger(const std::string& section, const std::string& key, int value) {
  Write(section, key, std::to_string(value));
}

}  // namespace epure
