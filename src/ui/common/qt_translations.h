#pragma once
// Qt's own texts (the titles and buttons of the standard dialogs: colours,
// files, message boxes) in Russian, like the rest of the program. They come
// from the translations installed with Qt (Debian: qt6-translations-l10n).
#include <QString>

class QTranslator;

namespace epure {

// Installs Qt's Russian translation from `folder` (Qt's own translations
// folder by default) in the application. Returns the translator, owned by
// the application, or nullptr when the folder has none: the standard dialogs
// then keep Qt's English texts and nothing else changes.
QTranslator* InstallQtTranslations(const QString& folder = QString());

}  // namespace epure
