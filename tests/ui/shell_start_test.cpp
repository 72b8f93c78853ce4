// The start window settles the data path and the switches as substrings of the arguments, begins a session
// only with four filled fields and whole numbers, and writes the registration; the set-up windows store what
// the teacher applies.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <functional>

#include "session/store/answers.h"
#include "ui/app/background_window.h"
#include "ui/app/setup_windows.h"
#include "ui/app/start_window.h"
#include "ui/common/panels.h"
#include "ui/shell_support.h"

namespace epure {
namespace {

using testing::ModalDriver;
using testing::ShellHome;

// The names under which the driver records the data path chooser and the session programme window,
// and by which a test attaches an action to them.
const QString kChooser = QStringLiteral("BASEPATH_FORM");
const QString kProgramme = QStringLiteral("SEANSPROGRAM_FORM");

// A switch counts wherever its letters occur, so "xtestadminx" turns on both test and admin, while
// "TEST Admin BasePath" turns on none because the case differs.
TEST(StartWindow, SwitchesAreCaseSensitiveSubstrings) {
  struct Case {
    const char* arguments;
    bool chooser, admin, test;
  };
  const Case cases[] = {
      {"", false, false, false},
      {"basepath", true, false, false},
      {"admin", false, true, false},
      {"test", false, false, true},
      {"xtestadminx", false, true, true},
      {"admin test basepath", true, true, true},
      {"TEST Admin BasePath", false, false, false},
  };
  for (const Case& c : cases) {
    ShellHome home;
    std::filesystem::create_directories(home.data);
    // With a path stored, the chooser stays shut unless the switch asks for it; with none stored
    // it opens on its own, as the first-run test shows.
    home.context.settings.Write("System", "BasePath", home.data.string());
    home.context.settings.Write("Work", "Time", "30");
    home.context.arguments = QString::fromUtf8(c.arguments);
    ModalDriver driver;
    TForm3 start(home.context);
    start.FormShow();

    // The order matters in the comparison: with both switches the chooser comes first and the
    // programme window second.
    std::vector<QString> expected;
    if (c.chooser) expected.push_back(kChooser);
    if (c.test) expected.push_back(kProgramme);
    EXPECT_EQ(driver.seen, expected) << c.arguments;
    // The stored path stands even when the chooser was opened, since nothing was applied in it.
    EXPECT_EQ(home.context.state.DataPath, home.data.string()) << c.arguments;
    EXPECT_EQ(home.context.state.AutomaticMode, c.test) << c.arguments;
    // In test mode the minutes belong to the session programme, so the field is locked here,
    // though it still shows the stored 30.
    EXPECT_EQ(start.MinutesField()->isEnabled(), !c.test) << c.arguments;
    EXPECT_EQ(start.MinutesField()->currentText(), QStringLiteral("30")) << c.arguments;
    // The admin switch shows the task bar once and also fills in the group and the surname;
    // without it both fields start empty.
    EXPECT_EQ(home.taskBarShown, c.admin ? 1 : 0) << c.arguments;
    EXPECT_EQ(start.GroupField()->text().isEmpty(), !c.admin) << c.arguments;
    EXPECT_EQ(start.SurnameField()->text().isEmpty(), !c.admin) << c.arguments;
  }
}

// The constructor offers 1 and 45, then FormShow replaces them with the settings, and a missing
// setting reads as 0. The chooser opens without any switch because no path is stored, and leaving
// it without applying keeps the path empty.
TEST(StartWindow, FirstRunForcesTheChooserAndShowsZeros) {
  ShellHome home;
  ModalDriver driver;
  TForm3 start(home.context);
  EXPECT_EQ(start.ComputerField()->currentText(), QStringLiteral("1"));
  EXPECT_EQ(start.MinutesField()->currentText(), QStringLiteral("45"));
  start.FormShow();
  EXPECT_EQ(driver.seen, std::vector<QString>{kChooser});
  EXPECT_EQ(start.ComputerField()->currentText(), QStringLiteral("0"));
  EXPECT_EQ(start.MinutesField()->currentText(), QStringLiteral("0"));
  EXPECT_TRUE(home.context.state.DataPath.empty());
}

TEST(StartWindow, ProgrammeTimeBecomesTheSessionLength) {
  ShellHome home;
  std::filesystem::create_directories(home.data);
  home.context.settings.Write("System", "BasePath", home.data.string());
  home.context.arguments = QStringLiteral("test");
  ModalDriver driver;
  // Runs while the programme window is open inside FormShow, and clicking its apply button lets
  // FormShow go on.
  driver.actions[kProgramme] = [](QWidget* w) {
    auto* programme = static_cast<TSEANSPROGRAM_FORM*>(w);
    programme->CountField(1)->setEditText(QStringLiteral("2"));
    programme->TimeField()->setEditText(QStringLiteral("90"));
    programme->ApplyButton()->click();
  };
  TForm3 start(home.context);
  start.FormShow();
  EXPECT_EQ(start.MinutesField()->currentText(), QStringLiteral("90"));
  EXPECT_FALSE(start.MinutesField()->isEnabled());
  // The count fields are numbered from 1 and the array from 0, so field 1 lands in element 0.
  EXPECT_EQ(home.context.state.ProgrammeCounts[0], 2);
}

// Gives each test a start window that is shown and has read its settings. The stored path keeps
// the chooser away, so the tests begin directly at the four fields.
struct Registration : ::testing::Test {
  ShellHome home;
  std::unique_ptr<TForm3> start;

