// The solution test offers each two-projection point once and judges it against the first answer record.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "model/file_error.h"
#include "session/store/answers.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::TempDir;

// Covers the answer file: the byte layout of one record, the comparison of an offered point with
// it, the refusal of bad files, and the listing of points that may be offered. Most tests write a
// file with WriteAnswers in a temporary folder and then call CheckAnswer, which reads it again on
// every call. The candidate tests need no file; this helper builds their drawing from names alone,
// without coordinates.
DrawingRecord WithPoints(std::initializer_list<const char*> names) {
  DrawingRecord drawing;
  for (const char* name : names) {
    // The length goes in first with the characters zeroed; the copy below adds no terminator, so
    // the length alone ends the name.
    drawing.points[drawing.pointCount].name = ElementName{static_cast<std::uint8_t>(std::strlen(name)), {}};
    // Nothing checks the capacity here, so a name must fit chars and the list must fit points.
    std::copy(name, name + std::strlen(name), drawing.points[drawing.pointCount].name.chars.begin());
    ++drawing.pointCount;
  }
  return drawing;
}

TEST(RoadAnswers, RecordBytesFollowTheLayout) {
  // Each field has a recognisable value, so a shifted offset or a swapped byte order shows up at
  // once.
  const AnswerRecord record{2, 7, -150000, 0x0102030405060708LL, 1};
  const AnswerBytes bytes = EncodeAnswer(record);
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[4], 7);
  EXPECT_EQ(bytes[8], 0x10);  // -150000 = 0xFFFDB610
  // Byte 15 is the top of the eight-byte x, so the minus sign must be extended beyond the lower
  // four bytes.
  EXPECT_EQ(bytes[15], 0xFF);
  EXPECT_EQ(bytes[16], 0x08);
  EXPECT_EQ(bytes[23], 0x01);
  // y starts at byte 16 with its lowest byte, 0x08, and ends at byte 23 with its highest, 0x01.
  EXPECT_EQ(bytes[24], 1);
  const AnswerRecord back = DecodeAnswer(bytes.data());
  EXPECT_EQ(back.x, record.x);
  EXPECT_EQ(back.y, record.y);
  EXPECT_EQ(back.task, 7);
}

TEST(RoadAnswers, ToleranceIsStrictlyBelowOneAndAHalfUnits) {
  TempDir dir;
  const auto file = dir.path() / "answer.dat";
  WriteAnswers(file, {{1, 1, 200000, 100000, 300000}});
  struct Case {
    Fixed4 x, y, z;
    bool right;
  };
  // A unit is 10000, so one and a half units are 15000: x = 214999 is off by 14999 and right, x =
  // 215000 is off by 15000 and wrong. Each coordinate is tried alone, since one bad coordinate
  // must be enough to refuse.
  const Case cases[] = {
      {200000, 100000, 300000, true},  {214999, 100000, 300000, true},  {185001, 100000, 300000, true},
      {215000, 100000, 300000, false}, {185000, 100000, 300000, false}, {200000, 114999, 300000, true},
      {200000, 115000, 300000, false}, {200000, 100000, 285001, true},  {200000, 100000, 285000, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckAnswer(file, 1, 1, c.x, c.y, c.z), c.right) << c.x << " " << c.y << " " << c.z;
  }
}

TEST(RoadAnswers, FirstMatchingRecordDecidesAndNoRecordIsRight) {
  TempDir dir;
  const auto file = dir.path() / "answer.dat";
  WriteAnswers(file, {{2, 1, 0, 0, 0}, {2, 7, 100000, 0, 0}, {2, 7, 500000, 0, 0}, {7, 2, 0, 0, 0}});
  EXPECT_TRUE(CheckAnswer(file, 2, 7, 100000, 0, 0));
  // This matches the second 2.7 record exactly, but the first one decides, and 500000 is 400000
  // away from its x.
  EXPECT_FALSE(CheckAnswer(file, 2, 7, 500000, 0, 0));
  EXPECT_TRUE(CheckAnswer(file, 3, 3, 999999, 999999, 999999));
  // Section and task must not be swapped: the 2.7 record would accept this x, while the 7.2 record
  // holds 0.
  EXPECT_FALSE(CheckAnswer(file, 7, 2, 100000, 0, 0));
}

