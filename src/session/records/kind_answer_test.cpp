#include "session/records/kind_answer_test.h"

#include "model/decimal_text.h"
#include "model/file_error.h"
#include "session/record_text.h"
#include "session/records/answered.h"
#include "session/records/results.h"
#include "session/run/settings.h"
#include "session/store/answer_kind_list.h"
#include "session/store/store_variant.h"

namespace epure {
namespace {

// The task's answer as it stands when the attempt is judged; a line that went
// away or changed its kind since the window opened is not judged at all.
KindAnswer AnswerToJudge(const SessionServices& services, int section, int task, bool points) {
  const StoreKindAnswers answers = ReadStoreKindAnswers(TaskStoreFolder(services.state));
  const std::optional<KindAnswer> answer = FindStoreTaskAnswer(answers, section, task);
  if (!answer || (answer->kind == AnswerKind::kPoints) != points)
    throw FileFormatError("Ответ к задаче " + std::to_string(task) + " раздела " + std::to_string(section) +
                          " в файле ответов «" + ShownName(answers.text.file) +
                          "» изменился, пока шла проверка. Откройте окно проверки ещё раз.");
  return *answer;
}

// Beside the result record just appended, which is the attempt's number. The
// attempt stands whatever happens here; a failure is only reported.
void RecordAnswered(const SessionServices& services, AnsweredLine answered, SolutionTestOutcome& outcome) {
  try {
    answered.attempt = static_cast<int>(ReadResults(services.home.Results()).size());
    AppendAnswered(AnsweredFile(services.home.UserResult()), answered);
  } catch (const FileError& error) {
    outcome.answeredFailure =
        std::string("Попытка записана в результаты, но что Вы ответили, не записано: ") + error.what();
  }
}

}  // namespace

std::optional<KindAnswer> CurrentTaskKindAnswer(const SessionServices& services) {
  const CurrentTask current = ReadCurrentTask(services.settings);
  return FindStoreTaskAnswer(ReadStoreKindAnswers(TaskStoreFolder(services.state)), current.section,
                             current.task);
}

SolutionTestOutcome RunValueTest(const SessionServices& services, const CanvasRecord& painted, Fixed4 typed,
                                 const QTime& now, const std::string& typedText) {
  AnsweredLine answered;
  answered.typed = IsRecordableTyped(typedText) ? typedText : FormatDecimal(typed, ',');
  SolutionTestOutcome outcome = RecordSolutionTest(services, painted, now, [&](int section, int task) {
    const KindAnswer answer = AnswerToJudge(services, section, task, false);
    answered = {0, section, task, answer.kind, answered.typed, {}};
    return CheckValueAnswer(answer, typed);
  });
  RecordAnswered(services, answered, outcome);
  return outcome;
}

SolutionTestOutcome RunPointsTest(const SessionServices& services, const CanvasRecord& painted,
                                  const std::vector<std::string>& bases, const QTime& now) {
  const DrawingRecord drawing = services.model.ReadSessionDrawing();
  std::vector<ModelPoint> chosen;
  for (const std::string& base : bases) chosen.push_back(CandidatePoint(drawing, base));
  AnsweredLine answered;
  SolutionTestOutcome outcome = RecordSolutionTest(services, painted, now, [&](int section, int task) {
    answered = {0, section, task, AnswerKind::kPoints, {}, bases};
    return CheckPointsAnswer(AnswerToJudge(services, section, task, true), chosen);
  });
  RecordAnswered(services, answered, outcome);
  return outcome;
}

}  // namespace epure
