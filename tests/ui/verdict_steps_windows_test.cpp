// With Test/Explain = 1 a wrong verdict names the first point of the teacher's solution the attempt lacks
// and opens the step list from the keyboard; without it, or without a solution in the store, the verdict is
// the one it always was. The attempt, its archive copy and the results stay as the test left them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "fixtures/road/store_builder.h"
#include "keyboard_support.h"
#include "session/records/archive.h"
#include "session/records/results.h"
#include "session/records/solution_test_record.h"
#include "session/store/task_store.h"
#include "session/store/teacher_solution.h"
#include "support/file_bytes.h"
#include "support/solution_fixture.h"
#include "support/test_home.h"
#include "ui/app_context.h"
#include "ui/assessment/steps_window.h"
#include "ui/assessment/test_window.h"
#include "ui/assessment/verdict_window.h"
#include "ui/modal_driver.h"
#include "ui/session/task_select.h"

namespace epure {
namespace {

using testing::ExpectTabCycle;
using testing::RecordingErrorSink;
using testing::RecordingHelpSink;
using testing::SampleTaskSolution;
using testing::ShowActive;
using testing::StoreBuilder;
using testing::TempDir;
using testing::WhenModal;

// The verdict shows the step as a sentence, with a capital letter and a full stop; the step list
// shows the same words without either.
const QString kFirstMissing =
    QStringLiteral("Не построена точка 1\" — пересечение горизонтали от K\" с прямой A\"B\".");

// Task 2 of section 1 is the sample task, with its solution beside the store; the student has built 1'
// of the solution and takes the given point A for the answer, which is wrong.
class ExplainedVerdict : public ::testing::Test {
 protected:
  ExplainedVerdict() : store(dir.path() / "store") {
    context.home.CreateFolders();
    context.state.DataPath = store.DataPath();
    context.state.StudentSurname = "Петров";
    // This task only takes the first place, so that the sample task becomes A2 with index 1. A
    // mix-up of number and index would then pick the wrong task.
    store.AddTask(1, "A1.vlk");
    WriteDrawingFile(store.AddTask(1, "A2.vlk"), SampleTaskSolution().task);
    store.SetAnswers({{1, 2, ToFixed(20), ToFixed(15), ToFixed(30)}});
    // Filed under section 1, task 2, the same numbers as the answer above.
    WriteTaskSolution(store.Root(), 1, 2,
                      {SampleTaskSolution().solution, SampleTaskSolution().steps, std::nullopt});
    ResetSessionFiles(context.Services(), context.state.DataPath);
    ClearArchive(context.home);
    // The index is built once both tasks are in the store, and before StartChosenTask picks the
    // second one by its zero-based index 1.
    BuildTaskIndex(context.home, context.state);
    context.state.RequiredTaskCount = 6;
    EXPECT_EQ(StartChosenTask(context.Services(), 1), StartResult::Started);
    // Added after the start, so it belongs to the attempt and not to the given drawing. The step
    // list later reports this point as built.
    context.model.AddPoint(false, ElementName::FromText("1'"), ToFixed(300), ToFixed(350), ToFixed(305),
                           ToFixed(352));
  }

  // Call it before the verdict opens. A test that never calls it runs with the key unwritten.
  void Explain(const char* value) { context.settings.Write("Test", "Explain", value); }

  // Judges candidate A through the solution test; `atVerdict` runs on the verdict, which then goes on to
  // the task selection, closed at once.
  void JudgeA(std::function<void(TVERDICT_FORM*)> atVerdict) {
    TTEST_FORM test(context);
    const auto found = test.Candidates()->findItems("A", Qt::MatchExactly);
    // If there is not exactly one match, the ASSERT leaves JudgeA before DoneClick and atVerdict
    // never runs.
    ASSERT_EQ(found.size(), 1);
    test.Candidates()->setCurrentItem(found.front());
    WhenModal<TVERDICT_FORM>([atVerdict](TVERDICT_FORM* verdict) {
      atVerdict(verdict);
      // Registered before the click, because OK opens the task selection and a modal window would
      // otherwise wait with nobody to close it.
      WhenModal<TForm4>([](TForm4* selection) { selection->done(0); });
      verdict->OkButton()->click();
    });
    test.DoneClick();
  }

