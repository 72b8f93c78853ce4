/*
 * Turns a drawing record and its space model into flat picture primitives for a given view.
 * ProjectSpace runs a SceneBuilder, which places epure pixels on the planes through PixelInSpace,
 * takes model points as they are, and sends both through one SpaceProjector to the picture. The
 * unfold figure swings H and whatever lies on it, while the points in space stay put. TurnedView
 * and BlendViews produce the views to draw, and SpacePointAt searches the finished scene for the
 * point near a picture position.
 */
#include "model/space_view.h"

#include <algorithm>
#include <cmath>

#include "model/drawing_frame.h"
#include "model/projection.h"

namespace epure {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRightAngle = 90;
constexpr double kFullTurn = 360;
// The picture's shorter side spans twice this many model units at zoom 1:
// the unfolded epure (260 by 240 units) with a margin, and the upright
// planes but for a corner at the steepest views.
constexpr double kSceneRadius = 150;
// The middle of the planes' common edge, the column of the epure's middle.
constexpr double kMiddleX = 130;
constexpr double kPlaneDepth = 120;  // how far V rises and H reaches, model units
constexpr int kCircleSamples = 96;   // a circle on its plane is a polygon of this many sides
constexpr double kHitRadius = 7;     // pixels around a point in space that name it
constexpr ScreenPoint kLabelOffset{6, -6};
constexpr double kAxisOverhang = 8;  // the axis runs this far past the planes, model units
constexpr double kPlaneLabelInset = 8;

double Radians(double degrees) { return degrees * kPi / (2 * kRightAngle); }

// Pixels of the epure, as model units.
double UnitsX(double px) { return (kOriginColumnPixel - px) / kPixelsPerUnit; }
// Positive below the axis row and negative above it, as rows grow downwards; PixelInSpace negates
// it to get a height on V.
double UnitsBelowAxis(double py) { return (py - kAxisRowPixel) / kPixelsPerUnit; }

// A pixel 50 units below the axis lands at y = 50, z = 0 when unfold is 0, and at y = 0, z = -50
// when it is 1, straight below V as on the flat epure. The axis row is taken as V, but both
// branches give y = z = 0 there, so the planes meet without a gap.
Vec3 PixelInSpace(double px, double py, double unfold) {
  const double x = UnitsX(px);
  if (py <= kAxisRowPixel) return {x, 0, -UnitsBelowAxis(py)};
  const double y = UnitsBelowAxis(py);
  const double turn = Radians(unfold * kRightAngle);
  return {x, y * std::cos(turn), -y * std::sin(turn)};
}

// A point of H `y` units from the axis, turned by `unfold`.
Vec3 OnH(double x, double y, double unfold) {
  // Has to stay the same turn as in PixelInSpace, or the outline of H would part from the elements
  // drawn on it.
  const double turn = Radians(unfold * kRightAngle);
  return {x, y * std::cos(turn), -y * std::sin(turn)};
}

double Pixels(Fixed4 count) { return static_cast<double>(ToReal(count)); }

Vec3 Add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Brings an angle into the range above -180 up to and including 180: 270 becomes -90, and -180
// becomes 180. fmod keeps the sign of its argument, so both ends need a correction.
double Wrapped(double degrees) {
  double d = std::fmod(degrees, kFullTurn);
  if (d > kFullTurn / 2) d -= kFullTurn;
  if (d <= -kFullTurn / 2) d += kFullTurn;
  return d;
}

SceneInk InkOf(bool condition) { return condition ? SceneInk::kCondition : SceneInk::kSolution; }

// Serves for one Build call, which moves the scene out. It keeps references to the drawing and the
// model, so both must outlive it.
class SceneBuilder {
 public:
  SceneBuilder(const DrawingRecord& drawing, const SpaceModel& model, const SpaceView& view, double width,
               double height)
      : drawing_(drawing),
        model_(model),
        unfold_(std::clamp(view.unfold, 0.0, 1.0)),
        project_(view, width, height) {}

  // Primitives go to a separate list per layer, so the order of calls matters within a list:
  // circles come before lines in onPlanes, and projections before points in space in markers and
  // labels.
  SpaceScene Build() {
    AddPlanes();
    AddAxis();
    for (std::size_t i = 0; i < drawing_.circleCount; ++i) AddCircle(drawing_.circles[i]);
    for (std::size_t i = 0; i < drawing_.lineCount; ++i) AddLine(drawing_.lines[i]);
    for (const SpaceSphere& s : model_.spheres) AddSphere(s);
    for (const SpacePoint& p : model_.points) AddRays(p);
    for (const SpaceSegment& s : model_.segments) AddSegment(s);
    for (std::size_t i = 0; i < drawing_.pointCount; ++i) AddProjection(drawing_.points[i]);
    for (const SpacePoint& p : model_.points) AddSpacePoint(p);
    return std::move(scene_);
  }

