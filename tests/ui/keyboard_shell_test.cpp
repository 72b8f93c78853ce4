// Every shell window works from the keyboard: Tab walks the fields in reading order, the focus starts where
// the student types first, and Esc and Enter do what the window promises.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeView>

#include "keyboard_support.h"
#include "tools_fixture.h"
#include "ui/app/setup_windows.h"
#include "ui/app/start_window.h"
#include "ui/common/about_window.h"
#include "ui/common/error_window.h"
#include "ui/common/exit_window.h"
#include "ui/shell_support.h"
#include "ui/tools/name_pickers.h"
#include "ui/windows.h"

namespace epure {
namespace {

using testing::Describe;
using testing::ExpectTabCycle;
using testing::Focused;
using testing::HasFocusIn;
using testing::ModalDriver;
using testing::ShellHome;
using testing::ShowActive;
using testing::WaitFor;
using testing::WhenModal;

// ---- start window and set-up windows

struct StartCase {
  // Handed to the context as the program's arguments before the window is built. With "test" the
  // start window brings up a modal window that the driver has to deal with.
  const char* arguments;
  // Plays two parts below: it is the expected state of the minutes field, and when false it makes
  // the test wait for the modal window first.
  bool lengthEditable;
};

TEST(KeyboardStartWindow, FocusStartsOnTheWorkstationAndTabFollowsTheForm) {
  for (const StartCase c : {StartCase{"", true}, StartCase{"test", false}}) {
    ShellHome home;
    std::filesystem::create_directories(home.data);
    home.context.settings.Write("System", "BasePath", home.data.string());
    home.context.arguments = QString::fromLatin1(c.arguments);
    // In place before the start window exists, so the modal window of the "test" case finds it
    // ready whenever it opens.
    ModalDriver driver;
    TForm3 start(home.context);
    start.show();
    if (!c.lengthEditable) {
      // The modal window must have been seen before ShowActive asks for activation, because an
      // open modal window would keep the start window from becoming the active one.
      ASSERT_TRUE(WaitFor([&] { return !driver.seen.empty(); }));
    }
    ShowActive(start);
    // Polled instead of checked once, since the focus may arrive on a later turn of the event
    // loop. HasFocusIn also accepts an inner editor of the field.
    ASSERT_TRUE(WaitFor([&] { return HasFocusIn(start.ComputerField()); })) << c.arguments;
    EXPECT_EQ(start.MinutesField()->isEnabled(), c.lengthEditable);
    // Tab skips a disabled widget, so the minutes field joins only when it can be edited: six
    // stops for the empty arguments, five for "test".
    std::vector<QWidget*> cycle = {start.ComputerField()};
    if (c.lengthEditable) cycle.push_back(start.MinutesField());
    for (QWidget* w : std::initializer_list<QWidget*>{start.GroupField(), start.SurnameField(),
                                                      start.NextButton(), start.ExitButton()})
      cycle.push_back(w);
    ExpectTabCycle(cycle);
  }
}

TEST(KeyboardStartWindow, EscClosesTheWindowWithoutBeginning) {
  ShellHome home;
  std::filesystem::create_directories(home.data);
  home.context.settings.Write("System", "BasePath", home.data.string());
  TForm3 start(home.context);
  ShowActive(start);
  start.GroupField()->setText(QStringLiteral("ИС-21"));
  start.SurnameField()->setText(QStringLiteral("Иванов"));
  start.SurnameField()->setFocus();
  // The key goes to the field just filled in, not to the window, so this covers Esc travelling
  // from a field up to the dialog while entries are pending.
  QTest::keyClick(start.SurnameField(), Qt::Key_Escape);
  EXPECT_FALSE(start.isVisible());
  EXPECT_EQ(start.result(), QDialog::Rejected);
  EXPECT_FALSE(start.SessionBegun());
  // Looks past the window's own flag into the settings: no begin entry may have been written
  // either.
  EXPECT_EQ(home.Setting("Clock", "Begin"), "<absent>");
}

TEST(KeyboardStartWindow, F1OpensTheBeginTopicFromAnyField) {
  ShellHome home;
  std::filesystem::create_directories(home.data);
  home.context.settings.Write("System", "BasePath", home.data.string());
  TForm3 start(home.context);
  ShowActive(start);
  for (QWidget* field : std::initializer_list<QWidget*>{start.ComputerField(), start.SurnameField()}) {
    field->setFocus();
    // Sent to the widget that really holds the focus, which may be an editor inside the field and
    // not the field itself.
    QTest::keyClick(Focused(), Qt::Key_F1);
  }
  // One entry for each press, so a lost key and a topic opened twice both fail here.
  EXPECT_EQ(home.help.topics, (std::vector<std::string>{"Begin", "Begin"}));
  EXPECT_TRUE(start.isVisible());
  EXPECT_FALSE(start.SessionBegun());
}

TEST(KeyboardDataPathChooser, FocusOnTheFolderListAndTabInReadingOrder) {
  ShellHome home;
  TBASEPATH_FORM chooser(home.context);
  ShowActive(chooser);
  EXPECT_TRUE(HasFocusIn(chooser.DirectoryList()));
  // "Применить" is disabled until a folder is chosen, so Tab passes it by.
  EXPECT_FALSE(chooser.ApplyButton()->isEnabled());
  ExpectTabCycle({chooser.DirectoryList(), chooser.CloseButton(), chooser.DriveField()});

  // Choosing a folder enables the apply button, which then takes its place between the list and
  // the close button: the cycle grows from three stops to four.
  chooser.SetCurrentDirectory(QString::fromStdString(home.dir.path().string()));
  // ExpectTabCycle checks its first widget before it presses a key, so the walk must not depend on
  // where the change of folder left the focus.
  chooser.DirectoryList()->setFocus();
  ExpectTabCycle(
      {chooser.DirectoryList(), chooser.ApplyButton(), chooser.CloseButton(), chooser.DriveField()});
}

TEST(KeyboardDataPathChooser, EscClosesWithoutStoring) {
  ShellHome home;
  TBASEPATH_FORM chooser(home.context);
  ShowActive(chooser);
  // Esc needs something to throw away: with no folder chosen, the checks for an unstored path
  // would pass whatever Esc did.
  chooser.SetCurrentDirectory(QString::fromStdString(home.dir.path().string()));
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(home.Setting("System", "BasePath"), "<absent>");
  EXPECT_TRUE(home.context.state.DataPath.empty());
}

TEST(KeyboardSessionProgramme, FocusOnTheFirstCountAndTabDownTheColumn) {
  ShellHome home;
  TSEANSPROGRAM_FORM programme(home.context);
  ShowActive(programme);
  // The sections count from 1 to kSections inclusive, and the time field and the apply button
  // follow them, so the cycle has kSections + 2 stops.
  std::vector<QWidget*> cycle;
  for (int section = 1; section <= TSEANSPROGRAM_FORM::kSections; ++section)
    cycle.push_back(programme.CountField(section));
  cycle.push_back(programme.TimeField());
  cycle.push_back(programme.ApplyButton());
  ExpectTabCycle(cycle);
}

TEST(KeyboardSessionProgramme, EscClosesWithoutApplying) {
  ShellHome home;
  TSEANSPROGRAM_FORM programme(home.context);
  ShowActive(programme);
  // Changes the text without moving the focus, so Esc meets a programme that has been edited but
  // not applied.
  programme.CountField(1)->setEditText(QStringLiteral("3"));
  QTest::keyClick(Focused(), Qt::Key_Escape);
  EXPECT_FALSE(programme.isVisible());
  // Field 1, the setting "Pr1" and ProgrammeCounts[0] belong to the same section: the fields count
  // from 1, the array from 0. Neither place may have taken the 3.
  EXPECT_EQ(home.Setting("Test", "Pr1"), "<absent>");
  EXPECT_EQ(home.context.state.ProgrammeCounts[0], 0);
}

// ---- small modal windows

TEST(KeyboardCommonWindows, ButtonsHoldTheFocusAndKeysCloseAsPromised) {
  struct Case {
    const char* key;
    Qt::Key press;
    // Checked for the error window only; the about window just has to close on either key.
    QDialog::DialogCode result;
  };
  const Case cases[] = {{"Enter", Qt::Key_Return, QDialog::Accepted},
                        {"Esc", Qt::Key_Escape, QDialog::Rejected}};
  for (const Case& c : cases) {
    testing::RecordingHelpSink help;
    TERROR_FORM error(QStringLiteral("сообщение"), help);
    ShowActive(error);
    EXPECT_TRUE(HasFocusIn(error.OkButton())) << c.key;
    QTest::keyClick(Focused(), c.press);
    EXPECT_FALSE(error.isVisible()) << c.key;
    EXPECT_EQ(error.result(), c.result) << c.key;

    TABOUT_FORM about;
    ShowActive(about);
    EXPECT_TRUE(HasFocusIn(about.OkButton())) << c.key;
    QTest::keyClick(Focused(), c.press);
    EXPECT_FALSE(about.isVisible()) << c.key;
  }
}

TEST(KeyboardCommonWindows, F1OnTheErrorWindowOpensTheErrorsTopicAndTheWindowStays) {
  testing::RecordingHelpSink help;
  TERROR_FORM error(QStringLiteral("сообщение"), help);
  ShowActive(error);
  QTest::keyClick(Focused(), Qt::Key_F1);
  // Exactly one topic is expected. The window must then still be open with the focus on its
  // button, so that the next Enter or Esc works as before.
  EXPECT_EQ(help.topics, std::vector<std::string>{"Errors"});
  EXPECT_TRUE(error.isVisible());
  EXPECT_TRUE(HasFocusIn(error.OkButton()));
}

TEST(KeyboardExitQuestion, FocusOnNoAndTabBetweenTheAnswers) {
  TEXIT_FORM question;
  ShowActive(question);
  EXPECT_TRUE(HasFocusIn(question.NoButton()));
  ExpectTabCycle({question.NoButton(), question.YesButton()});
}

TEST(KeyboardExitQuestion, EnterWithoutAFocusedAnswerIsNo) {
  TEXIT_FORM question;
  ShowActive(question);
  // When the focus is on no button, QDialog passes Enter to its default button, so this property
  // decides what a stray Enter answers.
  EXPECT_TRUE(question.NoButton()->isDefault());
  EXPECT_FALSE(question.YesButton()->isDefault());
  // The focus may leave the answers, as when another window takes it for a moment.
  question.NoButton()->clearFocus();
  // The dialog itself takes the focus, so the Return below cannot reach an answer as a focused
  // button and has to go through the default one.
  question.setFocus();
  EXPECT_FALSE(question.YesButton()->hasFocus());
  QTest::keyClick(&question, Qt::Key_Return);
  EXPECT_FALSE(question.isVisible());
  EXPECT_EQ(question.result(), QDialog::Rejected);
}

TEST(KeyboardExitQuestion, OnlyYesByKeyEndsTheProgram) {
  struct Case {
    const char* keys;
    // Pressed one after another in the same question. In "Tab Enter" the Tab moves from No to Yes
    // and Return presses it; "Tab Esc" shows that Esc means no even with the focus on Yes.
    std::vector<Qt::Key> presses;
    bool ends;
  };
  const Case cases[] = {
      {"Esc", {Qt::Key_Escape}, false},
      {"Enter", {Qt::Key_Return}, false},
      {"Tab Esc", {Qt::Key_Tab, Qt::Key_Escape}, false},
      {"Tab Enter", {Qt::Key_Tab, Qt::Key_Return}, true},
  };
  for (const Case& c : cases) {
    ShellHome home;
    QWidget mainWindow;
    mainWindow.show();
    home.context.mainWindow = &mainWindow;
    // Queued before AskExit, which returns only when the question has been answered; set up after
    // it, the keys would never be sent.
    WhenModal([&c](QWidget* modal) {
      modal->activateWindow();
      (void)QTest::qWaitForWindowActive(modal);  // the keys below go to the focus either way
      // The focus is looked up again for each key because Tab moves it. The window itself stands
      // in when no widget has the focus.
      for (Qt::Key key : c.presses) QTest::keyClick(Focused() ? Focused() : modal, key);
    });
    EXPECT_EQ(AskExit(home.context), c.ends) << c.keys;
    // The main window shows the effect of the answer: it is hidden after a yes and left on the
    // screen after a no.
    EXPECT_EQ(mainWindow.isVisible(), !c.ends) << c.keys;
  }
}

// ---- name pickers

class KeyboardPicker : public ::testing::Test {
 protected:
  // The pickers of the different types are searched for the same object name, so the name "grid"
  // is part of what these tests rely on.
  static QTableWidget* Grid(QWidget* picker) { return picker->findChild<QTableWidget*>("grid"); }
};

TEST_F(KeyboardPicker, GridHasTheFocusAndKeysChoose) {
  struct Case {
    const char* keys;
    std::vector<Qt::Key> presses;
    const char* chosen;
  };
  // Arrows and End choose at once, without Enter. From "A'" Down gives "B'" and Right gives "D'",
  // so the letters run down the columns and not along the rows.
  const Case cases[] = {
      {"Enter on the first cell", {Qt::Key_Return}, "A'"},
      {"Space on the first cell", {Qt::Key_Space}, "A'"},
      {"Right", {Qt::Key_Right}, "D'"},
      {"Down", {Qt::Key_Down}, "B'"},
      {"End", {Qt::Key_End}, "7'"},
  };
  for (const Case& c : cases) {
    // A choice closes the picker, so each case needs a new one that starts on the first cell
    // again.
    TCHOISENAME_FORM picker(false, /*PickPointNames=*/true);
    ShowActive(picker);
    EXPECT_TRUE(HasFocusIn(Grid(&picker))) << c.keys;
    for (Qt::Key key : c.presses) QTest::keyClick(Focused(), key);
    ASSERT_TRUE(picker.PickedName().has_value()) << c.keys;
    EXPECT_EQ(*picker.PickedName(), c.chosen) << c.keys;
    EXPECT_FALSE(picker.isVisible()) << c.keys;
  }
}

TEST_F(KeyboardPicker, AxisMarkIsReachedByTabAndArrowsThenTheGridChooses) {
  TCHOISENAME_FORM picker(true, /*PickPointNames=*/true);
  ShowActive(picker);
  auto* indexButton = picker.findChild<QRadioButton*>("indexButton");
  auto* axisButton = picker.findChild<QRadioButton*>("axisButton");
  QTest::keyClick(Focused(), Qt::Key_Tab);
  ASSERT_TRUE(HasFocusIn(indexButton)) << Describe(Focused()).toStdString();
  // An arrow within a radio group moves the focus and checks the button it reaches. Unlike an
  // arrow in the grid, it must not choose a name, so the picker stays open.
  QTest::keyClick(Focused(), Qt::Key_Down);
  EXPECT_TRUE(axisButton->isChecked());
  EXPECT_FALSE(picker.PickedName().has_value());
  QTest::keyClick(Focused(), Qt::Key_Backtab);
  ASSERT_TRUE(HasFocusIn(Grid(&picker))) << Describe(Focused()).toStdString();
  QTest::keyClick(Focused(), Qt::Key_Return);
  ASSERT_TRUE(picker.PickedName().has_value());
  // The same first cell that gives "A'" in the plain grid test gives "A*" here, because the axis
  // mark was checked before Return.
  EXPECT_EQ(*picker.PickedName(), "A*");
}

TEST_F(KeyboardPicker, PlainAndCandidatePickersChooseByKeyAndEscChoosesNothing) {
  // The order of the hits is the order of the cells: Return takes the first name and Right the
  // second.
  PointHitList hits;
  hits.count = 2;
  hits.names[0] = "A'";
  hits.names[1] = "B'";
  struct Case {
    const char* what;
    // Builds the picker when its case runs, so that one table can hold two dialog types and no
    // case sees a picker already closed by another.
    std::function<std::unique_ptr<PickerDialog>()> make;
    Qt::Key key;
    // Empty means that nothing may be chosen. The optionals are compared whole, so a wrong name
    // and a missing one fail in the same check.
    std::optional<std::string> chosen;
  };
  const Case cases[] = {
      {"plain, Space", [] { return std::make_unique<TCHOISENAME2_FORM>(false); }, Qt::Key_Space, "R1"},
      {"plain, Right", [] { return std::make_unique<TCHOISENAME2_FORM>(false); }, Qt::Key_Right, "R4"},
      {"plain, Esc", [] { return std::make_unique<TCHOISENAME2_FORM>(false); }, Qt::Key_Escape,
       std::nullopt},
      {"candidates, Enter", [&hits] { return std::make_unique<TVISUALPIXEL_FORM>(hits); }, Qt::Key_Return,
       "A'"},
      {"candidates, Right", [&hits] { return std::make_unique<TVISUALPIXEL_FORM>(hits); }, Qt::Key_Right,
       "B'"},
      {"candidates, Esc", [&hits] { return std::make_unique<TVISUALPIXEL_FORM>(hits); }, Qt::Key_Escape,
       std::nullopt},
  };
  for (const Case& c : cases) {
    std::unique_ptr<PickerDialog> picker = c.make();
    ShowActive(*picker);
    EXPECT_TRUE(HasFocusIn(Grid(picker.get()))) << c.what;
    QTest::keyClick(Focused(), c.key);
    EXPECT_EQ(picker->PickedName(), c.chosen) << c.what;
    EXPECT_FALSE(picker->isVisible()) << c.what;
  }
}

// ---- control line

using KeyboardControlLine = testing::ToolWindowTest;

TEST_F(KeyboardControlLine, EditHasTheFocusAndTabReachesTheNameButton) {
  OpenToolWindow(context, 1);
  ASSERT_TRUE(WaitFor([&] { return HasFocusIn(Edit()); }));
  // findChild also finds hidden children, so the button can be fetched now and its visibility
  // followed through the whole test.
  auto* button = Window()->findChild<QPushButton*>("nameButton");
  QTest::keyClick(Focused(), Qt::Key_Tab);
  EXPECT_TRUE(HasFocusIn(Edit())) << "the hidden button takes no focus";

  // Three entries, each ended by Return: "100,5", an empty one and "50". Only after the third does
  // the button appear and join the Tab order.
  QTest::keyClicks(Edit(), "100,5\r\r50\r");  // to the naming step
  ASSERT_TRUE(button->isVisible());
  ExpectTabCycle({Edit(), button});

  // The button pressed from the keyboard opens the picker; its choice comes
  // back into the field, which has the focus again.
  WhenModal([](QWidget* modal) {
    modal->activateWindow();
    (void)QTest::qWaitForWindowActive(modal);  // the keys below go to the focus either way
    QTest::keyClick(Focused() ? Focused() : modal, Qt::Key_Right);
  });
  QTest::keyClick(Edit(), Qt::Key_Tab);
  ASSERT_TRUE(HasFocusIn(button));
  // Space opens the picker and comes back once it is closed, so the action queued above has to do
  // its work during this call.
  QTest::keyClick(button, Qt::Key_Space);
  // Right moves from the first cell to D, as in the picker tests, but the name carries two strokes
  // here.
  EXPECT_EQ(Edit()->text(), QStringLiteral("D\""));
  EXPECT_TRUE(WaitFor([&] { return HasFocusIn(Edit()); })) << Describe(Focused()).toStdString();
  // Return accepts the name, which ends the naming step: the button hides again and the drawing of
  // the session holds the one point.
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(context.model.ReadSessionDrawing().pointCount, 1);
}

}  // namespace
}  // namespace epure
