// The solution test window asks for the number of a length or an angle task (typed by the control line's
// number rule, with its unit) and for every point of a several-points task (check boxes, "Готово" only at
// the full count), keeps a point task as it is, and never opens on a task whose answer line cannot be read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "fixtures/road/store_builder.h"
#include "keyboard_support.h"
#include "model/projection.h"
#include "session/records/archive.h"
#include "session/records/results.h"
#include "session/store/answer_kinds.h"
#include "session/store/task_store.h"
#include "support/test_home.h"
#include "ui/app_context.h"
#include "ui/assessment/number_field.h"
#include "ui/assessment/test_window.h"
#include "ui/assessment/verdict_window.h"
#include "ui/modal_driver.h"
#include "ui/shell_support.h"
#include "ui/windows.h"

namespace epure {
namespace {

using testing::ExpectTabCycle;
using testing::RecordingErrorSink;
using testing::RecordingHelpSink;
using testing::ShowActive;
using testing::StoreBuilder;
using testing::TempDir;
using testing::WhenModal;

// A small store with one task of each answer kind is built, a task is started, and its solution
// test window is filled in with real key presses and clicks. The kind decides which input the
// window offers: a number field, a list with check boxes or a plain list. Verdict presses the
// button and brings back the message of the modal verdict window, and the results and the archive
// then show what was recorded. The last tests damage or remove answer lines and check that
// ShowSolutionTest reports the problem without recording an attempt.
const QString kRight = QStringLiteral("Задача решена правильно!");
const QString kWrong = QStringLiteral("Ответ неправильный!");

// Task A1 answers a point, A2 a length of 106.7708, A3 an angle of 27.92, A4 the two points C and D.
class KindTestWindow : public ::testing::Test {
 protected:
  KindTestWindow() : store(dir.path() / "store") {
    // Folders, tasks and answers are in place before the session files are reset and the index is
    // built from them.
    context.home.CreateFolders();
    context.state.DataPath = store.DataPath();
    context.state.StudentSurname = "Петров";
    for (int task = 1; task <= 4; ++task) store.AddTask(1, "A" + std::to_string(task) + ".vlk");
    // Tasks 2 and 3 hold only zeros here, since their real answers are in the text below. Task 4
    // holds just D here, while its text line names D and then C.
    store.SetAnswers({{1, 1, ToFixed(20), ToFixed(15), ToFixed(30)},
                      {1, 2, 0, 0, 0},
                      {1, 3, 0, 0, 0},
                      {1, 4, ToFixed(150), ToFixed(60), ToFixed(40)}});
    store.SetAnswerText("1 2 length 106.7708\n1 3 angle 27.92\n1 4 points 150 60 40 100 60 70\n");
    ResetSessionFiles(context.Services(), context.state.DataPath);
    ClearArchive(context.home);
    BuildTaskIndex(context.home, context.state);
  }

  // Tasks are counted from 1 in the tests and from 0 in the call. A failed assertion leaves only
  // this helper, so the test body would still run on.
  void Start(int task) { ASSERT_EQ(StartChosenTask(context.Services(), task - 1), StartResult::Started); }

  // A point in space is stored as two projections that share X: the frontal one takes Z, the
  // horizontal one Y. The first argument marks them as the student's points, not the condition's.
  void AddPoint(const std::string& base, int x, int y, int z) {
    context.model.AddPoint(false, ElementName::FromText(base + "\""), ModelXToPixel(ToFixed(x)),
                           ModelZToPixel(ToFixed(z)), 0, 0);
    context.model.AddPoint(false, ElementName::FromText(base + "'"), ModelXToPixel(ToFixed(x)),
                           ModelYToPixel(ToFixed(y)), 0, 0);
  }

  // "Готово" pressed by `press`; the verdict's message, the verdict closed at once.
  QString Verdict(const std::function<void()>& press) {
    // This text stays if no verdict opens, so the comparison fails instead of passing on an empty
    // message.
    QString message = QStringLiteral("<no verdict>");
    // The handler must be set before the press, because the modal verdict holds up the press until
    // it is closed. The message is read before that, while the window still exists.
    WhenModal<TVERDICT_FORM>([&message](TVERDICT_FORM* verdict) {
      message = verdict->Message()->text();
      verdict->done(0);
    });
    press();
    return message;
  }

  // Space toggles the check box of the current row, so the row is made current first.
  static void ToggleRow(QListWidget* list, int row) {
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Space);
  }