 private:
  ScreenPoint At(const Vec3& p) const { return project_(p); }
  Vec3 Pixel(Fixed4 px, Fixed4 py) const { return PixelInSpace(Pixels(px), Pixels(py), unfold_); }
  static Vec3 InSpace(const SpacePoint& p) {
    return {static_cast<double>(ToReal(p.x)), static_cast<double>(ToReal(p.y)),
            static_cast<double>(ToReal(p.z))};
  }

  void Label(const Vec3& at, const std::string& text, SceneInk ink) {
    const ScreenPoint p = At(at);
    // The offset is added after projection, in picture pixels, so a label keeps its distance from
    // its point at whatever zoom.
    scene_.labels.push_back({{p.x + kLabelOffset.x, p.y + kLabelOffset.y}, text, ink});
  }

  void AddPlanes() {
    const double left = UnitsX(kFieldRightPixel);
    const double right = UnitsX(kFieldLeftPixel);
    const std::vector<Vec3> v{{left, 0, 0}, {right, 0, 0}, {right, 0, kPlaneDepth}, {left, 0, kPlaneDepth}};
    const std::vector<Vec3> h{
        {left, 0, 0}, {right, 0, 0}, OnH(right, kPlaneDepth, unfold_), OnH(left, kPlaneDepth, unfold_)};
    const auto polygon = [&](const std::vector<Vec3>& corners, SceneInk ink) {
      ScenePolygon plane{{}, ink};
      for (const Vec3& c : corners) plane.corners.push_back(At(c));
      return plane;
    };
    // Both planes have four corners, so comparing sums is the same as comparing mean depths; the
    // two corners they share on the axis cancel out.
    const auto depth = [&](const std::vector<Vec3>& corners) {
      double sum = 0;
      for (const Vec3& c : corners) sum += project_.Depth(c);
      return sum;
    };
    ScenePolygon back = polygon(v, SceneInk::kFrontalPlane);
    ScenePolygon front = polygon(h, SceneInk::kHorizontalPlane);
    // V is taken as the back plane unless H proves farther. In upright space at azimuth 0 and
    // elevation 25, H's sum is 240 * cos 25 = 218 against V's 240 * sin 25 = 101, so V stays
    // behind; at elevation 60 it is 120 against 208 and they swap.
    if (depth(h) < depth(v)) std::swap(back, front);
    scene_.planes = {back, front};
    Label({right - kPlaneLabelInset, 0, kPlaneDepth - kPlaneLabelInset}, "V", SceneInk::kAxis);
    Label(OnH(right - kPlaneLabelInset, kPlaneDepth - kPlaneLabelInset, unfold_), "H", SceneInk::kAxis);
  }

  void AddAxis() {
    const double left = UnitsX(kFieldRightPixel) - kAxisOverhang;
    const double right = UnitsX(kFieldLeftPixel) + kAxisOverhang;
    scene_.onPlanes.push_back({{At({left, 0, 0}), At({right, 0, 0})}, SceneInk::kAxis, SceneStroke::kThin});
    Label({right, 0, 0}, "x", SceneInk::kAxis);
  }

  // A straight piece of the epure from one pixel to another; it breaks
  // where it crosses the axis row, each part lying on its own plane.
  void AddEpureSegment(double px1, double py1, double px2, double py2, SceneInk ink) {
    const double axis = kAxisRowPixel;
    // Negative only when the ends lie strictly on opposite sides. Both recursive calls get an end
    // exactly on the axis, where the product is 0, so the recursion stops after one level. With
    // ends 20 pixels above and 60 below, t = 20 / 80 = 0.25.
    if ((py1 - axis) * (py2 - axis) < 0) {
      const double t = (axis - py1) / (py2 - py1);
      const double mx = px1 + t * (px2 - px1);
      AddEpureSegment(px1, py1, mx, axis, ink);
      AddEpureSegment(mx, axis, px2, py2, ink);
      return;
    }
    scene_.onPlanes.push_back({{At(PixelInSpace(px1, py1, unfold_)), At(PixelInSpace(px2, py2, unfold_))},
                               ink,
                               SceneStroke::kThin});
  }

