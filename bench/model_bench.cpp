// Costs of the drawing operations a student waits for: a whole rebuild, a pick, one added point; beside
// each, how many times it reads the drawing file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "canvas/qimage_canvas.h"
#include "model/drawing_model.h"

namespace epure {
namespace {

Fixed4 Px(long double pixels) { return RoundFixed(pixels * kFixedOne); }

class NoErrors : public ErrorSink {
 public:
  void ShowError(int) override {}
};

// Bytes this process has read through read system calls so far
// (/proc/self/io, "rchar"); -1 where the system does not tell.
long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return -1;
}

// How many whole drawing files one call of `operation` reads: the bytes read
// around it, less what looking at /proc costs, over the size of a drawing
// file. Reported beside the timings as "drawing_reads".
template <typename Operation>
double DrawingReadsOf(Operation operation) {
  const long long a = BytesReadSoFar();
  const long long b = BytesReadSoFar();
  operation();
  const long long c = BytesReadSoFar();
  if (a < 0) return -1;
  const long long probe = b - a;
  return static_cast<double>(c - b - probe) / static_cast<double>(layout::kDrawingRecordSize);
}

// A home folder under the temporary folder with a model drawing on a QImage.
class BenchHome {
 public:
  BenchHome()
      : root_(std::filesystem::temp_directory_path() /
              ("epure-bench-" + std::to_string(std::random_device{}()))),
        home_(root_),
        image_(kImageWidth, kImageHeight, QImage::Format_RGB32),
        canvas_(image_),
        model_(state_, home_, canvas_, errors_) {
    home_.CreateFolders();
    EmptyDrawingFile(home_.SessionDrawing());
  }
  ~BenchHome() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  DrawingModel& Model() { return model_; }
  const HomeFolder& Home() const { return home_; }

 private:
  std::filesystem::path root_;
  HomeFolder home_;
  QImage image_;
  QImageCanvas canvas_;
  SharedState state_;
  NoErrors errors_;
  DrawingModel model_;
};

ElementName Name(const std::string& text) { return ElementName::FromText(text); }

// 40 full-width lines, distinct and sloping.
void AddFullWidthLines(DrawingRecord& d) {
  for (int i = 0; i < kMaxLines; ++i) {
    LineRec& l = d.lines[d.lineCount++];
    l.name1 = Name("L" + std::to_string(i));
    l.name2 = Name("M" + std::to_string(i));
    l.x1 = Px(5);
    l.y1 = Px(12 + 6 * i);
    l.x2 = Px(526);
    l.y2 = Px(480 - 6 * i);
  }
}

// 20 points with both projections, 40 lines, 9 circles: a drawing at its limits.
DrawingRecord FullDrawing() {
  DrawingRecord d = EmptyDrawing();
  for (int i = 0; i < 20; ++i) {
    const std::string base = std::string(1, static_cast<char>('A' + i % 6)) + std::to_string(1 + i / 6);
    const long double x = 20 + 25 * i;
    for (const auto& [mark, y] : {std::pair<char, long double>{'"', 50 + 9 * i}, {'\'', 260 + 10 * i}}) {
      PointRec& p = d.points[d.pointCount++];
      p.name = Name(base + mark);
      p.x = Px(x);
      p.y = Px(y);
      p.labelX = Px(x + 4);
      p.labelY = Px(y - 14);
    }
  }
  AddFullWidthLines(d);
  for (int i = 0; i < kMaxCircles; ++i) {
    CircleRec& c = d.circles[d.circleCount++];
    c.name = Name("R" + std::to_string(i + 1) + (i % 2 ? "\"" : ""));
    c.centreName = Name(i % 2 ? "O\"" : "O'");
    c.cx = Px(30 + 55 * i);
    c.cy = Px(i % 2 ? 200 : 300);
    c.radius = Px(20 + 10 * i);
    c.labelX = c.cx;
    c.labelY = c.cy;
  }
  return d;
}

void BM_RebuildFullDrawing(benchmark::State& state) {
  BenchHome bench;
  WriteDrawingFile(bench.Home().SessionDrawing(), FullDrawing());
  for (auto _ : state) bench.Model().RebuildSessionDrawing({});
  const DrawingRecord after = ReadDrawingFile(bench.Home().SessionDrawing());
  state.counters["elements"] = after.pointCount + after.lineCount + after.circleCount;
}
BENCHMARK(BM_RebuildFullDrawing)->Unit(benchmark::kMillisecond);

void BM_PickLineMiss(benchmark::State& state) {
  BenchHome bench;
  DrawingRecord d = EmptyDrawing();
  AddFullWidthLines(d);
  WriteDrawingFile(bench.Home().SessionDrawing(), d);
  for (auto _ : state) benchmark::DoNotOptimize(PickLine(bench.Model().ReadSessionDrawing(), Px(265), Px(2)));
  state.counters["drawing_reads"] =
      DrawingReadsOf([&] { benchmark::DoNotOptimize(PickLine(bench.Model().ReadSessionDrawing(), Px(265), Px(2))); });
}
BENCHMARK(BM_PickLineMiss)->Unit(benchmark::kMicrosecond);

// A click near several points of a full drawing, as the point pick of a tool
// does it: one read of the drawing, then the pick on the record.
void BM_PickPointFullDrawing(benchmark::State& state) {
  BenchHome bench;
  WriteDrawingFile(bench.Home().SessionDrawing(), FullDrawing());
  const auto pick = [&] { return PickPoint(bench.Model().ReadSessionDrawing(), Px(45), Px(59)); };
  for (auto _ : state) benchmark::DoNotOptimize(pick());
  state.counters["hits"] = static_cast<double>(pick().hits.count);
  state.counters["drawing_reads"] = DrawingReadsOf([&] { benchmark::DoNotOptimize(pick()); });
}
BENCHMARK(BM_PickPointFullDrawing)->Unit(benchmark::kMicrosecond);

void BM_AddPoint(benchmark::State& state) {
  BenchHome bench;
  DrawingRecord d = FullDrawing();
  d.pointCount = 39;
  WriteDrawingFile(bench.Home().SessionDrawing(), d);
  for (auto _ : state) {
    bench.Model().AddPoint(false, Name("Z\""), Px(300), Px(100), Px(304), Px(86));
    state.PauseTiming();
    WriteDrawingFile(bench.Home().SessionDrawing(), d);
    state.ResumeTiming();
  }
  state.counters["drawing_reads"] =
      DrawingReadsOf([&] { bench.Model().AddPoint(false, Name("Z\""), Px(300), Px(100), Px(304), Px(86)); });
}
BENCHMARK(BM_AddPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace epure

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
