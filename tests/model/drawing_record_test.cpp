// The drawing record keeps its byte layout exactly, and bad drawing files fail clearly without damage.
#include "model/drawing_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/file_error.h"
#include "support/case_names.h"
#include "support/drawing_fixture.h"
#include "support/test_home.h"

namespace epure {
namespace {

// Checks the fixed 5800-byte form of a drawing and the reading and writing of files that hold it.
// HandMadeRecord sets each field at a literal offset, independently of the codec, and the layout
// tests decode it, encode it again and compare the bytes. The file tests put the same record on
// disk, in one group after damaging a byte or the length, and expect an error that names the file.
// Slots past a count are stale: a round trip keeps them, but a bad name length there raises no
// error.
EPURE_PRINT_CASES_BY_NAME();

using testing::FileBytes;
using testing::TempDir;
using testing::WriteBytes;

// Low byte first. The cast to unsigned comes before the shift, so a negative value gives its two's
// complement bytes: 1234567 (0x12D687) becomes 87 D6 12 and five zeros, and -1 becomes eight FF
// bytes.
void Put64(std::vector<std::uint8_t>& b, std::size_t at, std::int64_t v) {
  for (int i = 0; i < 8; ++i) b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i));
}
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}
// Writes a length byte and then the characters, leaving the rest of the name field as it was. The
// field takes six bytes, so a caller must pass at most five characters or the bytes after it are
// overwritten.
void PutName(std::vector<std::uint8_t>& b, std::size_t at, const std::string& name) {
  b[at] = static_cast<std::uint8_t>(name.size());
  std::memcpy(b.data() + at + 1, name.data(), name.size());
}

// A record written byte by byte at the documented offsets.
std::vector<std::uint8_t> HandMadeRecord() {
  // The zero fill matters: padding and unused slots that are not set below are later compared with
  // the encoder's output as zeros.
  std::vector<std::uint8_t> b(5800, 0);
  b[0] = 2;
  Put64(b, 8, 1234567);
  Put64(b, 16, 2500000);
  PutName(b, 24, "A\"");
  Put64(b, 32, 1300000);
  Put64(b, 40, -50000);
  b[48] = 1;
  Put64(b, 56, -1);
  Put64(b, 64, 4900000);
  PutName(b, 72, "B1'");
  Put64(b, 80, 7);
  Put64(b, 88, 8);
  PutName(b, 104 + 16, "Z");  // stale slot 2
  // Slot 2 starts at 8 + 2 * 48 = 104, just past the two slots that the count in byte 0 puts in
  // use.
  Put64(b, 104, 777);
  b[2408] = 1;
  PutName(b, 2416, "C\"");
  Put64(b, 2424, 1000000);
  Put64(b, 2432, 2000000);
  PutName(b, 2440, "D12\"");
  Put64(b, 2448, 3000000);
  Put64(b, 2456, 4000000);
  b[2464] = 1;
  b[2465] = 2;
  Put32(b, 2468, 3);
  b[5216] = 1;
  Put64(b, 5224, 1000000);
  Put64(b, 5232, 2200000);
  PutName(b, 5240, "O\"");
  // The two names of a circle stand back to back: six bytes from 5240, then this one.
  PutName(b, 5246, "R1\"");
  Put64(b, 5256, 500000);
  Put64(b, 5264, 1500000);
  Put64(b, 5272, 1700000);
  b[5280] = 0;
  b[5281] = 5;
  Put32(b, 5284, -2);
  return b;
}

TEST(DrawingRecordLayout, SizesAndOffsets) {
  // The sizes add up to the positions used above: 8 + 50 * 48 = 2408 for the line count, 2416 + 50
  // * 56 = 5216 for the circle count and 5224 + 9 * 64 = 5800 for the end.
  static_assert(layout::kPointRecSize == 48 && layout::kLineRecSize == 56 && layout::kCircleRecSize == 64);
  static_assert(layout::kDrawingRecordSize == 5800);
  EXPECT_EQ(layout::kLinesOffset, 2416u);
  EXPECT_EQ(layout::kCirclesOffset, 5224u);
}

