/*
 * Judges answers that are a value or a set of points and has the attempt recorded. RunValueTest
 * and RunPointsTest both pass RecordSolutionTest a callback that takes a section and task, reads
 * the answer file anew through AnswerToJudge and compares.
 */
#include "session/records/kind_answer_test.h"

#include "model/file_error.h"
#include "session/record_text.h"
#include "session/run/settings.h"
#include "session/store/store_variant.h"

namespace epure {
namespace {

// The task's answer as it stands when the attempt is judged; a line that went
// away or changed its kind since the window opened is not judged at all.
KindAnswer AnswerToJudge(const SessionServices& services, int section, int task, bool points) {
  const KindAnswerFile text = ReadAnswerText(AnswerTextPath(TaskStoreFolder(services.state)));
  const std::optional<KindAnswer> answer = FindTaskAnswer(text, section, task);
  // With `points` false, every kind except kPoints is accepted, so a change from one value kind to
  // another passes here.
  if (!answer || (answer->kind == AnswerKind::kPoints) != points)
    throw FileFormatError("Ответ к задаче " + std::to_string(task) + " раздела " + std::to_string(section) +
                          " в файле ответов «" + ShownName(text.file) +
                          "» изменился, пока шла проверка. Откройте окно проверки ещё раз.");
  return *answer;
}

}  // namespace

std::optional<KindAnswer> CurrentTaskKindAnswer(const SessionServices& services) {
  const CurrentTask current = ReadCurrentTask(services.settings);
  // The file is read at each call, so an edited answer counts at once.
  return FindTaskAnswer(ReadAnswerText(AnswerTextPath(TaskStoreFolder(services.state))), current.section,
                        current.task);
}

SolutionTestOutcome RunValueTest(const SessionServices& services, const QImage& image, Fixed4 typed,
                                 const QTime& now) {
  return RecordSolutionTest(services, image, now, [&](int section, int task) {
    return CheckValueAnswer(AnswerToJudge(services, section, task, false), typed);
  });
}

SolutionTestOutcome RunPointsTest(const SessionServices& services, const QImage& image,
                                  const std::vector<std::string>& bases, const QTime& now) {
  // The candidates are read off the drawing before RecordSolutionTest is called, so if one cannot
  // be read, the exception comes before recording begins.
  const DrawingRecord drawing = services.model.ReadSessionDrawing();
  std::vector<ModelPoint> chosen;
  for (const std::string& base : bases) chosen.push_back(CandidatePoint(drawing, base));
  return RecordSolutionTest(services, image, now, [&](int section, int task) {
    return CheckPointsAnswer(AnswerToJudge(services, section, task, true), chosen);
  });
}

}  // namespace epure
