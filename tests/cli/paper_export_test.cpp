// A drawing goes on paper at true scale (100 mm of the model is 100 mm of the sheet at 1:1, 50 at 1:2) on the
// smallest sheet that holds it, a drawing too big is refused naming the scale that fits, nothing half-written
// is left behind, and the lesson's sheets carry every task of every variant with its condition.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <cstdlib>
#include <regex>

#include "model/cp1251.h"
#include "model/elements.h"
#include "support/case_names.h"
#include "support/demo_store.h"
#include "support/file_bytes.h"
#include "support/run_cli.h"
#include "support/test_home.h"
#include "tasks/task_store_layout.h"

namespace epure::testing {
namespace {
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;

// A drawing of one solution line, `length` model units long, level at row 200 and ending at column 440.
void WriteLevelSegment(const fs::path& file, int length) {
  // The segment grows to the left from a fixed right end, so only its length varies. It lies on
  // one row, which lets BlueWidth measure it by its horizontal extent alone.
  DrawingRecord drawing = EmptyDrawing();
  AppendLine(drawing,
             NewLine(ElementName::FromText("A\""), ElementName::FromText("B\""), false,
                     ToFixed(440 - kPixelsPerUnit * length), ToFixed(200), ToFixed(440), ToFixed(200), 0, 1));
  WriteDrawingFile(file, drawing);
}

// Collects only standard output and drops the command's exit status. A command that can't run
// gives an empty string, which shows up as a failed expectation in the caller. pclose waits for
// the command, so files it writes are finished on return.
std::string ShellOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, got);
    pclose(pipe);
  }
  return text;
}

// The page of a PDF at ten pixels a millimetre.
QImage PdfPage(const fs::path& pdf) {
  // 254 dots an inch is 10 a millimetre, so an A4 page 210 mm wide becomes about 2100 pixels. With
  // -singlefile only one page is drawn and no page number is added to the name, which is why the
  // image is loaded from the stem plus .png. If the conversion fails, the image is null and its
  // width 0.
  const fs::path stem = pdf.parent_path() / "page";
  ShellOutput("pdftoppm -r 254 -png -singlefile " + ShellQuoted(pdf.string()) + " " +
              ShellQuoted(stem.string()));
  return QImage(QString::fromStdString(stem.string() + ".png"));
}

// The limits leave out the pale pixels that smoothing puts at a line's edge, so they don't widen
// the measurement.
bool Blue(QRgb p) { return qBlue(p) > 180 && qRed(p) < 90 && qGreen(p) < 90; }
// Greys have nearly equal channels and pass as uncoloured, smoothed edges of black lines included.
// Pure blue differs by 255 between red and blue and counts.
bool Coloured(QRgb p) { return std::abs(qRed(p) - qBlue(p)) > 60 || std::abs(qRed(p) - qGreen(p)) > 60; }

// The width in millimetres of the blue pixels of a page at ten pixels a millimetre.
double BlueWidth(const QImage& page) {
  // The starting values are an empty range, so a page without blue ends with right < left and
  // gives 0. Both end columns count: 100 to 1099 is 1000 pixels, or 100 mm.
  int left = page.width(), right = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (Blue(page.pixel(x, y))) left = std::min(left, x), right = std::max(right, x);
  return right < left ? 0 : (right - left + 1) / 10.0;
}

