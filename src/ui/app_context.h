#pragma once
// Everything one run of the program shares: the shared state, the home
// folder, the settings file, the drawing image with its canvas, the drawing
// model and the sinks that show errors and help. Reachable from one place.
#include <QImage>
#include <functional>
#include <memory>

#include "canvas/qimage_canvas.h"
#include "model/drawing_model.h"
#include "model/home.h"
#include "model/shared_state.h"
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
  QImage image;
  QImageCanvas canvas;
  ErrorSink& errors;
  HelpSink& help;
  DrawingModel model;
  QWidget* mainWindow = nullptr;        // the main drawing window while it exists
  QWidget* backgroundWindow = nullptr;  // the full-screen background window while it exists
  QString arguments;                    // the command-line arguments joined with blanks
  std::shared_ptr<const TimeSource> time = std::make_shared<SystemTimeSource>();  // the time of day
  std::function<void(bool)> setClockRunning = [](bool) {};  // starts or stops the main window's clock
  std::function<void()> repaintDrawing = [] {};             // shows `image` again after the model drew on it
  // The operating system, provided by the program's start (tests record the calls).
  std::function<void(bool)> setTaskBarShown = [](bool) {};
  std::function<bool()> startCalculator = [] { return false; };  // whether a calculator started
};

}  // namespace epure
