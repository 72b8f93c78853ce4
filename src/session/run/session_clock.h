#pragma once
// The session's begin and end as times of day in the settings file, and the
// once-a-second tick of the main window's clock.
//
// No date is stored, so a session is judged from its begin: when Clock/End
// is earlier in the day than Clock/Begin the end lies on the next day, and a
// session that runs across midnight keeps its full length.
#include <QString>
#include <QTime>
#include <optional>
#include <string>

#include "model/settings_store.h"
#include "model/shared_state.h"

namespace epure {

// Where the time of day comes from; tests set it.
class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual QTime Now() const = 0;
};

class SystemTimeSource : public TimeSource {
 public:
  QTime Now() const override { return QTime::currentTime(); }
};

// Seconds since midnight of a time text "h:m" or "h:m:s" (one or two digits
// each, blanks around allowed); std::nullopt when the text is not a time of day.
std::optional<int> ParseTimeOfDay(const std::string& text);

// A time of day or a span below one day as "h:mm:ss", e.g. "9:05:00".
std::string TimeOfDayText(int seconds);

// Writes Clock/Begin, Clock/End, User/Name and User/Group. Throws
// ConversionError when the minutes are not an integer or the session would
// not end within a day (nothing is written then).
void StartSessionClock(SettingsStore& settings, const TimeSource& time, const QString& minutesText,
                       const QString& group, const QString& surname);

// Whether the session's end (Clock/End, "00:00:00" when absent) has passed.
// An end that is not a time of day counts as passed.
bool IsSessionOver(const SettingsStore& settings, const SharedState& state, const TimeSource& time);

// The remaining time of the session ending at endText, judged from
// Clock/Begin: "h:mm:ss", "0:00:00" once the end has passed, std::nullopt
// when endText is not a time of day.
std::optional<std::string> TimeLeftText(const SettingsStore& settings, const std::string& endText,
                                        const TimeSource& time);

// What one tick of the main window's clock asks the window to do.
struct ClockTick {
  QString timeLeft;      // for the title strip, "h:mm:ss"
  bool warnNow = false;  // five minutes left: red text and the time window
  bool sessionOver = false;
  // Set when the end time is not a time of day; the session then counts as
  // over, so the window stops its clock and shows this message once.
  QString error;
};

// The warning fires once (clearing FiveMinuteWarningPending) at the first
// tick with at most five minutes left, and only for sessions longer than
// five minutes, so a late or skipped tick cannot lose it.
ClockTick SessionClockTick(SharedState& state, const SettingsStore& settings, const TimeSource& time);

// The one-minute extension: clears TimeOver and ExtensionAvailable, and
// makes the session run from now for one more minute (SessionEnd,
// Clock/Begin, Clock/End); the figures recorded at the end are emptied, as
// the session goes on. Restarting the main window's clock is the caller's.
void ExtendSessionByOneMinute(SharedState& state, SettingsStore& settings, const TimeSource& time);

}  // namespace epure
