/*
 * Renders the help picture of each tool to PNG bytes in memory and compares them with the file of
 * that name in the target folder. Only a file that is absent or differs is replaced, so a repeated
 * run leaves time stamps alone. A FileError ends the loop, and pictures written before it stay.
 */
#include "cli/help_pictures_command.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

#include "canvas/line_art_painter.h"
#include "cli/report/report_overlay.h"
#include "model/file_error.h"
#include "model/file_io.h"
#include "session/records/attempt_overlay.h"
#include "tools/tool_table.h"

namespace epure::cli {
namespace {

constexpr int kExitProblems = 1;
constexpr int kExitUsage = 2;

// True when `file` holds `bytes` already: it is left as it is, time stamp and all.
bool Holds(const std::filesystem::path& file, const QByteArray& bytes) {
  // The overloads with an error code make an absent file answer false instead of throwing. The
  // size is compared first, so a file of another length is never read.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error) ||
      std::filesystem::file_size(file, error) != static_cast<std::uintmax_t>(bytes.size()) || error)
    return false;
  const std::vector<std::uint8_t> held = ReadFileBytes(file, static_cast<std::size_t>(bytes.size()));
  // `char` may be signed: the byte 0x89 would then be -119 and never equal 137 without the cast.
  // Passing both ends also makes a shorter read count as different.
  return std::equal(held.begin(), held.end(), bytes.begin(), bytes.end(),
                    [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); });
}

}  // namespace

int HelpPicturesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 1) {
    err << "epure-tasks: help-pictures: нужна ПАПКА для рисунков\n";
    return kExitUsage;
  }
  const std::filesystem::path folder = std::filesystem::u8path(args[0]);
  const report::DrawingApplication application;
  try {
    std::error_code error;
    // A folder that exists already is no error here, and a real failure is rethrown as FileError
    // for the handler below.
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError("Не удалось создать папку " + PathText(folder) + ".");
    int written = 0;
    int kept = 0;
    for (const ToolPictures* picture : ToolHelpPictures()) {
      const LineArt& art = picture->help;
      // Rounds to the nearest pixel rather than cutting off, so a width of 99.6 gives 100.
      const QSize size(static_cast<int>(std::lround(art.width)), static_cast<int>(std::lround(art.height)));
      const std::filesystem::path file =
          folder / std::filesystem::u8path(std::string(picture->helpName) + ".png");
      const QByteArray bytes =
          PngBytes(LineArtImage(art, ArtPlace::HelpPage, size).convertToFormat(QImage::Format_RGB32), file);
      if (Holds(file, bytes)) {
        ++kept;
        continue;
      }
      ReplaceFile(file, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size()));
      ++written;
    }
    out << "Рисунков записано: " << written << ", без изменений: " << kept << ", в " << folder.u8string()
        << '\n';
  } catch (const FileError& error) {
    err << "epure-tasks: " << error.what() << '\n';
    return kExitProblems;
  }
  return 0;
}

}  // namespace epure::cli
