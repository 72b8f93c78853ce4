/*
 * Keeps settings as text in an INI-style file, reached through QSettings with a custom format that
 * hands the whole file to ReadProfile and WriteProfile. Reading builds a map from "section/key" to
 * raw strings, and StoredKey finds the spelling in that map which fits the caller's names before a
 * value is fetched or set. The free functions at the end fix section names, keys and defaults on
 * top of the SettingsStore interface, so they hold no state and work with any store, not just the
 * file.
 */
#include "session/settings.h"

#include <QIODevice>
#include <QSettings>
#include <QString>
#include <QStringList>

#include "model/cp1251.h"
#include "model/file_error.h"

namespace epure {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

QString PathText(const std::filesystem::path& file) { return QString::fromStdString(file.u8string()); }

// The section name of a "[name]" line.
std::optional<QString> SectionOf(const QString& line) {
  const QString text = line.trimmed();
  if (text.size() < 2 || !text.startsWith('[') || !text.endsWith(']')) return std::nullopt;
  return text.mid(1, text.size() - 2).trimmed();
}

struct Entry {
  QString key;
  QString value;
};

// The first '=' splits the line, so "a=b=c" is key "a" with value "b=c", and a line starting with
// '=' has no key and is refused. The size check keeps a value that is a single quote character
// from being cut as if it were a pair.
std::optional<Entry> EntryOf(const QString& line) {
  const QString text = line.trimmed();
  if (text.startsWith(';')) return std::nullopt;
  const int equals = text.indexOf('=');
  if (equals <= 0) return std::nullopt;
  QString value = text.mid(equals + 1).trimmed();
  if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
    value = value.mid(1, value.size() - 2);
  return Entry{text.left(equals).trimmed(), value};
}

// QSettings reads the file through these two functions, so that values stay
// raw text to the end of the line as Windows writes and reads them (Qt's own
// INI format would split "Петров, Иван" into a list and eat backslashes).
bool ReadProfile(QIODevice& device, QSettings::SettingsMap& map) {
  std::string bytes = device.readAll().toStdString();
  // The mark is removed before the encoding is chosen, so it never becomes part of the first line,
  // whichever way the bytes are then read.
  if (bytes.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) bytes.erase(0, kUtf8Mark.size());
  if (!IsValidUtf8(bytes)) bytes = Cp1251ToUtf8(bytes);
  QString section;
  for (QString line : QString::fromStdString(bytes).split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (const auto name = SectionOf(line)) {
      section = *name;
      continue;
    }
    const auto entry = EntryOf(line);
    // Entries before the first section header have no section to belong to and are dropped.
    if (!entry || section.isEmpty()) continue;
    const QString key = section + '/' + entry->key;
    // A key repeated in the same spelling keeps its first value; a plain insert would let the last
    // one win.
    if (!map.contains(key)) map.insert(key, entry->value);
  }
  return true;
}

bool WriteProfile(QIODevice& device, const QSettings::SettingsMap& map) {
  QString text;
  QString section;
  // The map is sorted by its full names, so the entries of one section come together and share one
  // header.
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    const int slash = it.key().indexOf('/');
    const QString keySection = slash < 0 ? QStringLiteral("General") : it.key().left(slash);
    if (keySection != section || text.isEmpty()) {
      if (!text.isEmpty()) text += '\n';
      text += '[' + keySection + "]\n";
      section = keySection;
    }
    text += it.key().mid(slash + 1) + '=' + it.value().toString() + '\n';
  }
  const QByteArray bytes = text.toUtf8();
  return device.write(bytes) == bytes.size();
}

QSettings::Format ProfileFormat() {
  // Registered once per run: each call to registerFormat takes one of the few custom formats Qt
  // has room for.
  static const QSettings::Format format = QSettings::registerFormat("ini", ReadProfile, WriteProfile);
  return format;
}

// Section and key names match without regard to case, as in a Windows
// profile: a key already in the file keeps its spelling.
QString StoredKey(const QSettings& ini, const std::string& section, const std::string& key) {
  // Looks through all the keys: with "work/TIME" in the file, a request for Work/Time gets
  // "work/TIME". With no match the wanted name comes back, so a read finds nothing and a write
  // creates the key.
  const QString wanted = QString::fromStdString(section) + '/' + QString::fromStdString(key);
  for (const QString& stored : ini.allKeys())
    if (stored.compare(wanted, Qt::CaseInsensitive) == 0) return stored;
  return wanted;
}

QString OneLine(const std::string& text) {
  QString value = QString::fromStdString(text);
  value.replace('\r', ' ').replace('\n', ' ');
  return value;
}

}  // namespace

IniSettings::IniSettings(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> IniSettings::Read(const std::string& section, const std::string& key) const {
  const QSettings ini(PathText(file_), ProfileFormat());
  const QVariant value = ini.value(StoredKey(ini, section, key));
  // An absent key gives std::nullopt, while "Key=" with nothing after it gives an empty string.
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void IniSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
  QSettings ini(PathText(file_), ProfileFormat());
  ini.setValue(StoredKey(ini, section, key), OneLine(value));
  // QSettings otherwise delays the write, at the latest to its destructor, where the status could
  // no longer be checked and a failure would pass unnoticed.
  ini.sync();
  if (ini.status() != QSettings::NoError)
    throw FileError(
        QStringLiteral("Не удалось записать файл настроек «%1».").arg(PathText(file_)).toStdString());
}

std::string ReadBasePath(const SettingsStore& settings) {
  return settings.ReadString("System", "BasePath", kNoBasePath);
}

void WriteBasePath(SettingsStore& settings, const std::string& path) {
  settings.Write("System", "BasePath", path);
}

// The length is counted in characters, not UTF-8 bytes, so "D:" is refused and short Cyrillic
// names are measured alike. The marker needs its own test because it is longer than 2. With the
// error code, a path that cannot be examined gives false instead of an exception.
bool IsUsableBasePath(const std::string& path) {
  if (path == kNoBasePath || QString::fromStdString(path).size() <= 2) return false;
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::u8path(path), error);
}

WorkSettings LoadWorkSettings(const SettingsStore& settings) {
  return {settings.ReadInteger("Work", "Computer", 0), settings.ReadInteger("Work", "Time", 0)};
}

// An absent key reads as 0, so saving 0 over it writes nothing.
void SaveWorkSettings(SettingsStore& settings, int computer, int minutes) {
  const WorkSettings stored = LoadWorkSettings(settings);
  if (stored.computer != computer) settings.WriteInteger("Work", "Computer", computer);
  if (stored.minutes != minutes) settings.WriteInteger("Work", "Time", minutes);
}

// Keeps the leading characters: 1234567 gives "12345", and an absent number gives "0".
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
