// A workstation of a class solves its own variant: the main window takes the variant of the workstation's
// number from a data path of variant folders, the task and its condition come from that folder, the condition
// window says "Вариант k", and variant folders out of order send the teacher back to the data path chooser.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "model/cp1251.h"
#include "session/records/session_report.h"
#include "support/demo_store.h"
#include "support/file_bytes.h"
#include "ui/main/main_window.h"
#include "ui/modal_driver.h"
#include "ui/session/condition_window.h"
#include "ui/session/task_select.h"
#include "ui/shell_support.h"
#include "ui/windows.h"

namespace epure::testing {
namespace {

// Task A6 of the demo lesson: its place in the task index and its files.
constexpr int kSection = 1;
constexpr int kTask = 6;
// Rows of the task list count from zero while task numbers count from one, so A6 is row 5. The two
// constants have to change together.
constexpr int kIndex = 5;

class VariantWindows : public WithDemoStore<> {
 protected:
  VariantWindows() {
    // Set before a window opens; a test that needs another store overwrites it before it calls
    // OpenMainWindow.
    home.context.state.DataPath = DemoStore().string();
    home.context.settings.Write("Clock", "End", "23:59:59");
  }
  ~VariantWindows() override {
    // The destructor body runs before the members are destroyed, so the window goes while the
    // context it was opened with still exists.
    if (home.context.mainWindow) delete home.context.mainWindow;
  }

  // The expected text is read straight from the variant's folder, past the windows under test. It
  // is cut at the first carriage return, which leaves one line; without a carriage return find
  // gives npos and substr keeps the whole text.
  static std::string ConditionOf(int variant) {
    const std::filesystem::path story =
        DemoVariant(DemoStore(), variant) / "STORY_files" / "Razdel_1" / "A6.txt";
    const std::string text = Cp1251ToUtf8(ReadBytes(story));
    return text.substr(0, text.find('\r'));
  }

