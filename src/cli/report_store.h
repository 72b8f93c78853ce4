#pragma once
// What the teacher's task store says about the tasks a class attempted:
// each task's condition text and the answer the solution test compared
// with. Read only when the report is given the store (--store DATAPATH).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "session/answers.h"

namespace epure::report {

struct TaskKey {
  int section = 0;
  int task = 0;
  bool operator<(const TaskKey& other) const {
    return section != other.section ? section < other.section : task < other.task;
  }
};

struct TaskInfo {
  std::optional<std::string> condition;  // the first line of its condition file
  std::optional<AnswerRecord> answer;    // the first record of the task in the answer file, which decides
};

struct StoreTasks {
  std::filesystem::path dataPath;
  bool answersRead = false;  // whether the answer file could be read at all
  std::map<TaskKey, TaskInfo> tasks;
  std::vector<std::string> problems;  // what could not be read, one line each
};

// The conditions and answers of `wanted` from the store under `dataPath`.
// What is missing or damaged is named in `problems`; the rest is still read.
StoreTasks ReadStoreTasks(const std::filesystem::path& dataPath, const std::vector<TaskKey>& wanted);

// The answer as a teacher reads it: "X = 20; Y = 15; Z = 30,5" (with
// no-break spaces around each "="), or why there is none.
std::string AnswerText(const StoreTasks& store, const TaskInfo& task);

}  // namespace epure::report
