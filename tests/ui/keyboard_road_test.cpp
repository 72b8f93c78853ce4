// Each task-road, result and help window opens with the keyboard where the student acts first, Tab walks it
// in reading order, and Esc and Enter do what the student expects there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/road/store_builder.h"
#include "keyboard_support.h"
#include "model/projection.h"
#include "session/records/archive.h"
#include "session/records/results.h"
#include "session/store/task_store.h"
#include "support/case_names.h"
#include "support/test_home.h"
#include "ui/app_context.h"
#include "ui/assessment/clearall_window.h"
#include "ui/assessment/results_window.h"
#include "ui/assessment/show_picture.h"
#include "ui/assessment/solveagain_window.h"
#include "ui/assessment/test_window.h"
#include "ui/assessment/verdict_window.h"
#include "ui/help/help_browser.h"
#include "ui/help/help_view.h"
#include "ui/help/hints_window.h"
#include "ui/modal_driver.h"
#include "ui/session/condition_window.h"
#include "ui/session/end_time_window.h"
#include "ui/session/task_select.h"
#include "ui/session/time_window.h"
#include "ui/windows.h"

namespace epure {
namespace {

// Tests the windows with key presses alone, on a temporary home folder and a small task store. The
// fixture adds tasks, resets the session files and builds the task index, so a window made by a
// test finds a ready session. One table-driven test opens each listed window and checks its first
// focus, its Tab cycle and Esc. The other tests play out single scenes, and where a key or call
// opens a modal window, the handler for it is set up beforehand with WhenModal, because control
// comes back only after that window closes.
EPURE_PRINT_CASES_BY_NAME();

using testing::ExpectTabCycle;
using testing::RecordingErrorSink;
using testing::RecordingHelpSink;
using testing::ShowActive;
using testing::StoreBuilder;
using testing::TempDir;
using testing::WhenModal;

class KeyboardRoad : public ::testing::Test {
 public:
  // The order matters: tasks go into the store and `DataPath` into the state before the session
  // files are reset, and the index is built last from that state. Section 1 gets two tasks and
  // sections 2 to 4 one each, so index 1, used by several tests, is "Построить точку".
  KeyboardRoad() : store(dir.path() / "store") {
    context.home.CreateFolders();
    context.state.DataPath = store.DataPath();
    context.state.StudentSurname = "Петров";
    store.AddTask(1, "A1.vlk", "Найти точку A");
    store.AddTask(1, "A2.vlk", "Построить точку");
    store.AddTask(2, "B1.vlk", "Второй раздел");
    store.AddTask(3, "C1.vlk", "Третий раздел");
    store.AddTask(4, "D1.vlk", "Четвёртый раздел");
    // The coordinates 20, 15 and 30 are the ones StartTaskWithTwoCandidates gives to A, while B
    // gets different ones.
    store.SetAnswers({{1, 2, ToFixed(20), ToFixed(15), ToFixed(30)}});
    ResetSessionFiles(context.Services(), context.state.DataPath);
    ClearArchive(context.home);
    BuildTaskIndex(context.home, context.state);
  }

  // A started task whose drawing offers the candidates A and B.
  void StartTaskWithTwoCandidates() {
    // A failed assertion here leaves only this helper, so the calling test would carry on without
    // the two points.
    ASSERT_EQ(StartChosenTask(context.Services(), 1), StartResult::Started);
    context.state.TaskStarted = false;
    AddPointProjections("A", 20, 15, 30);
    AddPointProjections("B", 40, 10, 20);
  }

  // The projection marked with a double quote is placed from x and z, the one marked with a single
  // quote from x and y. Both use the same x, so the pair describes one point in space.
  void AddPointProjections(const std::string& base, int x, int y, int z) {
    context.model.AddPoint(false, ElementName::FromText(base + "\""), ModelXToPixel(ToFixed(x)),
                           ModelZToPixel(ToFixed(z)), 0, 0);
    context.model.AddPoint(false, ElementName::FromText(base + "'"), ModelXToPixel(ToFixed(x)),
                           ModelYToPixel(ToFixed(y)), 0, 0);
  }

