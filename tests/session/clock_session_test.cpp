// The session clock keeps a session's full length, across midnight too, warns once at five minutes and
// reports a bad end time once.
#include <gtest/gtest.h>

#include "model/file_error.h"
#include "session/run/session_clock.h"
#include "support/fake_time.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::FakeTime;

// Drives the session clock with a faked time and settings held in memory, so a test can jump to
// any second of the day. Starting a session writes its begin and end to the settings; the state
// keeps its own copy of the end and the flag for the pending warning. Each tick takes state,
// settings and time together and answers with the time left, the warning and whether the session
// is over. Begin has to come before the ticks that count down, as it sets all three, and TickAt
// leaves the time where it put it for a later IsSessionOver.
class SessionClockTest : public ::testing::Test {
 protected:
  // Registers a session of `minutes` at `start` the way the start window and
  // the main window do.
  void Begin(QTime start, const QString& minutes) {
    time.now = start;
    // The group comes before the name in this call, after the minutes.
    StartSessionClock(settings, time, minutes, "ИС-21", "Иванов");
    state.FiveMinuteWarningPending = true;
    // The state holds a copy of the end, as the tick looks at both places; a test that changes
    // only one of them makes them disagree on purpose.
    state.SessionEnd = settings.values["Clock/End"];
  }

  ClockTick TickAt(QTime at) {
    time.now = at;
    return SessionClockTick(state, settings, time);
  }

  testing::MemorySettings settings;
  SharedState state;
  FakeTime time;
};

// Hours are written without a leading zero, and the 900 milliseconds of the second start are
// dropped, not rounded up: 9:03:07.9 plus 90 minutes ends at 10:33:07.
TEST_F(SessionClockTest, StartWritesTimesAndRegistration) {
  Begin(QTime(10, 0, 0), "45");
  EXPECT_EQ(settings.values["Clock/Begin"], "10:00:00");
  EXPECT_EQ(settings.values["Clock/End"], "10:45:00");
  EXPECT_EQ(settings.values["User/Name"], "Иванов");
  EXPECT_EQ(settings.values["User/Group"], "ИС-21");

  Begin(QTime(9, 3, 7, 900), "90");
  EXPECT_EQ(settings.values["Clock/Begin"], "9:03:07");
  EXPECT_EQ(settings.values["Clock/End"], "10:33:07");
}

// Group and name are cut to 30 characters each. Different letters and lengths, 40 and 35, would
// reveal the two being swapped.
TEST_F(SessionClockTest, StartCutsTextsToTheirLimits) {
  time.now = QTime(8, 0, 0);
  StartSessionClock(settings, time, "000301234", QString(40, QChar(u'Г')), QString(35, QChar(u'Ф')));
  EXPECT_EQ(settings.values["Clock/End"], "8:30:00");  // the first five characters: "00030"
  EXPECT_EQ(QString::fromStdString(settings.values["User/Name"]), QString(30, QChar(u'Ф')));
  EXPECT_EQ(QString::fromStdString(settings.values["User/Group"]), QString(30, QChar(u'Г')));
}

// 1440 minutes are a whole day, after which the end would show the same time as the begin, so the
// length must stay below that. Settings must remain empty after each refusal: the minutes are
// checked before anything is written.
TEST_F(SessionClockTest, StartRefusesMinutesThatAreNoDuration) {
  for (const char* minutes : {"", "сорок", "4 5", "-5", "1440", "99999"}) {
    SCOPED_TRACE(minutes);
    EXPECT_THROW(StartSessionClock(settings, time, minutes, "Г", "Ф"), ConversionError);
    EXPECT_TRUE(settings.values.empty());
  }
}

// At 10:39:59 there are 5:01 left and no warning; at 10:40:00 exactly five minutes remain and it
// comes once. Clearing the pending flag keeps it from returning, even when the clock steps back to
// 10:40:00. The last second still belongs to the session: 10:45:00 shows zero but is not over,
// 10:45:01 is.
TEST_F(SessionClockTest, FortyFiveMinutesFromTen) {
  Begin(QTime(10, 0, 0), "45");
  ClockTick tick = TickAt(QTime(10, 0, 1));
  EXPECT_EQ(tick.timeLeft, "0:44:59");
  EXPECT_FALSE(tick.warnNow);
  EXPECT_FALSE(tick.sessionOver);

  EXPECT_FALSE(TickAt(QTime(10, 39, 59)).warnNow);
  tick = TickAt(QTime(10, 40, 0));
  EXPECT_EQ(tick.timeLeft, "0:05:00");
  EXPECT_TRUE(tick.warnNow);
  EXPECT_FALSE(state.FiveMinuteWarningPending);
  EXPECT_FALSE(TickAt(QTime(10, 40, 1)).warnNow);
  EXPECT_FALSE(TickAt(QTime(10, 40, 0)).warnNow);

  tick = TickAt(QTime(10, 45, 0));
  EXPECT_EQ(tick.timeLeft, "0:00:00");
  EXPECT_FALSE(tick.sessionOver);
  tick = TickAt(QTime(10, 45, 1));
  EXPECT_TRUE(tick.sessionOver);
  EXPECT_EQ(tick.timeLeft, "0:00:00");
  EXPECT_TRUE(tick.error.isEmpty());
}

