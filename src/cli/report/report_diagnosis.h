#pragma once
// Wrong attempts beside the teacher's solution: each is compared, through
// the drawing the workstation archived for it, with the solution of its task
// in the workstation's variant, and the class page names the step a task's
// wrong attempts most often lacked first. Reads the archive, never changes it.
#include <optional>
#include <string>

#include "cli/report/report_data.h"

namespace epure::report {

// Fills Attempt::comparison of every wrong answer (not a task given up) whose
// task the store keeps a solution of, or a solution it cannot use. The
// archive keeps one drawing per task, the latest wrong one: an earlier wrong
// attempt of the task gets a note that names the attempt it belongs to, as
// does an attempt whose drawing is missing or damaged.
void CompareWrongAttempts(ClassReport& report);

struct FirstMissingTally {
  std::string text;  // FirstMissingText of the step; empty when every compared attempt built every point
  int count = 0;     // attempts whose first missing step it is
  int compared = 0;  // wrong attempts of the task compared with its solution
};

// Over every variant of the task, whose solutions name the same steps. Of
// steps equally often missing first, the one the solution makes first.
// std::nullopt when no wrong attempt of the task was compared.
std::optional<FirstMissingTally> MostCommonFirstMissing(const ClassReport& report, int section, int task);

}  // namespace epure::report