  void SetUp() override {
    home.MakeDataPath();
    home.context.settings.Write("System", "BasePath", home.data.string());
    start = std::make_unique<TForm3>(home.context);
    start->show();
    start->FormShow();
  }
  // Sets the texts directly, without key presses, so neither the completion of typed text nor the
  // Enter key plays a part. The texts are UTF-8.
  void Fill(const char* computer, const char* minutes, const char* group, const char* surname) {
    start->ComputerField()->setEditText(QString::fromUtf8(computer));
    start->MinutesField()->setEditText(QString::fromUtf8(minutes));
    start->GroupField()->setText(QString::fromUtf8(group));
    start->SurnameField()->setText(QString::fromUtf8(surname));
  }
  void TearDown() override {
    // A session that began leaves a main window that no test here deletes. It has to go before the
    // home, whose context it was built from.
    if (home.context.mainWindow) delete home.context.mainWindow;
  }
};

// Blanks one field at a time and leaves the other three filled. The refusal is silent: no message
// box, no setting written, and the start window stays.
TEST_F(Registration, AnEmptyFieldDoesNothing) {
  const char* values[] = {"3", "45", "ИС-21", "Иванов"};
  for (int empty = 0; empty < 4; ++empty) {
    const char* v[4];
    for (int i = 0; i < 4; ++i) v[i] = i == empty ? "" : values[i];
    Fill(v[0], v[1], v[2], v[3]);
    // A new driver for each pass, so its list of seen windows starts empty.
    ModalDriver driver;
    start->NextButton()->click();
    EXPECT_TRUE(driver.seen.empty()) << empty;
    EXPECT_FALSE(start->SessionBegun()) << empty;
    EXPECT_TRUE(start->isVisible()) << empty;
    // Setting() returns "<absent>" for a key that was never written, which sets it apart from a
    // key holding an empty text.
    EXPECT_EQ(home.Setting("Clock", "Begin"), "<absent>") << empty;
    EXPECT_FALSE(home.context.state.FiveMinuteWarningPending) << empty;
  }
}

TEST_F(Registration, NumbersThatAreNotIntegersAreRefusedAndTheWindowStays) {
  // One bad number in each pair. In the second pair the computer number 3 is good, yet it must not
  // be stored either, so both numbers have to be checked before anything is written.
  const char* bad[][2] = {{"a1", "45"}, {"3", "4,"}};
  for (const auto& numbers : bad) {
    Fill(numbers[0], numbers[1], "ИС-21", "Иванов");
    ModalDriver driver;
    QString message;
    driver.actions["QMessageBox"] = [&](QWidget* w) {
      message = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
      static_cast<QDialog*>(w)->done(0);
    };
    start->NextButton()->click();
    EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"}) << numbers[0];
    EXPECT_TRUE(message.contains(QStringLiteral("не является целым числом"))) << message.toStdString();
    EXPECT_TRUE(start->isVisible());
    EXPECT_FALSE(start->SessionBegun());
    EXPECT_EQ(home.Setting("Clock", "End"), "<absent>");
    EXPECT_EQ(home.Setting("Work", "Computer"), "<absent>");
    EXPECT_FALSE(home.context.state.FiveMinuteWarningPending);
  }
}

// A refused number, surname or group is named in a message; the field to put right then has the focus and
// nothing is written.
TEST_F(Registration, ARefusedFieldIsNamedAndKeepsTheFocus) {
  // Tells the loop which field should have the focus after the refusal.
  enum Field { kComputer, kGroup, kSurname };
  struct Case {
    const char* name;
    const char* computer;
    const char* group;
    const char* surname;
    Field refused;
    const char* said;
  };
  const Case cases[] = {
      {"NotAnInteger", "ab", "ИС-21", "Иванов", kComputer, "«ab» не является целым числом."},
      {"SurnameOutsideCp1251", "3", "ИС-21", "Kőszegi", kSurname, "«ő»"},
      {"GroupOutsideCp1251", "3", "Ő-1", "Иванов", kGroup, "«Ő»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill(c.computer, "45", c.group, c.surname);
    start->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(start.get()));
    // The focus starts in the surname field, so in the computer and group cases the window has to
    // move it.
    start->SurnameField()->setFocus();
    ModalDriver driver;
    QString message;
    driver.actions["QMessageBox"] = [&](QWidget* w) {
      message = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
      static_cast<QDialog*>(w)->done(0);
    };
    QTest::keyClick(start->SurnameField(), Qt::Key_Return);
    EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"});
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.toStdString();
    // The casts give the three choices one common type, since a combo box and a line edit pointer
    // cannot be mixed in one conditional expression.
    QWidget* field = c.refused == kComputer ? static_cast<QWidget*>(start->ComputerField())
                     : c.refused == kGroup  ? static_cast<QWidget*>(start->GroupField())
                                            : static_cast<QWidget*>(start->SurnameField());
    // The field the window gives the focus to when it is active again.
    QWidget* focused = start->focusWidget();
    // In an editable combo box the focus may sit in the inner line edit, so a child of the
    // expected field counts as well.
    EXPECT_TRUE(focused == field || field->isAncestorOf(focused))
        << (focused ? focused->metaObject()->className() : "none");
    EXPECT_FALSE(start->SessionBegun());
    EXPECT_EQ(home.Setting("User", "Name"), "<absent>");
    EXPECT_EQ(home.Setting("Work", "Computer"), "<absent>");
  }
}

// Enter in the last field does the same as the next button. The start window hides, the
// registration goes into both the shared state and the settings, the clock gets its begin and end,
// and the main window appears.
TEST_F(Registration, EnterInAFieldBeginsTheSession) {
  home.context.settings.Write("Hint", "ShowHint", "0");
  Fill("12", "30", "ИС-21", "Петрова-Водкина");
  ModalDriver driver;
  QTest::keyClick(start->SurnameField(), Qt::Key_Return);
  EXPECT_TRUE(start->SessionBegun());
  EXPECT_FALSE(start->isVisible());
  EXPECT_TRUE(home.context.state.FiveMinuteWarningPending);
  EXPECT_EQ(home.context.state.StudentSurname, "Петрова-Водкина");
  EXPECT_EQ(home.context.state.StudentGroup, "ИС-21");
  EXPECT_EQ(home.Setting("Work", "Computer"), "12");
  EXPECT_EQ(home.Setting("Work", "Time"), "30");
  EXPECT_EQ(home.Setting("User", "Name"), "Петрова-Водкина");
  EXPECT_EQ(home.Setting("User", "Group"), "ИС-21");
  EXPECT_NE(home.Setting("Clock", "Begin"), "<absent>");
  EXPECT_NE(home.Setting("Clock", "End"), "<absent>");
  // Stops the test before a null window is used on the next line.
  ASSERT_NE(home.context.mainWindow, nullptr);
  EXPECT_TRUE(home.context.mainWindow->isVisible());
}

// Values are compared as numbers and rewritten only when they differ. The typed 7 equals the
// stored "07" and 45 equals "045", so the stored texts keep their leading zeros.
TEST_F(Registration, UnchangedWorkKeysKeepTheirStoredText) {
  home.context.settings.Write("Work", "Computer", "07");
  home.context.settings.Write("Work", "Time", "045");
  home.context.settings.Write("Hint", "ShowHint", "0");
  Fill("7", "45", "Г", "Ф");
  ModalDriver driver;
  start->NextButton()->click();
  ASSERT_TRUE(start->SessionBegun());
  EXPECT_EQ(home.Setting("Work", "Computer"), "07");
  EXPECT_EQ(home.Setting("Work", "Time"), "045");
}

TEST_F(Registration, ArchiveIsEmptiedWhenTheSessionBegins) {
  const auto stale = home.context.home.ArchiveDir() / "old.vlk";
  // The stream is a temporary, so the file is closed and on disk before the session begins.
  std::ofstream(stale).put('x');
  home.context.settings.Write("Hint", "ShowHint", "0");
  Fill("1", "45", "Г", "Ф");
  ModalDriver driver;
  start->NextButton()->click();
  EXPECT_FALSE(std::filesystem::exists(stale));
}

// A store whose index cannot be built (a badly named drawing, a data path too long for the index, variant
// folders out of order) is reported, then the teacher gets the data path chooser and the start window back:
// never a bare background.
TEST_F(Registration, UnusableTaskStoreLeadsBackToTheChooserAndRegistration) {
  struct Case {
    const char* name;
    std::function<void(Registration&)> spoil;
  };
  const Case cases[] = {
      {"drawing named \"A1 copy.vlk\"",
       [](Registration& r) {
         const auto folder = r.home.data / "DRAW_files" / "Razdel_1";
         std::filesystem::create_directories(folder);
         std::ofstream(folder / "A1 copy.vlk").put('x');
       }},
      {"data path over 78 characters",
       [](Registration& r) {
         // The folder name alone has 80 characters, so the path is over the limit wherever the
         // home lies.
         const auto deep = r.home.data / std::string(80, 'd');
         // An answer file is put there as well, so the length of the path is the trouble met and
         // not a missing answer file.
         const auto answers = AnswerFilePath(deep.string());
         std::filesystem::create_directories(answers.parent_path());
         std::ofstream(answers, std::ios::binary).put('\0');
         r.home.context.state.DataPath = deep.string();
       }},
      {"variant folders not numbered from 1",
       [](Registration& r) {
         std::filesystem::create_directories(r.home.data / "variant-2");
         // Sets the path back from the long one of the case before. The folder variant-2 has no
         // variant-1 beside it, so the numbering does not start at 1.
         r.home.context.state.DataPath = r.home.data.string();
       }},
  };
  QWidget background;
  background.show();
  home.context.backgroundWindow = &background;
  for (const Case& c : cases) {
    c.spoil(*this);
    home.context.settings.Write("Hint", "ShowHint", "0");
    Fill("1", "45", "ИС-21", "Иванов");
    QString message;
    ModalDriver driver;
    driver.actions["QMessageBox"] = [&](QWidget* w) {
      message = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
      static_cast<QDialog*>(w)->done(0);
    };
    start->NextButton()->click();
    // The order is fixed: first the message that tells what is wrong, then the chooser where
    // another path can be picked.
    EXPECT_EQ(driver.seen, (std::vector<QString>{"QMessageBox", kChooser})) << c.name;
    EXPECT_FALSE(message.isEmpty()) << c.name;
    // No main window may be left over from the failed start, and TearDown then has nothing to
    // delete.
    EXPECT_EQ(home.context.mainWindow, nullptr) << c.name;
    EXPECT_FALSE(start->SessionBegun()) << c.name;
    EXPECT_TRUE(start->TakeRegistrationAgain()) << c.name;
    EXPECT_TRUE(background.isVisible()) << c.name;
  }
  // The background is a local of this test, so the pointer to it is cleared before it goes out of
  // scope.
  home.context.backgroundWindow = nullptr;
}

// The apply button works as a sign of unsaved changes: off at first, on once a folder is picked,
// off again after saving. Saving updates both the running state and the stored setting.
TEST(DataPathChooser, ApplyStoresTheChosenFolder) {
  ShellHome home;
  std::filesystem::create_directories(home.data);
  TBASEPATH_FORM chooser(home.context);
  EXPECT_EQ(chooser.size(), QSize(279, 395));
  EXPECT_FALSE(chooser.ApplyButton()->isEnabled());
  EXPECT_EQ(chooser.ApplyButton()->toolTip(), QStringLiteral("Сохранить сделанные изменения"));
  chooser.SetCurrentDirectory(QString::fromStdString(home.data.string()));
  EXPECT_TRUE(chooser.ApplyButton()->isEnabled());
  chooser.ApplyButton()->click();
  EXPECT_FALSE(chooser.ApplyButton()->isEnabled());
  EXPECT_EQ(home.context.state.DataPath, home.data.string());
  EXPECT_EQ(home.Setting("System", "BasePath"), home.data.string());
}

// The chooser opens with the current folder selected and in sight, even far down a long list.
TEST(DataPathChooser, CurrentFolderIsInSightWhenItOpens) {
  ShellHome home;
  const auto parent = home.dir.path() / "store";
  for (int n = 0; n < 80; ++n)
    std::filesystem::create_directories(parent / ("folder" + std::to_string(100 + n)));
  const auto target = parent / "zz-last" / "tasks";
  std::filesystem::create_directories(target);
  TBASEPATH_FORM chooser(home.context);
  chooser.SetCurrentDirectory(QString::fromStdString(target.string()));
  chooser.show();
  QTreeView* list = chooser.DirectoryList();
  // True when the current row is the wanted folder and its whole rectangle lies inside the visible
  // part of the list; a row that shows in part does not count.
  const auto inSight = [&] {
    const QModelIndex current = list->currentIndex();
    return current.isValid() && current.data().toString() == QStringLiteral("tasks") &&
           list->viewport()->rect().contains(list->visualRect(current));
  };
  // The folders keep arriving and sorting in the background, the list
  // following each time: in sight means in sight for 300 ms on end, however
  // slow the machine.
  int steady = 0;
  // Polls every 50 ms for at most 200 rounds, about 10 seconds. Six good rounds in a row make the
  // 300 ms, and one bad round sets the count back to 0.
  for (int wait = 0; wait < 200 && steady < 6; ++wait) {
    QTest::qWait(50);
    steady = inSight() ? steady + 1 : 0;
  }
  EXPECT_TRUE(inSight());
}

// The total is kept up to date from the fields: the stored 2 and 3 give 5, a 1 in field 2 gives 6,
// and emptying field 5 takes its 3 away and leaves 3.
TEST(SessionProgramme, TotalFollowsTheCountsAndApplyWritesAsTyped) {
  ShellHome home;
  home.context.settings.Write("Test", "Pr1", "2");
  home.context.settings.Write("Test", "Pr5", "3");
  home.context.settings.Write("Work", "Time", "45");
  TSEANSPROGRAM_FORM programme(home.context);
  EXPECT_EQ(programme.size(), QSize(321, 395));
  EXPECT_EQ(programme.TotalLabel()->text(), QStringLiteral("5"));
  // The time field opens at 80 although the stored time is 45, so the stored minutes are not taken
  // over here.
  EXPECT_EQ(programme.TimeField()->currentText(), QStringLiteral("80"));
  programme.CountField(2)->setEditText(QStringLiteral("1"));
  EXPECT_EQ(programme.TotalLabel()->text(), QStringLiteral("6"));
  programme.CountField(5)->setEditText(QString());
  // An emptied count turns into 0 at once, so the total still has a number to add.
  EXPECT_EQ(programme.CountField(5)->currentText(), QStringLiteral("0"));
  EXPECT_EQ(programme.TotalLabel()->text(), QStringLiteral("3"));
  programme.CountField(5)->setEditText(QStringLiteral("03"));
  programme.TimeField()->setEditText(QStringLiteral("075"));
  programme.ApplyButton()->click();
  // The settings keep the text as typed, "03" and "075", while the shared state gets the number 3.
  // Fields nobody touched are written too, as "0".
  EXPECT_EQ(home.Setting("Test", "Pr5"), "03");
  EXPECT_EQ(home.Setting("Test", "Pr3"), "0");
  EXPECT_EQ(home.Setting("Work", "Time"), "075");
  const std::array<std::uint8_t, 5> counts{2, 1, 0, 0, 3};
  EXPECT_EQ(home.context.state.ProgrammeCounts, counts);
}

// Typed minutes are stored as typed: the list's items never complete them ("6" is not "60").
TEST(SessionProgramme, TypedTimeIsNotCompletedFromTheList) {
  for (const char* typed : {"6", "2", "3", "4", "7", "9", "1"}) {
    ShellHome home;
    TSEANSPROGRAM_FORM programme(home.context);
    programme.show();
    programme.activateWindow();
    // Typing needs the real focus, which a window that is not active does not give.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&programme));
    // Typed over the whole text into the focused field, as a student does.
    for (QComboBox* field : {programme.TimeField(), programme.CountField(1)}) {
      field->setFocus();
      // With the old text selected, the typed digit replaces it and is not added to it.
      field->lineEdit()->selectAll();
      QTest::keyClicks(field->lineEdit(), QString::fromUtf8(typed));
    }
    EXPECT_EQ(programme.TimeField()->currentText(), QString::fromUtf8(typed));
    programme.ApplyButton()->click();
    EXPECT_EQ(home.Setting("Work", "Time"), typed);
    EXPECT_EQ(home.Setting("Test", "Pr1"), typed);
  }
}

TEST_F(Registration, TypedMinutesAreNotCompletedFromTheList) {
  home.context.settings.Write("Hint", "ShowHint", "0");
  // Empties both number fields first, so the single digits typed below are their whole content.
  Fill("", "", "ИС-21", "Иванов");
  start->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(start.get()));
  start->ComputerField()->setFocus();
  // Real key presses are used, because completion works on typing and setEditText would pass it
  // by.
  QTest::keyClicks(start->ComputerField()->lineEdit(), QStringLiteral("4"));
  start->MinutesField()->setFocus();
  QTest::keyClicks(start->MinutesField()->lineEdit(), QStringLiteral("6"));
  EXPECT_EQ(start->MinutesField()->currentText(), QStringLiteral("6"));
  ModalDriver driver;
  QTest::keyClick(start->SurnameField(), Qt::Key_Return);
  ASSERT_TRUE(start->SessionBegun());
  // A completed entry would show up here as a longer number, so the stored text must be the single
  // digit.
  EXPECT_EQ(home.Setting("Work", "Time"), "6");
  EXPECT_EQ(home.Setting("Work", "Computer"), "4");
}

// A count that is not a number makes the total unknown, shown as "?". Applying is refused as a
// whole: field 1 holds a good value, yet its key stays unwritten and the counts in the state stay
// 0.
TEST(SessionProgramme, NonIntegerCountIsRefusedAndTheWindowStays) {
  ShellHome home;
  TSEANSPROGRAM_FORM programme(home.context);
  programme.show();
  programme.CountField(3)->setEditText(QStringLiteral("x"));
  EXPECT_EQ(programme.TotalLabel()->text(), QStringLiteral("?"));
  ModalDriver driver;
  programme.ApplyButton()->click();
  EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"});
  EXPECT_TRUE(programme.isVisible());
  EXPECT_EQ(home.Setting("Test", "Pr1"), "<absent>");
  EXPECT_EQ(home.context.state.ProgrammeCounts, (std::array<std::uint8_t, 5>{}));
}

// Closing by the button on the strip drops what was typed: the 4 in field 1 never reaches the
// settings.
TEST(SessionProgramme, CloseButtonAppliesNothing) {
  ShellHome home;
  TSEANSPROGRAM_FORM programme(home.context);
  programme.show();
  programme.CountField(1)->setEditText(QStringLiteral("4"));
  programme.Strip()->CloseButton()->click();
  EXPECT_FALSE(programme.isVisible());
  EXPECT_EQ(home.Setting("Test", "Pr1"), "<absent>");
}

TEST(BackgroundWindow, BlackWithoutPictureAndTaskBarBackOnClose) {
  ShellHome home;
  {
    TFON_FORM background(home.context);
    EXPECT_TRUE(background.Picture().isNull());
    // The constructor alone hides the task bar, even before the window is shown, and closing the
    // window brings it back once.
    EXPECT_EQ(home.taskBarHidden, 1);
    EXPECT_EQ(home.context.backgroundWindow, &background);
    EXPECT_EQ(background.Timer1().interval(), 500);
    EXPECT_TRUE(background.Timer1().isSingleShot());
    background.close();
    EXPECT_EQ(home.taskBarShown, 1);
  }
  EXPECT_EQ(home.context.backgroundWindow, nullptr);
}

TEST(BackgroundWindow, BadPictureIsReportedThenBlack) {
  ShellHome home;
  // The file exists but holds plain text, so reading it as a picture fails. That must give a
  // message, unlike the case with no file, and still end with no picture.
  std::ofstream(home.context.home.Background()) << "not a picture";
  ModalDriver driver;
  TFON_FORM background(home.context);
  EXPECT_EQ(driver.seen, std::vector<QString>{"QMessageBox"});
  EXPECT_TRUE(background.Picture().isNull());
}

// The background opens the start window by its timer. The driver presses Esc in it, and a start
// window closed without a session must take the background with it and bring the task bar back.
TEST(BackgroundWindow, ClosingTheStartWindowClosesTheBackground) {
  ShellHome home;
  std::filesystem::create_directories(home.data);
  home.context.settings.Write("System", "BasePath", home.data.string());
  TFON_FORM background(home.context);
  background.show();
  ModalDriver driver;
  driver.actions["Form3"] = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
  // Set up before the event loop runs, so the signal cannot be missed.
  QSignalSpy closed(&background, &TFON_FORM::closed);
  // Cuts the usual 500 ms delay to none. The start window then opens as soon as the wait below
  // runs the event loop.
  background.Timer1().setInterval(0);
  ASSERT_TRUE(closed.wait(5000));
  EXPECT_EQ(driver.seen, std::vector<QString>{"Form3"});
  EXPECT_FALSE(background.isVisible());
  EXPECT_EQ(home.taskBarShown, 1);
}

}  // namespace
}  // namespace epure
