// The list of tasks whose answer is not one point (ANSWER_files/answer_kinds.txt):
// the reader, and the lookup the solution test makes through it beside an
// answers.txt that lacks some of the listed tasks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "model/file_error.h"
#include "session/store/answer_kind_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace epure;
  const auto folder = fuzz::FuzzFolder();
  const auto file = folder / "ANSWER_files" / "answer_kinds.txt";
  std::filesystem::create_directories(file.parent_path());
  fuzz::WriteInput(file, data, size);
  StoreKindAnswers answers;
  try {
    answers = ReadStoreKindAnswers(folder.u8string());
  } catch (const FileError&) {
    return 0;
  }
  if (!answers.listed) return 0;
  answers.text = ParseAnswerText(folder / "answers.txt", "1 8 length 60\n4 6 points 1 2 3 4 5 6\n");
  for (const ListedKind& kind : answers.listed->tasks) {
    try {
      FindStoreTaskAnswer(answers, kind.section, kind.task);
    } catch (const FileFormatError&) {
    }
  }
  const std::string again = EncodeKindList(answers.text.answers);
  DecodeKindList(again, "fuzz");
  return 0;
}
