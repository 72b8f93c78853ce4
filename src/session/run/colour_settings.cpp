/*
 * Reads and writes the four drawing colours as text under the Color section. Both readers go
 * through ReadColour, so defaults and error wording are the same for one key or all four.
 */
#include "model/file_error.h"
#include "session/run/settings.h"

namespace epure {
namespace {

constexpr const char* kColourSection = "Color";
constexpr const char* kBackgroundKey = "Fon";
constexpr const char* kAxisKey = "Line";
constexpr const char* kConditionKey = "Uslovie";
constexpr const char* kSolutionKey = "Reshenie";

// The fallback covers an absent key only: a value that is there but is no colour throws, with
// section and key put before the converter's own message.
Colour ReadColour(const SettingsStore& settings, const char* key, Colour fallback) {
  const std::optional<std::string> text = settings.Read(kColourSection, key);
  if (!text) return fallback;
  try {
    return ColourFromText(*text);
  } catch (const ConversionError& e) {
    throw ConversionError("Ошибка в файле настроек, раздел " + std::string(kColourSection) + ", ключ " + key +
                          ": " + e.what());
  }
}

}  // namespace

DrawingColours ReadDrawingColours(const SettingsStore& settings) {
  const DrawingColours defaults;
  // Filled by position, so the order must follow the fields of DrawingColours; all four are
  // Colour, and a swap would still compile.
  return {ReadColour(settings, kBackgroundKey, defaults.background),
          ReadColour(settings, kAxisKey, defaults.axis),
          ReadColour(settings, kConditionKey, defaults.condition),
          ReadColour(settings, kSolutionKey, defaults.solution)};
}

Colour ReadConditionColour(const SettingsStore& settings) {
  return ReadColour(settings, kConditionKey, DrawingColours{}.condition);
}

void WriteDrawingColours(SettingsStore& settings, const DrawingColours& colours) {
  settings.Write(kColourSection, kBackgroundKey, ColourToText(colours.background));
  settings.Write(kColourSection, kAxisKey, ColourToText(colours.axis));
  settings.Write(kColourSection, kConditionKey, ColourToText(colours.condition));
  settings.Write(kColourSection, kSolutionKey, ColourToText(colours.solution));
}

}  // namespace epure