TEST(RoadAnswers, TruncatedOrMissingAnswerFileIsAnError) {
  TempDir dir;
  const auto file = dir.path() / "answer.dat";
  EXPECT_THROW(CheckAnswer(file, 1, 1, 0, 0, 0), FileError);
  WriteAnswers(file, {{1, 1, 0, 0, 0}});
  // One record takes 32 bytes, so 31 leaves it a byte short.
  std::filesystem::resize_file(file, 31);
  EXPECT_THROW(CheckAnswer(file, 1, 1, 0, 0, 0), FileFormatError);
}

TEST(RoadAnswers, CoordinatesBeyondAnyDrawingAreRefusedNamingTheFile) {
  TempDir dir;
  const auto file = dir.path() / "answer.dat";
  // The extremes of the type, and the first value beyond the limit on either side.
  const Fixed4 hostile[] = {INT64_MAX, INT64_MIN, kMaxAnswerCoordinate + 1, -kMaxAnswerCoordinate - 1};
  for (int coordinate = 0; coordinate < 3; ++coordinate) {
    for (const Fixed4 value : hostile) {
      AnswerRecord record{2, 7, ToFixed(20), ToFixed(15), ToFixed(30)};
      (coordinate == 0 ? record.x : coordinate == 1 ? record.y : record.z) = value;
      // A good record comes first, so the bad one is the second and the message must count from
      // one.
      WriteAnswers(file, {{1, 1, 0, 0, 0}, record});
      try {
        // The offered extremes would overflow a plain subtraction from the stored value, so the
        // record has to be refused before any difference is taken.
        CheckAnswer(file, 2, 7, INT64_MIN, 0, INT64_MAX);
        ADD_FAILURE() << "read " << value;
      } catch (const FileFormatError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("answer.dat"), std::string::npos) << message;
        EXPECT_NE(message.find("№ 2 (раздел 2, задача 7)"), std::string::npos) << message;
      }
    }
  }
  // The limit itself is still allowed, on both sides of zero.
  WriteAnswers(file, {{2, 7, kMaxAnswerCoordinate, -kMaxAnswerCoordinate, 0}});
  EXPECT_TRUE(CheckAnswer(file, 2, 7, kMaxAnswerCoordinate, -kMaxAnswerCoordinate, 0));
  EXPECT_FALSE(CheckAnswer(file, 2, 7, -kMaxAnswerCoordinate, kMaxAnswerCoordinate, 0));
}

TEST(RoadAnswers, AnswerFileFoundIgnoringCase) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "answer_files");
  WriteAnswers(dir.path() / "answer_files" / "ANSWER.DAT", {{1, 1, 0, 0, 0}});
  const auto found = AnswerFilePath(dir.path().u8string());
  EXPECT_TRUE(std::filesystem::exists(found));
  // The name comes back as it is spelled on disk, not as the program spells it.
  EXPECT_EQ(found.filename(), "ANSWER.DAT");
}

TEST(RoadAnswers, CandidatesNeedBothProjectionsAndAppearOnce) {
  struct Case {
    std::initializer_list<const char*> names;
    std::vector<std::string> candidates;
  };
  const Case cases[] = {
      {{"A\""}, {}},                                // frontal only
      {{"A\"", "A'"}, {"A"}},                       // both projections
      {{"A'", "A\"", "A'"}, {"A"}},                 // offered once
      {{"A1'", "A\"", "A1\"", "A'"}, {"A1", "A"}},  // order of building does not matter
      {{"A*", "A'"}, {}},                           // partner on the axis
      {{"B*", "B'", "B\""}, {"B"}},                 // the axis name itself never offered
      {{"A12'", "A12\""}, {}},                      // four characters never qualify
      {{"A'", "B\""}, {}},                          // different bases
  };
  for (const auto& c : cases) {
    // The vectors are compared in order: a base takes the place of the first of its points in the
    // drawing, hence A1 before A.
    EXPECT_EQ(ListCandidates(WithPoints(c.names)), c.candidates);
  }
}

TEST(RoadAnswers, NewCandidateComparesWholeBaseNames) {
  // A is only the beginning of A1, so a search for a substring would wrongly call it already
  // listed.
  EXPECT_TRUE(IsNewCandidate({"A1"}, "A'"));
  EXPECT_FALSE(IsNewCandidate({"B", "A"}, "A\""));
  EXPECT_TRUE(IsNewCandidate({"A"}, "A1'"));
}

TEST(RoadAnswers, StaleSlotsAreNotCandidates) {
  DrawingRecord drawing = WithPoints({"A'", "A\""});
  // The second name stays in its slot but is no longer counted, so a search must stop at
  // pointCount.
  drawing.pointCount = 1;
  EXPECT_FALSE(HasBothProjections(drawing, "A'"));
}

}  // namespace
}  // namespace epure