// No tick falls on the exact moment of five minutes left, so the warning has to go by having
// reached or passed it, not by equality.
TEST_F(SessionClockTest, WarningSurvivesASkippedSecond) {
  Begin(QTime(10, 0, 0), "45");
  EXPECT_FALSE(TickAt(QTime(10, 39, 59)).warnNow);
  const ClockTick tick = TickAt(QTime(10, 40, 1));
  EXPECT_EQ(tick.timeLeft, "0:04:59");
  EXPECT_TRUE(tick.warnNow);
  EXPECT_FALSE(TickAt(QTime(10, 40, 2)).warnNow);
}

// A session of exactly five minutes has 5:00 left at its first tick and must still stay silent, so
// the time left alone cannot decide. The flag remains set because no warning used it up.
TEST_F(SessionClockTest, SessionsOfFiveMinutesOrLessNeverWarn) {
  for (const char* minutes : {"5", "3", "1"}) {
    SCOPED_TRACE(minutes);
    Begin(QTime(10, 0, 0), minutes);
    for (int second = 0; second <= 5 * 60; ++second) {
      ASSERT_FALSE(TickAt(QTime(10, 0, 0).addSecs(second)).warnNow) << second;
    }
    EXPECT_TRUE(state.FiveMinuteWarningPending);
  }
}

// The end, 0:15:00, is a smaller time of day than the begin, so comparing the two directly would
// end the session at once. Counted from the begin, 23:31 is one minute in and leaves 44, while
// 3:00 is 210 minutes in and well past the 45.
TEST_F(SessionClockTest, ALateSessionRunsItsFullLengthAcrossMidnight) {
  Begin(QTime(23, 30, 0), "45");
  EXPECT_EQ(settings.values["Clock/Begin"], "23:30:00");
  EXPECT_EQ(settings.values["Clock/End"], "0:15:00");

  struct Case {
    QTime at;
    const char* left;
    bool over;
  };
  for (const Case& c : {Case{QTime(23, 31, 0), "0:44:00", false}, Case{QTime(23, 59, 59), "0:15:01", false},
                        Case{QTime(0, 0, 0), "0:15:00", false}, Case{QTime(0, 14, 0), "0:01:00", false},
                        Case{QTime(0, 15, 0), "0:00:00", false}, Case{QTime(0, 15, 1), "0:00:00", true},
                        Case{QTime(3, 0, 0), "0:00:00", true}}) {
    SCOPED_TRACE(c.at.toString().toStdString());
    const ClockTick tick = TickAt(c.at);
    EXPECT_EQ(tick.timeLeft, c.left);
    EXPECT_EQ(tick.sessionOver, c.over);
    // The separate query must agree with the tick at every moment, on both sides of midnight.
    EXPECT_EQ(IsSessionOver(settings, state, time), c.over);
  }
}

// The end is 0:10:00: at 23:59:00 eleven minutes are left, at 0:05:00 exactly five.
TEST_F(SessionClockTest, WarningAcrossMidnight) {
  Begin(QTime(23, 50, 0), "20");
  EXPECT_FALSE(TickAt(QTime(23, 59, 0)).warnNow);
  EXPECT_TRUE(TickAt(QTime(0, 5, 0)).warnNow);
}

// Begin and end are equal here and must mean no time at all, not a full day. The session is over
// only once the clock has passed the end.
TEST_F(SessionClockTest, ZeroMinutesIsOverAtTheFirstTick) {
  Begin(QTime(12, 0, 0), "0");
  EXPECT_FALSE(IsSessionOver(settings, state, time));
  EXPECT_TRUE(TickAt(QTime(12, 0, 1)).sessionOver);
}

// Without a begin there is no length to count, so the present time is simply compared with the
// end.
TEST_F(SessionClockTest, WithoutABeginTheEndIsJudgedWithinTheDay) {
  settings.values["Clock/End"] = "10:45:00";
  time.now = QTime(10, 45, 0);
  EXPECT_FALSE(IsSessionOver(settings, state, time));
  time.now = QTime(10, 45, 1);
  EXPECT_TRUE(IsSessionOver(settings, state, time));
  settings.values.clear();  // absent end: "00:00:00"
  EXPECT_TRUE(IsSessionOver(settings, state, time));
}

