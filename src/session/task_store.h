#pragma once
// The teacher's task store under the data path and the sorted task index
// USER_RESULT/fileinfo.dat built from it.
#include "model/home.h"
#include "model/shared_state.h"

namespace epure {

// Builds and sorts the task index; fills SectionTaskCounts.
void BuildTaskIndex(const HomeFolder& home, SharedState& state);

}  // namespace epure
