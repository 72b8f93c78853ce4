#pragma once
// The session's begin and end as times of day in the settings file, and the
// once-a-second tick of the main window's clock.
#include <QString>
#include <QTime>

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

// Writes Clock/Begin, Clock/End, User/Name and User/Group.
void StartSessionClock(SettingsStore& settings, const TimeSource& time, const QString& minutesText,
                       const QString& group, const QString& surname);

// Whether the session's end (Clock/End) has passed.
bool IsSessionOver(const SettingsStore& settings, const SharedState& state, const TimeSource& time);

// What one tick of the main window's clock asks the window to do.
struct ClockTick {
  QString timeLeft;       // for the title strip, "h:mm:ss"
  bool warnNow = false;   // five minutes left: red text and the time window
  bool sessionOver = false;
};

ClockTick SessionClockTick(SharedState& state, const SettingsStore& settings, const TimeSource& time);

}  // namespace epure
