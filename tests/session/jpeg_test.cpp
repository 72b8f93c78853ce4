// Attempt pictures survive a JPEG round trip; a bad file is an error, never a crash.
#include "session/records/jpeg.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <fstream>
#include <iterator>

#include "model/file_error.h"
#include "support/file_bytes.h"
#include "support/test_home.h"

namespace epure {
namespace {

using testing::TempDir;

// Pictures go through EncodeJpeg to disk and back through DecodeJpeg, and the tests compare the
// result or the error. This helper draws most of them: a white sheet with a blue block, a red
// block and one black line. JPEG loses detail, so sizes must match exactly but colours only within
// a tolerance measured by ChannelDistance. Damaged files are made by cutting or patching the bytes
// of a real JPEG, which keeps the rest of the file valid and isolates the one fault.
QImage DrawingLikeImage() {
  QImage image(545, 500, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.fillRect(0, 0, 100, 80, QColor(0, 0, 255));
  painter.fillRect(300, 300, 120, 100, QColor(255, 0, 0));
  painter.setPen(Qt::black);
  painter.drawLine(0, 250, 544, 250);
  return image;
}

using testing::ReadBytes;
using testing::WriteBytes;

// The result is the largest difference in one channel, not a sum: (250, 4, 0) against (255, 0, 0)
// gives 5. Alpha is ignored.
int ChannelDistance(QRgb a, QRgb b) {
  return std::max(
      {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(Jpeg, RoundTripKeepsSizeAndColours) {
  TempDir dir;
  const auto file = dir.path() / "attempt.jpg";
  const QImage original = DrawingLikeImage();
  EncodeJpeg(original, file);

  const std::string bytes = ReadBytes(file);
  ASSERT_GE(bytes.size(), 4u);
  // A JPEG stream starts with the bytes FF D8. The casts are needed because a plain char may be
  // signed, and FF would then compare as -1.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);

  const QImage decoded = DecodeJpeg(file);
  // This check is fatal because the pixels read below, up to (544, 499), exist only in a picture
  // of this size.
  ASSERT_EQ(decoded.size(), QSize(545, 500));
  // The points lie in the blue block, in the red block, on white and in the last corner, all away
  // from colour edges, where JPEG errors are largest.
  for (const QPoint p : {QPoint(50, 40), QPoint(360, 350), QPoint(200, 100), QPoint(544, 499)})
    EXPECT_LE(ChannelDistance(decoded.pixel(p), original.pixel(p)), 8) << p.x() << "," << p.y();
}

TEST(Jpeg, SinglePixelDotsKeepTheirColour) {
  // The axis frame is dotted with lone red pixels; they must stay red, not grey.
  TempDir dir;
  QImage dots(545, 500, QImage::Format_RGB32);
  dots.fill(Qt::white);
  for (int x = 5; x < 545; x += 10) dots.setPixel(x, 250, qRgb(255, 0, 0));
  EncodeJpeg(dots, dir.path() / "dots.jpg");
  const QImage decoded = DecodeJpeg(dir.path() / "dots.jpg");
  // The limit is looser than for flat areas because a lone dot is all edge. It still rules out
  // colour averaged over blocks of 2 by 2 pixels, where a red dot among three white ones would
  // keep only about a quarter of its colour.
  for (int x = 5; x < 545; x += 10)
    EXPECT_LE(ChannelDistance(decoded.pixel(x, 250), qRgb(255, 0, 0)), 40) << x;
}

TEST(Jpeg, LowerQualityGivesSmallerFile) {
  TempDir dir;
  QImage noisy(200, 200, QImage::Format_RGB32);
  // The formula makes neighbouring pixels differ strongly, so the quality setting has much detail
  // to discard. On a flat picture the two files could come out nearly the same size.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      noisy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (y * 53) % 256));
  EncodeJpeg(noisy, dir.path() / "best.jpg", 100);
  EncodeJpeg(noisy, dir.path() / "poor.jpg", 20);
  EXPECT_GT(std::filesystem::file_size(dir.path() / "best.jpg"),
            std::filesystem::file_size(dir.path() / "poor.jpg"));
}

TEST(Jpeg, EncodingReplacesAnExistingFile) {
  TempDir dir;
  const auto file = dir.path() / "attempt.jpg";
  WriteBytes(file, "old content that is not a picture");
  EncodeJpeg(DrawingLikeImage(), file);
  EXPECT_EQ(DecodeJpeg(file).size(), QSize(545, 500));
}

TEST(Jpeg, MissingFileIsFileErrorNamingTheFile) {
  TempDir dir;
  const auto file = dir.path() / "none.jpg";
  try {
    // The format error has its own handler ahead of FileError, so the test can tell a missing file
    // from one with bad content.
    DecodeJpeg(file);
    FAIL() << "no error";
  } catch (const FileFormatError&) {
    FAIL() << "a missing file is not a format error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("none.jpg"), std::string::npos);
  }
}

TEST(Jpeg, BadContentIsFormatError) {
  TempDir dir;
  const std::string jpeg = [&] {
    EncodeJpeg(DrawingLikeImage(), dir.path() / "good.jpg");
    return ReadBytes(dir.path() / "good.jpg");
  }();
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The last case loses only the final two bytes, the end marker, so the picture data is complete
  // and the file must still be refused. The longer cuts also lose picture data, or all of it.
  const Case cases[] = {
      {"empty", ""},
      {"text", "this is not a picture at all"},
      {"png signature", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(100, '\0')},
      {"header only", jpeg.substr(0, 20)},
      {"truncated half", jpeg.substr(0, jpeg.size() / 2)},
      {"cut before the end marker", jpeg.substr(0, jpeg.size() - 2)},
  };
  for (const Case& c : cases) {
    const auto file = dir.path() / "bad.jpg";
    WriteBytes(file, c.bytes);
    EXPECT_THROW(DecodeJpeg(file), FileFormatError) << c.name;
  }
}

// A small JPEG whose frame header claims another size: the picture data is
// that of the small one, so only the header check can tell the two apart.
std::string WithClaimedSize(std::string jpeg, int width, int height) {
  // The search stops at the first frame header, marked FF C0 for baseline or FF C2 for progressive
  // pictures. The bound i + 8 keeps the last byte patched below inside the string.
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
      // After the marker come two bytes of length and one of precision, then the height and the
      // width, each with its high byte first. A side of 65500 is written as FF DC.
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height & 0xFF);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width & 0xFF);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

TEST(Jpeg, PictureLargerThanAnyScreenIsRefusedFromItsHeader) {
  TempDir dir;
  EncodeJpeg(DrawingLikeImage(), dir.path() / "small.jpg");
  const std::string small = ReadBytes(dir.path() / "small.jpg");
  struct Case {
    const char* name;
    int width;
    int height;
  };
  // The middle rows pass each limit by one pixel on a single side. In the last row both sides are
  // allowed, so only a separate limit on the area can refuse it.
  const Case cases[] = {
      {"65500 a side", 65500, 65500},
      {"one column too wide", kMaxPictureSide + 1, 100},
      {"one row too high", 100, kMaxPictureSide + 1},
      {"sides allowed, area not", kMaxPictureSide, kMaxPictureSide},
  };
  for (const Case& c : cases) {
    const auto file = dir.path() / "huge.jpg";
    WriteBytes(file, WithClaimedSize(small, c.width, c.height));
    try {
      DecodeJpeg(file);
      ADD_FAILURE() << c.name << ": decoded";
    } catch (const FileFormatError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("слишком велико"), std::string::npos) << c.name << ": " << message;
      // The message must give the claimed size with the width first, which shows that the numbers
      // came from the patched header and not from the small picture's data.
      EXPECT_NE(message.find(std::to_string(c.width) + " × " + std::to_string(c.height)), std::string::npos)
          << c.name << ": " << message;
      EXPECT_NE(message.find("huge.jpg"), std::string::npos) << c.name;
    }
  }
}

TEST(Jpeg, PictureAtTheSideLimitIsRead) {
  TempDir dir;
  // The width is exactly the limit, which must still be accepted. With only two rows, the area
  // limit stays out of play.
  QImage wide(kMaxPictureSide, 2, QImage::Format_RGB32);
  wide.fill(Qt::white);
  EncodeJpeg(wide, dir.path() / "wide.jpg");
  EXPECT_EQ(DecodeJpeg(dir.path() / "wide.jpg").size(), wide.size());
}

TEST(Jpeg, UnwritableTargetIsFileError) {
  TempDir dir;
  // The encoder must report the missing parent folder and not create it.
  EXPECT_THROW(EncodeJpeg(DrawingLikeImage(), dir.path() / "missing-folder" / "a.jpg"), FileError);
}

TEST(Jpeg, APictureOverAnOldOneReplacesItWholeAndLeavesNoTemporary) {
  TempDir dir;
  const std::filesystem::path file = dir.path() / "1_1_10_00_00.jpg";
  {
    std::ofstream old(file, std::ios::binary);
    // The old file is 1048576 bytes long. Writing over it without cutting the tail would keep that
    // length, which the size check below would catch.
    old << std::string(1 << 20, 'x');  // longer than the new picture
  }
  EncodeJpeg(DrawingLikeImage(), file);
  EXPECT_EQ(DecodeJpeg(file).size(), DrawingLikeImage().size());
  EXPECT_LT(std::filesystem::file_size(file), std::uintmax_t{1} << 20);
  // The folder held only this picture, so another name found here would be a temporary file the
  // encoder left.
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename(), file.filename()) << "left behind: " << entry.path();
}

}  // namespace
}  // namespace epure
