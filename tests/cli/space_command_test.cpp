// epure-tasks space lists what a drawing's space model is built of and renders the window's picture of it;
// a drawing it cannot read is named with exit 1, words it does not take give exit 2.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/drawing_record.h"
#include "support/case_names.h"
#include "support/drawing_fixture.h"
#include "support/run_cli.h"
#include "support/test_home.h"

namespace epure {
namespace {

// Writes a small hand-made drawing to a temporary folder, runs `epure-tasks space` on it and
// checks the listing, the rendered pictures and the refusals. SpaceCommandTest prepares the
// drawing and puts the command word in front of the arguments; SpaceCommandWords reuses both for a
// table of bad command lines. Expected numbers can be worked out from the drawing's points, so
// changing PiercedSphere means changing the listing test too.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::CliRun;
using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;

// A sphere pierced by a line AB, with a lone C" and a D off its link line.
DrawingRecord PiercedSphere() {
  // Names ending in " and ' are the two projections of one point, and a pair shares its horizontal
  // coordinate: O" and O' are both at 265. C" has no partner, and D" at 100 and D' at 110 do not
  // line up, which gives the listing its two kinds of leftovers.
  return MakeDrawing(
      {MakePoint("O\"", 265, 130, true), MakePoint("O'", 265, 370, true), MakePoint("A\"", 385, 30, true),
       MakePoint("A'", 385, 370, true), MakePoint("B\"", 145, 210, true), MakePoint("B'", 145, 430, true),
       MakePoint("C\"", 200, 100), MakePoint("D\"", 100, 100), MakePoint("D'", 110, 300)},
      {MakeLine("A\"", 385, 30, "B\"", 145, 210, true), MakeLine("A'", 385, 370, "B'", 145, 430, true)},
      {MakeCircle("R1\"", "O\"", 265, 130, 60, true), MakeCircle("R2'", "O'", 265, 370, 60, true)});
}

class SpaceCommandTest : public ::testing::Test {
 protected:
  // The file is written before each test body starts, so the tests can pass `drawing` straight to
  // the tool.
  SpaceCommandTest() : drawing(dir.path() / "pierced.vlk") { WriteDrawingFile(drawing, PiercedSphere()); }

  // Takes the arguments by value because it inserts the command word into them.
  CliRun Tool(std::vector<std::string> args) {
    args.insert(args.begin(), "space");
    return testing::RunTasksTool(args, (dir.path() / "stderr.txt").string());
  }

