/*
 * Stores one fixed-size record per task and decides which drawn points can be offered as an answer
 * and whether a chosen one is right. ListCandidates goes through the drawing, using
 * HasBothProjections to accept a point and IsNewCandidate to drop its second projection.
 * CheckAnswer takes finished coordinates and reads the answer file anew on each call, so it keeps
 * no state between calls.
 */
#include "session/store/answers.h"

#include <cmath>

#include "model/file_error.h"
#include "model/projection.h"
#include "session/path_case.h"
#include "session/record_text.h"

namespace epure {

using namespace answer_layout;

AnswerBytes EncodeAnswer(const AnswerRecord& record) {
  // The five fields fill the record without gaps: two of 4 bytes, then three of 8, ending at 24 +
  // 8 = 32. DecodeAnswer uses the same offsets, so a layout change reaches both.
  AnswerBytes bytes{};
  PutInt32(&bytes[kSectionOffset], record.section);
  PutInt32(&bytes[kTaskOffset], record.task);
  PutInt64(&bytes[kXOffset], record.x);
  PutInt64(&bytes[kYOffset], record.y);
  PutInt64(&bytes[kZOffset], record.z);
  return bytes;
}

// `bytes` must point to at least kRecordSize readable bytes; nothing here checks that.
AnswerRecord DecodeAnswer(const std::uint8_t* bytes) {
  AnswerRecord record;
  record.section = GetInt32(bytes + kSectionOffset);
  record.task = GetInt32(bytes + kTaskOffset);
  record.x = GetInt64(bytes + kXOffset);
  record.y = GetInt64(bytes + kYOffset);
  record.z = GetInt64(bytes + kZOffset);
  return record;
}

std::filesystem::path AnswerFilePath(const std::string& dataPath) {
  return ResolvePathIgnoringCase(std::filesystem::u8path(dataPath) / "ANSWER_files" / "answer.dat");
}

std::vector<AnswerRecord> ReadAnswers(const std::filesystem::path& file) {
  std::vector<AnswerRecord> records = ReadRecords<AnswerRecord>(file, kRecordSize, DecodeAnswer);
  for (std::size_t index = 0; index < records.size(); ++index) {
    const AnswerRecord& record = records[index];
    for (const Fixed4 coordinate : {record.x, record.y, record.z}) {
      // One coordinate out of range rejects the whole file, so callers do not get a partial list.
      // The limits themselves, ±1000 units, are accepted.
      if (coordinate < -kMaxAnswerCoordinate || coordinate > kMaxAnswerCoordinate) {
        throw FileFormatError("Файл ответов «" + ShownName(file) + "» повреждён: у ответа № " +
                              std::to_string(index + 1) + " (раздел " + std::to_string(record.section) +
                              ", задача " + std::to_string(record.task) +
                              ") координата вне допустимых пределов ±" +
                              std::to_string(kMaxAnswerCoordinate / kFixedOne) + ".");
      }
    }
  }
  return records;
}

void WriteAnswers(const std::filesystem::path& file, const std::vector<AnswerRecord>& records) {
  std::vector<std::uint8_t> bytes;
  for (const auto& record : records) {
    const AnswerBytes one = EncodeAnswer(record);
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  ReplaceRecordFile(file, bytes);
}

bool CheckAnswer(const std::filesystem::path& answerFile, int section, int task, Fixed4 x, Fixed4 y,
                 Fixed4 z) {
  const auto within = [](Fixed4 given, Fixed4 stored) {
    // The subtraction is done in long double because the typed coordinate has no range check here
    // and an integer difference could overflow.
    return std::fabs(static_cast<long double>(given) - static_cast<long double>(stored)) / kFixedOne <
           kAnswerTolerance;
  };
  for (const AnswerRecord& record : ReadAnswers(answerFile)) {
    if (record.section == section && record.task == task) {
      // Returns at the first matching record even when the coordinates differ, so a later
      // duplicate cannot turn a wrong answer into a right one.
      return within(x, record.x) && within(y, record.y) && within(z, record.z);
    }
  }
  return true;
}

bool HasBothProjections(const DrawingRecord& drawing, std::string_view name) {
  // One or two bytes of base name plus one of mark. In code page 1251 a character is one byte, so
  // cutting the last byte removes exactly the mark.
  if (name.size() != 2 && name.size() != 3) return false;
  const std::string_view base = name.substr(0, name.size() - 1);
  const char mark = name.back();
  // Bounded by the array as well as by pointCount, so a count larger than the number of slots
  // cannot read past the end.
  for (int i = 0; i < drawing.pointCount && i < static_cast<int>(drawing.points.size()); ++i) {
    const std::string other = drawing.points[i].name.str();
    // The partner needs the same length and base but a different mark. The point itself is also
    // met in this loop and fails on its equal mark.
    if (other.size() == name.size() && std::string_view(other).substr(0, base.size()) == base &&
        other.back() != mark && other.back() != kAxisMark && mark != kAxisMark) {
      return true;
    }
  }
  return false;
}

bool IsNewCandidate(const std::vector<std::string>& candidates, std::string_view name) {
  // An empty name is handled apart because size() - 1 would wrap around to a huge length.
  const std::string_view base = name.substr(0, name.empty() ? 0 : name.size() - 1);
  for (const auto& line : candidates) {
    if (line == base) return false;
  }
  return true;
}

std::vector<std::string> ListCandidates(const DrawingRecord& drawing) {
  std::vector<std::string> candidates;
  for (int i = 0; i < drawing.pointCount && i < static_cast<int>(drawing.points.size()); ++i) {
    const std::string name = drawing.points[i].name.str();
    // Looks for the axis mark anywhere in the name, whereas HasBothProjections tests only the last
    // byte.
    if (name.find(kAxisMark) != std::string::npos) continue;
    // Both projections of a point pass the first test. The earlier slot adds the base name, and
    // the later one is stopped by IsNewCandidate.
    if (!HasBothProjections(drawing, name) || !IsNewCandidate(candidates, name)) continue;
    // The length is 2 or 3 here, as HasBothProjections has confirmed, so the base name has at
    // least one byte.
    candidates.push_back(name.substr(0, name.size() - 1));
  }
  return candidates;
}

}  // namespace epure
