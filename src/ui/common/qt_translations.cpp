/*
 * Loads Qt's Russian base translation and installs it in the application, returning the translator
 * only when both steps succeed.
 */
#include "ui/common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace epure {

QTranslator* InstallQtTranslations(const QString& folder) {
  const QString from = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), from) ||
      !QCoreApplication::installTranslator(translator)) {
    // Without this the application, as its parent, would keep the unused translator until it
    // exits.
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace epure
