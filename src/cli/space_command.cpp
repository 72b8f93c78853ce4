/*
 * Runs the "space" command: parses the words, reads the drawing, prints the lines of its space
 * model and, if asked, writes a picture of it. Parse fills a SpaceRequest or returns a complaint,
 * and no file is touched until it has accepted all the words. Number does the range checks for the
 * numeric options and for both sides of the size. File errors arrive as FileError and are turned
 * into an exit code in SpaceCommand.
 */
#include "cli/space_command.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "canvas/space_painter.h"
#include "cli/report/report_overlay.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "model/space_model.h"
#include "session/records/attempt_overlay.h"

namespace epure::cli {
namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr QSize kDefaultSize{800, 600};
constexpr int kMinSide = 100;
constexpr int kMaxSide = 4000;
constexpr double kMaxAzimuth = 360;

// The initial values stand for options that were not given; without `png` no picture is drawn.
struct SpaceRequest {
  std::filesystem::path drawing;
  std::optional<std::filesystem::path> png;
  SpaceView view;
  QSize size = kDefaultSize;
};

// The whole text as a number within [low, high]; nothing otherwise.
std::optional<double> Number(const std::string& text, double low, double high) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it cannot use, so `end` short of the text's end means
  // trailing characters, as in "30deg". The range test is written negated so that NaN, which fails
  // every comparison, is refused too.
  if (end != text.c_str() + text.size() || !(value >= low && value <= high)) return std::nullopt;
  return value;
}

// "WxH", each side within the bounds.
std::optional<QSize> Size(const std::string& text) {
  // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2"
  // is not wholly a number.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return std::nullopt;
  const std::optional<double> w = Number(text.substr(0, x), kMinSide, kMaxSide);
  const std::optional<double> h = Number(text.substr(x + 1), kMinSide, kMaxSide);
  // Refuses fractions such as "800.5x600". The casts cannot overflow, since Number has already
  // held both values between 100 and 4000.
  if (!w || !h || *w != static_cast<int>(*w) || *h != static_cast<int>(*h)) return std::nullopt;
  return QSize(static_cast<int>(*w), static_cast<int>(*h));
}

// The complaint about the words, or nothing when `request` is filled.
std::optional<std::string> Parse(const std::vector<std::string>& args, SpaceRequest& request) {
  bool haveDrawing = false;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string& word = args[at];
    // A negative value such as the -30 in "--azimuth -30" never gets here as a word of its own,
    // because its option consumes it below.
    if (word.rfind("--", 0) != 0) {
      if (haveDrawing) return "space: лишнее слово «" + word + "»";
      request.drawing = std::filesystem::u8path(word);
      haveDrawing = true;
      continue;
    }
    // Every option takes a value, so this one check covers the `++at` below for all of them. An
    // unknown option in last place is also reported as lacking a value.
    if (at + 1 == args.size()) return "space: после " + word + " нужно значение";
    const std::string& value = args[++at];
    // Stays empty when a numeric option's value is refused, which the shared check after the
    // branches reports. --png and --size skip that check with `continue`.
    std::optional<double> number;
    if (word == "--png") {
      request.png = std::filesystem::u8path(value);
      continue;
    } else if (word == "--size") {
      const std::optional<QSize> size = Size(value);
      if (!size) return "space: --size нужно ШИРИНАxВЫСОТА, каждая от 100 до 4000";
      // A repeated option overwrites the earlier value, so the last one counts.
      request.size = *size;
      continue;
    } else if (word == "--azimuth") {
      number = Number(value, -kMaxAzimuth, kMaxAzimuth);
      if (number) request.view.azimuth = *number;
    } else if (word == "--elevation") {
      number = Number(value, -kMaxElevation, kMaxElevation);
      if (number) request.view.elevation = *number;
    } else if (word == "--unfold") {
      number = Number(value, 0, 1);
      if (number) request.view.unfold = *number;
    } else {
      return "space: неизвестный ключ " + word;
    }
    if (!number) return "space: неверное значение " + word + " «" + value + "»";
  }
  if (!haveDrawing) return "space: нужен ЧЕРТЁЖ.vlk";
  return std::nullopt;
}

}  // namespace

int SpaceCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  SpaceRequest request;
  if (const std::optional<std::string> complaint = Parse(args, request)) {
    err << "epure-tasks: " << *complaint << '\n';
    return kUsage;
  }
  try {
    const DrawingRecord drawing = ReadDrawingFile(request.drawing);
    // The lines go out before the picture is attempted, so a failed PNG still leaves them on `out`
    // although the command returns 1.
    for (const std::string& line : SpaceModelLines(BuildSpaceModel(drawing))) out << line << '\n';
    if (request.png) {
      // Created only when a picture is wanted, and kept alive until the picture has been rendered
      // and written.
      const report::DrawingApplication application;
      WritePngFile(*request.png, RenderSpacePicture(drawing, request.view, request.size, SpaceInks{}));
    }
    return 0;
  } catch (const FileError& error) {
    err << "epure-tasks: " << error.what() << '\n';
    return kFailed;
  }
}

}  // namespace epure::cli
