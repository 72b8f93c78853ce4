// A file is read whole up to its limit, whatever size the file system tells.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/file_error.h"
#include "model/file_io.h"
#include "support/test_home.h"

namespace epure {
namespace {

std::filesystem::path WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(FileBytesReader, ReadsTheWholeFileOrItsLimit) {
  testing::TempDir dir;
  const std::string text(5000, 'x');
  const auto file = WriteText(dir.path() / "f.txt", text);
  EXPECT_EQ(AsText(ReadFileBytes(file, 1 << 20)), text);
  EXPECT_EQ(AsText(ReadFileBytes(file, 5000)), text);
  EXPECT_EQ(AsText(ReadFileBytes(file, 4999)), text.substr(0, 4999));
  EXPECT_TRUE(ReadFileBytes(WriteText(dir.path() / "empty.txt", ""), 100).empty());
  EXPECT_TRUE(ReadFileBytes(file, 0).empty());
  EXPECT_THROW(ReadFileBytes(dir.path() / "missing.txt", 100), FileError);
}

// A file whose size the file system gives as 0 though it has bytes (as
// /proc's do) is read on past its stated size, up to the limit.
TEST(FileBytesReader, ReadsPastAStatedSizeThatIsTooSmall) {
  const std::filesystem::path status = "/proc/self/status";
  if (!std::filesystem::exists(status)) GTEST_SKIP() << "no /proc";
  const std::string text = AsText(ReadFileBytes(status, 1 << 20));
  EXPECT_EQ(text.rfind("Name:", 0), 0u) << text.substr(0, 40);
  EXPECT_GT(text.size(), 200u);
  EXPECT_EQ(ReadFileBytes(status, 100).size(), 100u);
}

}  // namespace
}  // namespace epure
