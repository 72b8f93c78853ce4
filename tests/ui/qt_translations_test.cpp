// Qt's standard dialogs (the colour dialog of the preferences first) speak Russian when Qt's translations are
// installed, and keep working in English when they are not.
#include "ui/common/qt_translations.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <algorithm>

#include "ui/preferences/colour_window.h"
#include "ui/shell_support.h"

namespace epure {
namespace {

using testing::ShellHome;

bool HasCyrillicLetter(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Takes the translator out again when the test ends: the tests after it expect Qt's own texts.
class InstalledQtTranslations {
 public:
  explicit InstalledQtTranslations(QTranslator* translator) : translator_(translator) {}
  ~InstalledQtTranslations() {
    if (!translator_) return;
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
  }
  InstalledQtTranslations(const InstalledQtTranslations&) = delete;
  InstalledQtTranslations& operator=(const InstalledQtTranslations&) = delete;
  QTranslator* get() const { return translator_; }

 private:
  QTranslator* translator_;
};

TEST(QtTranslations, ColourDialogOfThePreferencesSpeaksRussian) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_ru.qm")))
    GTEST_SKIP() << "Qt's Russian translations are not installed (Debian qt6-translations-l10n, "
                    "scripts/install-deps.sh): the dialogs stay in English";
  const InstalledQtTranslations translations(InstallQtTranslations());
  ASSERT_NE(translations.get(), nullptr);

  ShellHome home;
  TMENUOPTIONS_FORM window(home.context);
  QColorDialog* dialog = window.ColourDialog();
  EXPECT_TRUE(HasCyrillicLetter(dialog->windowTitle())) << dialog->windowTitle().toStdString();
  const QDialogButtonBox* box = dialog->findChild<QDialogButtonBox*>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(HasCyrillicLetter(box->button(QDialogButtonBox::Cancel)->text()));
  const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
  EXPECT_GE(buttons.size(), 4);
  for (const QPushButton* button : buttons) {
    // Qt's Russian keeps the word "OK".
    if (button == box->button(QDialogButtonBox::Ok)) continue;
    EXPECT_TRUE(HasCyrillicLetter(button->text())) << button->text().toStdString();
  }
}

TEST(QtTranslations, AFolderWithoutThemLeavesQtsOwnTexts) {
  testing::TempDir empty;
  const InstalledQtTranslations translations(
      InstallQtTranslations(QString::fromStdString(empty.path().string())));
  EXPECT_EQ(translations.get(), nullptr);
  QColorDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Color"));
}

}  // namespace
}  // namespace epure
