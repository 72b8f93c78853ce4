#include "session/run/settings.h"

#include <QString>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/cp1251.h"
#include "model/file_error.h"
#include "model/file_io.h"

namespace epure {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kWindowsLineEnd = "\r\n";

QString Unicode(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

bool SameName(const std::string& a, const std::string& b) {
  return Unicode(a).compare(Unicode(b), Qt::CaseInsensitive) == 0;
}

// One line of the file: its bytes as stored, its ending, and the text read from it (UTF-8).
struct ProfileLine {
  std::string stored;
  std::string ending;
  std::string text;
};

struct Entry {
  std::string key;
  std::string value;
  bool quoted = false;
};

std::optional<std::string> SectionOf(const std::string& line) {
  const std::string text = Trimmed(line);
  if (text.size() < 2 || text.front() != '[') return std::nullopt;
  const auto close = text.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trimmed(std::string_view(text).substr(1, close - 1));
}

std::optional<Entry> EntryOf(const std::string& line) {
  const std::string text = Trimmed(line);
  if (text.empty() || text.front() == ';') return std::nullopt;
  const auto equals = text.find('=');
  if (equals == std::string::npos || equals == 0) return std::nullopt;
  Entry entry{Trimmed(std::string_view(text).substr(0, equals)),
              Trimmed(std::string_view(text).substr(equals + 1))};
  if (entry.value.size() >= 2 && entry.value.front() == '"' && entry.value.back() == '"') {
    entry.value = entry.value.substr(1, entry.value.size() - 2);
    entry.quoted = true;
  }
  return entry;
}

// The file as lines. A file that is valid UTF-8 is read as UTF-8, any other as
// code page 1251; `cp1251` tells which, so that a rewrite keeps the bytes of the
// lines it does not touch.
struct Profile {
  std::vector<ProfileLine> lines;
  bool cp1251 = true;
};

std::string ReadProfileBytes(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не удалось открыть файл настроек " + PathText(file) + ".");
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Profile ProfileOf(std::string bytes) {
  Profile profile;
  if (bytes.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) {
    bytes.erase(0, kUtf8Mark.size());
    profile.cp1251 = false;
  } else {
    profile.cp1251 = !IsValidUtf8(bytes);
  }
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const auto newline = bytes.find('\n', pos);
    const std::size_t stop = newline == std::string::npos ? bytes.size() : newline;
    ProfileLine line;
    line.stored = bytes.substr(pos, stop - pos);
    if (newline != std::string::npos) line.ending = "\n";
    if (!line.stored.empty() && line.stored.back() == '\r') {
      line.stored.pop_back();
      line.ending.insert(0, "\r");
    }
    line.text = profile.cp1251 ? Cp1251ToUtf8(line.stored) : line.stored;
    profile.lines.push_back(std::move(line));
    pos = newline == std::string::npos ? bytes.size() : newline + 1;
  }
  return profile;
}

// Where a key lives: the first section of that name and the first key of that
// name in it, as Windows finds them.
struct Place {
  std::optional<std::size_t> section;
  std::optional<std::size_t> key;
  std::size_t sectionEnd = 0;  // after the last non-blank line of the section
};

Place Find(const Profile& profile, const std::string& section, const std::string& key) {
  Place place;
  for (std::size_t i = 0; i < profile.lines.size(); ++i) {
    const std::string& text = profile.lines[i].text;
    if (const auto name = SectionOf(text)) {
      if (place.section) break;
      if (SameName(*name, section)) {
        place.section = i;
        place.sectionEnd = i + 1;
      }
      continue;
    }
    if (!place.section) continue;
    if (!Trimmed(text).empty()) place.sectionEnd = i + 1;
    if (place.key) continue;
    if (const auto entry = EntryOf(text); entry && SameName(entry->key, key)) place.key = i;
  }
  return place;
}

std::string LineEndOf(const Profile& profile) {
  for (const ProfileLine& line : profile.lines)
    if (!line.ending.empty()) return line.ending;
  return std::string(kWindowsLineEnd);
}

ProfileLine NewLine(const std::string& text, const std::string& ending) { return {{}, ending, text}; }

// The file's bytes in code page 1251: untouched lines of a code page 1251 file
// keep their bytes; every other line is converted from its text.
std::string Serialise(const Profile& profile, const std::vector<bool>& changed) {
  std::string bytes;
  for (std::size_t i = 0; i < profile.lines.size(); ++i) {
    const ProfileLine& line = profile.lines[i];
    bytes += profile.cp1251 && !changed[i] ? line.stored : Utf8ToCp1251(line.text);
    bytes += line.ending;
  }
  return bytes;
}

std::string OneLine(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

}  // namespace

IniSettings::IniSettings(std::filesystem::path file) : file_(std::move(file)) {}

IniSettings::IniSettings(std::string& bytes) : memory_(&bytes) {}

std::string IniSettings::Bytes() const { return memory_ ? *memory_ : ReadProfileBytes(file_); }

std::optional<std::string> IniSettings::Read(const std::string& section, const std::string& key) const {
  const Profile profile = ProfileOf(Bytes());
  const Place place = Find(profile, section, key);
  if (!place.key) return std::nullopt;
  return EntryOf(profile.lines[*place.key].text)->value;
}

void IniSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
  Profile profile = ProfileOf(Bytes());
  const std::string ending = LineEndOf(profile);
  const Place place = Find(profile, section, key);
  std::vector<bool> changed(profile.lines.size(), false);
  if (place.key) {
    ProfileLine& line = profile.lines[*place.key];
    const Entry old = *EntryOf(line.text);
    const std::string indent = line.text.substr(0, line.text.find_first_not_of(" \t"));
    const std::string quote = old.quoted ? "\"" : "";
    line.text = indent + old.key + '=' + quote + OneLine(value) + quote;
    changed[*place.key] = true;
  } else {
    std::vector<ProfileLine> added;
    std::size_t at = place.sectionEnd;
    if (!place.section) {
      at = profile.lines.size();
      while (at > 0 && Trimmed(profile.lines[at - 1].text).empty()) --at;
      if (at > 0) added.push_back(NewLine("", ending));
      added.push_back(NewLine('[' + section + ']', ending));
    }
    added.push_back(NewLine(key + '=' + OneLine(value), ending));
    if (at > 0 && profile.lines[at - 1].ending.empty()) profile.lines[at - 1].ending = ending;
    profile.lines.insert(profile.lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), added.size(), true);
  }
  const std::string bytes = Serialise(profile, changed);
  if (memory_)
    *memory_ = bytes;
  else
    ReplaceFile(file_, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string ReadBasePath(const SettingsStore& settings) {
  return settings.ReadString("System", "BasePath", kNoBasePath);
}

void WriteBasePath(SettingsStore& settings, const std::string& path) {
  settings.Write("System", "BasePath", path);
}

bool IsUsableBasePath(const std::string& path) {
  if (path == kNoBasePath || QString::fromStdString(path).size() <= 2) return false;
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::u8path(path), error);
}

WorkSettings LoadWorkSettings(const SettingsStore& settings) {
  return {settings.ReadInteger("Work", "Computer", 0), settings.ReadInteger("Work", "Time", 0)};
}

void SaveWorkSettings(SettingsStore& settings, int computer, int minutes) {
  const WorkSettings stored = LoadWorkSettings(settings);
  if (stored.computer != computer) settings.WriteInteger("Work", "Computer", computer);
  if (stored.minutes != minutes) settings.WriteInteger("Work", "Time", minutes);
}

std::string ReadWorkstationNumber(const SettingsStore& settings) {
  return std::to_string(settings.ReadInteger("Work", "Computer", 0)).substr(0, 5);
}

bool ReadShowHint(const SettingsStore& settings) { return settings.ReadInteger("Hint", "ShowHint", 1) == 1; }

void WriteShowHint(SettingsStore& settings, int value) { settings.WriteInteger("Hint", "ShowHint", value); }

void WriteCurrentTask(SettingsStore& settings, int section, int task, int index) {
  settings.WriteInteger("Today", "Razdel", section);
  settings.WriteInteger("Today", "Task", task);
  settings.WriteInteger("Today", "Num", index);
}

}  // namespace epure
