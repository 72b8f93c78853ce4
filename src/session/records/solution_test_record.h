#pragma once
// The picture of the drawing kept for every attempt: the time and the
// student's surname written onto the drawing, saved as a JPEG in
// USER_RESULT/IMAGES; and the solution test and the abandoning of a task
// that record such attempts in the results file.
#include <QImage>
#include <QTime>
#include <filesystem>
#include <functional>
#include <string>

#include "session/session_services.h"

namespace epure {

constexpr int kImageTextFontSize = 10;
constexpr int kImageTextX = 10;
constexpr int kImageTimeY = 450;
constexpr int kImageSurnameY = 470;
constexpr int kImageJpegQuality = 100;

// The text with every ":" replaced by "_".
std::string ColonsToUnderscores(std::string text);

// "2_7_9_05_00.jpg" for section 2, task 7 at 9:05:00.
std::string SolutionImageName(int section, int task, const QTime& now);

// Writes `now` and StudentSurname on the drawing through the model's canvas
// (in the condition colour), then saves `image` (the drawing image the canvas
// paints on) as a JPEG and returns its path.
std::filesystem::path SaveSolutionImage(const SessionServices& services, const QImage& image, int section, int task,
                                        const QTime& now);

struct SolutionTestOutcome {
  bool right = false;
  std::string archiveFailure;  // why a wrong drawing could not be archived; empty when it was
  std::string archiveRepair;   // how a damaged archive index was rebuilt before archiving; empty when sound
};

// The attempt of a solution test, whatever the kind of answer: `judge`
// decides it for the current section and task once the results file is open
// (a judge that throws leaves nothing behind); then the picture is saved, a
// wrong drawing archived, the result appended and LastAnswerRight set. The
// attempt is recorded even when the archive copy fails; the outcome then says why.
SolutionTestOutcome RecordSolutionTest(const SessionServices& services, const QImage& image, const QTime& now,
                                       const std::function<bool(int section, int task)>& judge);

// Runs the solution test for the point of base name `base` (code page 1251
// bytes, as stored in the drawing): judges it, saves the picture, archives a
// wrong drawing, appends the result and sets LastAnswerRight. The attempt is
// recorded even when the archive copy fails; the outcome then says why.
SolutionTestOutcome RunSolutionTest(const SessionServices& services, const QImage& image, const std::string& base,
                                    const QTime& now);

// Abandoning a task: in automatic mode the attempt counts, so its picture is
// saved and a wrong result recorded; in list mode nothing is recorded.
void RecordAbandonedTask(const SessionServices& services, const QImage& image, const QTime& now);

// Clears the drawing image for the next task: background fill, outline in
// `outline`, then the axes.
void ClearDrawingArea(const SessionServices& services, Colour outline);

}  // namespace epure
