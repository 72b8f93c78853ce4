// The text file of answers that are not one point (ANSWER_files/answers.txt):
// the reader, the lookup the solution test makes and the judging of typed
// values and chosen points against what was read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/store/answer_kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto file = fuzz::FuzzFolder() / "answers.txt";
  fuzz::WriteInput(file, data, size);
  KindAnswerFile text;
  try {
    text = ReadAnswerText(file);
  } catch (const FileError&) {
    return 0;
  }
  const ModelPoint probe{ToFixed(100), ToFixed(60), ToFixed(40)};
  for (const KindAnswer& answer : text.answers) {
    try {
      if (const auto found = FindTaskAnswer(text, answer.section, answer.task)) {
        CheckValueAnswer(*found, ToFixed(999));
        CheckPointsAnswer(*found, std::vector<ModelPoint>(found->points.size(), probe));
        CheckPointsAnswer(*found, found->points);
      }
    } catch (const FileFormatError&) {
    }
    DescribeAnswerKind(text, answer.section, answer.task);
    ParseAnswerText(file, AnswerTextLine(answer));
  }
  for (const AnswerLineProblem& problem : text.problems) DescribeProblem(text, problem);
  return 0;
}
