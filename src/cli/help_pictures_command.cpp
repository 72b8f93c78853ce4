#include "cli/help_pictures_command.h"

#include <cmath>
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
    std::filesystem::create_directories(folder, error);
    if (error) throw FileError("Не удалось создать папку " + PathText(folder) + ".");
    const std::vector<const ToolPictures*> pictures = ToolHelpPictures();
    for (const ToolPictures* picture : pictures) {
      const LineArt& art = picture->help;
      const QSize size(static_cast<int>(std::lround(art.width)), static_cast<int>(std::lround(art.height)));
      WritePngFile(folder / std::filesystem::u8path(std::string(picture->helpName) + ".png"),
                   LineArtImage(art, ArtPlace::HelpPage, size).convertToFormat(QImage::Format_RGB32));
    }
    out << "Записано рисунков: " << pictures.size() << " в " << folder.u8string() << '\n';
  } catch (const FileError& error) {
    err << "epure-tasks: " << error.what() << '\n';
    return kExitProblems;
  }
  return 0;
}

}  // namespace epure::cli
