#pragma once
// One session per home folder. A running program holds an exclusive lock on
// USER_RESULT/session.lock for its whole run; the system releases it when the
// program ends in any way, a crash included, so a lock never outlives its
// program. A second program on the same home sees the lock and ends before it
// touches a file: its registration would empty the first session's results.
#include <string>

#include "model/home.h"

namespace epure {

class SessionLock {
 public:
  explicit SessionLock(const HomeFolder& home);
  ~SessionLock();
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;

  // Creates the lock file when missing and takes the lock; false only when
  // another program holds it. A home where the file cannot be made (a folder
  // that cannot be written) holds no session to guard: true, nothing held.
  bool Take();
  bool Held() const { return fd_ >= 0; }

 private:
  HomeFolder home_;
  int fd_ = -1;
};

// Whether another running program holds the lock of `home`; it opens only an
// existing lock file and writes nothing.
bool SessionRunsOn(const HomeFolder& home);

// What a second program says before it ends.
std::string SessionRunsMessage(const HomeFolder& home);

}  // namespace epure
