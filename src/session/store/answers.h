#pragma once
// The answer file ANSWER_files/answer.dat of the task store and the solution
// test: which points of the drawing may be offered as the answer, and
// whether the chosen point's coordinates match the teacher's answer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_record.h"
#include "model/fixed4.h"

namespace epure {

namespace answer_layout {
constexpr std::size_t kSectionOffset = 0;
constexpr std::size_t kTaskOffset = 4;
constexpr std::size_t kXOffset = 8;
constexpr std::size_t kYOffset = 16;
constexpr std::size_t kZOffset = 24;
constexpr std::size_t kRecordSize = 32;
}  // namespace answer_layout

// An answer coordinate may differ from the stored one by strictly less than this, in units.
constexpr long double kAnswerTolerance = 1.5L;

// The largest answer coordinate read, in model units as counts: beyond every
// point a drawing file may hold (model/drawing_limits.h), far below overflow.
constexpr Fixed4 kMaxAnswerCoordinate = ToFixed(1000);

struct AnswerRecord {
  std::int32_t section = 0;
  std::int32_t task = 0;
  Fixed4 x = 0;
  Fixed4 y = 0;
  Fixed4 z = 0;
};

using AnswerBytes = std::array<std::uint8_t, answer_layout::kRecordSize>;

AnswerBytes EncodeAnswer(const AnswerRecord& record);
AnswerRecord DecodeAnswer(const std::uint8_t* bytes);

// DataPath/ANSWER_files/answer.dat, found case-insensitively when the exact case is missing.
std::filesystem::path AnswerFilePath(const std::string& dataPath);

// Every record; throws FileError when the file is missing or unreadable,
// FileFormatError when its size is not a whole number of records or a
// coordinate is beyond kMaxAnswerCoordinate.
std::vector<AnswerRecord> ReadAnswers(const std::filesystem::path& file);
void WriteAnswers(const std::filesystem::path& file, const std::vector<AnswerRecord>& records);

// The first record of the section and task decides; a task without a record
// is judged right. Coordinates are model units as counts.
bool CheckAnswer(const std::filesystem::path& answerFile, int section, int task, Fixed4 x, Fixed4 y,
                 Fixed4 z);

// Candidates of the solution test. Names are the drawing's own (code page 1251 bytes).
bool HasBothProjections(const DrawingRecord& drawing, std::string_view name);
bool IsNewCandidate(const std::vector<std::string>& candidates, std::string_view name);
// The base names (name without its projection mark) of the points that have
// both projections, each once, in slot order; names with "*" never qualify.
std::vector<std::string> ListCandidates(const DrawingRecord& drawing);

}  // namespace epure
