#pragma once
// The solution test of a task whose answer is a length, an angle or several
// points (session/store/answer_kinds.h). The attempt is recorded exactly as for a
// point: result record, picture, archive of a wrong drawing, LastAnswerRight.
#include <QImage>
#include <QTime>
#include <optional>
#include <string>
#include <vector>

#include "session/records/solution_test_record.h"
#include "session/session_services.h"
#include "session/store/answer_kinds.h"

namespace epure {

// The answer of the current task (Today/Razdel, Today/Task) when it is not one
// point; nothing for a point task. Throws FileError when answers.txt cannot be
// read, FileFormatError naming the line when the task's own line cannot.
std::optional<KindAnswer> CurrentTaskKindAnswer(const SessionServices& services);

// A typed length or angle, as a count of units or degrees.
SolutionTestOutcome RunValueTest(const SessionServices& services, const QImage& image, Fixed4 typed,
                                 const QTime& now);

// The ticked candidates, by base name (stored bytes), each read off its two projections.
SolutionTestOutcome RunPointsTest(const SessionServices& services, const QImage& image,
                                  const std::vector<std::string>& bases, const QTime& now);

}  // namespace epure
