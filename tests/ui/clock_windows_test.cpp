// The time window shows begin, end and the time left (blinking after the warning); the end-of-time window
// grants one extra minute once per run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "session/run/session_clock.h"
#include "support/fake_time.h"
#include "support/test_home.h"
#include "ui/app_context.h"
#include "ui/session/end_time_window.h"
#include "ui/session/time_window.h"

namespace epure {
namespace {

using testing::FakeTime;

// Drives the time window and the end-of-time window on a fake clock, so no test waits for real
// time. BeginSession sets that clock, writes the session times to the settings through
// StartSessionClock, and then fills in the context state by hand. The tests move time.now, call
// TimerTimer or SessionClockTick themselves, and compare labels, flags and settings. The windows
// read the shared context, so the session has to be begun before a window is built.
class ClockWindowsTest : public ::testing::Test {
 protected:
  ClockWindowsTest() {
    std::filesystem::create_directories(context.home.UserResult());
    context.time = clock;
    // Requests to start or stop the clock are only recorded here; the lambda captures the fixture,
    // so it must not be called after the fixture is gone.
    context.setClockRunning = [this](bool running) { clockRuns.push_back(running); };
  }

  void BeginSession(QTime start, const QString& minutes) {
    time.now = start;
    // Has to follow the assignment of time.now, because the begin time comes from the clock:
    // 10:00:00 and "45" give an end of 10:45:00.
    StartSessionClock(context.settings, time, minutes, "ИС-21", "Петров");
    context.state.FiveMinuteWarningPending = true;
    // The end is read back from the settings just written, so state and file agree.
    context.state.SessionEnd = context.settings.Read("Clock", "End").value_or("Нет");
    context.state.ExtensionAvailable = true;
  }

  testing::TempDir dir;
  testing::RecordingErrorSink errors;
  testing::RecordingHelpSink help;
  // Built from dir, errors and help, which therefore must be declared above it.
  AppContext context{dir.path(), errors, help};
  std::shared_ptr<FakeTime> clock = std::make_shared<FakeTime>();
  // Another name for the object the context holds: setting time.now moves the clock the windows
  // see.
  FakeTime& time = *clock;
  std::vector<bool> clockRuns;
};

QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

TEST_F(ClockWindowsTest, TimeWindowBeforeTheWarningIsSteady) {
  BeginSession(QTime(10, 0, 0), "45");
  time.now = QTime(10, 1, 0);
  TMENUTIME_FORM window(context);
  EXPECT_EQ(window.size(), QSize(302, 262));
  EXPECT_EQ(window.Heading()->text(), "У Вас осталось времени:");
  EXPECT_EQ(window.TimeLeft()->text(), "0:44:00");
  EXPECT_EQ(window.BeginTime()->text(), "10:00:00");
  EXPECT_EQ(window.EndTime()->text(), "10:45:00");

  time.now = QTime(10, 1, 1);
  // The slot is called by hand in place of a timer tick: 10:45:00 less 10:01:01 is 0:43:59.
  window.TimerTimer();
  EXPECT_EQ(window.TimeLeft()->text(), "0:43:59");
  window.TimerTimer();
  EXPECT_EQ(TextColour(window.TimeLeft()), QColor(Qt::black));
}

TEST_F(ClockWindowsTest, TimeWindowAfterTheWarningBlinks) {
  BeginSession(QTime(10, 0, 0), "45");
  // Cleared by hand, since no SessionClockTick runs in this test.
  context.state.FiveMinuteWarningPending = false;
  time.now = QTime(10, 40, 0);
  TMENUTIME_FORM window(context);
  EXPECT_EQ(window.Heading()->text(), "У Вас осталось меньше 5 минут!");
  EXPECT_EQ(window.TimeLeft()->text(), "0:05:00");
  std::vector<QColor> colours;
  for (int tick = 0; tick < 3; ++tick) {
    window.TimerTimer();
    colours.push_back(TextColour(window.TimeLeft()));
  }
  // Neighbouring ticks differ and the first equals the third, so the colour alternates; which
  // colour comes first is left open.
  EXPECT_NE(colours[0], colours[1]);
  EXPECT_EQ(colours[0], colours[2]);
  for (const QColor& colour : colours) EXPECT_TRUE(colour == Qt::red || colour == Qt::black);
}

TEST_F(ClockWindowsTest, TimeWindowAcrossMidnightAndWithoutTimes) {
  BeginSession(QTime(23, 30, 0), "45");
  time.now = QTime(23, 31, 0);
  TMENUTIME_FORM late(context);
  // The end falls on the next day: 29 minutes to midnight plus 15 after it make 44, so the
  // difference must wrap and not go negative.
  EXPECT_EQ(late.TimeLeft()->text(), "0:44:00");
  EXPECT_EQ(late.EndTime()->text(), "0:15:00");

  testing::TempDir freshDir;
  AppContext fresh(freshDir.path(), errors, help);
  // The same clock but settings in which no session was begun, hence "Нет" in all three labels.
  fresh.time = clock;
  TMENUTIME_FORM unset(fresh);
  EXPECT_EQ(unset.BeginTime()->text(), "Нет");
  EXPECT_EQ(unset.EndTime()->text(), "Нет");
  EXPECT_EQ(unset.TimeLeft()->text(), "Нет");
}

TEST_F(ClockWindowsTest, TimeWindowSitsBelowTheMainWindowTopAndClosesWithEsc) {
  BeginSession(QTime(10, 0, 0), "45");
  QWidget mainWindow;
  mainWindow.move(40, 30);
  // Set before the window is built, because its position is checked without showing it.
  context.mainWindow = &mainWindow;
  TMENUTIME_FORM window(context);
  EXPECT_EQ(window.pos(), mainWindow.pos() + QPoint(0, 27));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);

