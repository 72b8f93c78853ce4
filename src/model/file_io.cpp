#include "model/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "model/file_error.h"

namespace epure {
namespace fs = std::filesystem;

std::string PathText(const fs::path& file) { return "«" + file.string() + "»"; }

std::vector<std::uint8_t> ReadFileBytes(const fs::path& file, std::size_t limit) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    throw FileError("Файл " + PathText(file) + " не найден.");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FileError("Не удалось открыть файл " + PathText(file) + " для чтения.");
  // Room for the file as it is and a byte more, not the whole limit: most
  // limits are far above the files they guard. A file that grows meanwhile
  // is read on, up to the limit.
  std::error_code sizeError;
  const std::uintmax_t size = fs::file_size(file, sizeError);
  std::size_t room = sizeError ? limit : static_cast<std::size_t>(std::min<std::uintmax_t>(limit, size + 1));
  std::vector<std::uint8_t> bytes;
  std::size_t have = 0;
  for (;;) {
    bytes.resize(room);
    in.read(reinterpret_cast<char*>(bytes.data() + have), static_cast<std::streamsize>(room - have));
    if (in.bad()) throw FileError("Ошибка чтения файла " + PathText(file) + ".");
    have += static_cast<std::size_t>(in.gcount());
    if (have < room || room >= limit) break;
    room = room > limit / 2 ? limit : 2 * room;
  }
  bytes.resize(have);
  return bytes;
}

namespace {

// Every byte, retrying after signals and partial writes.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// Writes, flushes and closes `fd`: the errno of the first failure, 0 when all went well.
int WriteFlushClose(int fd, const std::uint8_t* data, std::size_t size) {
  int error = 0;
  if (!WriteAll(fd, data, size) || ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  return error;
}

// The folder's entries reach the disk: a renamed or new file is then found
// after a power cut. A folder that cannot be opened is left to the system.
void SyncFolder(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Why writing `file` failed, from the errno of the failed call: a full disk is named.
[[noreturn]] void ThrowWriteFailure(const fs::path& file, int error) {
  if (error == ENOSPC || error == EDQUOT)
    throw DiskFullError("Ошибка записи файла " + PathText(file) + ": диск заполнен, места для файла нет.");
  throw FileError("Ошибка записи файла " + PathText(file) + ".");
}

}  // namespace

fs::path TemporaryBeside(const fs::path& file) {
  fs::path temp = file;
  temp += ".tmp";
  return temp;
}

void ReplaceFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  const fs::path temp = TemporaryBeside(file);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw FileError("Не удалось записать файл " + PathText(file) + ": папка недоступна.");
  // The content is on the disk before the rename makes it the file's.
  const int error = WriteFlushClose(fd, data, size);
  if (error != 0) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    ThrowWriteFailure(file, error);
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw FileError("Не удалось заменить файл " + PathText(file) + ".");
  }
  SyncFolder(file);
}

void AppendToFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) throw FileError("Не удалось открыть файл " + PathText(file) + " для дописывания.");
  const int error = WriteFlushClose(fd, data, size);
  if (error != 0) ThrowWriteFailure(file, error);
  SyncFolder(file);
}

void CopyFileOver(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) throw FileError("Файл " + PathText(from) + " не найден.");
  const auto size = fs::file_size(from, ec);
  if (ec) throw FileError("Не удалось прочитать файл " + PathText(from) + ".");
  const auto bytes = ReadFileBytes(from, static_cast<std::size_t>(size));
  ReplaceFile(to, bytes.data(), bytes.size());
}

}  // namespace epure
