// A session driven through the windows leaves in its home what the class report needs, and
// epure-tasks report shows that workstation with the grade the results window showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <iterator>

#include "fixtures/road/store_builder.h"
#include "model/projection.h"
#include "session/records/results.h"
#include "session/store/teacher_solution.h"
#include "support/drawing_fixture.h"
#include "support/run_cli.h"
#include "support/test_home.h"
#include "tools/a1_pixel.h"
#include "tools/tool_fixture.h"
#include "ui/app/start_window.h"
#include "ui/app_context.h"
#include "ui/assessment/results_window.h"
#include "ui/assessment/test_window.h"
#include "ui/assessment/verdict_window.h"
#include "ui/common/exit_window.h"
#include "ui/modal_driver.h"
#include "ui/session/condition_window.h"
#include "ui/session/task_select.h"
#include "ui/windows.h"

namespace epure {
namespace {

namespace fs = std::filesystem;
using testing::RecordingErrorSink;
using testing::RecordingHelpSink;
using testing::StoreBuilder;
using testing::TempDir;
using testing::WhenModal;

// A whole session is played through the real windows, from the start form to the exit question,
// and its traces are then read back from the settings, the results file and the generated report.
// The windows are modal and open one inside another, so each step registers a handler for the next
// window before the click that opens it. The report tool runs on the same home folder twice,
// without and with the teacher's solution, and must agree with the grade seen on screen. Two
// shorter tests set the state by hand to check when the results window records the session.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ClassReportSession : public ::testing::Test {
 protected:
  ClassReportSession() : store(dir.path() / "store") {
    context.home.CreateFolders();
    store.AddTask(1, "A1.vlk", "Найти точку A");
    store.AddTask(1, "A2.vlk", "Построить точку");
    // Task 1 expects (20, 15, 30) and task 2 (40, 10, 10), so one and the same point is right for
    // the first and wrong for the second.
    store.SetAnswers(
        {{1, 1, ToFixed(20), ToFixed(15), ToFixed(30)}, {1, 2, ToFixed(40), ToFixed(10), ToFixed(10)}});
    // The store's path is put into the settings, not the state, since this session begins at the
    // start window.
    context.settings.Write("System", "BasePath", store.DataPath());
    context.settings.Write("Hint", "ShowHint", "0");
  }

  // Both projections of point A built with the point tool, as the student types them.
  void BuildPointA(const std::string& x, const std::string& y, const std::string& z) {
    testing::BuildPointWithPointTool(context.model, context.state, context.errors, "A", x, y, z);
  }

  // Starts list line `row` from the selection window and leaves its condition window.
  static void StartFromList(TForm4* selection, int row) {
    // The condition window opens during the click below and blocks it, so the handler that closes
    // it has to be waiting already.
    WhenModal<TMENUUSL_FORM>(
        [](TMENUUSL_FORM* condition) { QTest::keyClick(condition->Text(), Qt::Key_Escape); });
    selection->TaskList()->setCurrentRow(row);
    QTest::mouseClick(selection->ListStartButton(), Qt::LeftButton);
  }

  // The solution test names point A; the verdict's OK leads to the next task, line `next`.
  void TestPointA(int next) {
    // Four windows nest here: test, verdict, selection and condition. Each handler registers the
    // next one before its own click, and the outer calls return only after the inner windows have
    // closed. The line number is captured by value and handed down the chain.
    WhenModal<TTEST_FORM>([next](TTEST_FORM* test) {
      test->Candidates()->setCurrentRow(0);
      WhenModal<TVERDICT_FORM>([next](TVERDICT_FORM* verdict) {
        WhenModal<TForm4>([next](TForm4* selection) { StartFromList(selection, next); });
        QTest::mouseClick(verdict->OkButton(), Qt::LeftButton);
      });
      QTest::mouseClick(test->DoneButton(), Qt::LeftButton);
    });
    ShowSolutionTest(context);
  }

  // The placeholder keeps a key that was never written apart from one that is present but empty;
  // the tests rely on both.
  std::string Report(const char* key) { return context.settings.Read("Report", key).value_or("<absent>"); }

