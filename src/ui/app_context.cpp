/*
 * Builds the shared objects in declaration order, so settings and model receive already
 * constructed members.
 */
#include "ui/app_context.h"

namespace epure {

AppContext::AppContext(const std::filesystem::path& homeRoot, ErrorSink& errorSink, HelpSink& helpSink)
    : home(homeRoot),
      settings(home.Settings()),
      errors(errorSink),
      help(helpSink),
      model(state, home, canvas, errors) {}

}  // namespace epure
