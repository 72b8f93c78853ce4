#pragma once
// The hand-in off the window's thread: the windows ask for a hand-in after
// each recorded attempt, abandoned task and session end, and go on at once;
// one worker thread hands the session in, requests that come while it works
// are joined into one. A share that is missing, read-only or full is logged
// in USER_RESULT/epure.log (never shown to the student) and tried again at
// the next request and when the program ends.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "model/home.h"

namespace epure {

class HandInWorker {
 public:
  explicit HandInWorker(HomeFolder home);
  // The last hand-in: what is asked for or failed is tried once more; the
  // program waits for it at most kExitWait.
  ~HandInWorker();
  HandInWorker(const HandInWorker&) = delete;
  HandInWorker& operator=(const HandInWorker&) = delete;

  // Never blocks. Nothing happens when the settings name no hand-in folder.
  void Request();
  // Waits until no request is pending or running (tests and benchmarks).
  void WaitIdle();
  // Whether the last hand-in failed and waits for the next request.
  bool Failing();

  static constexpr auto kExitWait = std::chrono::seconds(10);

 private:
  struct Shared;
  static void Work(const std::shared_ptr<Shared>& shared);
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

// The program's log, USER_RESULT/epure.log: a line with the date and time.
void AppendToLog(const HomeFolder& home, const std::string& line);

}  // namespace epure
