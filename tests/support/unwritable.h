#pragma once
// Makes a file or folder unwritable for as long as the guard lives, for root
// too: the write permission bits go, and the immutable attribute is set where
// the file system has it.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace epure::testing {

class Unwritable {
 public:
  explicit Unwritable(std::filesystem::path path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    SetImmutable(true);
  }
  ~Unwritable() {
    SetImmutable(false);
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 ignored);
  }
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;

  // Whether a write really fails here (the test cannot show anything when it does not).
  bool Holds() const {
    if (std::filesystem::is_directory(path_)) {
      const auto probe = path_ / "probe";
      const bool created = std::ofstream(probe).good();
      std::error_code ignored;
      std::filesystem::remove(probe, ignored);
      return !created;
    }
    return !std::ofstream(path_, std::ios::binary | std::ios::app).good();
  }

 private:
  void SetImmutable(bool on) {
    const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
  }

  std::filesystem::path path_;
};

}  // namespace epure::testing
