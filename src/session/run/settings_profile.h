#pragma once
// The settings file read once into its lines, each classified as it is read
// (a section header, an entry, or neither), and the reads and writes of a
// Windows private profile as pure functions over them. IniSettings is their
// file shell; the rules it documents are kept here.
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace epure {

struct ProfileLine {
  enum class Kind { kOther, kSection, kEntry };
  std::string stored;  // the bytes as stored, without the line end
  std::string ending;  // "\r\n", "\n", or nothing on a last line without one
  std::string text;    // what the line reads as (UTF-8)
  Kind kind = Kind::kOther;
  std::string name;        // a section's name or an entry's key, without blanks around
  bool asciiName = false;  // `name` is plain ASCII
  QString unicodeName;     // any other `name`, for Unicode's case folding
  std::string value;       // an entry's value, without blanks around and without its quotes
  bool quoted = false;
  bool blank = true;       // nothing but blanks
  bool rewritten = false;  // changed by a write: saved from `text`, not from `stored`
};

// A file that starts with the UTF-8 mark or is valid UTF-8 is read as UTF-8,
// any other as code page 1251; `cp1251` tells which.
struct SettingsProfile {
  std::vector<ProfileLine> lines;
  std::vector<std::size_t> headers;  // the section headers among `lines`, in order
  bool cp1251 = true;
};

SettingsProfile ParseProfile(std::string_view bytes);

// The value of the first key of that name in the first section of that name,
// or std::nullopt.
std::optional<std::string> ProfileValue(const SettingsProfile& profile, const std::string& section,
                                        const std::string& key);

// Changes the key's line, or adds the key at the end of its section, or the
// section at the end of the file, in the line ending the file already uses.
void SetProfileValue(SettingsProfile& profile, const std::string& section, const std::string& key,
                     const std::string& value);

// The file's bytes in code page 1251: the lines of a code page 1251 file that
// no write changed keep their bytes; every other line is converted from its
// text (a UTF-8 file is saved in code page 1251 whole, without its mark).
std::string ProfileBytes(const SettingsProfile& profile);

// ProfileBytes, leaving `profile` as those bytes read back: what
// ParseProfile gives for them, which the file's next access would read.
std::string SaveProfile(SettingsProfile& profile);

}  // namespace epure