  // Must stay declared before `drawing`, whose initializer uses its path; members are built in
  // order of declaration.
  testing::TempDir dir;
  fs::path drawing;
};

TEST_F(SpaceCommandTest, ListsPointsSegmentsSpheresAndWhatStaysUnpaired) {
  const CliRun run = Tool({drawing.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  // The values follow from the sheet: x = (525 - column) / 2, z = (250 - row of ") / 2, y = (row
  // of ' - 250) / 2. For B at column 145, rows 210 and 430, that gives 190, 90 and 20. The radius
  // halves likewise, 60 to 30. Points that do not pair up are listed at the end and get no space
  // coordinates.
  EXPECT_EQ(run.out,
            "point O 130 60 60\n"
            "point A 70 60 110\n"
            "point B 190 90 20\n"
            "segment A B\n"
            "sphere O 130 60 60 30\n"
            "unpaired C\"\n"
            "off-link D\" D'\n");
}

TEST_F(SpaceCommandTest, RendersThePictureAtTheSizeAsked) {
  const fs::path turned = dir.path() / "turned.png";
  const fs::path epure = dir.path() / "epure.png";
  // The drawing comes first here and last in the next call, so both orders of words are covered,
  // as is a negative value after an option.
  CliRun run = Tool({drawing.string(), "--png", turned.string(), "--size", "400x300", "--azimuth", "-40"});
  ASSERT_EQ(run.status, 0) << run.err;
  run = Tool({"--unfold", "1", "--azimuth", "0", "--elevation", "0", "--png", epure.string(), "--size",
              "400x300", drawing.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const QImage a(QString::fromStdString(turned.string()));
  const QImage b(QString::fromStdString(epure.string()));
  // A picture that failed to load has no size, so stopping here protects the pixel reads below.
  ASSERT_EQ(a.size(), QSize(400, 300));
  ASSERT_EQ(b.size(), QSize(400, 300));
  EXPECT_NE(a, b);
  // Both planes, the sphere and the lines: far more than a blank picture's colours.
  std::set<QRgb> colours;
  for (int y = 0; y < a.height(); y += 2)
    for (int x = 0; x < a.width(); x += 2) colours.insert(a.pixel(x, y));
  EXPECT_GT(colours.size(), 20u);
  // Unfolded and seen from the front, the axis runs across the middle row in the axis colour (red), and the
  // planes above and below it are not red.
  const auto green = [&b](int x, int y) { return QColor(b.pixel(x, y)).green(); };
  // With 300 rows the middle falls between rows 149 and 150, so the line may be drawn on either
  // and the lower green of the two is taken. Red has little green, while the light planes ten rows
  // away have much.
  EXPECT_LT(std::min(green(300, 149), green(300, 150)), 160);
  EXPECT_GT(green(300, 140), 200);
  EXPECT_GT(green(300, 160), 200);
}

TEST_F(SpaceCommandTest, NamesADrawingItCannotRead) {
  const fs::path missing = dir.path() / "missing.vlk";
  CliRun run = Tool({missing.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(missing.string()), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
  const fs::path damaged = dir.path() / "damaged.vlk";
  testing::WriteBytes(damaged, std::vector<char>{'n', 'o'});
  run = Tool({damaged.string(), "--png", (dir.path() / "x.png").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(damaged.string()), std::string::npos) << run.err;
  // A drawing that cannot be read must not leave a picture behind.
  EXPECT_FALSE(fs::exists(dir.path() / "x.png"));
  // Here the drawing is good and the output folder is absent: still exit 1, but the path named is
  // that of the picture.
  const fs::path nowhere = dir.path() / "no-such-folder" / "x.png";
  run = Tool({drawing.string(), "--png", nowhere.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(nowhere.string()), std::string::npos) << run.err;
}

// A command line that must be refused, with a piece of the complaint expected on stderr.
struct SpaceWords {
  const char* name;
  std::vector<std::string> args;  // after the drawing's own name
  const char* complaint;
};

// The table is a local static, so it is built on first use and the reference stays valid for the
// test registration that reads it. Several rows sit at or just past a limit: 1.5 for unfold, 90
// for elevation. "30deg" starts with a number, so it shows that trailing letters are refused too.
const std::vector<SpaceWords>& SpaceWordCases() {
  static const std::vector<SpaceWords> cases = {
      {"no drawing", {"--unfold", "1"}, "нужен ЧЕРТЁЖ.vlk"},
      {"two drawings", {"second.vlk"}, "лишнее слово"},
      {"unfold past one", {"--unfold", "1.5"}, "--unfold"},
      {"elevation straight down", {"--elevation", "90"}, "--elevation"},
      {"azimuth not a number", {"--azimuth", "30deg"}, "--azimuth"},
      {"size too small", {"--size", "10x10"}, "--size"},
      {"size without height", {"--size", "640"}, "--size"},
      {"value missing", {"--png"}, "после --png"},
      {"unknown option", {"--colour", "red"}, "неизвестный ключ --colour"},
  };
  return cases;
}

class SpaceCommandWords : public SpaceCommandTest, public ::testing::WithParamInterface<SpaceWords> {};

TEST_P(SpaceCommandWords, AreRefusedWithTheUsage) {
  std::vector<std::string> args = GetParam().args;
  // The row's name decides this: all rows but "no drawing" get the good drawing in front, so
  // renaming that row changes what it tests. In "two drawings" this makes second.vlk the surplus
  // word.
  if (std::string(GetParam().name) != "no drawing") args.insert(args.begin(), drawing.string());
  const CliRun run = Tool(args);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(GetParam().complaint), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("epure-tasks space ЧЕРТЁЖ.vlk"), std::string::npos) << "the usage follows";
  // Nothing may be listed even though the drawing itself is readable.
  EXPECT_TRUE(run.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, SpaceCommandWords, ::testing::ValuesIn(SpaceWordCases()),
                         [](const ::testing::TestParamInfo<SpaceWords>& info) {
                           return testing::CaseName(info.param.name);
                         });

}  // namespace
}  // namespace epure
