// The task road's windows start, judge and abandon tasks as the student drives them, and never leave the
// student stuck.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "fixtures/road/store_builder.h"
#include "model/projection.h"
#include "session/records/archive.h"
#include "session/records/jpeg.h"
#include "session/records/results.h"
#include "session/store/task_store.h"
#include "support/case_names.h"
#include "support/test_home.h"
#include "support/unwritable.h"
#include "tools/a1_pixel.h"
#include "tools/tool_fixture.h"
#include "ui/app/setup_windows.h"
#include "ui/app_context.h"
#include "ui/assessment/clearall_window.h"
#include "ui/assessment/solveagain_window.h"
#include "ui/assessment/test_window.h"
#include "ui/assessment/verdict_window.h"
#include "ui/common/exit_window.h"
#include "ui/main/main_window.h"
#include "ui/modal_driver.h"
#include "ui/session/condition_window.h"
#include "ui/session/task_select.h"
#include "ui/shell_support.h"
#include "ui/windows.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using testing::RecordingErrorSink;
using testing::RecordingHelpSink;
using testing::StoreBuilder;
using testing::TempDir;
using testing::WhenModal;

// While modal windows are open, closes the first one that is not a W (a
// condition or results window opened by the step under test).
template <class W>
void CloseOtherModal() {
  // The poll stops as soon as no modal window is left, so a step that opens nothing does not hang.
  // While a W is on top the check answers false and is tried again, which lets it be armed before
  // the click that opens the next window.
  testing::PollEventLoop([] {
    QWidget* active = QApplication::activeModalWidget();
    if (!active) return true;
    if (auto* dialog = qobject_cast<QDialog*>(active); dialog && !qobject_cast<W*>(dialog)) {
      // A result of 0 equals QDialog::Rejected, so the window closes as if it had been dismissed.
      dialog->done(0);
      return true;
    }
    return false;
  });
}

// Gives every test its own home folder and a store of three tasks. List rows count from 0: row 0
// is section 1 task 1, row 1 is section 1 task 2, row 2 is section 2 task 1. Row 1 alone has a
// stored answer, so the tests that judge a drawing start that row.
class RoadWindows : public ::testing::Test {
 protected:
  RoadWindows() : store(dir.path() / "store") {
    context.home.CreateFolders();
    context.state.DataPath = store.DataPath();
    context.state.StudentSurname = "Петров";
    store.AddTask(1, "A1.vlk", "Найти точку A");
    store.AddTask(1, "A2.vlk", "Построить точку пересечения\r\nвторая строка");
    store.AddTask(2, "B1.vlk");
    // Section 1, task 2 is answered by a point with x 20, y 15 and z 30. A drawing of 20, 15, 30
    // is judged right and one of 20, 15, 35 wrong.
    store.SetAnswers({{1, 2, ToFixed(20), ToFixed(15), ToFixed(30)}});
    ResetSessionFiles(context.Services(), context.state.DataPath);
    ClearArchive(context.home);
    // Comes after the tasks are added and DataPath is set, because the index lists what the store
    // holds at this moment. A test that changes the store has to build the index again.
    BuildTaskIndex(context.home, context.state);
  }

  // Puts both projections straight into the model without the point tool. A" is placed by x and z,
  // A' by x and y, so a wrong z spoils A" and leaves A' as it should be.
  void AddAnswerPoint(int x, int y, int z) {
    context.model.AddPoint(false, ElementName::FromText("A\""), ModelXToPixel(ToFixed(x)),
                           ModelZToPixel(ToFixed(z)), 0, 0);
    context.model.AddPoint(false, ElementName::FromText("A'"), ModelXToPixel(ToFixed(x)),
                           ModelYToPixel(ToFixed(y)), 0, 0);
  }

  // Both projections of point A built with the point tool, as the student types them.
  void BuildAnswerPointWithTool(const std::string& x, const std::string& y, const std::string& z) {
    testing::BuildPointWithPointTool(context.model, context.state, context.errors, "A", x, y, z);
  }

  // The default of -1 tells a missing key from a stored 0. That matters for Num, which holds the
  // list row of the started task counted from 0: starting the first task gives 0, the second 1.
  int Today(const char* key) { return context.settings.ReadInteger("Today", key, -1); }

