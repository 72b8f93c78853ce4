// One session per home folder: a second program sees the running one's lock, and a crashed program leaves
// none.
#include "session/run/session_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "support/test_home.h"

namespace epure {
namespace {

// A program holding the lock of `home` in a process of its own, until killed.
struct LockingProgram {
  pid_t pid = -1;

  explicit LockingProgram(const HomeFolder& home) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(ready[0]);
      SessionLock lock(home);
      const char taken = lock.Take() ? 'y' : 'n';
      if (write(ready[1], &taken, 1) != 1) _exit(2);
      for (;;) pause();
    }
    close(ready[1]);
    char taken = 0;
    if (read(ready[0], &taken, 1) != 1 || taken != 'y') ADD_FAILURE() << "the first program took no lock";
    close(ready[0]);
  }

  // As a crash ends it: no code of its own runs.
  void Crash() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
  }

  ~LockingProgram() { Crash(); }
};

TEST(SessionLock, ASecondProgramSeesTheRunningSessionUntilItCrashes) {
  testing::TempDir dir;
  const HomeFolder home(dir.path());
  home.CreateFolders();
  EXPECT_FALSE(SessionRunsOn(home));

  LockingProgram first(home);
  ASSERT_GT(first.pid, 0);
  EXPECT_TRUE(SessionRunsOn(home));
  SessionLock second(home);
  EXPECT_FALSE(second.Take());
  EXPECT_FALSE(second.Held());

  first.Crash();
  EXPECT_TRUE(std::filesystem::exists(home.UserResult() / "session.lock"));
  EXPECT_FALSE(SessionRunsOn(home));
  EXPECT_TRUE(second.Take());
  EXPECT_TRUE(second.Held());
}

TEST(SessionLock, TheLockIsReleasedWhenTheProgramEnds) {
  testing::TempDir dir;
  const HomeFolder home(dir.path());
  home.CreateFolders();
  {
    SessionLock running(home);
    ASSERT_TRUE(running.Take());
    EXPECT_TRUE(SessionRunsOn(home));
    SessionLock another(home);
    EXPECT_FALSE(another.Take());
  }
  EXPECT_FALSE(SessionRunsOn(home));
}

TEST(SessionLock, AHomeNotYetMadeHoldsNoSessionAndGetsNoFile) {
  testing::TempDir dir;
  const HomeFolder home(dir.path() / "new");
  EXPECT_FALSE(SessionRunsOn(home));
  EXPECT_FALSE(std::filesystem::exists(home.Root()));
  EXPECT_NE(SessionRunsMessage(home).find("уже идёт сеанс"), std::string::npos);
}

}  // namespace
}  // namespace epure