  void AddLine(const LineRec& line) {
    AddEpureSegment(Pixels(line.x1), Pixels(line.y1), Pixels(line.x2), Pixels(line.y2),
                    InkOf(line.condition != 0));
  }

  // The part of the circle inside the field of its plane, as the epure draws it.
  void AddCircle(const CircleRec& circle) {
    const bool frontal = circle.name.str().find(kFrontalMark) != std::string::npos;
    const double top = frontal ? kFrontalTopPixel : kAxisRowPixel;
    const double bottom = frontal ? kAxisRowPixel : kHorizontalBottomPixel;
    const double cx = Pixels(circle.cx), cy = Pixels(circle.cy), r = Pixels(circle.radius);
    std::vector<ScreenPoint> samples;
    std::vector<bool> inside;
    for (int k = 0; k < kCircleSamples; ++k) {
      const double a = 2 * kPi * k / kCircleSamples;
      const double px = cx + r * std::cos(a), py = cy - r * std::sin(a);
      inside.push_back(px >= kFieldLeftPixel && px <= kFieldRightPixel && py >= top && py <= bottom);
      samples.push_back(At(PixelInSpace(px, py, unfold_)));
    }
    const SceneInk ink = InkOf(circle.condition != 0);
    // With no sample outside, the ring is closed by repeating its first point. Otherwise the walk
    // starts just after an outside sample, so an arc that passes from the last sample to the first
    // is not cut in two.
    const auto firstOut = std::find(inside.begin(), inside.end(), false);
    if (firstOut == inside.end()) {
      samples.push_back(samples.front());
      scene_.onPlanes.push_back({samples, ink, SceneStroke::kThin});
      return;
    }
    const std::size_t start = static_cast<std::size_t>(firstOut - inside.begin());
    ScenePolyline run{{}, ink, SceneStroke::kThin};
    // The last step comes back to the outside sample at start, which flushes the final run. If
    // just sample 10 is outside, the walk visits 11 to 95, then 0 to 9, then 10.
    for (std::size_t step = 1; step <= samples.size(); ++step) {
      const std::size_t k = (start + step) % samples.size();
      if (inside[k]) {
        run.points.push_back(samples[k]);
        continue;
      }
      // A single sample makes no line, so such a run is dropped.
      if (run.points.size() > 1) scene_.onPlanes.push_back(run);
      run.points.clear();
    }
  }

  // Under parallel projection a sphere shows as a circle of its own radius from every side, so
  // scaling the radius is enough.
  void AddSphere(const SpaceSphere& sphere) {
    const SpacePoint& centre = model_.points[sphere.centre];
    scene_.spheres.push_back({At(InSpace(centre)),
                              static_cast<double>(ToReal(sphere.radius)) * project_.Scale(),
                              InkOf(sphere.condition), 1 - unfold_});
  }

  void AddRays(const SpacePoint& p) {
    if (p.frontal == p.horizontal) return;  // on the axis
    const Vec3 space = InSpace(p);
    const SceneInk ink = InkOf(p.condition);
    for (const std::size_t slot : {p.frontal, p.horizontal}) {
      const PointRec& projection = drawing_.points[slot];
      // Uses the projection's own column, while the point in space has the mean of the two, so a
      // ray can lean slightly when the columns differ within the tolerance.
      const Vec3 onPlane = Pixel(projection.x, projection.y);
      const Vec3 onAxis{onPlane.x, 0, 0};
      scene_.rays.push_back({{At(space), At(onPlane)}, ink, SceneStroke::kDashed});
      scene_.rays.push_back({{At(onPlane), At(onAxis)}, ink, SceneStroke::kDotted});
    }
  }

  void AddSegment(const SpaceSegment& s) {
    const SpacePoint& a = model_.points[s.a];
    const SpacePoint& b = model_.points[s.b];
    scene_.segments.push_back({{At(InSpace(a)), At(InSpace(b))},
                               InkOf(s.condition),
                               s.bothProjections ? SceneStroke::kBold : SceneStroke::kThin});
  }

  void AddProjection(const PointRec& p) {
    const Vec3 at = Pixel(p.x, p.y);
    const SceneInk ink = InkOf(p.condition != 0);
    scene_.markers.push_back({At(at), ink, false});
    Label(at, p.name.text(), ink);
  }

  void AddSpacePoint(const SpacePoint& p) {
    const Vec3 at = InSpace(p);
    // Comes before the early return so that axis points get a place too; SpacePointAt returns an
    // index into this list, which must match the model's points.
    scene_.pointPlaces.push_back(At(at));
    if (p.frontal == p.horizontal) return;  // its projection's marker and name are the point itself
    const SceneInk ink = InkOf(p.condition);
    scene_.markers.push_back({At(at), ink, true});
    Label(at, Cp1251Text(p.name), ink);
  }