TEST(DrawingRecordLayout, DecodesEveryFieldAtItsOffset) {
  const auto bytes = HandMadeRecord();
  const DrawingRecord d = DecodeDrawing(bytes.data(), bytes.size(), "test");
  ASSERT_EQ(d.pointCount, 2);
  EXPECT_EQ(d.points[0].x, 1234567);
  EXPECT_EQ(d.points[0].y, 2500000);
  EXPECT_EQ(d.points[0].name.str(), "A\"");
  EXPECT_EQ(d.points[0].labelX, 1300000);
  EXPECT_EQ(d.points[0].labelY, -50000);
  EXPECT_EQ(d.points[0].condition, 1);
  EXPECT_EQ(d.points[1].x, -1);
  EXPECT_EQ(d.points[1].name.str(), "B1'");
  EXPECT_EQ(d.points[1].labelX, 7);
  EXPECT_EQ(d.points[1].labelY, 8);
  EXPECT_EQ(d.points[2].name.str(), "Z");  // stale, kept
  EXPECT_EQ(d.points[2].x, 777);
  ASSERT_EQ(d.lineCount, 1);
  const LineRec& l = d.lines[0];
  EXPECT_EQ(l.name1.str(), "C\"");
  EXPECT_EQ(l.name2.str(), "D12\"");
  EXPECT_EQ(l.x1, 1000000);
  EXPECT_EQ(l.y1, 2000000);
  EXPECT_EQ(l.x2, 3000000);
  EXPECT_EQ(l.y2, 4000000);
  EXPECT_EQ(l.condition, 1);
  EXPECT_EQ(l.penStyle, 2);
  EXPECT_EQ(l.penWidth, 3);
  ASSERT_EQ(d.circleCount, 1);
  const CircleRec& c = d.circles[0];
  EXPECT_EQ(c.cx, 1000000);
  EXPECT_EQ(c.cy, 2200000);
  EXPECT_EQ(c.centreName.str(), "O\"");
  EXPECT_EQ(c.name.str(), "R1\"");
  EXPECT_EQ(c.radius, 500000);
  EXPECT_EQ(c.labelX, 1500000);
  EXPECT_EQ(c.labelY, 1700000);
  EXPECT_EQ(c.condition, 0);
  EXPECT_EQ(c.penStyle, 5);
  EXPECT_EQ(c.penWidth, -2);
}

TEST(DrawingRecordLayout, EncodeGivesBackTheSameBytesStaleSlotsIncluded) {
  const auto bytes = HandMadeRecord();
  const DrawingBytes encoded = EncodeDrawing(DecodeDrawing(bytes.data(), bytes.size(), "test"));
  EXPECT_TRUE(std::equal(encoded.begin(), encoded.end(), bytes.begin()));
}

TEST(DrawingRecordLayout, ReservedBytesAreWrittenAsZero) {
  auto bytes = HandMadeRecord();
  // Each offset falls in a gap between fields. For example, 8 + 22 = 30 follows the first point's
  // name at 24 to 29, and 8 + 41 = 49 follows its condition byte at 48. Decoding must drop these
  // bytes, or the encoded copy would differ from the clean record.
  for (std::size_t at :
       {1u, 7u, 8u + 22u, 8u + 41u, 2409u, 2416u + 6u, 2416u + 50u, 5217u, 5224u + 28u, 5224u + 58u})
    bytes[at] = 0xAB;
  bytes[24 + 4] = 'q';  // after the last character of a 2-character name
  const DrawingBytes encoded = EncodeDrawing(DecodeDrawing(bytes.data(), bytes.size(), "test"));
  const auto clean = HandMadeRecord();
  EXPECT_TRUE(std::equal(encoded.begin(), encoded.end(), clean.begin()));
}

TEST(DrawingRecordLayout, EmptyDrawingIsAllZero) {
  const DrawingBytes bytes = EncodeDrawing(EmptyDrawing());
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(ElementNameTest, CutToFiveCharacters) {
  EXPECT_EQ(ElementName::FromText("ABCDEFG").str(), "ABCDE");
  EXPECT_EQ(ElementName::FromText("A1\"").length, 3);
  EXPECT_EQ(ElementName::FromText("a"), ElementName::FromText("a"));
  EXPECT_NE(ElementName::FromText("a"), ElementName::FromText("A"));
  // The expected literal is split in two because a hex escape takes every hex digit that follows
  // it, so the 1 would become part of the escape.
  EXPECT_EQ(ElementName::FromText("Ж1").str(),
            "\xC6"
            "1");  // stored in code page 1251
  EXPECT_EQ(ElementName::FromText("Ж1").text(), "Ж1");
}

TEST(DrawingFiles, EmptiedFileIsOneRecordWithCountsZero) {
  TempDir dir;
  const auto file = dir.path() / "d.vlk";
  // Longer than a record, so that overwriting only the start would leave 6200 old bytes behind and
  // fail the size check.
  testing::WriteBytes(file, std::vector<char>(12000, 'x'));
  EmptyDrawingFile(file);
  const auto bytes = FileBytes(file);
  ASSERT_EQ(bytes.size(), 5800u);
  EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; }));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "d.vlk.tmp"));
}