  // Members are built in this order, and `context` needs the folder and both sinks while `store`
  // needs the folder, so `dir` has to stay first. Destruction runs backwards, which keeps the
  // folder until the others are gone.
  TempDir dir;
  RecordingErrorSink errors;
  RecordingHelpSink help;
  AppContext context{dir.path(), errors, help};
  StoreBuilder store;
};

// A window built for the keyboard check, with the widgets Tab must visit from its opening focus on, and
// whether Esc on that focus closes it.
struct OpenedWindow {
  std::unique_ptr<QDialog> window;
  // The first entry doubles as the widget expected to have the focus on opening, so the list must
  // not be empty and must start there.
  std::vector<QWidget*> tabCycle;
  bool escCloses = true;
};

struct WindowCase {
  const char* name;
  // The window is made by a function and not stored in the table, because it needs the fixture of
  // the running test, and that doesn't exist yet when the cases are registered.
  std::function<OpenedWindow(KeyboardRoad&, QDialog& owner)> open;
};

class KeyboardWindows : public KeyboardRoad, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(KeyboardWindows, OpensOnTheFirstControlTabsInReadingOrderAndEscCloses) {
  // Declared before the opened window, so it outlives a window that keeps a reference to it.
  QDialog owner;
  OpenedWindow opened = GetParam().open(*this, owner);
  QDialog& window = *opened.window;
  ShowActive(window);
  // Stops the test before `front()`, which is undefined on an empty vector.
  ASSERT_FALSE(opened.tabCycle.empty());
  EXPECT_EQ(QApplication::focusWidget(), opened.tabCycle.front());
  ExpectTabCycle(opened.tabCycle);
  if (opened.escCloses) {
    // The key goes to whatever holds the focus after the Tab walk, as a student's key press would,
    // and not to the dialog directly.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
  }
}

// Takes ownership of the raw pointer. The callers create the window under its own type, because
// they need its accessors for the cycle, and from here on it is held as a plain QDialog.
OpenedWindow Opened(QDialog* window, std::vector<QWidget*> cycle, bool escCloses = true) {
  return OpenedWindow{std::unique_ptr<QDialog>(window), std::move(cycle), escCloses};
}

INSTANTIATE_TEST_SUITE_P(
    Windows, KeyboardWindows,
    ::testing::Values(
        WindowCase{"Condition",
                   [](KeyboardRoad& road, QDialog&) {
                     auto* window = new TMENUUSL_FORM(road.context);
                     return Opened(window, {window->Text(), window->CloseButton()});
                   }},
        WindowCase{"Time",
                   [](KeyboardRoad& road, QDialog&) {
                     auto* window = new TMENUTIME_FORM(road.context);
                     return Opened(window, {window->CloseButton()});
                   }},
        WindowCase{"EndOfTime",
                   [](KeyboardRoad& road, QDialog&) {
                     // Set before the window is built, since the expected cycle includes the
                     // extension button.
                     road.context.state.ExtensionAvailable = true;
                     auto* window = new TENDTIME_FORM(road.context);
                     return Opened(window, {window->OkButton(), window->ExtensionButton()});
                   }},
        WindowCase{"SolutionTest",
                   [](KeyboardRoad& road, QDialog&) {
                     // The candidates have to be in the drawing before the window is made, so that
                     // its list has lines to offer.
                     road.StartTaskWithTwoCandidates();
                     auto* window = new TTEST_FORM(road.context);
                     return Opened(window, {window->Candidates(), window->DoneButton()});
                   }},
        WindowCase{"Verdict",
                   [](KeyboardRoad& road, QDialog&) {
                     road.context.state.LastAnswerRight = true;
                     auto* window = new TVERDICT_FORM(road.context, 1);
                     // Esc on it goes on to the task selection: covered with the road below.
                     return Opened(window, {window->OkButton()}, false);
                   }},
        WindowCase{"Confirmation",
                   [](KeyboardRoad& road, QDialog&) {
                     auto* window = new TCLEARALL_FORM(road.context);
                     // The safe answer first; "Да" stays one Tab away.
                     return Opened(window, {window->NoButton(), window->YesButton()});
                   }},
        WindowCase{"Correction",
                   [](KeyboardRoad& road, QDialog& owner) {
                     auto* window = new TSOLVEAGAIN_FORM(road.context, owner);
                     return Opened(window, {window->List(), window->RepairButton(), window->CloseButton()});
                   }},
        WindowCase{"Results",
                   [](KeyboardRoad& road, QDialog&) {
                     auto* window = new TMENU_FORM(road.context);
                     return Opened(window, {window->Grid(), window->ViewButton(), window->CloseButton()});
                   }},
        WindowCase{"SolutionsViewer",
                   [](KeyboardRoad& road, QDialog&) {
                     // One attempt is recorded first, so the viewer's list isn't empty when the
                     // window opens.
                     AppendResult(road.context.home.Results(), {1, 2, true, "none.jpg"});
                     auto* window = new TSHOWPICTURE_FORM(road.context);
                     // "Условие" waits for a chosen attempt.
                     return Opened(window, {window->AttemptList(), window->CloseButton()});
                   }},
        WindowCase{"HelpBrowser",
                   [](KeyboardRoad& road, QDialog&) {
                     auto* window = new THELPBROWSER_FORM(
                         QString::fromStdString(road.context.home.HelpDir().u8string()), "Index");
                     return Opened(window,
                                   {window->Browser(), window->BackButton(), window->ForwardButton(),
                                    window->CloseButton(), window->ToolsButton(), window->ContentsButton()});
                   }},
        WindowCase{"Hints",
                   [](KeyboardRoad& road, QDialog&) {
                     auto* window =
                         new TSOVIET_FORM(road.context.settings, road.context.help,
                                          QString::fromStdString(road.context.home.HelpDir().u8string()));
                     // This is reading order entered part of the way through: the page and the
                     // back button come before forward on screen, so they close the cycle after
                     // the close button.
                     return Opened(window, {window->ForwardButton(), window->ShowAtStart(),
                                            window->CloseButton(), window->Browser(), window->BackButton()});
                   }}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardRoad, PickListsStartWithoutASelectionAndTheFirstArrowSelectsTheFirstLine) {
  StartTaskWithTwoCandidates();
  // Together with the two candidates, these two solutions and two attempts give each of the three
  // lists exactly two lines, which the shared loop below relies on. The windows are built only
  // after the data is in place.
  ArchiveSolution(context.home, 1, 2, 0);
  ArchiveSolution(context.home, 2, 1, 0);
  AppendResult(context.home.Results(), {1, 2, false, "none.jpg"});
  AppendResult(context.home.Results(), {2, 1, false, "none.jpg"});
  QDialog owner;
  TTEST_FORM test(context);
  TSOLVEAGAIN_FORM correction(context, owner);
  TSHOWPICTURE_FORM viewer(context);
  for (auto [window, list] : {std::pair<QDialog*, QListWidget*>{&test, test.Candidates()},
                              {&correction, correction.List()},
                              {&viewer, viewer.AttemptList()}}) {
    SCOPED_TRACE(window->windowTitle().toStdString());
    ShowActive(*window);
    ASSERT_EQ(QApplication::focusWidget(), list);
    ASSERT_EQ(list->count(), 2);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().front()), 0);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->row(list->selectedItems().front()), 1);
    // Closed before the next round, so the next window can become the active one and take the
    // focus.
    window->done(0);
  }
}

