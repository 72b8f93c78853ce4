/*
 * Runs hand-ins on one background thread, started by the first Request. Callers and thread meet in
 * Shared, whose flags are read and written under its mutex: Request sets pending, Work turns it
 * into running, and the waiting methods watch for both to be clear. The destructor asks for one
 * last hand-in and gives up on it after kExitWait.
 */
#include "session/records/hand_in_worker.h"

#include <QDateTime>
#include <exception>
#include <fstream>
#include <optional>

#include "model/file_io.h"
#include "session/records/hand_in.h"
#include "session/run/settings.h"

namespace epure {

// Held by a shared_ptr on both sides, so a detached thread can go on using it after the
// HandInWorker is gone.
struct HandInWorker::Shared {
  // Members are initialised in declaration order: `home` copies the folder before `handIn` moves
  // from it, so their order below matters.
  explicit Shared(HomeFolder folder) : home(folder), handIn(std::move(folder)) {}
  std::mutex mutex;
  std::condition_variable changed;
  bool pending = false;
  bool running = false;
  bool stopping = false;
  bool failing = false;
  HomeFolder home;
  HandIn handIn;  // the worker thread's alone
};

namespace {

std::string Now() { return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString(); }

}  // namespace

void AppendToLog(const HomeFolder& home, const std::string& line) {
  std::ofstream log(home.UserResult() / "epure.log", std::ios::app | std::ios::binary);
  log << Now() << ' ' << line << '\n';
}

HandInWorker::HandInWorker(HomeFolder home) : shared_(std::make_shared<Shared>(std::move(home))) {}

HandInWorker::~HandInWorker() {
  if (!thread_.joinable()) return;
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->pending = true;
  shared_->stopping = true;
  shared_->changed.notify_all();
  const bool done =
      shared_->changed.wait_for(lock, kExitWait, [&] { return !shared_->pending && !shared_->running; });
  lock.unlock();
  // A share that hangs must not keep the program from ending; the thread
  // owns what it uses, and the files it writes are replaced whole.
  if (done) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void HandInWorker::Request() {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->pending = true;
  // std::thread stores its own copy of the shared_ptr. The new thread waits at the mutex until
  // this method returns.
  if (!thread_.joinable()) thread_ = std::thread(&HandInWorker::Work, shared_);
  shared_->changed.notify_all();
}

void HandInWorker::WaitIdle() {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  shared_->changed.wait(lock, [&] { return !shared_->pending && !shared_->running; });
}

bool HandInWorker::Failing() {
  const std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->failing;
}

void HandInWorker::Work(const std::shared_ptr<Shared>& shared) {
  std::unique_lock<std::mutex> lock(shared->mutex);
  for (;;) {
    shared->changed.wait(lock, [&] { return shared->pending || shared->stopping; });
    if (!shared->pending) return;
    // Cleared before the work starts, so a request made meanwhile sets it again and brings another
    // round.
    shared->pending = false;
    shared->running = true;
    const bool wasFailing = shared->failing;
    // Request must not wait for a slow share, so the lock is released while files are copied.
    lock.unlock();
    bool failed = false;
    std::string failure;
    std::optional<std::filesystem::path> share;
    try {
      share = ReadHandInShare(IniSettings(shared->home.Settings()));
      if (share) shared->handIn.Run(*share, Now());
    } catch (const std::exception& error) {
      failed = true;
      failure = error.what();
    }
    if (failed) {
      AppendToLog(shared->home, "Сдача работы в " + PathText(share.value_or("")) + " не удалась: " + failure);
    } else if (wasFailing && share) {
      AppendToLog(shared->home, "Сдача работы в " + PathText(*share) + " снова удаётся.");
    }
    // The log line is written before `running` is cleared, so WaitIdle returns only after it.
    lock.lock();
    shared->failing = failed;
    shared->running = false;
    shared->changed.notify_all();
    if (shared->stopping && !shared->pending) return;
  }
}

}  // namespace epure
