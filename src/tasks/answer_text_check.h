#pragma once
// The store check of ANSWER_files/answers.txt: every line readable, for a
// task of the store, once, and in agreement with that task's answer.dat
// record (the first point, or zeros); and, with the sources, in agreement
// with what the task's solution gives.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "tasks/store_check.h"
#include "tasks/task_builder.h"

namespace epure::tasks {

struct AnswerTextCheck {
  std::vector<StoreProblem> problems;
  // Tasks answered by a length or an angle: their answer.dat record holds zeros on purpose.
  std::set<std::pair<int, int>> valueTasks;
};

// `records` are answer.dat's, `tasks` the store's (section, task) pairs. A store without answers.txt has no
// problems.
AnswerTextCheck CheckAnswerText(const std::filesystem::path& dataPath,
                                const std::vector<AnswerRecord>& records,
                                const std::set<std::pair<int, int>>& tasks);

// How the store's answers.txt (`text`) and the task's solution run disagree
// on an answer that is not one point; nothing when they agree.
std::optional<std::string> CompareKindAnswer(const KindAnswerFile& text, const TaskRun& run, int section,
                                             int task);

}  // namespace epure::tasks