  // Directory order is unspecified, so callers compare the number of images or look at the first
  // one only when there is exactly one.
  std::vector<std::filesystem::path> Images() {
    std::vector<std::filesystem::path> images;
    for (const auto& entry : std::filesystem::directory_iterator(context.home.ImagesDir()))
      if (entry.path().extension() == ".jpg") images.push_back(entry.path());
    return images;
  }

  // The order of these members matters, since they are constructed from top to bottom: the context
  // takes the folder and both sinks, and the store is created inside the folder. Destruction runs
  // the other way, so the folder goes last.
  TempDir dir;
  RecordingErrorSink errors;
  RecordingHelpSink help;
  AppContext context{dir.path(), errors, help};
  StoreBuilder store;
};

// Walks through selection, condition, drawing, test, verdict and the next selection. Each modal
// window blocks the call that opens it, so the handler for a window is armed before that call, and
// the handlers nest in the order in which the windows appear.
TEST_F(RoadWindows, OneTaskSolvedEndToEnd) {
  // A count that is already set makes the selection open on the task list; without it the count
  // panel comes first.
  context.state.RequiredTaskCount = 6;
  WhenModal<TForm4>([](TForm4* selection) {
    EXPECT_TRUE(selection->ListPanel()->isVisible());
    ASSERT_EQ(selection->TaskList()->count(), 3);
    EXPECT_EQ(selection->TaskList()->item(1)->text(), "2.   Раздел:  1   Задача:  2");
    EXPECT_EQ(selection->ConditionBox()->toPlainText(), "Найти точку A");
    // List items are painted on the viewport, so the click goes there, at the centre of the row's
    // rectangle. The condition of row 1 has two lines in the store, and just the first one is
    // expected in the box.
    QTest::mouseClick(selection->TaskList()->viewport(), Qt::LeftButton, {},
                      selection->TaskList()->visualItemRect(selection->TaskList()->item(1)).center());
    EXPECT_EQ(selection->ConditionBox()->toPlainText(), "Построить точку пересечения");
    // Armed inside the selection's handler, because the start button opens the condition window
    // before the click returns.
    WhenModal<TMENUUSL_FORM>([](TMENUUSL_FORM* condition) {
      EXPECT_EQ(condition->SectionNumber()->text(), "1");
      EXPECT_EQ(condition->TaskNumber()->text(), "2");
      EXPECT_EQ(condition->Text()->toPlainText(), "Построить точку пересечения");
      QTest::keyClick(condition->Text(), Qt::Key_Escape);
    });
    QTest::mouseClick(selection->ListStartButton(), Qt::LeftButton);
  });
  ShowTaskSelection(context);
  // Num is the row that was started, here 1, and not a count of tasks.
  EXPECT_EQ(Today("Num"), 1);
  EXPECT_TRUE(context.state.TaskStarted);

  BuildAnswerPointWithTool("20", "15", "30");
  ASSERT_EQ(context.model.ReadSessionDrawing().pointCount, 3);
  WhenModal<TTEST_FORM>([this](TTEST_FORM* test) {
    // The two projections A" and A' are offered as a single candidate under their common name.
    ASSERT_EQ(test->Candidates()->count(), 1);
    EXPECT_EQ(test->Candidates()->item(0)->text(), "A");
    test->Candidates()->setCurrentRow(0);
    WhenModal<TVERDICT_FORM>([this](TVERDICT_FORM* verdict) {
      EXPECT_EQ(verdict->Message()->text(), "Задача решена правильно!");
      EXPECT_EQ(verdict->Picture()->toolTip(), ":-)");
      EXPECT_FALSE(verdict->Picture()->pixmap().isNull());
      EXPECT_FALSE(verdict->FurtherLine()->isVisible());
      WhenModal<TForm4>([this](TForm4* next) {
        // The task solved right is refused; another one starts.
        next->TaskList()->setCurrentRow(1);
        QTest::keyClick(next->TaskList(), Qt::Key_Return);
        // The recording sink keeps the code instead of opening an error window, so the refusal
        // blocks nothing and the selection is still open for the next choice.
        EXPECT_EQ(errors.codes, std::vector<int>{12});
        EXPECT_TRUE(next->isVisible());
        // Starting row 2 opens its condition window, which this closes. It must be armed before
        // the click, because the click does not return while that window is open.
        CloseOtherModal<TForm4>();
        next->TaskList()->setCurrentRow(2);
        QTest::mouseClick(next->ListStartButton(), Qt::LeftButton);
      });
      QTest::mouseClick(verdict->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(test->DoneButton(), Qt::LeftButton);
  });
  ShowSolutionTest(context);

  // Two tasks were started but one was judged, so there is one result. It belongs to the solved
  // task, and its image path is that of the only picture in the folder.
  const auto results = ReadResults(context.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].section, 1);
  EXPECT_EQ(results[0].task, 2);
  EXPECT_TRUE(results[0].right);
  const auto images = Images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(results[0].imagePath, images[0].u8string());
  EXPECT_EQ(DecodeJpeg(images[0]).size(), QSize(545, 500));
  // The task started from the verdict sits in row 2, so Num has moved from 1 to 2.
  EXPECT_EQ(Today("Num"), 2);
}

// A wrong answer leads from the verdict to the selection and on to the repair list, where the
// archived task is taken up again.
TEST_F(RoadWindows, WrongAnswerInListModeOffersCorrection) {
  context.state.RequiredTaskCount = 6;
  ASSERT_EQ(StartChosenTask(context.Services(), 1), StartResult::Started);
  // x and y match the stored 20 and 15, but z is 35 where the answer has 30, so the drawing is
  // judged wrong.
  AddAnswerPoint(20, 15, 35);
  TTEST_FORM test(context);
  test.Candidates()->setCurrentRow(0);
  WhenModal<TVERDICT_FORM>([](TVERDICT_FORM* verdict) {
    EXPECT_EQ(verdict->Message()->text(), "Ответ неправильный!");
    EXPECT_EQ(verdict->Picture()->toolTip(), ":-(");
    EXPECT_TRUE(verdict->FurtherLine()->isVisible());
    WhenModal<TForm4>([](TForm4* selection) {
      // Both buttons depend on what the wrong answer left behind: an archived drawing to repair
      // and a result to show.
      EXPECT_TRUE(selection->RepairButton()->isEnabled());
      EXPECT_TRUE(selection->ListResultsButton()->isEnabled());
      WhenModal<TSOLVEAGAIN_FORM>([](TSOLVEAGAIN_FORM* repair) {
        ASSERT_EQ(repair->List()->count(), 1);
        EXPECT_EQ(repair->List()->item(0)->text(), "1. Раздел: 1   Задача: 2");
        repair->List()->setCurrentRow(0);
        // Taking up the archived task opens another modal window over the repair list, and this
        // closes it so that the click can return.
        CloseOtherModal<TSOLVEAGAIN_FORM>();
        QTest::mouseClick(repair->RepairButton(), Qt::LeftButton);
      });
      QTest::mouseClick(selection->RepairButton(), Qt::LeftButton);
    });
    verdict->OkButton()->click();
  });
  test.DoneClick();
  // Taking the task up again leaves its archive entry in place and makes section 1, task 2, row 1
  // the current task once more, with the three-point drawing in the session.
  EXPECT_EQ(ReadArchiveIndex(context.home).size(), 1u);
  EXPECT_EQ(Today("Razdel"), 1);
  EXPECT_EQ(Today("Task"), 2);
  EXPECT_EQ(Today("Num"), 1);
  EXPECT_EQ(ReadDrawingFile(context.home.SessionDrawing()).pointCount, 3);
}

TEST_F(RoadWindows, VerdictInAutomaticModeHasNoReassurance) {
  context.state.AutomaticMode = true;
  context.state.LastAnswerRight = false;
  TVERDICT_FORM verdict(context, 4);
  // The window has to be shown first: isVisible is false for every child of a hidden window, so
  // the next check would pass without proving anything.
  verdict.show();
  EXPECT_FALSE(verdict.FurtherLine()->isVisible());
  // The constructor's second argument settles the picture. With a wrong last answer, 4 gives sad4,
  // so the expected name does not depend on chance.
  EXPECT_EQ(verdict.Picture()->objectName(), "sad4");
  EXPECT_EQ(verdict.size(), QSize(485, 185));
}

// One row of the verdict table. The facts are, in order, whether the answer is right, whether the
// mode is automatic and whether the drawing was archived.
struct VerdictCase {
  const char* name;
  VerdictFacts facts;
  const char* message;
  const char* further;  // empty: no line under the message
};

// Runs ComposeVerdict on bare facts, so the texts are checked without opening a window or judging
// a drawing.
class VerdictTexts : public ::testing::TestWithParam<VerdictCase> {};

// The verdict promises a later correction only where one is possible: a wrong answer in list mode whose
// drawing reached the archive.
TEST_P(VerdictTexts, PromiseACorrectionOnlyWhenOneIsPossible) {
  const VerdictText text = ComposeVerdict(GetParam().facts);
  EXPECT_EQ(text.message, QString::fromUtf8(GetParam().message));
  EXPECT_EQ(text.further, QString::fromUtf8(GetParam().further));
}

const char kRightVerdict[] = "Задача решена правильно!";
const char kWrongVerdict[] = "Ответ неправильный!";
const char kCorrectionPromise[] = "Но не волнуйтесь, решение не потеряно и есть возможность его исправить.";

// The correction is promised for one row, {false, false, true}: wrong, list mode, archived. The
// two other wrong rows each change one of the last two facts and lose the promise. The case names
// become part of the test names, where GoogleTest accepts letters, digits and underscores, so they
// contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictTexts,
    ::testing::Values(VerdictCase{"RightInListMode", {true, false, true}, kRightVerdict, ""},
                      VerdictCase{"RightInAutomaticMode", {true, true, true}, kRightVerdict, ""},
                      VerdictCase{"WrongInListMode", {false, false, true}, kWrongVerdict, kCorrectionPromise},
                      VerdictCase{"WrongInAutomaticMode", {false, true, true}, kWrongVerdict, ""},
                      VerdictCase{"WrongNotArchivedInListMode", {false, false, false}, kWrongVerdict, ""}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// The archive cannot take the wrong drawing: the student is told so, and the verdict does not then promise
// what cannot be done.
TEST_F(RoadWindows, WrongAnswerThatCouldNotBeArchivedPromisesNoCorrection) {
  context.state.RequiredTaskCount = 6;
  ASSERT_EQ(StartChosenTask(context.Services(), 1), StartResult::Started);
  AddAnswerPoint(20, 15, 35);
  // The folder is blocked after the task has started, so the failure can come only from archiving
  // the judged drawing. Where the block has no effect, the test is skipped, since the drawing
  // would be archived after all.
  testing::Unwritable archive(context.home.ArchiveDir());
  if (!archive.Holds()) GTEST_SKIP() << "the archive folder stays writable here";
  TTEST_FORM test(context);
  test.Candidates()->setCurrentRow(0);
  QString failure;
  QString message;
  // These starting values are the opposite of what is expected, so the checks fail if the verdict
  // window never appears.
  bool furtherShown = true;
  int messageTop = 0;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    failure = box->text();
    // The failure message comes before the verdict. The verdict's handler is armed while the
    // message is still open, because closing the message lets DoneClick go on to open the verdict.
    WhenModal<TVERDICT_FORM>([&](TVERDICT_FORM* verdict) {
      message = verdict->Message()->text();
      furtherShown = verdict->FurtherLine()->isVisible();
      messageTop = verdict->Message()->y();
      verdict->done(0);
    });
    box->done(0);
  });
  test.DoneClick();
  EXPECT_TRUE(failure.contains("исправить это решение позже не удастся")) << failure.toStdString();
  EXPECT_EQ(message, "Ответ неправильный!");
  EXPECT_FALSE(furtherShown);
  EXPECT_EQ(messageTop, 70) << "the message takes the room of the missing line";
  // The result is recorded even though the drawing could not be archived, so the answer still
  // counts.
  EXPECT_EQ(ReadResults(context.home.Results()).size(), 1u);
}

// The task index removed under the selection window: the failed start says so, the index is built again
// from the store, and the next "Решать" starts the chosen task.
TEST_F(RoadWindows, TaskIndexRemovedUnderTheSelectionIsBuiltAgain) {
  context.state.RequiredTaskCount = 6;
  TForm4 selection(context);
  selection.show();
  // The list was filled when the window was built, so it still shows three rows. The loss of the
  // file comes to light when the start needs the index.
  std::filesystem::remove(context.home.TaskIndex());
  selection.TaskList()->setCurrentRow(1);
  {
    // The driver lives in a block of its own, so it is gone before the second start, where
    // CloseOtherModal deals with the condition window.
    testing::ModalDriver driver;
    QStringList boxes;
    driver.actions["QMessageBox"] = [&boxes](QWidget* w) {
      boxes << static_cast<QMessageBox*>(w)->text();
      static_cast<QMessageBox*>(w)->done(0);
    };
    QTest::mouseClick(selection.ListStartButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1) << driver.seen.size();
    EXPECT_TRUE(boxes[0].contains("fileinfo.dat")) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains("Указатель задач построен заново")) << boxes[0].toStdString();
  }
  // The failed start leaves no task half begun. Rebuilding keeps the chosen row, so pressing the
  // same button again starts the task the student meant.
  EXPECT_FALSE(context.state.TaskStarted);
  EXPECT_EQ(TaskListLines(context.home).size(), 3u);
  EXPECT_EQ(selection.TaskList()->count(), 3);
  EXPECT_EQ(selection.TaskList()->currentRow(), 1);
  EXPECT_TRUE(selection.ListStartButton()->isEnabled());
  CloseOtherModal<TForm4>();
  QTest::mouseClick(selection.ListStartButton(), Qt::LeftButton);
  EXPECT_TRUE(context.state.TaskStarted);
  EXPECT_EQ(Today("Num"), 1);
}