TEST_F(KeyboardRoad, UnselectedCandidateIsNotJudgedOnGotovo) {
  StartTaskWithTwoCandidates();
  TTEST_FORM test(context);
  ShowActive(test);
  QTest::keyClick(test.Candidates(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), test.DoneButton());
  // Space presses the focused button. No handler for a verdict window is set up, because with
  // nothing chosen none may open.
  QTest::keyClick(test.DoneButton(), Qt::Key_Space);
  EXPECT_TRUE(test.isVisible());
  EXPECT_TRUE(ReadResults(context.home.Results()).empty());
}

TEST_F(KeyboardRoad, EnterInTheCorrectionListReopensTheChosenSolution) {
  ASSERT_EQ(StartChosenTask(context.Services(), 1), StartResult::Started);
  // StartChosenTask has already set the flag; clearing it lets the checks below tell whether Enter
  // in the list started the task again.
  context.state.TaskStarted = false;
  // Archived before the window is made, so that its list has this solution to offer.
  ArchiveSolution(context.home, 1, 2, 0);
  QDialog selection;
  TSOLVEAGAIN_FORM correction(context, selection);
  ShowActive(correction);
  QTest::keyClick(correction.List(), Qt::Key_Return);
  EXPECT_FALSE(context.state.TaskStarted) << "Enter with no line chosen does nothing";
  EXPECT_TRUE(correction.isVisible());
  QTest::keyClick(correction.List(), Qt::Key_Down);
  bool conditionOpened = false;
  // The condition window opens modally inside the second Enter, so its handler has to be waiting
  // already. Without one, that key press would not return.
  WhenModal<TMENUUSL_FORM>([&conditionOpened](TMENUUSL_FORM* condition) {
    conditionOpened = true;
    QTest::keyClick(condition->Text(), Qt::Key_Return);
  });
  QTest::keyClick(correction.List(), Qt::Key_Return);
  EXPECT_TRUE(conditionOpened);
  EXPECT_TRUE(context.state.TaskStarted);
  // Index 1 is the second task of section 1, the same one that was archived as section 1, task 2.
  EXPECT_EQ(context.settings.ReadInteger("Today", "Num", -1), 1);
}

