#pragma once
// The space model seen from a view: the frontal plane V and the horizontal
// plane H meeting in the axis x, the epure's elements on their planes, the
// points in space with their projecting rays, segments and spheres, all
// projected (parallel projection) onto a picture of a given size. H turns
// about x by `unfold` (0: upright space, 1: lying in V's plane, when the
// front view is the epure itself). The result is a list of plain 2-D
// primitives in painting order, which one painter draws for the window and
// for epure-tasks alike.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/drawing_record.h"
#include "model/space_model.h"

namespace epure {

// The view the window opens with: from the front, right and above, the x
// axis running left and H coming towards the viewer.
constexpr double kStartAzimuth = -30;   // degrees about the vertical; 0 faces V
constexpr double kStartElevation = 25;  // degrees above H
constexpr double kMaxElevation = 89;    // a turn stops short of looking straight down or up
constexpr double kMinZoom = 0.5;
constexpr double kMaxZoom = 6;

struct SpaceView {
  double azimuth = kStartAzimuth;
  double elevation = kStartElevation;
  double unfold = 0;  // 0..1
  double zoom = 1;
};

// The view turned by the given degrees and zoomed by a factor, held in its bounds.
SpaceView TurnedView(const SpaceView& view, double azimuth, double elevation, double zoomFactor = 1);
// The view `t` of the way (0..1) from `from` to `to`, every figure alike.
SpaceView BlendViews(const SpaceView& from, const SpaceView& to, double t);

struct Vec3 {
  double x = 0;  // model units: x along the axis, y towards the viewer, z up
  double y = 0;
  double z = 0;
};

struct ScreenPoint {
  double x = 0;  // picture pixels, y down
  double y = 0;
};

// Where a pixel of the epure lies in space: on V above the axis row, on H
// below it, H turned about x by `unfold`.
Vec3 EpurePixelInSpace(Fixed4 px, Fixed4 py, double unfold);

// The parallel projection of a view onto a picture `width` x `height`.
class SpaceProjector {
 public:
  SpaceProjector(const SpaceView& view, double width, double height);
  ScreenPoint operator()(const Vec3& p) const;
  // Larger is nearer the viewer.
  double Depth(const Vec3& p) const;
  // Picture pixels per model unit.
  double Scale() const { return scale_; }

 private:
  Vec3 right_, up_, towards_, pivot_;
  double centreX_, centreY_, scale_;
};

// What a primitive is drawn in; the painter maps each to a colour.
enum class SceneInk { kFrontalPlane, kHorizontalPlane, kAxis, kCondition, kSolution };
enum class SceneStroke { kThin, kBold, kDashed, kDotted };

struct ScenePolygon {
  std::vector<ScreenPoint> corners;
  SceneInk ink;
};

struct ScenePolyline {
  std::vector<ScreenPoint> points;
  SceneInk ink;
  SceneStroke stroke;
};

struct SceneMarker {
  ScreenPoint at;
  SceneInk ink;
  bool inSpace;  // a point in space (a dot); else a projection on a plane (a ring)
};

struct SceneDisc {
  ScreenPoint centre;
  double radius;
  SceneInk ink;
  double opacity;  // 1 in upright space, fading to 0 as H lies down, so that the epure shows its circles
};

struct SceneLabel {
  ScreenPoint at;    // the left end of the text's base line
  std::string text;  // UTF-8
  SceneInk ink;
};

// In painting order: planes back to front, what is drawn on them, spheres,
// rays, segments, markers and labels.
struct SpaceScene {
  std::vector<ScenePolygon> planes;
  std::vector<ScenePolyline> onPlanes;  // the axis and the epure's own lines and circles
  std::vector<SceneDisc> spheres;
  std::vector<ScenePolyline> rays;  // from each point in space to its projections, and on to the axis
  std::vector<ScenePolyline> segments;
  std::vector<SceneMarker> markers;
  std::vector<SceneLabel> labels;
  std::vector<ScreenPoint> pointPlaces;  // each point of the model, as SpaceModel::points
};

SpaceScene ProjectSpace(const DrawingRecord& drawing, const SpaceModel& model, const SpaceView& view,
                        double width, double height);

// The point in space within a few pixels of (x, y), the nearest one.
std::optional<std::size_t> SpacePointAt(const SpaceScene& scene, double x, double y);

}  // namespace epure
