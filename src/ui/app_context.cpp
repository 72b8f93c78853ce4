#include "ui/app_context.h"

namespace epure {

AppContext::AppContext(const std::filesystem::path& homeRoot, ErrorSink& errorSink, HelpSink& helpSink)
    : home(homeRoot),
      settings(home.Settings()),
      image(kImageWidth, kImageHeight, QImage::Format_RGB32),
      canvas(image),
      errors(errorSink),
      help(helpSink),
      model(state, home, canvas, errors) {
  image.fill(Qt::white);
}

}  // namespace epure