TEST_F(KeyboardRoad, ConfirmationKeyboardDefaultKeepsTheTask) {
  context.state.AutomaticMode = true;
  ASSERT_EQ(StartChosenTask(context.Services(), 1), StartResult::Started);
  TCLEARALL_FORM confirmation(context);
  ShowActive(confirmation);
  // Space presses whichever button has the focus, without naming it. Should the other answer ever
  // become the default, the results check below would notice a counted attempt.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(confirmation.isVisible());
  EXPECT_TRUE(ReadResults(context.home.Results()).empty()) << "no attempt was counted";
}

TEST_F(KeyboardRoad, ConditionWindowClosesOnEnterInItsText) {
  TMENUUSL_FORM condition(context);
  ShowActive(condition);
  ASSERT_EQ(QApplication::focusWidget(), condition.Text());
  // `Key_Enter` is the key on the number pad; the main one is `Key_Return`, used in the other
  // tests. The window has to accept this one as well.
  QTest::keyClick(condition.Text(), Qt::Key_Enter);
  EXPECT_FALSE(condition.isVisible());
}

TEST_F(KeyboardRoad, ListPanelOpensOnTheTaskListAndTabsInReadingOrder) {
  // With the count already known, the selection opens on its task list. The count panel test
  // leaves it unset and meets the count box first.
  context.state.RequiredTaskCount = 6;
  // The attempt and its archived solution are there before the window opens, because the expected
  // cycle includes the repair and results buttons.
  AppendResult(context.home.Results(), {1, 1, false, "none.jpg"});
  ArchiveSolution(context.home, 1, 1, 0);
  bool checked = false;
  WhenModal<TForm4>([&checked](TForm4* selection) {
    checked = true;
    EXPECT_EQ(QApplication::focusWidget(), selection->TaskList());
    EXPECT_EQ(selection->TaskList()->currentRow(), 0);
    EXPECT_TRUE(selection->TaskList()->currentItem()->isSelected());
    ExpectTabCycle({selection->TaskList(), selection->ConditionBox(), selection->ListStartButton(),
                    selection->RepairButton(), selection->ListResultsButton()});
    QTest::keyClick(selection->TaskList(), Qt::Key_Escape);
    // No task has been started in this session yet, so the student must not be able to leave
    // without one.
    EXPECT_TRUE(selection->isVisible()) << "Esc must not close it before a task was started";
    QTest::keyClick(selection->TaskList(), Qt::Key_Down);
    // Nested inside the outer handler and set just before the key that starts the task, so it
    // catches the condition window opened from the selection. The text proves that Down moved on
    // to the second task.
    WhenModal<TMENUUSL_FORM>([](TMENUUSL_FORM* condition) {
      EXPECT_EQ(condition->Text()->toPlainText(), "Построить точку");
      QTest::keyClick(condition->Text(), Qt::Key_Escape);
    });
    // Enter in the condition box starts the task shown there.
    QTest::keyClick(selection->ConditionBox(), Qt::Key_Return);
  });
  ShowTaskSelection(context);
  // The expectations inside the handler count only if it ran, so the flag turns a handler that
  // never ran into a failure.
  EXPECT_TRUE(checked);
  EXPECT_TRUE(context.state.TaskStarted);
  EXPECT_EQ(context.settings.ReadInteger("Today", "Num", -1), 1);
}

TEST_F(KeyboardRoad, CountPanelOpensOnTheCountAndEnterMovesOnToTheList) {
  bool checked = false;
  WhenModal<TForm4>([&checked](TForm4* selection) {
    checked = true;
    EXPECT_EQ(QApplication::focusWidget(), selection->CountBox());
    ExpectTabCycle({selection->CountBox(), selection->ChooseButton()});
    // One step up from the opening value followed by Enter must store 5, as checked at the end.
    QTest::keyClick(selection->CountBox(), Qt::Key_Up);
    QTest::keyClick(selection->CountBox(), Qt::Key_Return);
    EXPECT_TRUE(selection->ListPanel()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), selection->TaskList());
    // No task was started here, so the window is closed directly to let ShowTaskSelection return.
    selection->done(0);
  });
  ShowTaskSelection(context);
  EXPECT_TRUE(checked);
  EXPECT_EQ(context.state.RequiredTaskCount, 5);
}

