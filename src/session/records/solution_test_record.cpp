/*
 * Turns the drawing on the screen into a recorded attempt, either a solution test or a task given
 * up. Both paths open the results file first, save the picture, append the record and then add the
 * report's note under the new record's number. RunSolutionTest supplies the judging for a chosen
 * point and leaves the rest to RecordSolutionTest, which also archives a wrong drawing and updates
 * the shared session state. The canvas must paint on the image passed in, since the time and
 * surname are drawn through one and saved through the other.
 */
#include "session/records/solution_test_record.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "model/colour.h"
#include "model/cp1251.h"
#include "model/projection.h"
#include "session/record_text.h"
#include "session/records/archive.h"
#include "session/records/jpeg.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/run/session_clock.h"
#include "session/run/settings.h"
#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "session/store/store_variant.h"

namespace epure {
namespace {

// Whole seconds since midnight; the milliseconds are cut off.
std::string TimeText(const QTime& now) { return TimeOfDayText(now.msecsSinceStartOfDay() / 1000); }

// A picture whose record could not be written is removed again: no picture
// without a record.
void AppendKeepingPictureOnlyWithRecord(ResultAppender& results, const ResultRecord& record,
                                        const std::filesystem::path& picture) {
  try {
    results.Append(record);
  } catch (const std::runtime_error&) {
    std::error_code ignored;
    // The error_code form of remove does not throw for a failed deletion, so the caller gets the
    // append's own error from the rethrow below.
    std::filesystem::remove(picture, ignored);
    throw;
  }
}

// The number of the record just appended, for the class report's notes.
int LastAttemptNumber(const HomeFolder& home) {
  // Must run after Append, which closes its stream and so has put the record into the file. A file
  // of 312 bytes holds three 104-byte records and gives 3. If the size cannot be read the result
  // is 0, which ReadSessionReport leaves out of its lists.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(home.Results(), error);
  return error ? 0 : static_cast<int>(size / result_layout::kRecordSize);
}

}  // namespace

std::string ColonsToUnderscores(std::string text) {
  std::replace(text.begin(), text.end(), ':', '_');
  return text;
}

std::string SolutionImageName(int section, int task, const QTime& now) {
  // The colons of the time are replaced because Windows does not allow them in file names.
  return std::to_string(section) + "_" + std::to_string(task) + "_" + ColonsToUnderscores(TimeText(now)) +
         ".jpg";
}

std::filesystem::path SaveSolutionImage(const SessionServices& services, const QImage& image, int section,
                                        int task, const QTime& now) {
  const std::filesystem::path file = services.home.ImagesDir() / SolutionImageName(section, task, now);
  Canvas& canvas = services.canvas;
  canvas.SetFontSize(kImageTextFontSize);
  canvas.SetFontColour(ReadConditionColour(services.settings));
  // The text has to be drawn before EncodeJpeg, or the saved picture would lack it. The same `now`
  // gives this time and the one in the file name, so the two agree.
  canvas.Text(kImageTextX, kImageTimeY, TimeText(now));
  canvas.Text(kImageTextX, kImageSurnameY, services.state.StudentSurname);
  EncodeJpeg(image, file, kImageJpegQuality);
  return file;
}

SolutionTestOutcome RecordSolutionTest(const SessionServices& services, const QImage& image, const QTime& now,
                                       const std::function<bool(int section, int task)>& judge) {
  SharedState& state = services.state;
  const HomeFolder& home = services.home;
  const CurrentTask current = ReadCurrentTask(services.settings);
  const int section = current.section;
  const int task = current.task;

  // The results file is opened for appending and the answer read before
  // anything is made, so a failed test leaves no picture or archive without
  // a record.
  ResultAppender results(home.Results());
  SolutionTestOutcome outcome;
  // Judging comes before the picture is made, so an exception from `judge` leaves the function
  // with nothing saved.
  outcome.right = judge(section, task);

  ResultRecord record;
  record.section = static_cast<std::uint8_t>(section);
  record.task = static_cast<std::uint8_t>(task);
  const std::filesystem::path picture = SaveSolutionImage(services, image, section, task, now);
  record.imagePath = StoredImagePath(home.Root(), picture);
  record.right = outcome.right;
  if (outcome.right) {
    // Only list mode keeps the solved tasks as text: index 3 adds "03/" and index 12 adds "12/".
    // The padding gives indices below 100 the same width.
    if (!state.AutomaticMode) {
      const std::string index = std::to_string(state.ChosenTaskIndex);
      state.SolvedTasks += (index.size() < 2 ? "0" + index : index) + "/";
    }
  } else {
    // A failed archive copy must not lose the attempt: its reason goes into the outcome and the
    // record is still appended below.
    try {
      outcome.archiveRepair = ArchiveSolution(home, section, task, 0);
    } catch (const std::runtime_error& failure) {
      outcome.archiveFailure = failure.what();
    }
  }
  AppendKeepingPictureOnlyWithRecord(results, record, picture);
  // The note needs the number of the record just written, so it cannot move above the append.
  RecordTestedAttempt(services.settings, LastAttemptNumber(home), section, task);
  state.LastAnswerRight = outcome.right;
  return outcome;
}

SolutionTestOutcome RunSolutionTest(const SessionServices& services, const QImage& image,
                                    const std::string& base, const QTime& now) {
  // The base is a stored name (code page 1251), as the candidate list gives it.
  const ModelPoint point = CandidatePoint(services.model.ReadSessionDrawing(), base);
  return RecordSolutionTest(services, image, now, [&](int section, int task) {
    return CheckAnswer(AnswerFilePath(TaskStoreFolder(services.state)), section, task, point.x, point.y,
                       point.z);
  });
}

void RecordAbandonedTask(const SessionServices& services, const QImage& image, const QTime& now) {
  if (!services.state.AutomaticMode) return;
  const CurrentTask current = ReadCurrentTask(services.settings);
  const int section = current.section;
  const int task = current.task;
  ResultAppender results(services.home.Results());
  // `right` keeps its default of false, so a task given up counts as a wrong answer. Unlike a
  // failed test, it archives nothing and leaves LastAnswerRight alone.
  ResultRecord record;
  record.section = static_cast<std::uint8_t>(section);
  record.task = static_cast<std::uint8_t>(task);
  const std::filesystem::path picture = SaveSolutionImage(services, image, section, task, now);
  record.imagePath = StoredImagePath(services.home.Root(), picture);
  AppendKeepingPictureOnlyWithRecord(results, record, picture);
  RecordAbandonedAttempt(services.settings, LastAttemptNumber(services.home));
}

void ClearDrawingArea(const SessionServices& services, Colour outline) {
  Canvas& canvas = services.canvas;
  const Colour background = services.state.BackgroundColour;
  canvas.SetBrush(background);
  // The fill covers the whole image, so the outline and axes must come after it.
  canvas.FillRect(0, 0, kImageWidth, kImageHeight);
  canvas.SetPen(outline, 1, PenStyle::Solid);
  // Pixels are numbered from 0, so the last column and row are one less than the width and height;
  // a line at kImageWidth itself would fall outside the image.
  constexpr int kRight = kImageWidth - 1;
  constexpr int kBottom = kImageHeight - 1;
  canvas.Line(0, 0, kRight, 0);
  canvas.Line(kRight, 0, kRight, kBottom);
  canvas.Line(kRight, kBottom, 0, kBottom);
  canvas.Line(0, kBottom, 0, 0);
  services.model.DrawAxes();
}

}  // namespace epure
