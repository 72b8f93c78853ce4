#pragma once
// What the task sources determine in a store, compared with what the store
// holds: each task's drawing, condition and answer (answer.dat and
// answers.txt), in the store's variant folder. A store built from older
// sources would grade students against old answers.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tasks/task_builder.h"
#include "tasks/variants.h"

namespace epure::tasks {

// One way the store differs from its sources. `place` is "FILE:LINE" of the
// statement that decides it (the source file alone for the drawing); the
// message names the task and holds no folder, so that a difference several
// variant folders share reads the same in each.
struct SourceDifference {
  std::string place;
  std::string message;
  bool operator<(const SourceDifference& other) const {
    return std::tie(place, message) < std::tie(other.place, other.message);
  }
};

// Runs by source and variant: a variant that several folders hold runs, and
// reports its refusals, once.
using SourceRuns = std::map<std::pair<std::filesystem::path, int>, TaskRun>;

// The differences of `store` (variant folder `folder` of its data path, 0 for
// a store without variants) from `sources`; a refusal of a statement is one
// too, its whole line the place.
std::vector<SourceDifference> CompareWithSources(const std::filesystem::path& store,
                                                 const std::vector<VariantSource>& sources, int folder,
                                                 SourceRuns& runs);

}  // namespace epure::tasks
