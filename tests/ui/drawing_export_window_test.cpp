// The student saves the drawing as a PDF from the main window's menu only where the teacher allows it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>

#include "support/file_bytes.h"
#include "ui/main/main_window.h"
#include "ui/modal_driver.h"
#include "ui/shell_support.h"

namespace epure::testing {
namespace {

struct DrawingExportMenu : ::testing::Test {
  ShellHome home;
  std::unique_ptr<TDRAW_FORM> window;

  void Open(bool allowed) {
    home.MakeDataPath();
    if (allowed) home.context.settings.Write("Test", "Export", "1");
    window = std::make_unique<TDRAW_FORM>(home.context);
    window->show();
  }
  QAction* Entry() const { return window->MenuAction(QStringLiteral("NSaveDrawingPdf")); }
};

TEST_F(DrawingExportMenu, HiddenWithoutTheTeachersLeave) {
  Open(false);
  EXPECT_EQ(Entry(), nullptr);
}

TEST_F(DrawingExportMenu, WritesThePdfTheStudentNames) {
  Open(true);
  ASSERT_NE(Entry(), nullptr);
  EXPECT_TRUE(Entry()->isVisible());
  EXPECT_EQ(Entry()->text(), QStringLiteral("Сохранить эпюр в PDF…"));
  const std::filesystem::path file = home.dir.path() / "мой эпюр.pdf";
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    // Typed into the name field, as a student does (it has the focus, so selectFile would not change it).
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QString::fromStdString(file.u8string()));
    static_cast<QDialog*>(dialog)->accept();
  });
  Entry()->trigger();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(ReadBytes(file).substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace epure::testing