  // Members are built in this order and destroyed in reverse: the context needs the folder and
  // both sinks, and the store lies inside the folder.
  TempDir dir;
  RecordingErrorSink errors;
  RecordingHelpSink help;
  AppContext context{dir.path(), errors, help};
  StoreBuilder store;
};

TEST_F(ExplainedVerdict, NamesTheFirstMissingStepAndShowsTheStepList) {
  Explain("1");
  // The checks on the step list sit in a handler that runs only if the window opens. Without this
  // flag a button that opens nothing would pass.
  bool listed = false;
  JudgeA([&listed](TVERDICT_FORM* verdict) {
    EXPECT_EQ(verdict->Message()->text(), "Ответ неправильный!");
    EXPECT_TRUE(verdict->FurtherLine()->isVisible());
    auto* step = verdict->findChild<QLabel*>("firstMissingStep");
    auto* stepsButton = verdict->findChild<QPushButton*>("stepsButton");
    ASSERT_NE(step, nullptr);
    ASSERT_NE(stepsButton, nullptr);
    EXPECT_EQ(step->text(), kFirstMissing);
    EXPECT_TRUE(step->isVisible());
    // The explanation makes the window 75 pixels taller than the plain verdict, 260 against 185,
    // at the same width.
    EXPECT_EQ(verdict->size(), QSize(485, 260));
    EXPECT_LE(stepsButton->geometry().right(), verdict->width());
    // OK has to start below the step text, or a long step would run into the button.
    EXPECT_GE(verdict->OkButton()->y(), step->geometry().bottom());
    ExpectTabCycle({verdict->OkButton(), stepsButton});
    QTest::keyClick(verdict->OkButton(), Qt::Key_Tab);
    WhenModal<TSTEPS_FORM>([&listed](TSTEPS_FORM* steps) {
      listed = true;
      QApplication::processEvents();  // the activation reaches the application
      // The list holds every step of the solution, built or not: 1" and 2' are missing and 1' is
      // there. Row 0 is selected, which here is also the first missing step.
      ASSERT_EQ(steps->Steps()->count(), 3);
      EXPECT_EQ(steps->Steps()->item(0)->text(),
                "не построена точка 1\" — пересечение горизонтали от K\" с прямой A\"B\"");
      EXPECT_EQ(steps->Steps()->item(1)->text(),
                "построена точка 1' — пересечение линии связи от 1\" с прямой A'B'");
      EXPECT_EQ(steps->Steps()->item(2)->text(),
                "не построена точка 2' — по координатам x = 137,5, y = 62,5");
      EXPECT_EQ(steps->Steps()->currentRow(), 0);
      ExpectTabCycle({steps->Steps(), steps->CloseButton()});
      QTest::keyClick(steps->Steps(), Qt::Key_Escape);
      EXPECT_FALSE(steps->isVisible());
    });
    QTest::keyClick(stepsButton, Qt::Key_Space);
    EXPECT_TRUE(verdict->isVisible()) << "Esc in the step list closes only the list";
    EXPECT_EQ(QApplication::activeModalWidget(), verdict);
  });
  EXPECT_TRUE(listed);
  // Reading the steps must leave the outcome alone: one wrong result, and an archive copy for
  // section 1, task 2 that equals the session drawing byte for byte.
  const auto results = ReadResults(context.home.Results());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].right);
  EXPECT_EQ(testing::ReadBytes(context.home.ArchiveDir() / "1_2.vlk"),
            testing::ReadBytes(context.home.SessionDrawing()));
}

