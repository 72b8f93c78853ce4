#include "model/file_io.h"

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
  std::vector<std::uint8_t> bytes(limit);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(limit));
  if (in.bad()) throw FileError("Ошибка чтения файла " + PathText(file) + ".");
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

void ReplaceFile(const fs::path& file, const std::uint8_t* data, std::size_t size) {
  fs::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("Не удалось записать файл " + PathText(file) + ": папка недоступна.");
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      fs::remove(temp, ignored);
      throw FileError("Ошибка записи файла " + PathText(file) + ".");
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw FileError("Не удалось заменить файл " + PathText(file) + ".");
  }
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