  static std::string Cp1251Text(const std::string& bytes) { return ElementName::FromBytes(bytes).text(); }

  const DrawingRecord& drawing_;
  const SpaceModel& model_;
  double unfold_;
  SpaceProjector project_;
  SpaceScene scene_;
};

}  // namespace

// Azimuth wraps round, while elevation and zoom stop at their limits; unfold is carried over
// unchanged.
SpaceView TurnedView(const SpaceView& view, double azimuth, double elevation, double zoomFactor) {
  SpaceView turned = view;
  turned.azimuth = Wrapped(view.azimuth + azimuth);
  turned.elevation = std::clamp(view.elevation + elevation, -kMaxElevation, kMaxElevation);
  turned.zoom = std::clamp(view.zoom * zoomFactor, kMinZoom, kMaxZoom);
  return turned;
}

SpaceView BlendViews(const SpaceView& from, const SpaceView& to, double t) {
  const auto blend = [t](double a, double b) { return a + (b - a) * t; };
  SpaceView view;
  // Turns the shorter way round: from 170 to -170 the difference -340 wraps to 20, so halfway is
  // 180 and not 0.
  view.azimuth = Wrapped(from.azimuth + Wrapped(to.azimuth - from.azimuth) * t);
  view.elevation = blend(from.elevation, to.elevation);
  view.unfold = blend(from.unfold, to.unfold);
  view.zoom = blend(from.zoom, to.zoom);
  return view;
}

Vec3 EpurePixelInSpace(Fixed4 px, Fixed4 py, double unfold) {
  return PixelInSpace(Pixels(px), Pixels(py), std::clamp(unfold, 0.0, 1.0));
}

SpaceProjector::SpaceProjector(const SpaceView& view, double width, double height) {
  const double a = Radians(view.azimuth);
  const double b = Radians(view.elevation);
  // The three vectors are of unit length and at right angles. At azimuth 0 and elevation 0, right
  // is -x, towards is +y and up is +z, so x grows to the left as on the epure. A negative azimuth
  // moves the viewer towards smaller x, the right-hand side.
  right_ = {-std::cos(a), std::sin(a), 0};
  towards_ = {std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), std::sin(b)};
  up_ = {-std::sin(a) * std::sin(b), -std::cos(a) * std::sin(b), std::cos(b)};
  // The middle of both planes, however far H has turned.
  const double turn = Radians(std::clamp(view.unfold, 0.0, 1.0) * kRightAngle);
  // This point lands in the middle of the picture. It moves from (130, 60, 60) in upright space to
  // (130, 0, 0) when unfolded, where V reaches 120 up and H 120 down from the axis.
  pivot_ = {kMiddleX, kPlaneDepth / 2 * std::cos(turn), kPlaneDepth / 2 * (1 - std::sin(turn))};
  centreX_ = width / 2;
  centreY_ = height / 2;
  // At zoom 1 a 600 by 400 picture gives 400 / 300 = 1.33 pixels per unit.
  scale_ = view.zoom * std::min(width, height) / (2 * kSceneRadius);
}

ScreenPoint SpaceProjector::operator()(const Vec3& p) const {
  const Vec3 d = Add(p, {-pivot_.x, -pivot_.y, -pivot_.z});
  return {centreX_ + scale_ * Dot(d, right_), centreY_ - scale_ * Dot(d, up_)};
}

// Measured from the origin and not from the pivot, so a single value means little; compare depths
// of the same view.
double SpaceProjector::Depth(const Vec3& p) const { return Dot(p, towards_); }

SpaceScene ProjectSpace(const DrawingRecord& drawing, const SpaceModel& model, const SpaceView& view,
                        double width, double height) {
  return SceneBuilder(drawing, model, view, width, height).Build();
}

std::optional<std::size_t> SpacePointAt(const SpaceScene& scene, double x, double y) {
  std::optional<std::size_t> nearest;
  double best = kHitRadius * kHitRadius;
  for (std::size_t i = 0; i < scene.pointPlaces.size(); ++i) {
    const double dx = scene.pointPlaces[i].x - x, dy = scene.pointPlaces[i].y - y;
    const double d = dx * dx + dy * dy;
    // A point exactly kHitRadius away still counts, and on a tie the later one wins, whose marker
    // is also later in the list.
    if (d <= best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace epure