TEST_F(ExplainedVerdict, OffByDefaultTheVerdictIsTheOneItAlwaysWas) {
  // The empty string stands for a key that is not written at all. It has to come first, since
  // nothing removes the key once "0" has been written. "0" and "yes" both count as off.
  for (const char* value : {"", "0", "yes"}) {
    SCOPED_TRACE(value);
    if (*value) Explain(value);
    JudgeA([](TVERDICT_FORM* verdict) {
      EXPECT_EQ(verdict->Message()->text(), "Ответ неправильный!");
      EXPECT_EQ(verdict->findChild<QLabel*>("firstMissingStep"), nullptr);
      EXPECT_EQ(verdict->findChild<QPushButton*>("stepsButton"), nullptr);
      EXPECT_EQ(verdict->size(), QSize(485, 185));
      EXPECT_EQ(verdict->OkButton()->geometry(), QRect(190, 140, 105, 32));
    });
    // Each pass judges the attempt, so the task is started again for the next value.
    ASSERT_EQ(StartChosenTask(context.Services(), 1), StartResult::Started);
  }
}

TEST_F(ExplainedVerdict, AStoreWithoutTheSolutionOrARightAnswerAddsNothing) {
  Explain("1");
  // The setting stays on, so only the absent solution can account for the plain verdict.
  std::filesystem::remove_all(store.Root() / "SOLUTION_files");
  JudgeA([](TVERDICT_FORM* verdict) {
    EXPECT_EQ(verdict->findChild<QLabel*>("firstMissingStep"), nullptr);
    EXPECT_EQ(verdict->size(), QSize(485, 185));
  });
  // The solution is put back, so in this second half only the right answer can keep the
  // explanation away.
  WriteTaskSolution(store.Root(), 1, 2,
                    {SampleTaskSolution().solution, SampleTaskSolution().steps, std::nullopt});
  context.state.LastAnswerRight = true;
  TVERDICT_FORM right(context, 1);
  EXPECT_EQ(right.findChild<QLabel*>("firstMissingStep"), nullptr);
  EXPECT_EQ(right.size(), QSize(485, 185));
}

TEST_F(ExplainedVerdict, AnAttemptThatBuiltEverySolutionPointIsToldToCheckItsAnswer) {
  Explain("1");
  // With 1' from the fixture, these two points complete the three steps. X" covers the solution's
  // 1", so a point counts as built even under another name.
  context.model.AddPoint(false, ElementName::FromText("X\""), ToFixed(300), ToFixed(75), ToFixed(305),
                         ToFixed(60));
  context.model.AddPoint(false, ElementName::FromText("2'"), ToFixed(250), ToFixed(375), ToFixed(255),
                         ToFixed(377));
  JudgeA([](TVERDICT_FORM* verdict) {
    auto* step = verdict->findChild<QLabel*>("firstMissingStep");
    ASSERT_NE(step, nullptr);
    // The label is present even with no step missing. A is still the wrong answer, so the text
    // turns from the construction to the choice of point.
    EXPECT_EQ(step->text(), "Все точки решения построены; проверьте, та ли точка выбрана ответом.");
  });
}

TEST(StepsWindow, OpensOnTheListAndEscClosesIt) {
  // The untouched task serves as the attempt, so nothing of the solution has been built by a
  // student; the list still has all three steps.
  const AttemptDiagnosis diagnosis =
      DiagnoseAttempt(SampleTaskSolution().solution, SampleTaskSolution().steps, SampleTaskSolution().task);
  TSTEPS_FORM window(diagnosis);
  // Qt reports a focus widget only while the application has an active window, so the window is
  // shown and activated before the focus is checked.
  ShowActive(window);
  EXPECT_EQ(QApplication::focusWidget(), window.Steps());
  EXPECT_EQ(window.Steps()->count(), 3);
  QTest::keyClick(window.Steps(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace epure