  // The folder is declared first because the context and the store are built from its path; the
  // sinks likewise precede the context that takes them.
  TempDir dir;
  RecordingErrorSink errors;
  RecordingHelpSink help;
  AppContext context{dir.path(), errors, help};
  StoreBuilder store;
};

TEST_F(KindTestWindow, ALengthIsTypedByTheNumberRuleBesideItsUnit) {
  Start(2);
  TTEST_FORM test(context);
  ShowActive(test);
  EXPECT_EQ(test.Candidates(), nullptr);
  ASSERT_NE(test.Number(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), test.Number());
  EXPECT_EQ(test.Unit()->text(), "мм");
  EXPECT_TRUE(test.Instruction()->text().startsWith("Введите длину"));
  EXPECT_FALSE(test.DoneButton()->isEnabled());
  // Letters, a minus and a second comma are refused; a full stop types a comma; two decimals at most.
  QTest::keyClicks(test.Number(), "-1o6.7,79");
  // The keys that survive are 1, 6, the stop as a comma, 7 and 7; the 9 would be a third decimal.
  EXPECT_EQ(test.Number()->text(), "16,77");
  // Five backspaces match the five characters of 16,77, and the emptied field must disable the
  // button again.
  for (int i = 0; i < 5; ++i) QTest::keyClick(test.Number(), Qt::Key_Backspace);
  EXPECT_FALSE(test.DoneButton()->isEnabled());
  EXPECT_TRUE(test.Number()->text().isEmpty());
  QTest::keyClicks(test.Number(), "1055");
  // A fourth digit before the comma is refused, so 1055 stops at 105.
  EXPECT_EQ(test.Number()->text(), "105");
  QTest::keyClicks(test.Number(), ",3");
  EXPECT_TRUE(test.DoneButton()->isEnabled());
  ExpectTabCycle({test.Number(), test.DoneButton()});
  // 105,3 is 1.4708 from 106.7708: right. Enter in the field judges.
  EXPECT_EQ(Verdict([&] { QTest::keyClick(test.Number(), Qt::Key_Return); }), kRight);
  EXPECT_FALSE(test.isVisible());
  const auto results = ReadResults(context.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].task, 2);
  EXPECT_TRUE(results[0].right);
  // 01 matches the zero-based entry that Start passes for task 2.
  EXPECT_EQ(context.state.SolvedTasks, "01/");
}

TEST_F(KindTestWindow, AnAngleOneDegreeOffIsWrongAndArchivedAsAPointWouldBe) {
  Start(3);
  TTEST_FORM test(context);
  ShowActive(test);
  EXPECT_EQ(test.Unit()->text(), "°");
  EXPECT_TRUE(test.Instruction()->text().startsWith("Введите угол"));
  // 28.92 - 27.92 is exactly one degree, which is already too much, whereas the length above was
  // accepted at 1.4708 off.
  QTest::keyClicks(test.Number(), "28,92");
  EXPECT_EQ(Verdict([&] { QTest::mouseClick(test.DoneButton(), Qt::LeftButton); }), kWrong);
  const auto results = ReadResults(context.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].right);
  // A wrong number adds one entry to the archive index.
  EXPECT_EQ(ReadArchiveIndex(context.home).size(), 1u);
}

TEST_F(KindTestWindow, EscClosesTheNumberWindowWithoutAnAttempt) {
  Start(2);
  TTEST_FORM test(context);
  ShowActive(test);
  QTest::keyClicks(test.Number(), "106");
  QTest::keyClick(test.Number(), Qt::Key_Escape);
  EXPECT_FALSE(test.isVisible());
  // Closing with a number typed but not judged leaves no result behind.
  EXPECT_TRUE(ReadResults(context.home.Results()).empty());
}

TEST_F(KindTestWindow, SeveralPointsAreTickedAndDoneWaitsForTheFullCount) {
  Start(4);
  AddPoint("A", 20, 20, 20);
  AddPoint("C", 100, 60, 70);
  // Z is 41 where the answer has 40, and the point still counts as right.
  AddPoint("D", 150, 60, 41);
  TTEST_FORM test(context);
  ShowActive(test);
  ASSERT_NE(test.Candidates(), nullptr);
  EXPECT_EQ(test.Number(), nullptr);
  EXPECT_TRUE(test.Instruction()->text().contains("Точек в ответе: 2."))
      << test.Instruction()->text().toStdString();
  QListWidget* list = test.Candidates();
  ASSERT_EQ(list->count(), 3);
  for (int row = 0; row < 3; ++row) EXPECT_EQ(list->item(row)->checkState(), Qt::Unchecked);
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_FALSE(test.DoneButton()->isEnabled());
  ToggleRow(list, 1);
  EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
  EXPECT_FALSE(test.DoneButton()->isEnabled());
  ToggleRow(list, 0);
  // A and C are ticked, which is a wrong pair. The button follows the count alone and gives no
  // hint about correctness.
  EXPECT_TRUE(test.DoneButton()->isEnabled());
  ToggleRow(list, 2);
  EXPECT_FALSE(test.DoneButton()->isEnabled()) << "three ticked for two points";
  ToggleRow(list, 0);
  ASSERT_TRUE(test.DoneButton()->isEnabled());
  ExpectTabCycle({list, test.DoneButton()});
  // C and D, ticked in the other order than the answer names them.
  EXPECT_EQ(Verdict([&] { QTest::mouseClick(test.DoneButton(), Qt::LeftButton); }), kRight);
  const auto results = ReadResults(context.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].right);
}

