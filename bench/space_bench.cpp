// What turning the space model costs: the model rebuilt from the fullest drawing a file can hold and painted
// at the window's size, once per frame of a turn.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "canvas/space_painter.h"
#include "model/space_model.h"
#include "model/space_view.h"

namespace epure {
namespace {

constexpr int kPictureWidth = 624;
constexpr int kPictureHeight = 480;

ElementName Named(const std::string& text) { return ElementName::FromText(text); }

// Every slot of the record in use: 25 points in space (50 projections), a frontal and a horizontal line
// between each two neighbours (50 lines), four spheres and a lone circle (9 circles).
DrawingRecord FullDrawing() {
  DrawingRecord d = EmptyDrawing();
  constexpr int kPairs = static_cast<int>(layout::kPointSlots / 2);
  const auto column = [](int i) { return ToFixed(20 + 20 * i); };
  const auto front = [](int i) { return ToFixed(30 + 8 * i); };
  const auto top = [](int i) { return ToFixed(260 + 8 * i); };
  for (int i = 0; i < kPairs; ++i) {
    const std::string base = "P" + std::to_string(i + 1);
    d.points[d.pointCount++] = {column(i), front(i), Named(base + "\""), column(i) + ToFixed(5), front(i), 1};
    d.points[d.pointCount++] = {column(i), top(i), Named(base + "'"), column(i) + ToFixed(5), top(i), 0};
  }
  for (int i = 0; i < kPairs; ++i) {
    const int j = (i + 1) % kPairs;
    const std::string a = "P" + std::to_string(i + 1), b = "P" + std::to_string(j + 1);
    d.lines[d.lineCount++] = {
        Named(a + "\""), column(i), front(i), Named(b + "\""), column(j), front(j), 1, 0, 1};
    d.lines[d.lineCount++] = {Named(a + "'"), column(i), top(i), Named(b + "'"), column(j), top(j), 0, 0, 1};
  }
  for (int i = 0; i < 4; ++i) {
    const std::string c = "P" + std::to_string(3 * i + 2);
    const int at = 3 * i + 1;
    d.circles[d.circleCount++] = {
        column(at),  front(at),  Named(c + "\""), Named("R" + std::to_string(2 * i + 1) + "\""),
        ToFixed(30), column(at), front(at),       1,
        0,           1};
    d.circles[d.circleCount++] = {
        column(at),  top(at),    Named(c + "'"), Named("R" + std::to_string(2 * i + 2) + "'"),
        ToFixed(30), column(at), top(at),        0,
        0,           1};
  }
  d.circles[d.circleCount++] = {
      column(20), top(20), Named("P21'"), Named("R9'"), ToFixed(40), column(20), top(20), 0, 0, 1};
  return d;
}

void BM_SpaceRebuildAndRepaint(benchmark::State& state) {
  const DrawingRecord drawing = FullDrawing();
  QImage picture(kPictureWidth, kPictureHeight, QImage::Format_RGB32);
  SpaceView view;
  std::size_t drawn = 0;
  for (auto _ : state) {
    view = TurnedView(view, 1, 0);  // each frame of a turn sees the planes from a new side
    const SpaceModel model = BuildSpaceModel(drawing);
    const SpaceScene scene = ProjectSpace(drawing, model, view, kPictureWidth, kPictureHeight);
    QPainter painter(&picture);
    PaintSpaceScene(painter, QRectF(0, 0, kPictureWidth, kPictureHeight), scene, SpaceInks{});
    drawn = scene.planes.size() + scene.onPlanes.size() + scene.spheres.size() + scene.rays.size() +
            scene.segments.size() + scene.markers.size() + scene.labels.size();
    benchmark::DoNotOptimize(picture.constBits());
  }
  state.counters["elements"] = drawing.pointCount + drawing.lineCount + drawing.circleCount;
  state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_SpaceRebuildAndRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace epure
