#pragma once
// Which tasks of a store answer by something other than one point. `build`
// writes ANSWER_files/answer_kinds.txt beside answers.txt, one line a task in
// ASCII:
//
//   1 8 length
//   4 6 points
//
// so that a task whose line of answers.txt went missing is still known as
// one, and is never judged against answer.dat's stand-in record. A store
// without the file (built before it, or by hand) trusts answers.txt alone.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/store/answer_kinds.h"

namespace epure {

// A list larger than this is damaged: the writer's is at most 5 × 255 short lines.
constexpr std::size_t kMaxKindListBytes = 32768;

struct ListedKind {
  int section = 0;
  int task = 0;
  AnswerKind kind = AnswerKind::kLength;
};

struct KindList {
  std::filesystem::path file;
  std::vector<ListedKind> tasks;  // in file order
};

// DataPath/ANSWER_files/answer_kinds.txt, found ignoring case.
std::filesystem::path KindListPath(const std::string& dataPath);

std::string EncodeKindList(const std::vector<KindAnswer>& answers);
void WriteKindList(const std::filesystem::path& file, const std::vector<KindAnswer>& answers);

// Throws FileFormatError naming `source` for bytes the writer does not make:
// a line other than "SECTION TASK KIND\n", a task out of range, one listed twice.
std::vector<ListedKind> DecodeKindList(std::string_view bytes, const std::string& source);
// std::nullopt when the file is missing. Throws FileError naming the file.
std::optional<KindList> ReadKindList(const std::filesystem::path& file);

// answers.txt of a store and, when it has one, its list of kinds.
struct StoreKindAnswers {
  KindAnswerFile text;
  std::optional<KindList> listed;
};

// Throws FileError naming the file that cannot be read.
StoreKindAnswers ReadStoreKindAnswers(const std::string& dataPath);

// The listed kind of a task; std::nullopt when the store has no list or the list does not name it.
std::optional<AnswerKind> ListedKindOf(const StoreKindAnswers& answers, int section, int task);

// FindTaskAnswer, and for a task the list names whose line answers.txt lacks
// (lost, or damaged past its task number) it throws FileFormatError naming
// answers.txt: such a task is not judged. The message ends with what the
// student can do instead.
std::optional<KindAnswer> FindStoreTaskAnswer(const StoreKindAnswers& answers, int section, int task);

}  // namespace epure
