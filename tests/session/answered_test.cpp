// What a student answered to a task that is not one point is recorded beside the results, one line an
// attempt, and the reader refuses every line no writer makes.
#include "session/records/answered.h"

#include <gtest/gtest.h>

#include <string>

#include "model/file_error.h"
#include "support/case_names.h"

namespace epure {
namespace {

// Checks the text form of answered attempts in both directions. Lines are encoded, joined into one
// text, decoded and turned into the wording shown to a reader; a table of altered lines must then
// be refused with an error that names the file.
EPURE_PRINT_CASES_BY_NAME();

TEST(AnsweredFile, WrittenLinesReadBackTheSame) {
  // The fields are attempt, section, task and kind, then either the typed text or the names of the
  // points. The number keeps the decimal comma as typed, unlike answers.txt, which uses a point.
  const AnsweredLine length{3, 1, 8, AnswerKind::kLength, "60,5", {}};
  const AnsweredLine points{6, 4, 6, AnswerKind::kPoints, {}, {"C", "D1"}};
  const std::string text = EncodeAnsweredLine(length) + EncodeAnsweredLine(points);
  EXPECT_EQ(text, "3 1 8 length 60,5\n6 4 6 points C D1\n");
  const auto lines = DecodeAnswered(text, "answered.txt");
  ASSERT_EQ(lines.size(), 2u);
  // The unit is added only for display and joined by a no-break space.
  EXPECT_EQ(AnsweredText(lines[0]), "60,5\u00A0мм");
  EXPECT_EQ(AnsweredText(lines[1]), "C, D1");
  // Attempts jump from 3 to 6 here, so gaps are allowed; the table below shows that the same
  // number twice is not.
  EXPECT_EQ(lines[1].attempt, 6);
}

struct ForgedAnswered {
  std::string name;
  std::string bytes;
};

// Each row breaks one rule of the format. The first lacks only its final line end, which is how a
// write cut short would look.
const ForgedAnswered kForged[] = {
    {"unfinished last line", "3 1 8 length 60,5"},
    {"attempt zero", "0 1 8 length 60,5\n"},
    {"section six", "3 6 8 length 60,5\n"},
    {"unknown kind", "3 1 8 size 60,5\n"},
    {"number with a point", "3 1 8 length 60.5\n"},
    {"five decimals", "3 1 8 angle 1,12345\n"},
    {"one ticked point", "3 4 6 points C\n"},
    {"a point name with its mark", "3 4 6 points C' D\n"},
    {"attempts out of order", "4 1 8 length 1\n4 1 9 angle 2\n"},
    {"two spaces", "3 1 8  length 60\n"},
};

class ForgedAnsweredFile : public ::testing::TestWithParam<ForgedAnswered> {};

TEST_P(ForgedAnsweredFile, IsRefusedNamingTheFile) {
  try {
    DecodeAnswered(GetParam().bytes, "«answered.txt»");
    ADD_FAILURE() << "read";
  } catch (const FileFormatError& error) {
    // The name appears in the message exactly as passed in, quotation marks included.
    EXPECT_NE(std::string(error.what()).find("«answered.txt» повреждён"), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ForgedAnsweredFile, ::testing::ValuesIn(kForged),
                         [](const ::testing::TestParamInfo<ForgedAnswered>& info) {
                           // The names in the table contain spaces, which GoogleTest does not
                           // accept in test names, so they are converted first.
                           return testing::CaseName(info.param.name);
                         });

}  // namespace
}  // namespace epure