  ShellHome home;
};

TEST_F(VariantWindows, WorkstationThreeSolvesTheThirdVariant) {
  // The number has to be in the settings before the main window opens, because the variant is
  // already expected in the state when OpenMainWindow returns.
  home.context.settings.WriteInteger("Work", "Computer", 3);
  QPointer<TDRAW_FORM> main = OpenMainWindow(home.context);
  ASSERT_TRUE(main);
  EXPECT_EQ(home.context.state.StoreVariant, 3);
  EXPECT_EQ(ReadSessionReport(home.context.settings).variant, 3);

  home.context.state.RequiredTaskCount = 6;
  QString caption;
  QString condition;
  // Each handler is registered before the call that opens its window, the inner one before the
  // click on the start button. The texts are copied out for the checks below. A failed ASSERT
  // leaves only the lambda, but the caption then stays empty and the comparison with "Вариант 3"
  // fails.
  WhenModal<TForm4>([&](TForm4* selection) {
    ASSERT_GT(selection->TaskList()->count(), kIndex);
    selection->TaskList()->setCurrentRow(kIndex);
    WhenModal<TMENUUSL_FORM>([&](TMENUUSL_FORM* window) {
      ASSERT_NE(window->VariantCaption(), nullptr);
      EXPECT_TRUE(window->VariantCaption()->isVisible());
      caption = window->VariantCaption()->text();
      condition = window->Text()->toPlainText();
      QTest::keyClick(window->Text(), Qt::Key_Escape);
    });
    QTest::mouseClick(selection->ListStartButton(), Qt::LeftButton);
  });
  ShowTaskSelection(home.context);

  EXPECT_EQ(caption, QStringLiteral("Вариант 3"));
  EXPECT_EQ(condition.toStdString(), ConditionOf(3));
  // If both variants had the same text, the check above would pass with the wrong folder too.
  EXPECT_NE(ConditionOf(3), ConditionOf(1)) << "the variants of A6 name their own heights";
  const DrawingRecord shown = home.context.model.ReadSessionDrawing();
  const DrawingRecord third = ReadDrawingFile(DemoDrawingFile(DemoStore(), kSection, kTask, 3));
  const DrawingRecord first = ReadDrawingFile(DemoDrawingFile(DemoStore(), kSection, kTask, 1));
  // The loop reads both drawings by the same index, so a different number of points ends the test
  // here.
  ASSERT_EQ(shown.pointCount, third.pointCount);
  bool differsFromTheFirst = false;
  for (int i = 0; i < shown.pointCount; ++i) {
    EXPECT_EQ(shown.points[i].name.str(), third.points[i].name.str());
    EXPECT_EQ(shown.points[i].x, third.points[i].x) << shown.points[i].name.str();
    EXPECT_EQ(shown.points[i].y, third.points[i].y) << shown.points[i].name.str();
    // One differing coordinate is enough: it proves that matching the third variant is not also a
    // match with the first.
    differsFromTheFirst = differsFromTheFirst || shown.points[i].x != first.points[i].x ||
                          shown.points[i].y != first.points[i].y;
  }
  EXPECT_TRUE(differsFromTheFirst);
}

// The thirteenth workstation of a class of ten variants gets the third, as the third workstation does.
TEST_F(VariantWindows, WorkstationsBeyondTheVariantsStartAgainFromTheFirst) {
  // Adding the whole count moves 3 by exactly one round, 3 + 10 = 13 for ten variants, so the
  // expected variant stays 3 for any store with at least three folders.
  home.context.settings.WriteInteger("Work", "Computer", 3 + DemoVariantCount(DemoStore()));
  QPointer<TDRAW_FORM> main = OpenMainWindow(home.context);
  ASSERT_TRUE(main);
  EXPECT_EQ(home.context.state.StoreVariant, 3);
  TMENUUSL_FORM window(home.context, main);
  // No task selection runs here, so the test records the chosen task itself before LoadCondition.
  // Task holds 6, counted from one, and Num holds 5, counted from zero.
  home.context.settings.Write("Today", "Razdel", std::to_string(kSection));
  home.context.settings.Write("Today", "Task", std::to_string(kTask));
  home.context.settings.Write("Today", "Num", std::to_string(kIndex));
  window.LoadCondition();
  EXPECT_EQ(window.Text()->toPlainText().toStdString(), ConditionOf(3));
}

// Without variant folders the condition window has no variant to name.
TEST_F(VariantWindows, AStoreWithoutVariantsNamesNone) {
  // The path leads into one variant's own folder, so the tasks lie directly in it. StoreVariant 0
  // then stands for no variant.
  home.context.state.DataPath = DemoVariant(DemoStore(), 2).string();
  QPointer<TDRAW_FORM> main = OpenMainWindow(home.context);
  ASSERT_TRUE(main);
  EXPECT_EQ(home.context.state.StoreVariant, 0);
  TMENUUSL_FORM window(home.context, main);
  EXPECT_EQ(window.VariantCaption(), nullptr);
}

TEST_F(VariantWindows, FoldersOutOfOrderAreNamedAndTheStoreIsRefused) {
  TempDir copy;
  const std::filesystem::path data = copy.path() / "TASKS";
  // A recursive copy creates its target folder but not that folder's missing parents, so TASKS has
  // to exist first.
  std::filesystem::create_directories(data);
  std::filesystem::copy(DemoVariant(DemoStore(), 1), data / "variant-1",
                        std::filesystem::copy_options::recursive);
  // The second variant is stored under the number 3, so the folders run 1, 3 with a gap at 2.
  std::filesystem::copy(DemoVariant(DemoStore(), 2), data / "variant-3",
                        std::filesystem::copy_options::recursive);
  home.context.state.DataPath = data.string();
  QString message;
  ModalDriver driver;
  // The texts of all boxes are gathered, and done(0) ends each box so that OpenMainWindow can go
  // on. Qt itself gives the text label of a message box the name qt_msgbox_label.
  driver.actions["QMessageBox"] = [&](QWidget* w) {
    message += w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text() + '\n';
    static_cast<QDialog*>(w)->done(0);
  };
  bool unusable = false;
  EXPECT_EQ(OpenMainWindow(home.context, &unusable), nullptr);
  EXPECT_TRUE(unusable) << "the start window then opens the data path chooser";
  EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"}) << "one message, nothing more";
  // The message has to give the full path of the folder that breaks the order, not just say that
  // something is wrong.
  EXPECT_TRUE(message.contains(QString::fromStdString((data / "variant-3").string())))
      << message.toStdString();
}

}  // namespace
}  // namespace epure::testing