// The longest blue segment of an SVG, in millimetres: its stroked groups' transforms applied to their points,
// the viewBox units turned to millimetres by the width.
double SvgBlueLength(const std::string& svg) {
  // A failed EXPECT doesn't stop the function, so the empty match is handled separately before its
  // groups are read.
  std::smatch m;
  EXPECT_TRUE(std::regex_search(svg, m, std::regex(R"re(width="([0-9.]+)mm"[^>]*viewBox="0 0 ([0-9.]+))re")));
  if (m.empty()) return 0;
  // A width of 210 mm over a viewBox 2100 units wide, for example, would make one unit 0.1 mm.
  const double mmPerUnit = std::stod(m[1]) / std::stod(m[2]);
  double longest = 0;
  // The body is matched with [\s\S] because a dot doesn't match line breaks, and lazily so that it
  // stops at the first closing tag instead of swallowing later groups.
  const std::regex group(
      R"re(<g [^>]*stroke="#0000ff"[^>]*transform="matrix\(([^)]*)\)"[^>]*>([\s\S]*?)</g>)re");
  for (auto g = std::sregex_iterator(svg.begin(), svg.end(), group); g != std::sregex_iterator(); ++g) {
    double a, b, c, d, e, f;
    // A transform that doesn't hold six numbers is skipped, since its points couldn't be placed.
    if (std::sscanf((*g)[1].str().c_str(), "%lf,%lf,%lf,%lf,%lf,%lf", &a, &b, &c, &d, &e, &f) != 6) continue;
    const std::string body = (*g)[2];
    // Takes any two numbers parted by a comma or a space as a point, so it reads path data and
    // point lists alike.
    const std::regex numbers(R"re((-?[0-9.]+)[, ](-?[0-9.]+))re");
    std::vector<std::pair<double, double>> points;
    for (auto n = std::sregex_iterator(body.begin(), body.end(), numbers); n != std::sregex_iterator(); ++n) {
      const double x = std::stod((*n)[1]), y = std::stod((*n)[2]);
      // The order of an SVG matrix: x' = ax + cy + e, y' = bx + dy + f. With matrix(2,0,0,2,10,0)
      // the point (5, 3) goes to (20, 6).
      points.emplace_back(a * x + c * y + e, b * x + d * y + f);
    }
    // Each point is measured against the one before it; a group with fewer than two adds nothing.
    for (std::size_t i = 1; i < points.size(); ++i)
      longest = std::max(longest, std::hypot(points[i].first - points[i - 1].first,
                                             points[i].second - points[i - 1].second));
  }
  return longest * mmPerUnit;
}

// One run of the export command and what must come of it. `status` decides how `paper` is read:
// the sheet's size on success, part of the error text otherwise.
struct ExportCase {
  const char* name;
  int length;  // of the segment, in model units
  const char* out;
  std::vector<std::string> options;
  int status;
  const char* paper;  // "WxH" in millimetres, or a piece of the refusal
  double measured;    // millimetres of the segment on paper, 0 when not measured
};

// `measured` is the length times the scale: 100 units at 1:2 give 50 mm, 40 at 2:1 give 80. The
// mono case has 0 because it has no blue to measure, and that 0 is what sends it to the colour
// check.
const ExportCase kExportCases[] = {
    {"PDF at 1:1 on A4 portrait", 100, "d.pdf", {}, 0, "210x297", 100},
    {"PDF at 1:2", 100, "d.pdf", {"--scale", "1:2"}, 0, "210x297", 50},
    {"PDF wide at 1:1 on A4 landscape", 200, "d.pdf", {"--scale", "1:1"}, 0, "297x210", 200},
    {"PDF at 2:1 on A3 landscape", 100, "d.pdf", {"--scale", "2:1"}, 0, "420x297", 200},
    {"SVG at 1:1", 100, "d.svg", {}, 0, "210x297", 100},
    {"SVG at 1:2", 100, "d.svg", {"--scale", "1:2"}, 0, "210x297", 50},
    {"SVG at 2:1 on A4 landscape", 40, "d.svg", {"--scale", "2:1"}, 0, "297x210", 80},
    {"Mono PDF has no colour", 100, "d.pdf", {"--mono"}, 0, "210x297", 0},
    {"Too big for A3 at 2:1 names 1:1", 200, "d.pdf", {"--scale", "2:1"}, 1, "в масштабе 1:1", 0},
};

class PaperExport : public ::testing::TestWithParam<ExportCase> {
 protected:
  TempDir dir;
};

TEST_P(PaperExport, TrueScaleOnTheSmallestSheet) {
  const ExportCase& c = GetParam();
  const fs::path drawing = dir.path() / "d.vlk", out = dir.path() / c.out;
  WriteLevelSegment(drawing, c.length);
  std::vector<std::string> args = {"export", drawing.string(), out.string()};
  args.insert(args.end(), c.options.begin(), c.options.end());
  const CliRun run = RunTasksTool(args, (dir.path() / "err.txt").string());
  // Stops here on a wrong status, since the output may not exist and the checks below would only
  // add noise.
  ASSERT_EQ(run.status, c.status) << run.err;
  // A refused export must name the scale that fits and leave no file behind.
  if (c.status != 0) {
    EXPECT_NE(run.err.find(c.paper), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
    return;
  }
  if (out.extension() == ".svg") {
    const std::string svg = ReadBytes(out);
    const std::string sizes = std::string(c.paper);
    // "210x297" splits at the x into 210 and 297.
    const std::string width = sizes.substr(0, sizes.find('x')), height = sizes.substr(sizes.find('x') + 1);
    // The width may be written as 210mm or 210.000mm. The height is matched only by its leading
    // digits.
    EXPECT_TRUE(std::regex_search(svg, std::regex("width=\"" + width + "(\\.0+)?mm\" height=\"" + height)))
        << svg.substr(0, 400);
    // The SVG's own coordinates are measured, without drawing it, so this checks the scale of the
    // geometry itself.
    EXPECT_NEAR(SvgBlueLength(svg), c.measured, 0.2);
    return;
  }
  const QImage page = PdfPage(out);
  // Rounding to whole millimetres absorbs a pixel or so that the conversion may add at the page's
  // edge.
  EXPECT_EQ(std::to_string(qRound(page.width() / 10.0)) + "x" + std::to_string(qRound(page.height() / 10.0)),
            c.paper);
  if (c.measured > 0) {
    // 0.2 mm is two pixels at this resolution, room for the line's thickness and smoothing at its
    // ends.
    EXPECT_NEAR(BlueWidth(page), c.measured, 0.2);
  }
  if (c.measured == 0) {
    // Counting first gives one failure with the number of coloured pixels instead of one for each.
    // The scale is then looked up in the extracted text, so it must be in the PDF as text.
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) coloured += Coloured(page.pixel(x, y));
    EXPECT_EQ(coloured, 0);
    EXPECT_NE(ShellOutput("pdftotext " + ShellQuoted(out.string()) + " -").find("М 1:1"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PaperExport, ::testing::ValuesIn(kExportCases),
                         [](const auto& info) { return CaseName(info.param.name); });

// Failures of the command: each must end with status 1, name the file or folder at fault and leave
// no output.
class PaperFaults : public ::testing::Test {
 protected:
  TempDir dir;
  CliRun Tool(const std::vector<std::string>& args) {
    return RunTasksTool(args, (dir.path() / "err.txt").string());
  }
};

TEST_F(PaperFaults, ADamagedDrawingIsNamedAndNothingIsWritten) {
  WriteBytes(dir.path() / "bad.vlk", "not a drawing");
  const CliRun run = Tool({"export", (dir.path() / "bad.vlk").string(), (dir.path() / "x.pdf").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("bad.vlk"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir.path() / "x.pdf"));
}

TEST_F(PaperFaults, AnUnwritableOutputIsNamedAndNothingIsLeft) {
  WriteLevelSegment(dir.path() / "d.vlk", 50);
  // The parent folder is missing on purpose, and the last check makes sure the export didn't
  // create it.
  const fs::path out = dir.path() / "no-such-folder" / "x.svg";
  const CliRun run = Tool({"export", (dir.path() / "d.vlk").string(), out.string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("x.svg"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(out.parent_path()));
}

TEST_F(PaperFaults, AMissingStoreIsNamed) {
  const CliRun run = Tool({"sheets", (dir.path() / "no-store").string(), (dir.path() / "s.pdf").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("no-store"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(dir.path() / "s.pdf"));
}

class LessonSheets : public WithDemoStore<::testing::Test> {
 protected:
  TempDir dir;
};

// Turns each run of spaces and line breaks into one space. Both the PDF's text and the condition
// pass through it, so the places where the page wraps its lines don't matter.
std::string Collapsed(std::string text) { return QString::fromStdString(text).simplified().toStdString(); }

TEST_F(LessonSheets, OnePagePerTaskOfEveryVariantWithItsCondition) {
  const fs::path out = dir.path() / "sheets.pdf";
  const CliRun run =
      RunTasksTool({"sheets", DemoStore().string(), out.string()}, (dir.path() / "err").string());
  ASSERT_EQ(run.status, 0) << run.err;
  // The expected number of pages is counted from the store: one for each .vlk file in every
  // section of every variant. A missing section folder makes directory_iterator throw and fails
  // the test.
  int tasks = 0;
  const int variants = DemoVariantCount(DemoStore());
  // The second variant is read below, so the store must hold at least two.
  ASSERT_GT(variants, 1);
  for (int v = 1; v <= variants; ++v)
    for (int section = 1; section <= tasks::kSectionCount; ++section)
      for (const auto& entry : fs::directory_iterator(tasks::DrawDir(DemoVariant(DemoStore(), v), section)))
        tasks += entry.path().extension() == ".vlk";
  const std::string info = ShellOutput("pdfinfo " + ShellQuoted(out.string()));
  // The line break after the number keeps 12 from matching 120. The spaces must be exactly those
  // pdfinfo prints.
  EXPECT_NE(info.find("Pages:           " + std::to_string(tasks) + "\n"), std::string::npos) << info;
  const std::string text = Collapsed(ShellOutput("pdftotext -raw " + ShellQuoted(out.string()) + " -"));
  EXPECT_NE(text.find("Вариант 2"), std::string::npos);
  // A condition of the second variant, with its own values, as the store holds it.
  const std::string condition =
      Collapsed(Cp1251ToUtf8(ReadBytes(tasks::StoryFile(DemoVariant(DemoStore(), 2), 1, 1))));
  // The store keeps conditions in CP1251 while pdftotext gives UTF-8, so the condition is
  // converted before the search.
  EXPECT_NE(text.find(condition), std::string::npos) << condition;
}

}  // namespace
}  // namespace epure::testing
