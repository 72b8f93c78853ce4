// The model stays plain C++: no file under src/model includes a Qt header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(Architecture, ModelIncludesNoQtHeader) {
  const std::filesystem::path modelDir = std::filesystem::path(EPURE_SOURCE_DIR) / "src" / "model";
  ASSERT_TRUE(std::filesystem::is_directory(modelDir));
  const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|Qt))");
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(modelDir)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      EXPECT_FALSE(std::regex_search(line, qtInclude)) << entry.path() << ":" << number << ": " << line;
    }
  }
  EXPECT_GT(files, 10);
}

TEST(Architecture, QtIncludePatternIsRecognised) {
  const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|Qt))");
  EXPECT_TRUE(std::regex_search("#include <QImage>", qtInclude));
  EXPECT_TRUE(std::regex_search("  # include \"QtCore/QString\"", qtInclude));
  EXPECT_FALSE(std::regex_search("#include \"model/canvas.h\"", qtInclude));
}

}  // namespace