TEST(DrawingFiles, WriteThenReadKeepsTheRecordAndOnlyTheFirstRecordIsRead) {
  TempDir dir;
  const auto file = dir.path() / "d.vlk";
  const auto bytes = HandMadeRecord();
  std::vector<char> twoRecords(bytes.begin(), bytes.end());
  // Had the second record been read, its counts would be 7. Writing back also drops it, which the
  // size check below shows.
  twoRecords.insert(twoRecords.end(), 5800, '\x07');
  WriteBytes(file, twoRecords);
  const DrawingRecord d = ReadDrawingFile(file);
  EXPECT_EQ(d.points[1].name.str(), "B1'");
  WriteDrawingFile(file, d);
  const auto written = FileBytes(file);
  ASSERT_EQ(written.size(), 5800u);
  // The cast is needed where char is signed: the FF bytes of the stored -1 would otherwise compare
  // as -1 against 255.
  EXPECT_TRUE(std::equal(written.begin(), written.end(), bytes.begin(),
                         [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
}

// One damaged file: HandMadeRecord with the byte at offset set to value, then cut to size. The
// error must contain messagePart, which ties the failure to the intended damage.
struct BadFile {
  const char* what;
  std::size_t size;
  std::size_t offset;
  std::uint8_t value;
  const char* messagePart;
};

class BadDrawingFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadDrawingFile, FailsNamingTheFileAndLeavesItUntouched) {
  const BadFile& bad = GetParam();
  testing::TestHome t;
  auto bytes = HandMadeRecord();
  // Patched before the resize, because the empty file case leaves no byte to write to afterwards.
  bytes[bad.offset] = bad.value;
  bytes.resize(bad.size);
  const std::vector<char> original(bytes.begin(), bytes.end());
  const auto file = t.home.SessionDrawing();
  WriteBytes(file, original);
  try {
    ReadDrawingFile(file);
    ADD_FAILURE() << bad.what << " was read";
  } catch (const FileFormatError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("sesion.vlk"), std::string::npos) << message;
    EXPECT_NE(message.find(bad.messagePart), std::string::npos) << message;
  }
  // The same damage must also stop an add before it draws or writes anything.
  EXPECT_THROW(
      t.model.AddPoint(false, ElementName::FromText("K\""), testing::Px(100), testing::Px(100), 0, 0),
      FileFormatError);
  EXPECT_TRUE(t.canvas.calls.empty());
  EXPECT_EQ(FileBytes(file), original);
}

INSTANTIATE_TEST_SUITE_P(Cases, BadDrawingFile,
                         ::testing::Values(BadFile{"short file", 5799, 0, 2, "5799"},
                                           BadFile{"empty file", 0, 0, 0, "0 байт"},
                                           BadFile{"point count 51", 5800, 0, 51, "51"},
                                           BadFile{"line count 51", 5800, 2408, 51, "51"},
                                           BadFile{"circle count 10", 5800, 5216, 10, "10"},
                                           BadFile{"name length 6 in use", 5800, 72, 6, "длина имени 6"},
                                           BadFile{"circle name length 9", 5800, 5246, 9, "длина имени 9"}),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, and the descriptions contain spaces.
                           return testing::CaseName(info.param.what);
                         });

TEST(DrawingFiles, BadNameLengthInAStaleSlotIsIgnored) {
  auto bytes = HandMadeRecord();
  // This is the name length of slot 2, outside the count of 2. Damage to the length at offset 72,
  // in slot 1, is refused by the cases above.
  bytes[104 + 16] = 200;
  const DrawingRecord d = DecodeDrawing(bytes.data(), bytes.size(), "test");
  EXPECT_EQ(d.pointCount, 2);
  EXPECT_LE(d.points[2].name.length, 5);
}

TEST(DrawingFiles, MissingFileOrFolder) {
  TempDir dir;
  try {
    ReadDrawingFile(dir.path() / "none.vlk");
    ADD_FAILURE();
  } catch (const FileFormatError&) {
    // Handlers are tried in order, so a format error ends up here even if it is also a FileError.
    ADD_FAILURE() << "a missing file is no format error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("none.vlk"), std::string::npos);
  }
  EXPECT_THROW(WriteDrawingFile(dir.path() / "no-folder" / "d.vlk", EmptyDrawing()), FileError);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "no-folder"));
}

}  // namespace
}  // namespace epure