// A damaged index over a store that has gone too: the data path is chosen again as at the start, and the
// index is built from the new store; when no store is chosen, Esc leads to the exit question.
TEST_F(RoadWindows, DamagedIndexOverAGoneStoreLeadsToTheDataPathChooser) {
  StoreBuilder moved(dir.path() / "moved");
  moved.AddTask(1, "A1.vlk", "Задача на новом месте");
  moved.SetAnswers({});
  context.state.RequiredTaskCount = 6;
  // A bare widget takes the place of the main window, because the exit question acts on the window
  // the context points to.
  QWidget mainWindow;
  mainWindow.show();
  context.mainWindow = &mainWindow;
  // The second round builds on the first, so the order matters. Round one removes the original
  // store and moves to the new one, which leaves a one-task index; round two damages that index
  // while the data path points to a folder that does not exist.
  for (const bool choose : {true, false}) {
    SCOPED_TRACE(choose ? "a store chosen" : "no store chosen");
    TForm4 selection(context, &mainWindow);
    selection.show();
    // Cutting the file to 100 bytes leaves an index that exists but cannot be read whole, unlike
    // the removed file of the previous test.
    std::filesystem::resize_file(context.home.TaskIndex(), 100);
    std::filesystem::remove_all(context.state.DataPath);
    testing::ModalDriver driver;
    driver.actions["BASEPATH_FORM"] = [&](QWidget* w) {
      auto* chooser = static_cast<TBASEPATH_FORM*>(w);
      if (choose) {
        chooser->SetCurrentDirectory(QString::fromStdString(moved.DataPath()));
        chooser->ApplyButton()->click();
      }
      // Runs in both rounds. In the first, Apply has already taken the new directory, and the
      // check of DataPath shows that closing the chooser this way does not undo it.
      chooser->reject();
    };
    QTest::mouseClick(selection.ListStartButton(), Qt::LeftButton);
    // Looks for the chooser among the windows seen instead of comparing the whole list, since
    // messages may open around it.
    ASSERT_NE(std::find(driver.seen.begin(), driver.seen.end(), "BASEPATH_FORM"), driver.seen.end())
        << driver.seen.size();
    EXPECT_FALSE(context.state.TaskStarted);
    if (choose) {
      EXPECT_EQ(context.state.DataPath, moved.DataPath());
      ASSERT_EQ(selection.TaskList()->count(), 1);
      EXPECT_EQ(selection.ConditionBox()->toPlainText(), "Задача на новом месте");
      // Prepares the second round: remove_all on a path that does not exist does nothing, and the
      // store just chosen stays on disk without being the current one.
      context.state.DataPath = (dir.path() / "nowhere").u8string();
      continue;
    }
    // Forgets the windows of the failed start, so that the next check sees just what Esc opens.
    driver.seen.clear();
    QTest::keyClick(selection.TaskList(), Qt::Key_Escape);
    EXPECT_EQ(driver.seen, std::vector<QString>{"EXIT_FORM"});
  }
  // The context belongs to the fixture and outlives this local widget, so the pointer is cleared
  // before the widget is destroyed.
  context.mainWindow = nullptr;
}

