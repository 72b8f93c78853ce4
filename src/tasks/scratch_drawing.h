#pragma once
// A throw-away session drawing in a temporary folder, for the construction
// statements of task sources: a tool's step machine works on the drawing
// model's file shell, as in the program, so the drawing built so far is
// written here, the tool runs on it, and the result is read back. The model
// draws nowhere and records the numbered refusals instead of showing them.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_model.h"
#include "session/session_services.h"

namespace epure::tasks {

class ScratchDrawing {
 public:
  ScratchDrawing();
  ~ScratchDrawing();
  ScratchDrawing(const ScratchDrawing&) = delete;
  ScratchDrawing& operator=(const ScratchDrawing&) = delete;

  DrawingModel& Model() { return *model_; }
  SharedState& State() { return state_; }
  ErrorSink& Errors() { return errors_; }
  // The scratch home folder (USER_RESULT and its folders, in the temporary folder).
  const HomeFolder& Home() const { return home_; }
  // The scratch drawing as the session operations take it, with `settings`
  // as their settings file.
  SessionServices Services(SettingsStore& settings) {
    return {state_, home_, settings, errors_, canvas_, *model_};
  }
  // The refusals since the last call, oldest first.
  std::vector<int> TakeErrors();
  DrawingRecord Read() const;
  // Replaces the drawing with `record` and forgets recorded refusals.
  void Write(const DrawingRecord& record);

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
  class RecordingSink : public ErrorSink {
   public:
    std::vector<int> codes;
    void ShowError(int code) override { codes.push_back(code); }
  };

  std::filesystem::path root_;
  HomeFolder home_;
  SharedState state_;
  NullCanvas canvas_;
  RecordingSink errors_;
  std::unique_ptr<DrawingModel> model_;
};

}  // namespace epure::tasks
