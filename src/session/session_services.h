#pragma once
// The services the session operations work with, handed to them by their
// caller: the state shared for the run, the home folder, the settings file,
// the error window, the drawing image's canvas and the session drawing.
#include "model/canvas.h"
#include "model/drawing_model.h"
#include "model/errors.h"
#include "model/home.h"
#include "model/settings_store.h"
#include "model/shared_state.h"

namespace epure {

struct SessionServices {
  SharedState& state;
  const HomeFolder& home;
  SettingsStore& settings;
  ErrorSink& errors;
  Canvas& canvas;
  DrawingModel& model;
};

}  // namespace epure