// No count is set beforehand, so the selection opens on the count panel, and Enter in the box
// leads on to the task list.
TEST_F(RoadWindows, CountPanelSetsTheRequiredCount) {
  WhenModal<TForm4>([](TForm4* selection) {
    EXPECT_TRUE(selection->CountPanel()->isVisible());
    EXPECT_FALSE(selection->ListPanel()->isVisible());
    EXPECT_EQ(selection->CountBox()->currentText(), "6");
    EXPECT_FALSE(selection->ListResultsButton()->isEnabled());
    selection->CountBox()->setCurrentText("3");
    QTest::keyClick(selection->CountBox(), Qt::Key_Return);
    EXPECT_TRUE(selection->ListPanel()->isVisible());
    // Esc does not close it before a task was started.
    QTest::keyClick(selection, Qt::Key_Escape);
    EXPECT_TRUE(selection->isVisible());
    CloseOtherModal<TForm4>();
    // Enter starts the current task from the condition box too. The list stands on its first row,
    // hence the 0 expected in Num below.
    QTest::keyClick(selection->ConditionBox(), Qt::Key_Return);
  });
  ShowTaskSelection(context);
  EXPECT_EQ(context.state.RequiredTaskCount, 3);
  EXPECT_EQ(Today("Num"), 0);
}