// Programme counts and the sections the keyboard must meet: the first open one has the focus, Down goes
// to the next open one and Enter starts a task from the section that has the focus.
struct SectionCase {
  // One count per section, with element 0 for section 1. A section with a count of 0 isn't open.
  std::array<std::uint8_t, 5> programme;
  bool firstTwoUsedUp;  // sections 1 and 2 had their five attempts
  // Section numbers from 1, unlike the positions in `programme`.
  int focused;
  int afterDown;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const SectionCase& c) {
  os << "programme";
  // The count is widened to int, because a stream would print a `std::uint8_t` as a character.
  for (const std::uint8_t count : c.programme) os << ' ' << int{count};
  return os << (c.firstTwoUsedUp ? ", sections 1 and 2 used up" : "") << ", focus on " << c.focused;
}

class KeyboardSections : public KeyboardRoad, public ::testing::WithParamInterface<SectionCase> {};

TEST_P(KeyboardSections, FocusStartsOnTheFirstOpenSectionAndEnterStartsTheFocusedOne) {
  const SectionCase& param = GetParam();
  context.state.AutomaticMode = true;
  // The state counts from 0 as the table does, so element `s` belongs to section `s + 1`.
  for (int s = 0; s < 5; ++s) context.state.ProgrammeCounts[s] = param.programme[s];
  if (param.firstTwoUsedUp) {
    // Five rounds give sections 1 and 2 five wrong attempts each, which uses them up. With the
    // programme 1, 1, 1, 1, 0 the focus then has to start on section 3 and move to 4.
    for (int attempt = 0; attempt < 5; ++attempt) {
      AppendResult(context.home.Results(), {1, 1, false, "none.jpg"});
      AppendResult(context.home.Results(), {2, 1, false, "none.jpg"});
    }
  }
  bool checked = false;
  WhenModal<TForm4>([&checked, &param](TForm4* selection) {
    // The section rules are applied just after the window shows.
    QTimer::singleShot(0, selection, [&checked, &param, selection] {
      checked = true;
      ASSERT_TRUE(selection->SectionPanel()->isVisible());
      EXPECT_EQ(QApplication::focusWidget(), selection->SectionButton(param.focused));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
      EXPECT_EQ(QApplication::focusWidget(), selection->SectionButton(param.afterDown));
      // Set up before Enter, as starting the task opens the condition window modally.
      WhenModal<TMENUUSL_FORM>([](TMENUUSL_FORM* condition) { condition->done(0); });
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // Starting a task may already have closed the selection. If it is still open, it is closed
      // here so that ShowTaskSelection can return.
      if (selection->isVisible()) selection->done(0);
    });
  });
  ShowTaskSelection(context);
  EXPECT_TRUE(checked);
  EXPECT_TRUE(context.state.TaskStarted);
  // The stored section must be the one reached with Down, not the one focused at first, which
  // shows that Enter follows the focus.
  EXPECT_EQ(context.settings.ReadInteger("Today", "Razdel", -1), param.afterDown);
}

// In the first case section 1 is open and has the focus. In the second its count is 0, so the
// focus starts on 2. In the third it is used up together with section 2, so the focus starts on 3.
INSTANTIATE_TEST_SUITE_P(Programmes, KeyboardSections,
                         ::testing::Values(SectionCase{{1, 1, 1, 0, 0}, false, 1, 2},
                                           SectionCase{{0, 1, 1, 0, 0}, false, 2, 3},
                                           SectionCase{{1, 1, 1, 1, 0}, true, 3, 4}),
                         [](const ::testing::TestParamInfo<SectionCase>& info) {
                           // The counts are joined to digits, so the third case is called
                           // "Programme11110_FirstTwoUsedUp_Focus3". Names must differ within the
                           // suite, so a new case has to vary in one of these parts.
                           std::string name = "Programme";
                           for (const std::uint8_t count : info.param.programme)
                             name += std::to_string(count);
                           return name + (info.param.firstTwoUsedUp ? "_FirstTwoUsedUp" : "") + "_Focus" +
                                  std::to_string(info.param.focused);
                         });

}  // namespace
}  // namespace epure