  TempDir dir;
  RecordingErrorSink errors;
  RecordingHelpSink help;
  // The home has its own subfolder, beside the store and the report output, so none of them mixes
  // with another.
  AppContext context{dir.path() / "home", errors, help};
  StoreBuilder store;
};

TEST_F(ClassReportSession, ASessionThroughTheWindowsIsReported) {
  TForm3 start(context);
  start.show();
  start.FormShow();
  start.ComputerField()->setEditText("4");
  start.MinutesField()->setEditText("45");
  start.GroupField()->setText(QStringLiteral("ИС-21"));
  start.SurnameField()->setText(QStringLiteral("Петров"));
  // Everything up to the first task's condition window happens inside the click on the start
  // form's button, so this chain is registered before it.
  WhenModal<TForm4>([](TForm4* selection) {
    selection->CountBox()->setCurrentText("2");
    QTest::mouseClick(selection->ChooseButton(), Qt::LeftButton);
    StartFromList(selection, 0);
  });
  QTest::mouseClick(start.NextButton(), Qt::LeftButton);
  ASSERT_TRUE(start.SessionBegun());
  ASSERT_NE(context.mainWindow, nullptr);
  EXPECT_EQ(Report("Tasks"), "2");
  EXPECT_EQ(Report("Date"), QDate::currentDate().toString(Qt::ISODate).toStdString());
  EXPECT_EQ(Report("Begin"), context.settings.Read("Clock", "Begin").value_or(""));

  BuildPointA("20", "15", "30");  // right for task 1
  TestPointA(1);
  BuildPointA("20", "15", "30");  // wrong for task 2
  // TestPointA is not used this time, because the results window has to be opened from the
  // selection list before the task is started again.
  WhenModal<TTEST_FORM>([](TTEST_FORM* test) {
    test->Candidates()->setCurrentRow(0);
    WhenModal<TVERDICT_FORM>([](TVERDICT_FORM* verdict) {
      WhenModal<TForm4>([](TForm4* selection) {
        // The results window shows the grade the report must show: round(10 / (0.5 + 2)) = 4.
        WhenModal<TMENU_FORM>([](TMENU_FORM* results) {
          EXPECT_EQ(results->GradeFigure()->text(), "4");
          results->reject();
        });
        QTest::mouseClick(selection->ListResultsButton(), Qt::LeftButton);
        // The second task is started again after its wrong answer, which keeps the session open
        // for the check of the empty grade below.
        StartFromList(selection, 1);
      });
      QTest::mouseClick(verdict->OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(test->DoneButton(), Qt::LeftButton);
  });
  ShowSolutionTest(context);
  ASSERT_EQ(ReadResults(context.home.Results()).size(), 2u);
  // An empty grade is expected, not a missing one: the key already exists and is filled only when
  // the session closes.
  EXPECT_EQ(Report("Grade"), "");  // the session goes on

  WhenModal<TEXIT_FORM>(
      [](TEXIT_FORM* question) { QTest::mouseClick(question->YesButton(), Qt::LeftButton); });
  EXPECT_TRUE(AskExit(context));
  // No event loop runs here, so deletions requested through deleteLater are carried out by hand;
  // the pointer to the main window is checked only after that.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(context.mainWindow, nullptr);
  EXPECT_EQ(Report("Attempts"), "2");
  EXPECT_EQ(Report("Right"), "1");
  EXPECT_EQ(Report("Grade"), "4");
  EXPECT_NE(Report("End"), "");

  const fs::path out = dir.path() / "report";
  const auto run = testing::RunTasksTool({"report", "--out", out.u8string(), context.home.Root().u8string()},
                                         (dir.path() / "stderr.txt").string());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // After the times come two tasks, two attempts, one right answer and grade 4. The first section
  // shows 1/2, the other four 0/0, and the last column is empty.
  const std::string expected = "4,ИС-21,Петров," + Report("Date") + "," + Report("Begin") + "," +
                               Report("End") + ",2,2,1,4,1/2,0/0,0/0,0/0,0/0,\r\n";
  const std::string csv = ReadText(out / "report.csv");
  // The header is cut off at the first line end and the whole rest is compared, so an extra row
  // would fail too.
  EXPECT_EQ(csv.substr(csv.find("\r\n") + 2), expected);
  const std::string page = ReadText(out / "student-1.html");
  EXPECT_NE(page.find("Раздел 1, задача 1: <span class=\"right\">правильно</span>"), std::string::npos);
  EXPECT_NE(page.find("Раздел 1, задача 2: <span class=\"wrong\">неправильно</span>"), std::string::npos);
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(out / "images" / "1"))
    pictures += entry.path().extension() == ".jpg";
  // Both attempts have a picture, the right one as well as the wrong one.
  EXPECT_EQ(pictures, 2);

  // With the teacher's solution of task 2 in the store, the wrong attempt stands beside it, from the
  // drawing the solution test archived.
  DrawingRecord solution = ReadDrawingFile(store.Root() / "DRAW_files" / "Razdel_1" / "A2.vlk");
  // Task 2's answer (40, 10, 10): x 525 - 2 * 40, frontal 250 - 2 * 10, horizontal 250 + 2 * 10 pixels.
  solution.points[solution.pointCount++] = testing::MakePoint("A\"", 445, 230);
  solution.points[solution.pointCount++] = testing::MakePoint("A'", 445, 270);
  WriteTaskSolution(
      store.Root(), 1, 2,
      {solution,
       {{ElementName::FromText("A\""), "по координатам"}, {ElementName::FromText("A'"), "по координатам"}},
       std::nullopt});
  // The second run writes into the same folder, so the student's page read below is the new one.
  const auto withStore = testing::RunTasksTool(
      {"report", "--out", out.u8string(), "--store", store.DataPath(), context.home.Root().u8string()},
      (dir.path() / "stderr.txt").string());
  EXPECT_EQ(withStore.status, 0) << withStore.err;
  const std::string compared = ReadText(out / "student-1.html");
  EXPECT_NE(compared.find("<img src=\"solutions/1/attempt-2.png\""), std::string::npos) << compared;
  EXPECT_TRUE(fs::is_regular_file(out / "solutions" / "1" / "attempt-2.png"));
  // The student did draw an A", but at x 525 - 2 * 20 = 485 and y 250 - 2 * 30 = 190, while the
  // solution has it at 445, 230. A point of the right name in the wrong place therefore counts as
  // not built.
  EXPECT_NE(compared.find("<li class=\"missing first\">не построена точка A&quot; — по координатам</li>"),
            std::string::npos)
      << compared;
}

TEST_F(ClassReportSession, TheEndOfTimeRecordsTheSessionAtTheResultsWindow) {
  context.state.RequiredTaskCount = 3;
  // The date is written by hand, as the start window does at the beginning of a real session.
  context.settings.Write("Report", "Date", "2026-12-15");
  CreateEmptyResults(context.home.Results());
  AppendResult(context.home.Results(), {2, 1, true, "p.jpg"});
  context.state.TimeOver = true;
  // The end-of-time message opens while the results window is being constructed, so its handler
  // has to be registered before that line.
  WhenModal<QDialog>([](QDialog* endOfTime) { endOfTime->done(0); });
  TMENU_FORM results(context);
  // One right answer with three tasks required gives round(10 / (0.5 + 3)) = round(2.86) = 3. The
  // divisor uses the required count, not the single attempt made.
  EXPECT_EQ(results.GradeFigure()->text(), "3");
  EXPECT_EQ(Report("Attempts"), "1");
  EXPECT_EQ(Report("Grade"), "3");
  EXPECT_EQ(Report("Tasks"), "3");
}

TEST_F(ClassReportSession, DuringTheSessionTheResultsWindowRecordsNothing) {
  context.state.RequiredTaskCount = 3;
  CreateEmptyResults(context.home.Results());
  // The window is constructed as in the test above but with the time not over, and the grade key
  // is not even created.
  TMENU_FORM results(context);
  EXPECT_EQ(Report("Grade"), "<absent>");
}

}  // namespace
}  // namespace epure
