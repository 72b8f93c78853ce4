#include "session/settings.h"

#include <QSettings>
#include <QString>

namespace epure {
namespace {

QString KeyPath(const std::string& section, const std::string& key) {
  return QString::fromStdString(section) + '/' + QString::fromStdString(key);
}

}  // namespace

IniSettings::IniSettings(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<std::string> IniSettings::Read(const std::string& section, const std::string& key) const {
  QSettings ini(QString::fromStdString(file_.string()), QSettings::IniFormat);
  const QVariant value = ini.value(KeyPath(section, key));
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

void IniSettings::Write(const std::string& section, const std::string& key, const std::string& value) {
  QSettings ini(QString::fromStdString(file_.string()), QSettings::IniFormat);
  ini.setValue(KeyPath(section, key), QString::fromStdString(value));
  ini.sync();
}

}  // namespace epure
