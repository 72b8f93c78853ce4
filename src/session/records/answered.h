#pragma once
// What the student answered to a task whose answer is not one point: the
// results file records only right or wrong, so every such attempt also
// appends a line to USER_RESULT/answered.txt (ASCII, or code page 1251 for a
// point name), fsynced like the results:
//
//   3 1 8 length 60,5       attempt 3 (its record in result.dat, from 1),
//   4 1 9 angle 27          section 1, task 8 or 9, the number as typed
//   6 4 6 points C D        the ticked points, by base name
//
// The file is emptied with the results at every session start; a home
// folder without it (older) has no such lines.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "session/store/answer_kinds.h"

namespace epure {

// A file larger than this is damaged: far above the lines of any session.
constexpr std::size_t kMaxAnsweredBytes = 1 << 20;
// Longer typed text does not fit the number field.
constexpr std::size_t kMaxTypedChars = 12;

struct AnsweredLine {
  int attempt = 0;  // the attempt's record in result.dat, from 1
  int section = 0;
  int task = 0;
  AnswerKind kind = AnswerKind::kLength;
  std::string typed;                // kLength, kAngle: the number as typed ("60,5")
  std::vector<std::string> points;  // kPoints: the ticked base names, stored bytes
};

std::filesystem::path AnsweredFile(const std::filesystem::path& userResult);

// Whether a typed number can be recorded as typed: an optional minus, 1..6
// digits, then a comma and up to four digits.
bool IsRecordableTyped(std::string_view typed);

std::string EncodeAnsweredLine(const AnsweredLine& line);
// Throws FileFormatError naming `source` for bytes no writer makes: a line
// out of this form, a number out of range, attempts not in increasing order.
std::vector<AnsweredLine> DecodeAnswered(std::string_view bytes, const std::string& source);
// Nothing when the file is missing. Throws FileError naming the file.
std::vector<AnsweredLine> ReadAnswered(const std::filesystem::path& file);

// Appends one line (creating the file), flushed to the disk. Throws FileError.
void AppendAnswered(const std::filesystem::path& file, const AnsweredLine& line);
// An empty file, at the start of a session.
void CreateEmptyAnswered(const std::filesystem::path& file);

// What a teacher reads: "60,5 мм", "27°", "C, D".
std::string AnsweredText(const AnsweredLine& line);

}  // namespace epure
