#pragma once
// The attempt just judged wrong against the teacher's solution of its task,
// for the student's verdict when the teacher turned that on.
#include <optional>

#include "model/solution_diagnosis.h"
#include "session/session_services.h"

namespace epure {

// The session drawing against the solution of the task on it (Today/Razdel,
// Today/Task, its drawing found through Today/Num in the task index), when
// Test/Explain is 1 and the store holds a solution that belongs to that task
// and builds at least one point.
// Otherwise std::nullopt, also when a file is missing, unreadable or belongs
// to another task: no diagnosis rather than a wrong one. Reads only.
std::optional<AttemptDiagnosis> DiagnoseSessionAttempt(const SessionServices& services);

}  // namespace epure
