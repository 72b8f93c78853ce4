/*
 * Keeps a class report up to date by polling the hand-in folders and rewriting the pages when
 * something has changed. WatchClass owns the loop and carries the folder states from round to
 * round, while a signal handler only raises a flag that the loop and its sleep look at. A stop
 * therefore never cuts off the writing of a page.
 */
#include "cli/report/report_watch.h"

#include <QDateTime>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <map>
#include <thread>

#include "cli/report/class_report.h"
#include "cli/report/report_hand_in.h"

namespace epure::report {
namespace {

// The longest single sleep, and so roughly how long a stop request can go unnoticed between
// rounds.
constexpr auto kStopLook = std::chrono::milliseconds(50);

// A signal handler may write only a few kinds of object, and this is one of them.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) { stopRequested = 1; }

// SIGINT and SIGTERM end the watch after its round instead of the process.
class StopSignals {
 public:
  StopSignals() {
    // Cleared before the handlers go in, so a stop left from an earlier watch does not end this
    // one.
    stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &oldInterrupt_);
    sigaction(SIGTERM, &action, &oldTerminate_);
  }
  ~StopSignals() {
    // Puts back the saved handlers, also when WatchClass leaves by an exception.
    sigaction(SIGINT, &oldInterrupt_, nullptr);
    sigaction(SIGTERM, &oldTerminate_, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  struct sigaction oldInterrupt_ {};
  struct sigaction oldTerminate_ {};
};

void SleepUnlessStopped(double seconds) {
  // The steady clock keeps the pause right when the system time is changed.
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!stopRequested && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(kStopLook);
}

}  // namespace

ClassReport::Moment MomentNow(int refreshSeconds) {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().toString(Qt::ISODate).toStdString(), now.time().msecsSinceStartOfDay() / 1000,
          refreshSeconds};
}

void WatchClass(const WatchOptions& options, const std::function<void(const ClassReport&)>& written) {
  const StopSignals stopSignals;
  // Rounds up to whole seconds and at least one: 0.4 gives 1 and 2.5 gives 3.
  const int refresh = std::max(1, static_cast<int>(std::ceil(options.seconds)));
  std::map<std::filesystem::path, FolderState> seen;
  std::string shown;  // the signature of the folders the pages show
  int shownMinute = -1;
  for (int round = 1;; ++round) {
    // Decided before the work, so a stop that arrives during a round skips the sleep and gets one
    // more round, which picks up late changes. With rounds at 0 only a signal ends the loop.
    const bool last = stopRequested || (options.rounds > 0 && round >= options.rounds);
    const ClassReport::Moment now = MomentNow(refresh);
    const int minute = now.seconds / 60;
    // The starting -1 makes the first round write. Later the pages are rewritten once the minute
    // changes, even if the folders have not: second 36610 of the day is minute 610.
    if (minute != shownMinute || FoldersSignature(options.folders) != shown) {
      HandInCollection collection = CollectHandIns(options.folders, options.store, seen);
      collection.report.live = now;
      WriteClassReport(collection.report, options.out);
      written(collection.report);
      // Taken from the collection itself, so it describes the folders as the written pages show
      // them.
      shown = collection.signature;
      shownMinute = minute;
    }
    if (last) return;
    SleepUnlessStopped(options.seconds);
  }
}

}  // namespace epure::report