TEST_F(RoadWindows, EmptyStoreShowsAnEmptyListWithAMessage) {
  TempDir empty;
  context.state.DataPath = empty.path().u8string();
  // The fixture has already indexed its three tasks, so the index is built again for the empty
  // folder.
  BuildTaskIndex(context.home, context.state);
  context.state.RequiredTaskCount = 6;
  TForm4 selection(context);
  EXPECT_EQ(selection.TaskList()->count(), 0);
  EXPECT_TRUE(selection.ConditionBox()->toPlainText().startsWith("В базе задач нет ни одной задачи"));
  EXPECT_FALSE(selection.ListStartButton()->isEnabled());
  // Calls the start directly, past the disabled button. It must still start nothing and leave the
  // message, which names Esc as the way out.
  selection.StartChosenTask();
  EXPECT_FALSE(context.state.TaskStarted);
  EXPECT_TRUE(selection.ConditionBox()->toPlainText().contains("Esc"));
}

// With nothing to start, the selection window is not a dead end: Esc asks the exit question, "Нет" keeps
// the window, "Да" ends the program.
TEST_F(RoadWindows, EmptyStoreOffersTheExitQuestion) {
  TempDir empty;
  context.state.DataPath = empty.path().u8string();
  BuildTaskIndex(context.home, context.state);
  context.state.RequiredTaskCount = 6;
  QWidget mainWindow;
  mainWindow.show();
  context.mainWindow = &mainWindow;
  TForm4 selection(context, &mainWindow);
  selection.show();
  {
    // No action is set for the exit question, so the driver dismisses it, which counts as a no:
    // both windows stay.
    testing::ModalDriver driver;
    QTest::keyClick(selection.TaskList(), Qt::Key_Escape);
    EXPECT_EQ(driver.seen, std::vector<QString>{"EXIT_FORM"});
    EXPECT_TRUE(selection.isVisible());
    EXPECT_TRUE(mainWindow.isVisible());
  }
  testing::ModalDriver driver;
  driver.actions["EXIT_FORM"] = [](QWidget* w) { static_cast<TEXIT_FORM*>(w)->YesButton()->click(); };
  // Closing the window goes through the same question as Esc, this time answered with yes.
  selection.close();
  EXPECT_EQ(driver.seen, std::vector<QString>{"EXIT_FORM"});
  // Lets the event loop run for a moment, since the main window need not be closed yet when close
  // returns.
  QTest::qWait(20);
  EXPECT_FALSE(mainWindow.isVisible());
  context.mainWindow = nullptr;
}

