#pragma once
// Shared pieces of the fuzz targets: one home folder per fuzzing process, in
// which each input is written as the file its reader expects.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <errno.h>

#include <map>
#include <optional>

#include "model/canvas.h"
#include "model/drawing_model.h"
#include "model/errors.h"
#include "model/home.h"
#include "model/settings_store.h"
#include "model/shared_state.h"
#include "session/session_services.h"

namespace epure::fuzz {

// USER_RESULT with its folders under a folder of the temporary directory
// named after the target (the seed files name paths under it); emptied at
// start and removed when the process ends normally.
inline const HomeFolder& FuzzHome() {
  struct Owner {
    HomeFolder home{std::filesystem::temp_directory_path() / ("epure-fuzz-" + std::string(program_invocation_short_name))};
    Owner() {
      std::filesystem::remove_all(home.Root());
      home.CreateFolders();
    }
    ~Owner() {
      std::error_code ignored;
      std::filesystem::remove_all(home.Root(), ignored);
    }
  };
  static Owner owner;
  return owner.home;
}

inline void WriteInput(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// A session on the fuzz home that paints nowhere, forgets its refusals and
// keeps its settings in memory.
class FuzzSession {
 public:
  FuzzSession() { EmptyDrawingFile(home.SessionDrawing()); }

  const HomeFolder& home = FuzzHome();
  SharedState state;
  DrawingModel model{state, home, canvas_, errors_, settings_};
  SessionServices Services() { return {state, home, settings_, errors_, canvas_, model}; }

 private:
  class NullCanvas : public Canvas {
   public:
    void SetPen(Colour, int, PenStyle) override {}
    void SetBrush(Colour) override {}
    void SetFontColour(Colour) override {}
    void SetFontSize(int) override {}
    void SetFontHeight(int) override {}
    void Ellipse(int, int, int, int) override {}
    void Arc(int, int, int, int, int, int, int, int) override {}
    void Line(int, int, int, int) override {}
    void Text(int, int, const std::string&) override {}
    void FillRect(int, int, int, int) override {}
    void Pixel(int, int, Colour) override {}
  };
  class NoErrors : public ErrorSink {
   public:
    void ShowError(int) override {}
  };
  class MemorySettings : public SettingsStore {
   public:
    std::optional<std::string> Read(const std::string& section, const std::string& key) const override {
      const auto it = values_.find(section + "/" + key);
      return it == values_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Write(const std::string& section, const std::string& key, const std::string& value) override {
      values_[section + "/" + key] = value;
    }

   private:
    std::map<std::string, std::string> values_;
  };

  NullCanvas canvas_;
  NoErrors errors_;
  MemorySettings settings_;
};

}  // namespace epure::fuzz
