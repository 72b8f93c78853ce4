#pragma once
// What the teacher's task store says about the tasks a class attempted:
// each task's condition text, the answer the solution test compared with
// and its kind, and the teacher's solution when the store keeps one. Read
// only when the report is given the store (--store DATAPATH). A store with
// variant folders is read in the folder of each workstation's variant.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "session/store/teacher_solution.h"

namespace epure::report {

struct TaskKey {
  int section = 0;
  int task = 0;
  int variant = 0;  // the store's variant folder; 0 in a store without them
  bool operator<(const TaskKey& other) const {
    return std::tie(section, task, variant) < std::tie(other.section, other.task, other.variant);
  }
};

struct TaskInfo {
  std::optional<std::string> condition;  // the first line of its condition file
  std::optional<AnswerRecord> answer;    // the first record of the task in the answer file, which decides
  std::optional<KindAnswer> kindAnswer;  // a length, an angle or several points, from answers.txt
  std::string kind;  // "точка", "длина", "угол", "2 точки"; empty when unknown
  // Why the answer is not shown: answer.dat or answers.txt could not be
  // read, or the task's line of answers.txt cannot; empty when it is.
  std::string answerProblem;
  std::optional<TaskSolution> solution;  // the teacher's solution, when the store keeps one that belongs here
  std::string solutionProblem;           // why a solution the store keeps is not used; empty when none
};

struct StoreTasks {
  std::filesystem::path dataPath;
  bool found = false;  // whether the data path is a folder at all
  int variants = 0;    // its variant folders, variant-1 ... variant-N
  std::map<TaskKey, TaskInfo> tasks;
  std::vector<std::string> problems;  // what could not be read, one line each
};

// The store under `dataPath` with its variant folders counted, no task read
// yet. A data path that is missing, or whose variant folders are out of
// order, is named in `problems`.
StoreTasks OpenStore(const std::filesystem::path& dataPath);

// Reads the conditions, answers and solutions of `wanted` into `store`.
// What is missing or damaged is named in `problems`; the rest is still read.
void ReadStoreTasks(StoreTasks& store, const std::vector<TaskKey>& wanted);

// "раздел 1, задача 3", with ", вариант 2" for a variant folder's task.
std::string TaskName(const TaskKey& key);

// The answer as a teacher reads it: "X = 20; Y = 15; Z = 30,5" (with
// no-break spaces around each "="), "106,7708 мм", "27,92°", the points of a
// several-points answer one after another; or why there is none.
std::string AnswerText(const TaskInfo& task);

}  // namespace epure::report