TEST_F(RoadWindows, AutomaticSectionsShowCountsAndCloseByAttemptsAndCompletion) {
  context.state.AutomaticMode = true;
  // The required count is the sum of the sections: 2 + 1 + 0 + 0 + 3 = 6.
  context.state.ProgrammeCounts = {2, 1, 0, 0, 3};
  // Five wrong answers use up the attempts of section 5, so it is closed although three of its
  // tasks are still required. They are written before the window is built, because it works from
  // the recorded results.
  for (int i = 0; i < 5; ++i) AppendResult(context.home.Results(), {5, 1, false, ""});
  TForm4 selection(context);
  EXPECT_EQ(context.state.RequiredTaskCount, 6);
  selection.show();
  QApplication::processEvents();
  EXPECT_TRUE(selection.SectionPanel()->isVisible());
  EXPECT_EQ(selection.SectionButton(1)->text(), "Основные свойства проекций (2)");
  EXPECT_EQ(selection.SectionButton(5)->text(), "Комплексные задачи повышенной сложности (3)");
  // Sections 1 and 2 are open, 3 and 4 need no tasks and count as complete, and 5 is out of
  // attempts. The array counts from 0 and the sections from 1, hence s - 1 below.
  const bool expected[] = {true, true, false, false, false};
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(selection.SectionButton(s)->isEnabled(), expected[s - 1]) << s;
  EXPECT_FALSE(context.state.SessionFinished);

  selection.SectionButton(2)->setChecked(true);
  CloseOtherModal<TForm4>();
  QTest::mouseClick(selection.SectionStartButton(), Qt::LeftButton);
  // Section 2 holds a single task, which sits in row 2 of the whole list. The same row is noted in
  // GivenTasks, followed by a slash.
  EXPECT_EQ(Today("Num"), 2);
  EXPECT_EQ(context.state.GivenTasks, "2/");
}