  window.show();
  EXPECT_EQ(window.focusWidget(), window.CloseButton());
  QTest::keyClick(window.CloseButton(), Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(ClockWindowsTest, EndOfTimeOkKeepsTheTimeOver) {
  BeginSession(QTime(10, 0, 0), "45");
  context.state.TimeOver = true;
  TENDTIME_FORM window(context);
  EXPECT_EQ(window.size(), QSize(417, 177));
  EXPECT_TRUE(window.ExtensionButton()->isEnabled());
  window.show();
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  EXPECT_EQ(window.result(), QDialog::Accepted);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(context.state.TimeOver);
  EXPECT_TRUE(context.state.ExtensionAvailable);
  // OK leaves both flags as they were and never asks for the clock to run.
  EXPECT_TRUE(clockRuns.empty());
}

TEST_F(ClockWindowsTest, ExtensionIsGrantedOncePerRun) {
  BeginSession(QTime(10, 0, 0), "45");
  time.now = QTime(10, 45, 1);
  ASSERT_TRUE(SessionClockTick(context.state, context.settings, time).sessionOver);
  context.state.TimeOver = true;

  // The extra minute counts from the click, not from the old end: 10:46:10 gives 10:47:10, whereas
  // 10:45:00 plus one minute would already be past.
  time.now = QTime(10, 46, 10);
  {
    TENDTIME_FORM window(context);
    window.show();
    QTest::mouseClick(window.ExtensionButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
  }
  EXPECT_FALSE(context.state.TimeOver);
  EXPECT_FALSE(context.state.ExtensionAvailable);
  EXPECT_EQ(context.state.SessionEnd, "10:47:10");
  EXPECT_EQ(context.settings.Read("Clock", "Begin"), "10:46:10");
  EXPECT_EQ(context.settings.Read("Clock", "End"), "10:47:10");
  EXPECT_EQ(clockRuns, std::vector<bool>{true});

  time.now = QTime(10, 47, 11);
  ASSERT_TRUE(SessionClockTick(context.state, context.settings, time).sessionOver);
  context.state.TimeOver = true;
  TENDTIME_FORM second(context);
  // The new session end does not bring ExtensionAvailable back, so the second window offers no
  // further minute.
  EXPECT_FALSE(second.ExtensionButton()->isEnabled());
}

}  // namespace
}  // namespace epure
