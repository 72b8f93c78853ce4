#include "session/settings.h"

#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <fstream>
#include <iterator>

#include "model/cp1251.h"
#include "model/file_error.h"

namespace epure {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

QString PathText(const std::filesystem::path& file) { return QString::fromStdString(file.u8string()); }

QStringList ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (bytes.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) bytes.erase(0, kUtf8Mark.size());
  if (!IsValidUtf8(bytes)) bytes = Cp1251ToUtf8(bytes);
  QStringList lines = QString::fromStdString(bytes).split('\n');
  for (QString& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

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

// Where a key sits in the file's lines: the line of the key, or else the line
// after the last entry of its section, or else the end of the file.
struct Place {
  int line = -1;
  bool keyFound = false;
  bool sectionFound = false;
};

Place Find(const QStringList& lines, const QString& section, const QString& key) {
  Place place;
  place.line = static_cast<int>(lines.size());
  bool inSection = false;
  for (int i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionOf(lines[i])) {
      inSection = SameName(*name, section);
      if (inSection && !place.sectionFound) {
        place.sectionFound = true;
        place.line = i + 1;
      }
      continue;
    }
    if (!inSection) continue;
    if (!lines[i].trimmed().isEmpty()) place.line = i + 1;
    const auto entry = EntryOf(lines[i]);
    if (entry && SameName(entry->key, key)) return Place{i, true, true};
  }
  return place;
}

QString OneLine(const std::string& text) {
  QString value = QString::fromStdString(text);
  value.replace('\r', ' ').replace('\n', ' ');
  return value;
}

}  // namespace

IniSettings::IniSettings(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> IniSettings::Read(const std::string& section, const std::string& key) const {
  const QStringList lines = ReadLines(file_);
  const Place place = Find(lines, QString::fromStdString(section), QString::fromStdString(key));
  if (!place.keyFound) return std::nullopt;
  return EntryOf(lines[place.line])->value.toStdString();
}

void IniSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
  QStringList lines = ReadLines(file_);
  const QString sectionName = QString::fromStdString(section);
  const QString keyName = QString::fromStdString(key);
  const QString entry = keyName + '=' + OneLine(value);
  const Place place = Find(lines, sectionName, keyName);
  if (place.keyFound) {
    lines[place.line] = entry;
  } else if (place.sectionFound) {
    lines.insert(place.line, entry);
  } else {
    if (!lines.isEmpty() && !lines.back().trimmed().isEmpty()) lines.append(QString());
    lines.append('[' + sectionName + ']');
    lines.append(entry);
  }

  QSaveFile out(PathText(file_));
  const QByteArray bytes = (lines.join('\n') + '\n').toUtf8();
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    throw FileError(
        QStringLiteral("Не удалось записать файл настроек «%1».").arg(PathText(file_)).toStdString());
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
