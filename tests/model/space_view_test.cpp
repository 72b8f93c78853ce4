// Points of space land where a parallel projection puts them from each view, and at full unfolding the front
// view is the epure itself: every projection at its own place relative to the axis.
#include "model/space_view.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/case_names.h"
#include "support/drawing_fixture.h"

namespace epure {
namespace {

EPURE_PRINT_CASES_BY_NAME();

using testing::MakeCircle;
using testing::MakeDrawing;
using testing::MakeLine;
using testing::MakePoint;
using testing::Px;

// A picture 300 pixels square shows the scene at one pixel per model unit.
constexpr double kSide = 300;
constexpr double kNear = 1e-9;

struct ViewCase {
  const char* name;
  SpaceView view;
  Vec3 point;
  ScreenPoint expected;
};

// Upright planes turn about the middle of their box, (130, 60, 60), which lands in the picture's middle.
const ViewCase kViewCases[] = {
    {"front", {0, 0, 0, 1}, {30, 10, 100}, {250, 110}},
    {"front, the middle", {0, 0, 0, 1}, {130, 60, 60}, {150, 150}},
    {"from above", {0, 90, 0, 1}, {30, 10, 100}, {250, 100}},
    {"from the side of growing x", {90, 0, 0, 1}, {30, 10, 100}, {100, 110}},
    {"front, twice as near", {0, 0, 0, 2}, {30, 10, 100}, {350, 70}},
    {"front, H lying in V", {0, 0, 1, 1}, {30, 10, 100}, {250, 50}},
};

class SpaceViewTable : public ::testing::TestWithParam<ViewCase> {};

TEST_P(SpaceViewTable, PointLandsWhereExpected) {
  const ViewCase& c = GetParam();
  const ScreenPoint at = SpaceProjector(c.view, kSide, kSide)(c.point);
  EXPECT_NEAR(at.x, c.expected.x, kNear);
  EXPECT_NEAR(at.y, c.expected.y, kNear);
}

INSTANTIATE_TEST_SUITE_P(Views, SpaceViewTable, ::testing::ValuesIn(kViewCases),
                         [](const ::testing::TestParamInfo<ViewCase>& info) {
                           return testing::CaseName(info.param.name);
                         });

struct PixelCase {
  const char* name;
  long double px, py;
  double unfold;
  Vec3 expected;
};

const PixelCase kPixelCases[] = {
    {"frontal field", 125, 190, 0.5, {200, 0, 30}},
    {"axis row", 325, 250, 1, {100, 0, 0}},
    {"horizontal field upright", 125, 290, 0, {200, 20, 0}},
    {"horizontal field half turned", 125, 290, 0.5, {200, 20 * std::sqrt(0.5), -20 * std::sqrt(0.5)}},
    {"horizontal field lying in V", 125, 290, 1, {200, 0, -20}},
};

class EpurePixelTable : public ::testing::TestWithParam<PixelCase> {};

TEST_P(EpurePixelTable, LiesOnItsPlane) {
  const PixelCase& c = GetParam();
  const Vec3 p = EpurePixelInSpace(Px(c.px), Px(c.py), c.unfold);
  EXPECT_NEAR(p.x, c.expected.x, kNear);
  EXPECT_NEAR(p.y, c.expected.y, kNear);
  EXPECT_NEAR(p.z, c.expected.z, kNear);
}

INSTANTIATE_TEST_SUITE_P(Pixels, EpurePixelTable, ::testing::ValuesIn(kPixelCases),
                         [](const ::testing::TestParamInfo<PixelCase>& info) {
                           return testing::CaseName(info.param.name);
                         });

DrawingRecord PlaneTask() {
  return MakeDrawing(
      {MakePoint("A\"", 125, 190, true), MakePoint("A'", 125, 290, true), MakePoint("B\"", 325, 130),
       MakePoint("B'", 325, 480), MakePoint("C*", 400, 250), MakePoint("D'", 60, 300)},
      {MakeLine("A\"", 125, 190, "B\"", 325, 130, true), MakeLine("A'", 125, 290, "B'", 325, 480)},
      {MakeCircle("R1\"", "A\"", 125, 190, 30)});
}

// Where the epure puts a pixel in the picture of the front view at full unfolding: scaled about the axis's
// middle.
ScreenPoint OnEpure(double px, double py, const SpaceProjector& projector) {
  const double perPixel = projector.Scale() / 2;
  return {kSide / 2 + perPixel * (px - 265), kSide / 2 + perPixel * (py - 250)};
}

TEST(SpaceUnfolding, FrontViewOfTheUnfoldedPlanesIsTheEpure) {
  const DrawingRecord drawing = PlaneTask();
  const SpaceView epure{0, 0, 1, 1.5};
  const SpaceProjector projector(epure, kSide, kSide);
  const SpaceScene scene = ProjectSpace(drawing, BuildSpaceModel(drawing), epure, kSide, kSide);
  ASSERT_GE(scene.markers.size(), drawing.pointCount);
  for (std::size_t i = 0; i < drawing.pointCount; ++i) {
    const PointRec& p = drawing.points[i];
    const ScreenPoint expected = OnEpure(ToReal(p.x), ToReal(p.y), projector);
    EXPECT_NEAR(scene.markers[i].at.x, expected.x, kNear) << p.name.text();
    EXPECT_NEAR(scene.markers[i].at.y, expected.y, kNear) << p.name.text();
    EXPECT_FALSE(scene.markers[i].inSpace);
  }
  // The two lines, after the axis: each end where the epure draws it.
  ASSERT_GE(scene.onPlanes.size(), 4u);
  for (std::size_t i = 0; i < drawing.lineCount; ++i) {
    const LineRec& l = drawing.lines[i];
    const ScenePolyline& drawn = scene.onPlanes[scene.onPlanes.size() - drawing.lineCount + i];
    ASSERT_EQ(drawn.points.size(), 2u);
    EXPECT_NEAR(drawn.points[0].x, OnEpure(ToReal(l.x1), ToReal(l.y1), projector).x, kNear);
    EXPECT_NEAR(drawn.points[1].y, OnEpure(ToReal(l.x2), ToReal(l.y2), projector).y, kNear);
  }
  // A point in space hides behind its frontal projection; its ray to H is the link line.
  ASSERT_EQ(scene.pointPlaces.size(), 3u);
  EXPECT_NEAR(scene.pointPlaces[0].x, scene.markers[0].at.x, kNear);
  EXPECT_NEAR(scene.pointPlaces[0].y, scene.markers[0].at.y, kNear);
}

TEST(SpaceScenes, GivenAndBuiltElementsKeepTheirInks) {
  const DrawingRecord drawing = PlaneTask();
  const SpaceScene scene = ProjectSpace(drawing, BuildSpaceModel(drawing), SpaceView{}, kSide, kSide);
  EXPECT_EQ(scene.markers[0].ink, SceneInk::kCondition);
  EXPECT_EQ(scene.markers[2].ink, SceneInk::kSolution);
  ASSERT_EQ(scene.segments.size(), 1u);
  EXPECT_EQ(scene.segments[0].ink, SceneInk::kSolution);  // one of its projections is the student's
  EXPECT_EQ(scene.segments[0].stroke, SceneStroke::kBold);
  // Two points off the axis have two rays each and two links to the axis.
  EXPECT_EQ(scene.rays.size(), 8u);
  EXPECT_EQ(scene.planes.size(), 2u);
}

TEST(SpaceScenes, PlanesArePaintedBackToFront) {
  const DrawingRecord drawing = EmptyDrawing();
  const SpaceModel model = BuildSpaceModel(drawing);
  // Seen from behind V and above, V hides part of H; seen from the front and below, H hides part of V.
  EXPECT_EQ(ProjectSpace(drawing, model, {180, 60, 0, 1}, kSide, kSide).planes.back().ink,
            SceneInk::kFrontalPlane);
  EXPECT_EQ(ProjectSpace(drawing, model, {0, -60, 0, 1}, kSide, kSide).planes.back().ink,
            SceneInk::kHorizontalPlane);
}

TEST(SpaceScenes, CircleCutAtTheAxisLikeTheEpure) {
  // A frontal circle reaching below the axis shows only its part above it.
  const DrawingRecord drawing = MakeDrawing({}, {}, {MakeCircle("R1\"", "O\"", 200, 240, 40)});
  const SpaceScene scene = ProjectSpace(drawing, BuildSpaceModel(drawing), {0, 0, 1, 1}, kSide, kSide);
  ASSERT_EQ(scene.onPlanes.size(), 2u);  // the axis and one arc
  const SpaceProjector projector({0, 0, 1, 1}, kSide, kSide);
  for (const ScreenPoint& p : scene.onPlanes[1].points) EXPECT_LE(p.y, OnEpure(0, 250, projector).y + kNear);
}

TEST(SpaceScenes, SphereIsADiscOfItsRadius) {
  const DrawingRecord drawing =
      MakeDrawing({MakePoint("O\"", 265, 130), MakePoint("O'", 265, 370)}, {},
                  {MakeCircle("R1\"", "O\"", 265, 130, 80), MakeCircle("R2'", "O'", 265, 370, 80)});
  const SpaceScene scene = ProjectSpace(drawing, BuildSpaceModel(drawing), {0, 0, 0, 1}, kSide, kSide);
  ASSERT_EQ(scene.spheres.size(), 1u);
  EXPECT_NEAR(scene.spheres[0].radius, 40, kNear);
  EXPECT_NEAR(scene.spheres[0].centre.x, 150, kNear);
  EXPECT_NEAR(scene.spheres[0].centre.y, 150, kNear);
  EXPECT_NEAR(scene.spheres[0].opacity, 1, kNear);
  EXPECT_NEAR(ProjectSpace(drawing, BuildSpaceModel(drawing), {0, 0, 1, 1}, kSide, kSide).spheres[0].opacity,
              0, kNear);
}

TEST(SpaceScenes, PointUnderThePointerIsTheNearest) {
  SpaceScene scene;
  scene.pointPlaces = {{100, 100}, {104, 100}, {300, 300}};
  EXPECT_EQ(SpacePointAt(scene, 103, 101), 1u);
  EXPECT_EQ(SpacePointAt(scene, 99, 99), 0u);
  EXPECT_FALSE(SpacePointAt(scene, 200, 200));
}

TEST(SpaceViews, TurnsStayInBoundsAndBlendTheShortWay) {
  const SpaceView turned = TurnedView({170, 80, 0, 5}, 20, 30, 4);
  EXPECT_NEAR(turned.azimuth, -170, kNear);
  EXPECT_NEAR(turned.elevation, kMaxElevation, kNear);
  EXPECT_NEAR(turned.zoom, kMaxZoom, kNear);
  const SpaceView half = BlendViews({170, 20, 0, 1}, {-170, 0, 1, 1}, 0.5);
  EXPECT_NEAR(std::fabs(half.azimuth), 180, kNear);
  EXPECT_NEAR(half.elevation, 10, kNear);
  EXPECT_NEAR(half.unfold, 0.5, kNear);
}

}  // namespace
}  // namespace epure
