#pragma once
// A throw-away session drawing for the construction statements of task
// sources: a tool's step machine works on the drawing model, as in the
// program, on the drawing built so far. The drawing is kept in memory, so a
// statement costs no file and a run leaves nothing behind. The model draws
// nowhere and records the numbered refusals instead of showing them.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_model.h"
#include "session/session_services.h"

namespace epure::tasks {

class ScratchDrawing {
 public:
  // The drawing in memory: nothing is read or written anywhere.
  ScratchDrawing();
  // The drawing in memory with an undo store in memory, `undo`, which must
  // outlive it: the undo operations work as on the files, none written.
  explicit ScratchDrawing(UndoMemory& undo);
  // The drawing in the session drawing file of a home folder at `homeRoot`
  // (its folders made when missing), for the session operations, which work
  // on the home folder's files. The folder is left as it is at the end.
  explicit ScratchDrawing(const std::filesystem::path& homeRoot);
  ScratchDrawing(const ScratchDrawing&) = delete;
  ScratchDrawing& operator=(const ScratchDrawing&) = delete;

  DrawingModel& Model() { return *model_; }
  SharedState& State() { return state_; }
  ErrorSink& Errors() { return errors_; }
  // The home folder and the session operations on it: only for a drawing
  // kept in a home folder (std::bad_optional_access otherwise). The services
  // take `settings` as their settings file.
  const HomeFolder& Home() const { return home_.value(); }
  SessionServices Services(SettingsStore& settings) {
    return {state_, home_.value(), settings, errors_, canvas_, *model_};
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

  std::optional<HomeFolder> home_;
  DrawingRecord memory_ = EmptyDrawing();
  SharedState state_;
  NullCanvas canvas_;
  RecordingSink errors_;
  std::unique_ptr<DrawingModel> model_;
};

}  // namespace epure::tasks
