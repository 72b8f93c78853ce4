#pragma once
// The forms of `answer` in a task source whose answer is not one point:
//   answer length VALUE | answer length distance P Q
//   answer angle VALUE  | answer angle angle A B C D
//   answer points NAME1 NAME2 ... (2 to 6 points, found in any order)
// and the values they take on the solution's drawing.
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_record.h"
#include "session/store/answer_kinds.h"

namespace epure::tasks {

struct AnswerStatement {
  AnswerKind kind = AnswerKind::kPoint;  // kPoint: `answer X Y Z` or `answer NAME`
  bool measured = false;                 // `distance P Q` or `angle A B C D`
  Fixed4 value = 0;                      // a length or angle given outright
  // The measured projections (P Q, or A B C D), or the base names of the answer points.
  std::vector<std::string> names;
};

struct AnswerStatementParse {
  AnswerStatement statement;
  std::string error;  // what is wrong with the words; empty when they were read
};

// The words after `answer`. Nothing when the first word is none of length,
// angle and points: the point forms are read elsewhere.
std::optional<AnswerStatementParse> ParseAnswerStatement(const std::vector<std::string>& words);

struct ResolvedAnswer {
  KindAnswer answer;
  std::string error;  // why the drawing gives no answer; empty when it does
};

// The answer of section `section`, task `task` on the drawing of the given
// part and the solution: a distance from the two projections' stored counts,
// as the distance tool measures it; an angle between the two lines as the
// angle tool measures it; points read off their two projections as the
// solution test reads them.
ResolvedAnswer ResolveAnswer(const DrawingRecord& drawing, const AnswerStatement& statement, int section,
                             int task);

// "answer length 106,7708", "answer angle 27,92", "answer points 156,833 60 46,584 ...", as `run`
// prints it; with `counts` the values as counts.
std::string AnswerRunLine(const KindAnswer& answer, bool counts);

// Why a point of the answer lies outside the drawing field, or nothing.
std::optional<std::string> AnswerOutOfField(const KindAnswer& answer);

}  // namespace epure::tasks
