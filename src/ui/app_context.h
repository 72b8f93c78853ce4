#pragma once
// Everything one run of the program shares: the shared state, the home
// folder, the settings file, the record of the drawing's paint calls (the
// canvas the model paints on, shown by painting it again), the drawing model
// and the sinks that show errors and help. Reachable from one place.
#include <functional>
#include <memory>

#include "model/canvas_record.h"
#include "model/drawing_model.h"
#include "model/home.h"
#include "model/shared_state.h"
#include "session/records/hand_in_worker.h"
#include "session/run/session_clock.h"
#include "session/run/settings.h"
#include "session/session_services.h"

class QWidget;

namespace epure {

struct AppContext {
  AppContext(const std::filesystem::path& homeRoot, ErrorSink& errors, HelpSink& help);

  // What the session operations are handed.
  SessionServices Services() { return {state, home, settings, errors, canvas, model}; }

  SharedState state;
  HomeFolder home;
  IniSettings settings;
  CanvasRecord canvas;
  ErrorSink& errors;
  HelpSink& help;
  DrawingModel model;
  // Hands the session in to the class's shared folder ([Work] HandIn) off
  // this thread; asked after each recorded attempt, abandoned task, reopened
  // archived drawing and session end, and once more when the program ends.
  HandInWorker handIn{home};
  QWidget* mainWindow = nullptr;        // the main drawing window while it exists
  QWidget* backgroundWindow = nullptr;  // the full-screen background window while it exists
  QString arguments;                    // the command-line arguments joined with blanks
  std::shared_ptr<const TimeSource> time = std::make_shared<SystemTimeSource>();  // the time of day
  std::function<void(bool)> setClockRunning = [](bool) {};  // starts or stops the main window's clock
  std::function<void()> repaintDrawing = [] {};  // shows the drawing again after the model drew on it
  // The operating system, provided by the program's start (tests record the calls).
  std::function<void(bool)> setTaskBarShown = [](bool) {};
  std::function<bool()> startCalculator = [] { return false; };  // whether a calculator started
};

}  // namespace epure
