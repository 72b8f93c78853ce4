#include "session/run/settings_profile.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "model/cp1251.h"

namespace epure {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kWindowsLineEnd = "\r\n";
// Lines a parsed file keeps room for: those a few writes add (a section and
// its keys) go in without moving every line to a larger block.
constexpr std::size_t kRoomForWrites = 8;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A section or key name looked for. Names match as Windows matches them,
// without regard to case; Unicode's case folding decides for anything beyond
// ASCII (Cyrillic included).
class WantedName {
 public:
  explicit WantedName(const std::string& name) : name_(name), ascii_(IsAscii(name)) {}

  bool Matches(const ProfileLine& line) const {
    if (ascii_ && line.asciiName) {
      return line.name.size() == name_.size() &&
             std::equal(name_.begin(), name_.end(), line.name.begin(),
                        [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
    }
    if (unicode_.isNull()) unicode_ = QString::fromStdString(name_);
    const QString name = line.asciiName ? QString::fromStdString(line.name) : line.unicodeName;
    return name.compare(unicode_, Qt::CaseInsensitive) == 0;
  }

 private:
  const std::string& name_;
  bool ascii_;
  mutable QString unicode_;  // `name_`, made at the first name beyond ASCII
};

void NameLine(ProfileLine& line, std::string_view name) {
  line.name = std::string(name);
  line.asciiName = IsAscii(name);
  if (!line.asciiName) line.unicodeName = QString::fromStdString(line.name);
}

// A section header is "[name]" (anything after the bracket is ignored); an
// entry is "key=value" with a key, and not a comment.
void Classify(ProfileLine& line) {
  const std::string_view text = Trimmed(line.text);
  line.blank = text.empty();
  if (text.size() >= 2 && text.front() == '[') {
    const auto close = text.find(']');
    if (close != std::string_view::npos) {
      line.kind = ProfileLine::Kind::kSection;
      NameLine(line, Trimmed(text.substr(1, close - 1)));
      return;
    }
  }
  if (text.empty() || text.front() == ';') return;
  const auto equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) return;
  line.kind = ProfileLine::Kind::kEntry;
  NameLine(line, Trimmed(text.substr(0, equals)));
  std::string_view value = Trimmed(text.substr(equals + 1));
  line.quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  if (line.quoted) value = value.substr(1, value.size() - 2);
  line.value = std::string(value);
}

ProfileLine ReadLine(std::string stored, std::string ending, bool cp1251) {
  ProfileLine line;
  line.stored = std::move(stored);
  line.ending = std::move(ending);
  line.text = cp1251 && !IsAscii(line.stored) ? Cp1251ToUtf8(line.stored) : line.stored;
  Classify(line);
  return line;
}

ProfileLine WrittenLine(std::string text, std::string ending) {
  ProfileLine line;
  line.ending = std::move(ending);
  line.text = std::move(text);
  line.rewritten = true;
  Classify(line);
  return line;
}

// Where a key lives: the first section of that name and the first key of that
// name in it, as Windows finds them.
struct Place {
  std::optional<std::size_t> section;
  std::optional<std::size_t> key;
  std::size_t sectionEnd = 0;  // after the last non-blank line of the section
};

Place Find(const SettingsProfile& profile, const std::string& section, const std::string& key) {
  const WantedName wantedSection(section);
  const WantedName wantedKey(key);
  Place place;
  for (std::size_t h = 0; h < profile.headers.size(); ++h) {
    const std::size_t header = profile.headers[h];
    if (!wantedSection.Matches(profile.lines[header])) continue;
    place.section = header;
    place.sectionEnd = header + 1;
    const std::size_t end = h + 1 < profile.headers.size() ? profile.headers[h + 1] : profile.lines.size();
    for (std::size_t i = header + 1; i < end; ++i) {
      const ProfileLine& line = profile.lines[i];
      if (!line.blank) place.sectionEnd = i + 1;
      if (!place.key && line.kind == ProfileLine::Kind::kEntry && wantedKey.Matches(line)) place.key = i;
    }
    break;
  }
  return place;
}

// A write can turn a line into a section header or out of one, and moves the lines after it.
void IndexHeaders(SettingsProfile& profile) {
  profile.headers.clear();
  for (std::size_t i = 0; i < profile.lines.size(); ++i)
    if (profile.lines[i].kind == ProfileLine::Kind::kSection) profile.headers.push_back(i);
}

// Whether a line is ended: only a line feed ends one. A carriage return
// alone at the end of the file leaves its line open, and a line written
// after it would join it.
bool EndsLine(const ProfileLine& line) { return line.ending.find('\n') != std::string::npos; }

std::string LineEndOf(const SettingsProfile& profile) {
  for (const ProfileLine& line : profile.lines)
    if (EndsLine(line)) return line.ending;
  return std::string(kWindowsLineEnd);
}

std::string SavedBytes(const SettingsProfile& profile, const ProfileLine& line) {
  return profile.cp1251 && !line.rewritten ? line.stored : Utf8ToCp1251(line.text);
}

// Whether the saved bytes split into these lines again: the reader splits at
// every line feed and takes one carriage return before it (or before the end)
// into the line end. A line break in a written name, or a last line ending in
// a lone carriage return that a write put lines after, makes other lines.
bool SplitsAsSaved(const SettingsProfile& profile) {
  for (std::size_t i = 0; i < profile.lines.size(); ++i) {
    const ProfileLine& line = profile.lines[i];
    const bool last = i + 1 == profile.lines.size();
    if (!last && (line.ending.empty() || line.ending.back() != '\n')) return false;
    if (!line.rewritten) continue;
    const std::string saved = SavedBytes(profile, line);
    const bool endTakesReturn = !line.ending.empty() && line.ending.front() == '\r';
    if (saved.find('\n') != std::string::npos || (!saved.empty() && saved.back() == '\r' && !endTakesReturn))
      return false;
  }
  return true;
}

std::string OneLine(std::string value) {
  for (char& c : value)
    if (c == '\r' || c == '\n') c = ' ';
  return value;
}

}  // namespace

SettingsProfile ParseProfile(std::string_view bytes) {
  SettingsProfile profile;
  const std::string_view unmarked = WithoutByteOrderMark(bytes);
  profile.cp1251 = unmarked.size() == bytes.size() && !IsValidUtf8(bytes);
  bytes = unmarked;
  profile.lines.reserve(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1 +
                        kRoomForWrites);
  while (!bytes.empty()) {
    const auto newline = bytes.find('\n');
    std::string_view stored = bytes.substr(0, newline);
    std::string ending = newline == std::string_view::npos ? "" : "\n";
    if (!stored.empty() && stored.back() == '\r') {
      stored.remove_suffix(1);
      ending.insert(0, "\r");
    }
    profile.lines.push_back(ReadLine(std::string(stored), std::move(ending), profile.cp1251));
    bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
  }
  IndexHeaders(profile);
  return profile;
}

std::optional<std::string> ProfileValue(const SettingsProfile& profile, const std::string& section,
                                        const std::string& key) {
  const Place place = Find(profile, section, key);
  if (!place.key) return std::nullopt;
  return profile.lines[*place.key].value;
}

void SetProfileValue(SettingsProfile& profile, const std::string& section, const std::string& key,
                     const std::string& value) {
  const std::string ending = LineEndOf(profile);
  const Place place = Find(profile, section, key);
  if (place.key) {
    ProfileLine& line = profile.lines[*place.key];
    const std::string indent = line.text.substr(0, line.text.find_first_not_of(kBlanks));
    const std::string quote = line.quoted ? "\"" : "";
    line = WrittenLine(indent + line.name + '=' + quote + OneLine(value) + quote, line.ending);
    return IndexHeaders(profile);
  }
  std::vector<ProfileLine> added;
  std::size_t at = place.sectionEnd;
  if (!place.section) {
    at = profile.lines.size();
    while (at > 0 && profile.lines[at - 1].blank) --at;
    if (at > 0) added.push_back(WrittenLine("", ending));
    added.push_back(WrittenLine('[' + section + ']', ending));
  }
  added.push_back(WrittenLine(key + '=' + OneLine(value), ending));
  if (at > 0 && !EndsLine(profile.lines[at - 1])) profile.lines[at - 1].ending = ending;
  profile.lines.insert(profile.lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
  IndexHeaders(profile);
}

std::string ProfileBytes(const SettingsProfile& profile) {
  std::string bytes;
  std::size_t size = 0;
  for (const ProfileLine& line : profile.lines) size += line.text.size() + line.ending.size();
  bytes.reserve(size);
  for (const ProfileLine& line : profile.lines) {
    if (profile.cp1251 && !line.rewritten)
      bytes += line.stored;
    else
      bytes += Utf8ToCp1251(line.text);
    bytes += line.ending;
  }
  return bytes;
}

// Only what a write changed reads back differently, unless the file as a
// whole now reads in the other encoding: then every line that is not plain
// ASCII does. A file that no longer splits into the same lines, or that now
// starts with the UTF-8 mark, is read back whole.
std::string SaveProfile(SettingsProfile& profile) {
  std::string bytes = ProfileBytes(profile);
  if (!SplitsAsSaved(profile) || WithoutByteOrderMark(bytes).size() != bytes.size()) {
    profile = ParseProfile(bytes);
    return bytes;
  }
  const bool cp1251 = !IsValidUtf8(bytes);
  for (ProfileLine& line : profile.lines) {
    if (!line.rewritten && ((profile.cp1251 && cp1251) || IsAscii(line.stored))) continue;
    line = ReadLine(SavedBytes(profile, line), line.ending, cp1251);
  }
  profile.cp1251 = cp1251;
  IndexHeaders(profile);
  return bytes;
}

}  // namespace epure