TEST_F(RoadWindows, SessionEndsWhenNoSectionIsLeft) {
  struct Case {
    std::array<std::uint8_t, 5> counts;
    int wrongInSection1;
  };
  // All counts 0; or section 1 at its attempt limit while the others are complete.
  for (const Case& c : {Case{{0, 0, 0, 0, 0}, 0}, Case{{2, 0, 0, 0, 0}, 5}}) {
    // The rounds share one fixture, so the results of the round before are wiped first; otherwise
    // its wrong answers would count towards the attempt limit.
    CreateEmptyResults(context.home.Results());
    for (int i = 0; i < c.wrongInSection1; ++i) AppendResult(context.home.Results(), {1, 1, false, ""});
    context.state.AutomaticMode = true;
    context.state.SessionFinished = false;
    context.state.ProgrammeCounts = c.counts;
    std::vector<bool> clock;
    context.setClockRunning = [&clock](bool running) { clock.push_back(running); };
    CloseOtherModal<TForm4>();
    ShowTaskSelection(context);
    EXPECT_TRUE(context.state.SessionFinished);
    // The clock is stopped exactly once and not started again.
    EXPECT_EQ(clock, std::vector<bool>{false});
    EXPECT_FALSE(context.state.TaskStarted);
  }
}

TEST_F(RoadWindows, ConditionWindowLayouts) {
  // The window reads the current task from these keys, so writing them by hand replaces starting a
  // task. Section 1, task 2 is row 1.
  context.settings.WriteInteger("Today", "Razdel", 1);
  context.settings.WriteInteger("Today", "Task", 2);
  context.settings.WriteInteger("Today", "Num", 1);
  {
    TMENUUSL_FORM condition(context);
    condition.LoadCondition();
    condition.show();
    EXPECT_TRUE(condition.SectionNumber()->isVisible());
    EXPECT_EQ(condition.Text()->toPlainText(), "Построить точку пересечения");
    EXPECT_EQ(condition.size(), QSize(281, 395));
  }
  // The keys still name section 1, task 2, so the text of B1 shows that the viewer's section and
  // task take precedence over the current one.
  context.state.ConditionFromViewer = true;
  context.state.ViewerSection = 2;
  context.state.ViewerTask = 1;
  context.state.AutomaticMode = true;
  TMENUUSL_FORM condition(context);
  condition.LoadCondition();
  condition.show();
  EXPECT_FALSE(condition.SectionNumber()->isVisible());
  EXPECT_FALSE(condition.TaskNumber()->isVisible());
  EXPECT_EQ(condition.Text()->geometry().top(), 40);
  EXPECT_EQ(condition.Text()->geometry().height(), 297);
  EXPECT_EQ(condition.Text()->toPlainText(), "Условие B1");
}

