// Placeholder until the session clock is built.
#include "session/session_clock.h"

namespace epure {

void StartSessionClock(SettingsStore&, const TimeSource&, const QString&, const QString&, const QString&) {}

bool IsSessionOver(const SettingsStore&, const SharedState&, const TimeSource&) { return false; }

ClockTick SessionClockTick(SharedState&, const SettingsStore&, const TimeSource&) { return {}; }

}  // namespace epure
