#pragma once
// Test doubles shared by the test programs: an error sink that records codes,
// settings kept in memory, and a temporary home folder with a drawing model.
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/drawing_model.h"
#include "model/settings_store.h"
#include "support/recording_canvas.h"

namespace epure::testing {

class RecordingErrorSink : public ErrorSink {
 public:
  std::vector<int> codes;
  void ShowError(int code) override { codes.push_back(code); }
};

class RecordingHelpSink : public HelpSink {
 public:
  std::vector<std::string> topics;
  void ShowHelpTopic(const std::string& topic) override { topics.push_back(topic); }
};

class MemorySettings : public SettingsStore {
 public:
  std::map<std::string, std::string> values;  // "Section/Key" -> value
  std::optional<std::string> Read(const std::string& section, const std::string& key) const override {
    auto it = values.find(section + "/" + key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void Write(const std::string& section, const std::string& key, const std::string& value) override {
    values[section + "/" + key] = value;
  }
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("epure-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A temporary home with its folders, an empty session drawing and a model
// drawing on a recording canvas.
struct TestHome {
  TempDir dir;
  HomeFolder home{dir.path()};
  SharedState state;
  RecordingCanvas canvas;
  RecordingErrorSink errors;
  MemorySettings settings;
  DrawingModel model{state, home, canvas, errors};

  TestHome() {
    home.CreateFolders();
    EmptyDrawingFile(home.SessionDrawing());
  }
};

}  // namespace epure::testing