TEST_F(RoadWindows, AbandoningCountsAsAnAttemptOnlyInAutomaticMode) {
  // List mode has to come first, because results and images pile up in the shared home: none after
  // the first round, one of each after the second.
  for (const bool automatic : {false, true}) {
    context.state.AutomaticMode = automatic;
    context.state.RequiredTaskCount = 6;
    context.state.ProgrammeCounts = {2, 1, 0, 0, 0};
    ASSERT_EQ(StartChosenTask(context.Services(), automatic ? 1 : 0), StartResult::Started);
    TCLEARALL_FORM confirm(context);
    confirm.show();
    EXPECT_EQ(confirm.AttemptLine()->isVisible(), automatic);
    // Abandoning leads straight back to the selection, so its handler is armed before the answer.
    // The visible panel tells which mode is on and how a task has to be chosen.
    WhenModal<TForm4>([](TForm4* selection) {
      CloseOtherModal<TForm4>();
      if (selection->SectionPanel()->isVisible()) {
        QApplication::processEvents();
        selection->SectionButton(1)->setChecked(true);
      } else {
        selection->TaskList()->setCurrentRow(0);
      }
      selection->StartChosenTask();
    });
    QTest::mouseClick(confirm.YesButton(), Qt::LeftButton);
    EXPECT_EQ(ReadResults(context.home.Results()).size(), automatic ? 1u : 0u);
    EXPECT_EQ(Images().size(), automatic ? 1u : 0u);
  }
}

}  // namespace
}  // namespace epure

namespace epure {
namespace {

// Time runs out under the task selection; "Да" in the exit question ends the selection before the main
// window that owns it goes, so the program ends cleanly.
TEST_F(RoadWindows, ExitAtTheEndOfTimeEndsTheSelectionBeforeTheMainWindow) {
  context.settings.Write("Clock", "End", "00:00:01");
  // Hints are switched off so that no hint window joins the sequence compared at the end.
  context.settings.Write("Hint", "ShowHint", "0");
  // A QPointer turns null when its widget is destroyed, which lets the test ask safely whether the
  // main window still exists.
  QPointer<TDRAW_FORM> main = OpenMainWindow(context);
  ASSERT_TRUE(main);
  testing::ModalDriver driver;
  // An empty action leaves the selection open. Without one the driver would dismiss it before the
  // time runs out.
  driver.actions["epure::TForm4"] = [](QWidget*) {};
  // Closed from a timer of its own, as the student's click would be, so that the driver can answer the
  // exit question that closing asks.
  driver.actions["TMENU_FORM"] = [](QWidget* w) {
    QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
  };
  driver.actions["EXIT_FORM"] = [](QWidget* w) { static_cast<TEXIT_FORM*>(w)->YesButton()->click(); };
  ShowTaskSelection(context);
  // Must be read as soon as the selection returns, before the event loop gets a chance to delete
  // the main window.
  const bool mainLivedUntilTheSelectionEnded = !main.isNull();
  QTest::qWait(50);
  // Objects passed to deleteLater are not freed by a nested wait such as qWait when no outer event
  // loop is running, so their deletion is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(mainLivedUntilTheSelectionEnded);
  EXPECT_TRUE(main.isNull());
  // Drops the selection itself and folds repeats, since a window that stays open can be noted more
  // than once. For example, TForm4, TENDTIME_FORM, TMENU_FORM, TMENU_FORM, EXIT_FORM becomes the
  // three names expected below.
  std::vector<QString> overTheSelection;
  for (const QString& name : driver.seen)
    if (name != "epure::TForm4" && (overTheSelection.empty() || overTheSelection.back() != name))
      overTheSelection.push_back(name);
  EXPECT_EQ(QStringList(overTheSelection.begin(), overTheSelection.end()).join(' ').toStdString(),
            "TENDTIME_FORM TMENU_FORM EXIT_FORM");
}

}  // namespace
}  // namespace epure