// The end is broken first in the settings and then in the state, each time with the other copy
// intact. Either one must end the session and quote the bad text, and the error disappears once
// both are valid again.
TEST_F(SessionClockTest, ABadEndTimeIsReportedAndEndsTheSession) {
  Begin(QTime(10, 0, 0), "45");
  settings.values["Clock/End"] = "Нет";
  ClockTick tick = TickAt(QTime(10, 1, 0));
  EXPECT_TRUE(tick.sessionOver);
  EXPECT_FALSE(tick.warnNow);
  EXPECT_TRUE(tick.error.contains("«Нет»"));
  EXPECT_TRUE(tick.error.contains("velkar.ini"));
  EXPECT_TRUE(IsSessionOver(settings, state, time));

  // A main window created before the key was written holds "Нет" itself.
  Begin(QTime(10, 0, 0), "45");
  state.SessionEnd = "Нет";
  tick = TickAt(QTime(10, 1, 0));
  EXPECT_TRUE(tick.sessionOver);
  EXPECT_TRUE(tick.error.contains("«Нет»"));

  state.SessionEnd = settings.values["Clock/End"];
  EXPECT_TRUE(TickAt(QTime(10, 1, 0)).error.isEmpty());
}

// The minute counts from the moment of extending, 10:46:30, and not from the old end at 10:45:00.
// Begin and end are both rewritten and the copy in the state follows, so the next ticks see a
// one-minute session.
TEST_F(SessionClockTest, ExtensionRunsOneMoreMinuteFromNow) {
  Begin(QTime(10, 0, 0), "45");
  ASSERT_TRUE(TickAt(QTime(10, 45, 1)).sessionOver);
  state.TimeOver = true;
  state.ExtensionAvailable = true;

  time.now = QTime(10, 46, 30);
  ExtendSessionByOneMinute(state, settings, time);
  EXPECT_FALSE(state.TimeOver);
  EXPECT_FALSE(state.ExtensionAvailable);
  EXPECT_EQ(state.SessionEnd, "10:47:30");
  EXPECT_EQ(settings.values["Clock/Begin"], "10:46:30");
  EXPECT_EQ(settings.values["Clock/End"], "10:47:30");

  EXPECT_EQ(TickAt(QTime(10, 47, 0)).timeLeft, "0:00:30");
  EXPECT_FALSE(TickAt(QTime(10, 47, 30)).sessionOver);
  EXPECT_TRUE(TickAt(QTime(10, 47, 31)).sessionOver);
}

// No session was started here; the extension itself writes all that the ticks need. One minute
// from 23:59:30 ends at 0:00:30.
TEST_F(SessionClockTest, ExtensionJustBeforeMidnight) {
  time.now = QTime(23, 59, 30);
  ExtendSessionByOneMinute(state, settings, time);
  EXPECT_EQ(settings.values["Clock/End"], "0:00:30");
  EXPECT_FALSE(TickAt(QTime(0, 0, 10)).sessionOver);
  EXPECT_TRUE(TickAt(QTime(0, 0, 31)).sessionOver);
}

// Seconds may be left out, so 9:05 is 9 * 3600 + 5 * 60 = 32700, but an hour alone is refused.
// Reading tolerates single digits and outer spaces, while writing pads minutes and seconds and
// leaves the hour unpadded.
TEST(TimeOfDayText, ParsesAndWritesTimes) {
  struct Case {
    const char* text;
    std::optional<int> seconds;
  };
  for (const Case& c :
       {Case{"10:45:00", 38700}, Case{"0:5:0", 300}, Case{"9:05", 32700}, Case{" 23:59:59 ", 86399},
        Case{"00:00:00", 0}, Case{"24:00:00", std::nullopt}, Case{"10:60:00", std::nullopt},
        Case{"Нет", std::nullopt}, Case{"", std::nullopt}, Case{"10", std::nullopt},
        Case{"1:2:3:4", std::nullopt}, Case{"-1:00:00", std::nullopt}, Case{"100:00", std::nullopt},
        Case{"10::00", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseTimeOfDay(c.text), c.seconds);
  }
  EXPECT_EQ(TimeOfDayText(0), "0:00:00");
  EXPECT_EQ(TimeOfDayText(32700), "9:05:00");
  EXPECT_EQ(TimeOfDayText(86399), "23:59:59");
}

}  // namespace
}  // namespace epure
