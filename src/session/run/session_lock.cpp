/*
 * Guards a home folder with flock on a file in it. The lock belongs to the open descriptor, so
 * SessionLock keeps that open for as long as the lock should last, and closing it is the release.
 */
#include "session/run/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace epure {
namespace {

std::filesystem::path LockFile(const HomeFolder& home) { return home.UserResult() / "session.lock"; }

// Whether `fd` could be locked at once; the lock stays taken when it could.
bool LockAtOnce(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

}  // namespace

SessionLock::SessionLock(const HomeFolder& home) : home_(home) {}

SessionLock::~SessionLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool SessionLock::Take() {
  // A second open would be refused by this object's own lock, as flock treats each open
  // separately.
  if (fd_ >= 0) return true;
  const int fd = ::open(LockFile(home_).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return true;
  if (!LockAtOnce(fd)) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool SessionRunsOn(const HomeFolder& home) {
  // flock needs no write access. The probe takes the lock when it is free, and the close gives it
  // back.
  const int fd = ::open(LockFile(home).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = LockAtOnce(fd);
  ::close(fd);
  return !free;
}

std::string SessionRunsMessage(const HomeFolder& home) {
  return "В этой папке программы уже идёт сеанс: «" + std::filesystem::absolute(home.Root()).u8string() +
         "». Второй сеанс в той же папке стёр бы результаты первого, поэтому программа закрывается, ничего "
         "не "
         "изменив. Работайте в окне, которое уже открыто, или обратитесь к преподавателю.";
}

}  // namespace epure
