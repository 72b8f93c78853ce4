/*
 * Keeps the session as two times of day and derives the rest from them and the current time.
 * StartSessionClock writes begin and end; SessionClockTick, IsSessionOver and TimeLeftText parse
 * them back and pass them through SecondsLeft. The tick works with two ends: the one in
 * SharedState gives the time shown and the warning, the one in the settings file decides whether
 * the session is over. ExtendSessionByOneMinute therefore sets both to the same text.
 */
#include "session/run/session_clock.h"

#include <QStringList>

#include "model/file_error.h"
#include "session/run/settings.h"

namespace epure {
namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kWarningSeconds = 5 * 60;
constexpr int kExtensionSeconds = 60;
constexpr int kMinutesTextLength = 5;
constexpr int kUserTextLength = 30;
constexpr char kClockSection[] = "Clock";
constexpr char kEndDefault[] = "00:00:00";

int NowSeconds(const TimeSource& time) { return time.Now().msecsSinceStartOfDay() / 1000; }

// The second addition and remainder bring a negative difference into 0..86399, as % keeps the
// sign: -83700 gives 2700.
int WrapDay(int seconds) { return ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay; }

std::string ReadClock(const SettingsStore& settings, const char* key, const char* fallback) {
  return settings.Read(kClockSection, key).value_or(fallback);
}

std::optional<int> StoredBegin(const SettingsStore& settings) {
  return ParseTimeOfDay(ReadClock(settings, "Begin", ""));
}

// Seconds left until `end`; negative once it has passed. With a known begin
// the end may lie on the next day.
int SecondsLeft(std::optional<int> begin, int end, int now) {
  if (!begin) return end - now;
  // Both spans are counted from the begin, so midnight drops out: begin 23:30, end 00:15, now
  // 00:05 gives 2700 - 2100 = 600 seconds.
  return WrapDay(end - *begin) - WrapDay(now - *begin);
}

QString BadEndMessage(const std::string& endText) {
  return QStringLiteral(
             "Время окончания сеанса «%1» в файле настроек velkar.ini (раздел Clock, ключ End) не является "
             "временем суток. Сеанс считается завершённым.")
      .arg(QString::fromStdString(endText));
}

}  // namespace

std::optional<int> ParseTimeOfDay(const std::string& text) {
  const QStringList parts = QString::fromStdString(text).trimmed().split(':');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  constexpr int kLimits[] = {24, 60, 60};
  int seconds = 0;
  for (int i = 0; i < 3; ++i) {
    // A missing seconds part stays 0 but still multiplies: "9:05" goes 9, 545, 32700.
    int value = 0;
    if (i < parts.size()) {
      const QString& part = parts[i];
      if (part.isEmpty() || part.size() > 2) return std::nullopt;
      for (QChar c : part) {
        // Checked by hand because toInt would also take a sign; with at most two digits it cannot
        // overflow.
        if (c < '0' || c > '9') return std::nullopt;
      }
      value = part.toInt();
      if (value >= kLimits[i]) return std::nullopt;
    }
    seconds = seconds * 60 + value;
  }
  return seconds;
}

std::string TimeOfDayText(int seconds) {
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QChar('0'))
      .arg(seconds % 60, 2, 10, QChar('0'))
      .toStdString();
}

void StartSessionClock(SettingsStore& settings, const TimeSource& time, const QString& minutesText,
                       const QString& group, const QString& surname) {
  // Cut before trimming, so leading blanks use up part of the five characters.
  const QString minutes = minutesText.left(kMinutesTextLength).trimmed();
  bool ok = false;
  const int m = minutes.toInt(&ok);
  if (!ok || m < 0) {
    throw ConversionError(QStringLiteral("«%1» не является целым числом минут.").arg(minutes).toStdString());
  }
  const int hours = m / 60 % 256;
  // 1440 minutes gives 24 and is refused: WrapDay would fold a full day into an end equal to the
  // begin. Both checks come before the first write.
  if (hours >= 24) {
    throw ConversionError(
        QStringLiteral("Продолжительность сеанса %1 мин. должна быть меньше суток.").arg(m).toStdString());
  }
  const int duration = (hours * 60 + m % 60) * 60;
  const int now = NowSeconds(time);
  settings.Write(kClockSection, "Begin", TimeOfDayText(now));
  settings.Write(kClockSection, "End", TimeOfDayText(WrapDay(now + duration)));
  WriteStudent(settings,
               {surname.left(kUserTextLength).toStdString(), group.left(kUserTextLength).toStdString()});
}

bool IsSessionOver(const SettingsStore& settings, const SharedState&, const TimeSource& time) {
  const std::optional<int> end = ParseTimeOfDay(ReadClock(settings, "End", kEndDefault));
  if (!end) return true;
  // Strictly below zero: in the end second itself, with 0 left, the session still runs.
  return SecondsLeft(StoredBegin(settings), *end, NowSeconds(time)) < 0;
}

std::optional<std::string> TimeLeftText(const SettingsStore& settings, const std::string& endText,
                                        const TimeSource& time) {
  const std::optional<int> end = ParseTimeOfDay(endText);
  if (!end) return std::nullopt;
  return TimeOfDayText(std::max(0, SecondsLeft(StoredBegin(settings), *end, NowSeconds(time))));
}

ClockTick SessionClockTick(SharedState& state, const SettingsStore& settings, const TimeSource& time) {
  ClockTick tick;
  const std::string fileEnd = ReadClock(settings, "End", kEndDefault);
  const std::optional<int> end = ParseTimeOfDay(state.SessionEnd);
  if (!end || !ParseTimeOfDay(fileEnd)) {
    tick.timeLeft = QString::fromStdString(TimeOfDayText(0));
    tick.sessionOver = true;
    tick.error = BadEndMessage(end ? fileEnd : state.SessionEnd);
    return tick;
  }
  const std::optional<int> begin = StoredBegin(settings);
  const int left = SecondsLeft(begin, *end, NowSeconds(time));
  tick.timeLeft = QString::fromStdString(TimeOfDayText(std::max(0, left)));

  // With a begin, any tick inside the last 300 seconds will do, but a session of exactly 300
  // seconds gets no warning. Without one the length is unknown, so only a tick at exactly 300
  // counts.
  const bool warningDue =
      begin ? WrapDay(*end - *begin) > kWarningSeconds && left >= 0 && left <= kWarningSeconds
            : left == kWarningSeconds;
  if (state.FiveMinuteWarningPending && warningDue) {
    state.FiveMinuteWarningPending = false;
    tick.warnNow = true;
  }
  tick.sessionOver = IsSessionOver(settings, state, time);
  return tick;
}

void ExtendSessionByOneMinute(SharedState& state, SettingsStore& settings, const TimeSource& time) {
  const int now = NowSeconds(time);
  // One reading of the clock serves both keys, so the span from begin to end is exactly 60
  // seconds, too short for a new warning.
  const std::string end = TimeOfDayText(WrapDay(now + kExtensionSeconds));
  state.TimeOver = false;
  state.SessionEnd = end;
  settings.Write(kClockSection, "Begin", TimeOfDayText(now));
  settings.Write(kClockSection, "End", end);
  state.ExtensionAvailable = false;
}

}  // namespace epure
