/*
 * Turns the drawing on the canvas into a recorded result. A test takes the answer point from its
 * two projections, checks it against the answer file, stamps and saves the picture, and appends a
 * record that points to it; an abandoned task takes the same path without the check. Section and
 * task come from the Today settings, so these must still name the task on the drawing when either
 * function runs.
 */
#include "session/solution_image.h"

#include <algorithm>

#include "model/colour.h"
#include "model/projection.h"
#include "session/answers.h"
#include "session/archive.h"
#include "session/jpeg.h"
#include "session/record_text.h"
#include "session/results.h"
#include "session/session_clock.h"

namespace epure {
namespace {

std::string TimeText(const QTime& now) { return TimeOfDayText(now.msecsSinceStartOfDay() / 1000); }

int TodayValue(const SessionServices& services, const char* key) { return services.settings.ReadInteger("Today", key, 0); }

}  // namespace

std::string ColonsToUnderscores(std::string text) {
  std::replace(text.begin(), text.end(), ':', '_');
  return text;
}

// Section 3, task 12 at a time text of "9:05:07" gives "3_12_9_05_07.jpg". The colons go because
// Windows does not allow them in file names.
std::string SolutionImageName(int section, int task, const QTime& now) {
  return std::to_string(section) + "_" + std::to_string(task) + "_" + ColonsToUnderscores(TimeText(now)) +
         ".jpg";
}

// `image` must be the picture the canvas paints on, and the text must be drawn before encoding;
// otherwise the time and surname are missing from the JPEG. One `now` serves both the stamp and
// the file name, so they agree.
std::filesystem::path SaveSolutionImage(const SessionServices& services, const QImage& image, int section, int task,
                                        const QTime& now) {
  const std::filesystem::path file = services.home.ImagesDir() / SolutionImageName(section, task, now);
  Canvas& canvas = services.canvas;
  canvas.SetFontSize(kImageTextFontSize);
  canvas.SetFontColour(ColourFromText(services.settings.ReadString("Color", "Uslovie", "clBlack")));
  canvas.Text(kImageTextX, kImageTimeY, TimeText(now));
  canvas.Text(kImageTextX, kImageSurnameY, services.state.StudentSurname);
  EncodeJpeg(image, file, kImageJpegQuality);
  return file;
}

bool RunSolutionTest(const SessionServices& services, const QImage& image, const std::string& base, const QTime& now) {
  SharedState& state = services.state;
  const HomeFolder& home = services.home;
  const DrawingRecord drawing = services.model.ReadSessionDrawing();
  const FoundPoint frontal = FindPoint(drawing, base + kFrontalMark);
  const FoundPoint horizontal = FindPoint(drawing, base + kHorizontalMark);
  // The frontal projection gives x and z, its pixel row being the height; the horizontal one is
  // needed for y alone.
  const Fixed4 x = PixelToModelX(frontal.x);
  const Fixed4 y = PixelToModelY(horizontal.y);
  const Fixed4 z = PixelToModelZ(frontal.y);
  const int section = TodayValue(services, "Razdel");
  const int task = TodayValue(services, "Task");

  // Everything that can fail on a bad file is read before anything is
  // written, so a failed test leaves no picture or archive without a record.
  ReadResults(home.Results());
  const bool right = CheckAnswer(AnswerFilePath(state.DataPath), section, task, x, y, z);

  ResultRecord record;
  // The record holds one byte for each number, so both must lie in 0 to 255: 256 would be stored
  // as 0.
  record.section = static_cast<std::uint8_t>(section);
  record.task = static_cast<std::uint8_t>(task);
  record.imagePath = SaveSolutionImage(services, image, section, task, now).u8string();
  record.right = right;
  if (right) {
    if (!state.AutomaticMode) {
      const std::string index = std::to_string(state.ChosenTaskIndex);
      // Pads to two digits and ends with a slash: solving 7 and then 12 adds "07/12/".
      state.SolvedTasks += (index.size() < 2 ? "0" + index : index) + "/";
    }
  } else {
    ArchiveSolution(home, section, task, 0);
  }
  AppendResult(home.Results(), record);
  // Set after the record is appended, so an exception on the way leaves the previous verdict in
  // place.
  state.LastAnswerRight = right;
  return right;
}

// Does nothing outside automatic mode. The results are read first so that a bad file stops the
// call before a picture is saved, and `right` keeps the record's own default.
void RecordAbandonedTask(const SessionServices& services, const QImage& image, const QTime& now) {
  if (!services.state.AutomaticMode) return;
  const int section = TodayValue(services, "Razdel");
  const int task = TodayValue(services, "Task");
  ReadResults(services.home.Results());
  ResultRecord record;
  record.section = static_cast<std::uint8_t>(section);
  record.task = static_cast<std::uint8_t>(task);
  record.imagePath = SaveSolutionImage(services, image, section, task, now).u8string();
  AppendResult(services.home.Results(), record);
}

// The fill comes first because it covers the whole image, outline and axes included. The last
// column and row are one less than the size, so the outline stays inside.
void ClearDrawingArea(const SessionServices& services, Colour outline) {
  Canvas& canvas = services.canvas;
  const Colour background = services.state.BackgroundColour;
  canvas.SetBrush(background);
  canvas.FillRect(0, 0, kImageWidth, kImageHeight);
  canvas.SetPen(outline, 1, PenStyle::Solid);
  constexpr int kRight = kImageWidth - 1;
  constexpr int kBottom = kImageHeight - 1;
  canvas.Line(0, 0, kRight, 0);
  canvas.Line(kRight, 0, kRight, kBottom);
  canvas.Line(kRight, kBottom, 0, kBottom);
  canvas.Line(0, kBottom, 0, 0);
  services.model.DrawAxes();
}

}  // namespace epure