TEST_F(KindTestWindow, OneWrongPointOfSeveralIsAWrongAnswer) {
  Start(4);
  AddPoint("C", 100, 60, 70);
  // Y is 62 where the answer has 60. Two units off is too far, and this one point makes the whole
  // answer wrong although C is exact.
  AddPoint("D", 150, 62, 40);
  TTEST_FORM test(context);
  ShowActive(test);
  ToggleRow(test.Candidates(), 0);
  ToggleRow(test.Candidates(), 1);
  EXPECT_EQ(Verdict([&] { QTest::mouseClick(test.DoneButton(), Qt::LeftButton); }), kWrong);
  EXPECT_EQ(ReadArchiveIndex(context.home).size(), 1u);
}

TEST_F(KindTestWindow, APointTaskKeepsItsWindowBesideKindsOfOtherTasks) {
  Start(1);
  AddPoint("A", 20, 15, 30);
  TTEST_FORM test(context);
  EXPECT_EQ(test.size(), QSize(280, 395));
  EXPECT_EQ(test.Number(), nullptr);
  EXPECT_EQ(test.Instruction()->text(),
            "Из предложенного списка выберите точку ,  координаты которой по Вашему мнению являются решением "
            "задачи. ");
  ASSERT_EQ(test.Candidates()->count(), 1);
  // An invalid value means the row has no check box at all, which differs from an unchecked one.
  EXPECT_FALSE(test.Candidates()->item(0)->data(Qt::CheckStateRole).isValid()) << "no check box";
  test.Candidates()->setCurrentRow(0);
  EXPECT_EQ(Verdict([&] { test.DoneClick(); }), kRight);
}

TEST_F(KindTestWindow, AnOldStoreWithoutTheTextFileHasPointWindowsOnly) {
  // Without the text file task 4 loses its second point and is judged only by the single point in
  // answer.dat, (150, 60, 40).
  std::filesystem::remove(store.Root() / "ANSWER_files" / "answers.txt");
  Start(4);
  // The point is called C but stands where D was expected; the coordinates decide, not the name.
  AddPoint("C", 150, 60, 40);
  TTEST_FORM test(context);
  EXPECT_EQ(test.Number(), nullptr);
  ASSERT_NE(test.Candidates(), nullptr);
  EXPECT_FALSE(test.Candidates()->item(0)->data(Qt::CheckStateRole).isValid()) << "no check box";
  test.Candidates()->setCurrentRow(0);
  // answer.dat alone decides, as it always did.
  EXPECT_EQ(Verdict([&] { test.DoneClick(); }), kRight);
}

TEST_F(KindTestWindow, ATaskWhoseLineCannotBeReadIsNotTestedAndTheLineIsNamed) {
  store.SetAnswerText("1 2 length 106.7708\n1 3 angle twenty\n");
  // The task still starts, as the helper asserts; the unreadable line matters only when the
  // solution test is asked for.
  Start(3);
  testing::ModalDriver driver;
  QString message;
  driver.actions["QMessageBox"] = [&message](QWidget* box) {
    message = static_cast<QMessageBox*>(box)->text();
    static_cast<QDialog*>(box)->done(0);
  };
  // The call goes through ShowSolutionTest, not the window's constructor, because the refusal has
  // to come before any test window opens.
  ShowSolutionTest(context);
  // The message box is the only modal window seen, so no test window came up before or after it.
  EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"});
  EXPECT_TRUE(message.contains("answers.txt», строка 2: «twenty» не число")) << message.toStdString();
  EXPECT_TRUE(ReadResults(context.home.Results()).empty());
  // Another task of the same store is tested as usual.
  Start(2);
  TTEST_FORM test(context);
  EXPECT_NE(test.Number(), nullptr);
}

TEST_F(KindTestWindow, ATaskTheStoreListsAsNotAPointWhoseLineIsLostIsNotTested) {
  store.SetAnswerText("1 2 length 106.7708\n");
  // The temporary stream is closed at the end of this statement, so the list is complete on disk
  // before the task starts. It names task 3 as an angle, which lets the lost line be noticed
  // instead of the task passing for a point task.
  std::ofstream(store.Root() / "ANSWER_files" / "answer_kinds.txt", std::ios::binary)
      << "1 2 length\n1 3 angle\n";
  Start(3);
  testing::ModalDriver driver;
  QString message;
  driver.actions["QMessageBox"] = [&message](QWidget* box) {
    message = static_cast<QMessageBox*>(box)->text();
    static_cast<QDialog*>(box)->done(0);
  };
  ShowSolutionTest(context);
  EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"}) << "never the point window of answer.dat";
  EXPECT_TRUE(message.contains("answers.txt» нет строки с ответом к задаче 3 раздела 1 (её ответ — угол"))
      << message.toStdString();
  EXPECT_TRUE(message.contains("командой «Стереть всё»"))
      << "the student's way on: " << message.toStdString();
  EXPECT_TRUE(ReadResults(context.home.Results()).empty());
}

}  // namespace
}  // namespace epure
