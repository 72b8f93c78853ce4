// The model stays plain C++: no file under src/model includes a Qt header, and no two of its files (a header
// with its source) need each other, even through others.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(Architecture, ModelIncludesNoQtHeader) {
  // EPURE_SOURCE_DIR has to come from the build as a string literal with the root of the sources;
  // the files are read from there at run time.
  const std::filesystem::path modelDir = std::filesystem::path(EPURE_SOURCE_DIR) / "src" / "model";
  ASSERT_TRUE(std::filesystem::is_directory(modelDir));
  // Looks at the first letters after the bracket or quote: a Q followed by a letter, or qt or Qt.
  // The same pattern is tried on samples in QtIncludePatternIsRecognised, so change both together.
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
  // Guards against an empty or moved folder, where the loop would find nothing to object to and
  // pass.
  EXPECT_GT(files, 10);
}

// Which model files each model file (header and source together, by name) includes.
std::map<std::string, std::set<std::string>> ModelIncludes() {
  const std::filesystem::path modelDir = std::filesystem::path(EPURE_SOURCE_DIR) / "src" / "model";
  const std::regex modelInclude(R"(^\s*#\s*include\s*"model/([A-Za-z0-9_]+)\.h")");
  std::map<std::string, std::set<std::string>> includes;
  for (const auto& entry : std::filesystem::directory_iterator(modelDir)) {
    // The name without its extension joins a header and its source: canvas.h and canvas.cpp both
    // count as canvas.
    const std::string name = entry.path().stem().string();
    // Makes an entry even for a file that includes no other model file, so that the count of files
    // is right.
    includes[name];
    std::ifstream in(entry.path());
    std::smatch match;
    // A source including its own header is left out, or each such pair would be reported as a
    // circle.
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, match, modelInclude) && match[1] != name) includes[name].insert(match[1]);
  }
  return includes;
}

TEST(Architecture, ModelFilesNeedEachOtherOneWayOnly) {
  const auto includes = ModelIncludes();
  ASSERT_GT(includes.size(), 10u);
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::vector<std::string> path;
  // A depth-first walk. It is held in a std::function so that the lambda can call itself through
  // the captured reference.
  const std::function<void(const std::string&)> visit = [&](const std::string& file) {
    state[file] = 1;
    path.push_back(file);
    const auto it = includes.find(file);
    if (it != includes.end()) {
      for (const std::string& next : it->second) {
        // A file on the current path has been reached again, which closes a circle. With the path
        // a, b, c and c including b, the message reads b -> c -> b. A file not seen before gets
        // state 0 from the map.
        if (state[next] == 1) {
          std::string circle;
          for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at)
            circle += *at + " -> ";
          ADD_FAILURE() << "circle: " << circle << next;
        } else if (state[next] == 0) {
          visit(next);
        }
      }
    }
    path.pop_back();
    // Marked as done only after its includes have been walked, so a file shared by several others
    // is visited once and is not mistaken for a circle.
    state[file] = 2;
  };
  for (const auto& entry : includes)
    if (state[entry.first] == 0) visit(entry.first);
}

TEST(Architecture, QtIncludePatternIsRecognised) {
  const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]|qt|Qt))");
  EXPECT_TRUE(std::regex_search("#include <QImage>", qtInclude));
  EXPECT_TRUE(std::regex_search("  # include \"QtCore/QString\"", qtInclude));
  EXPECT_FALSE(std::regex_search("#include \"model/canvas.h\"", qtInclude));
}

}  // namespace
