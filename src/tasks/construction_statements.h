#pragma once
// Statements of a task source that build with a construction tool: each is
// named after its tool and runs the tool's own step machine on the drawing,
// feeding it the new names and the inputs in the order the tool asks for
// them, as a student would click and choose. Adding a statement for another
// tool is one row of ConstructionStatements().
#include <string>
#include <string_view>
#include <vector>

#include "tasks/scratch_drawing.h"

namespace epure::tasks {

// One argument of a statement, written as one word (two for a line and a click).
enum class ArgKind {
  kNewPoint,   // the name of a new point, as the name picker would give it
  kNewCircle,  // the name of a new circle
  kPoint,      // an existing point, picked by a click on it
  kLine,       // an existing line: its two end point names
  kCircle,     // an existing circle
  kClick,      // a click on the drawing: whole image pixels X Y
  kNumber,     // a number typed into a numeric step (point or comma)
};

struct StatementDef {
  std::string_view keyword;
  int tool = 0;  // the ActiveTool number of the tool that runs it
  std::vector<ArgKind> args;
  std::string_view usage;          // for messages and --help
  std::string_view nothingReason;  // why the tool may create nothing
};

const std::vector<StatementDef>& ConstructionStatements();
const StatementDef* FindConstructionStatement(std::string_view keyword);
// How many words the arguments take.
std::size_t WordCount(const StatementDef& def);

// What one statement did.
struct ConstructionOutcome {
  std::vector<int> errors;  // refusals the tool or the drawing reported, in order
  std::string failure;      // a statement the tool could not be fed (unknown element, ...)
  bool createdSomething = false;
};

// Runs the statement's tool on the scratch drawing with `words` (their count
// already checked); the refusals recorded before it are taken and dropped.
ConstructionOutcome RunConstruction(ScratchDrawing& scratch, const StatementDef& def,
                                    const std::vector<std::string>& words);

}  // namespace epure::tasks
