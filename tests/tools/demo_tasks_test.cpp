// Every demo task is solvable on its own drawing, in every variant: the answer worked out from the given
// elements (a point built with the point tool's AddPoint, or a length, an angle or points typed) passes the
// solution test, and one past the tolerance fails it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "model/picker_names.h"
#include "model/projection.h"
#include "session/store/answer_kinds.h"
#include "session/store/answers.h"
#include "support/demo_store.h"
#include "support/file_bytes.h"
#include "support/test_home.h"

namespace epure {
namespace {

namespace fs = std::filesystem;
using testing::DemoAnswerFile;
using testing::DemoDrawingFile;
using testing::DemoVariantCount;
using testing::TempDir;
using testing::TestHome;

struct Vec {
  long double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(long double k, Vec a) { return {k * a.x, k * a.y, k * a.z}; }
long double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct Answer {
  std::string base;  // the name the student gives the answer point, without its projection mark
  Vec point;
};

// Reads the given elements of the task on the session drawing in model units.
class Drawing {
 public:
  explicit Drawing(DrawingModel& model) : model_(model) {}

  // A point given by both projections.
  Vec Point(const std::string& base) {
    const Vec frontal = Frontal(base);
    const Vec horizontal = Horizontal(base);
    EXPECT_EQ(frontal.x, horizontal.x) << base << " off its link line";
    return {frontal.x, horizontal.y, frontal.z};
  }
  // x and z of a frontal projection (y left 0).
  Vec Frontal(const std::string& base) {
    const FoundPoint p = Find(base + kFrontalMark);
    return {ToReal(PixelToModelX(p.x)), 0, ToReal(PixelToModelZ(p.y))};
  }
  // x and y of a horizontal projection (z left 0).
  Vec Horizontal(const std::string& base) {
    const FoundPoint p = Find(base + kHorizontalMark);
    return {ToReal(PixelToModelX(p.x)), ToReal(PixelToModelY(p.y)), 0};
  }
  long double Radius(const std::string& circle) {
    const FoundCircle c = FindCircle(model_.ReadSessionDrawing(), ElementName::FromText(circle));
    EXPECT_GT(c.radius, 0) << "no circle " << circle;
    return ToReal(c.radius) / 2;
  }

 private:
  FoundPoint Find(const std::string& name) {
    EXPECT_FALSE(PointNameFree(model_.ReadSessionDrawing(), ElementName::FromText(name)))
        << "no point " << name;
    return FindPoint(model_.ReadSessionDrawing(), ElementName::FromText(name));
  }
  DrawingModel& model_;
};

// The point of line AB at parameter t.
Vec Along(Vec a, Vec b, long double t) { return a + t * (b - a); }

// Where the line PQ meets the plane through A, B, C.
Vec LineMeetsPlane(Vec p, Vec q, Vec a, Vec b, Vec c) {
  const Vec normal = Cross(b - a, c - a);
  return Along(p, q, Dot(normal, a - p) / Dot(normal, q - p));
}

// The first of the two points where line AB meets the sphere, counted from A.
Vec LineMeetsSphereFromA(Vec a, Vec b, Vec centre, long double radius) {
  const Vec d = b - a;
  const Vec f = a - centre;
  const long double qa = Dot(d, d), qb = 2 * Dot(f, d), qc = Dot(f, f) - radius * radius;
  const long double disc = qb * qb - 4 * qa * qc;
  EXPECT_GT(disc, 0);
  return Along(a, b, (-qb - std::sqrt(disc)) / (2 * qa));
}

// Solutions of the demo tasks, keyed by section and task, worked out from the drawing alone.
using Solver = std::function<Answer(Drawing&)>;
const std::map<std::pair<int, int>, Solver>& Solvers() {
  static const std::map<std::pair<int, int>, Solver> solvers = {
      // The ratio of segments is kept in projection.
      {{1, 1},
       [](Drawing& d) {
         return Answer{"C", Along(d.Point("A"), d.Point("B"), 1.0L / 3)};
       }},
      // C on AB: its horizontal projection on A'B', on C's link line.
      {{1, 2},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), k = d.Frontal("C");
         const long double t = (k.x - a.x) / (b.x - a.x);
         EXPECT_NEAR(Along(a, b, t).z, k.z, 0.01) << "C\" not on A\"B\"";
         return Answer{"C", Along(a, b, t)};
       }},
      // A horizontal line 50 long, B farther from V than A.
      {{1, 3},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Frontal("B");
         EXPECT_EQ(a.z, b.z);
         return Answer{"B", {b.x, a.y + std::sqrt(50.0L * 50 - (b.x - a.x) * (b.x - a.x)), b.z}};
       }},
      // Horizontal trace: z = 0.
      {{1, 4},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B");
         return Answer{"C", Along(a, b, -a.z / (b.z - a.z))};
       }},
      // Frontal trace: y = 0.
      {{1, 5},
       [](Drawing& d) {
         const Vec c = d.Point("C"), e = d.Point("D");
         return Answer{"E", Along(c, e, -c.y / (e.y - c.y))};
       }},
      // A frontal line shows its true length in the frontal projection: C is 40 along AB from A.
      {{1, 6},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B");
         EXPECT_EQ(a.y, b.y) << "AB is no frontal line";
         const Vec ab = b - a;
         return Answer{"C", Along(a, b, 40 / std::sqrt(Dot(ab, ab)))};
       }},
      // Two horizontal lines meet at their true angle in plan: AB turned by 30 degrees about A towards V.
      {{1, 7},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B");
         EXPECT_EQ(a.z, b.z) << "AB is no horizontal line";
         const Vec ab = b - a;
         const Vec unit = (1 / std::sqrt(Dot(ab, ab))) * ab;
         const long double turn = 3.14159265358979323846L / 6;
         for (const long double sign : {1.0L, -1.0L}) {
           const Vec dir{unit.x * std::cos(sign * turn) - unit.y * std::sin(sign * turn),
                         unit.x * std::sin(sign * turn) + unit.y * std::cos(sign * turn), 0};
           const Vec c = a + 30 * dir;
           if (c.y < a.y) return Answer{"C", c};
         }
         ADD_FAILURE() << "no turn brings C nearer to V";
         return Answer{"C", a};
       }},
      // D in plane ABC from D": solve D" = A" + u(B" - A") + v(C" - A").
      {{2, 1},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Point("C"), k = d.Frontal("D");
         const Vec ab = b - a, ac = c - a, ak = k - a;
         const long double det = ab.x * ac.z - ac.x * ab.z;
         const long double u = (ak.x * ac.z - ac.x * ak.z) / det;
         const long double v = (ab.x * ak.z - ak.x * ab.z) / det;
         return Answer{"D", a + u * ab + v * ac};
       }},
      // Cone: the parallel through A, its radius shrinking linearly to the apex; A visible from the front.
      {{2, 2},
       [](Drawing& d) {
         const Vec s = d.Point("S"), k = d.Frontal("A");
         const long double base = d.Radius("R1'");
         EXPECT_NEAR(std::fabs(d.Frontal("P").x - s.x), base, 1e-9) << "outline and base circle disagree";
         const long double r = base * (s.z - k.z) / s.z;
         return Answer{"A", {k.x, s.y + std::sqrt(r * r - (k.x - s.x) * (k.x - s.x)), k.z}};
       }},
      // Sphere, upper half.
      {{2, 3},
       [](Drawing& d) {
         const Vec o = d.Point("O"), k = d.Horizontal("A");
         const long double r = d.Radius("R1\"");
         EXPECT_EQ(r, d.Radius("R2'"));
         const long double dx = k.x - o.x, dy = k.y - o.y;
         return Answer{"A", {k.x, k.y, o.z + std::sqrt(r * r - dx * dx - dy * dy)}};
       }},
      // Cylinder perpendicular to V, upper half.
      {{2, 4},
       [](Drawing& d) {
         const Vec o = d.Frontal("O"), k = d.Horizontal("A");
         const long double r = d.Radius("R1\"");
         return Answer{"A", {k.x, k.y, o.z + std::sqrt(r * r - (k.x - o.x) * (k.x - o.x))}};
       }},
      // Plane of the parallel lines AB and CD: E on the plane's horizontal at E's height.
      {{2, 5},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Point("C"), e = d.Point("D"), k = d.Frontal("E");
         const Vec ab = b - a, dc = e - c;
         EXPECT_NEAR(ab.x * dc.z - ab.z * dc.x, 0, 1e-9) << "A\"B\" and C\"D\" not parallel";
         const Vec one = Along(a, b, (k.z - a.z) / ab.z), two = Along(c, e, (k.z - c.z) / dc.z);
         return Answer{"E", Along(one, two, (k.x - one.x) / (two.x - one.x))};
       }},
      // Vertical cylinder: E' on the base circle, in front (larger y) since E is visible.
      {{2, 6},
       [](Drawing& d) {
         const Vec a = d.Horizontal("A"), k = d.Frontal("E");
         const long double r = d.Radius("R1'");
         return Answer{"E", {k.x, a.y + std::sqrt(r * r - (k.x - a.x) * (k.x - a.x)), k.z}};
       }},
      // Two planes cut by the level plane z = 40.
      {{3, 1},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Point("C");
         const Vec e1 = d.Point("D"), e2 = d.Point("E"), e3 = d.Point("F");
         const Vec n1 = Cross(b - a, c - a), n2 = Cross(e2 - e1, e3 - e1);
         const long double z = 40;
         const long double r1 = Dot(n1, a) - n1.z * z, r2 = Dot(n2, e1) - n2.z * z;
         const long double det = n1.x * n2.y - n2.x * n1.y;
         return Answer{"A1", {(r1 * n2.y - r2 * n1.y) / det, (n1.x * r2 - n2.x * r1) / det, z}};
       }},
      // Sphere and a frontally projecting plane: the higher end of the chord P"Q" cuts from the outline.
      {{3, 2},
       [](Drawing& d) {
         const Vec o = d.Point("O"), p = d.Frontal("P"), q = d.Frontal("Q");
         const Vec chord = LineMeetsSphereFromA(p, q, {o.x, 0, o.z}, d.Radius("R1\""));
         const Vec other = LineMeetsSphereFromA(q, p, {o.x, 0, o.z}, d.Radius("R1\""));
         const Vec top = chord.z > other.z ? chord : other;
         return Answer{"A", {top.x, o.y, top.z}};
       }},
      // Sphere and a vertical cylinder: highest where the cylinder comes nearest the sphere's axis.
      {{3, 3},
       [](Drawing& d) {
         const Vec o = d.Point("O"), g = d.Horizontal("G");
         const long double sphere = d.Radius("R1\""), cylinder = d.Radius("R3'");
         const Vec towards{o.x - g.x, o.y - g.y, 0};
         const long double distance = std::sqrt(Dot(towards, towards));
         const Vec near = g + (cylinder / distance) * towards;
         const long double gap = distance - cylinder;
         return Answer{"A", {near.x, near.y, o.z + std::sqrt(sphere * sphere - gap * gap)}};
       }},
      // Two spheres with a common frontal plane of symmetry: the upper crossing of their frontal outlines.
      {{3, 4},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B");
         const long double ra = d.Radius("R1\""), rb = d.Radius("R3\"");
         EXPECT_EQ(a.y, b.y);
         const Vec along = b - a;
         const long double distance = std::sqrt(Dot(along, along));
         const long double p = (ra * ra - rb * rb + distance * distance) / (2 * distance);
         const long double h = std::sqrt(ra * ra - p * p);
         const Vec middle = a + (p / distance) * along;
         const Vec up{-along.z / distance, 0, along.x / distance};
         return Answer{"C", middle + (up.z > 0 ? h : -h) * up};
       }},
      // Sphere through B, cut by the level plane of C"D": the radius is the true length of the frontal AB.
      {{3, 5},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B");
         const long double z = d.Frontal("C").z;
         EXPECT_EQ(z, d.Frontal("D").z);
         EXPECT_EQ(a.y, b.y) << "AB is no frontal";
         const long double radius = std::sqrt(Dot(b - a, b - a));
         return Answer{"E", {a.x + std::sqrt(radius * radius - (z - a.z) * (z - a.z)), a.y, z}};
       }},
      {{4, 1},
       [](Drawing& d) {
         return Answer{"F",
                       LineMeetsPlane(d.Point("D"), d.Point("E"), d.Point("A"), d.Point("B"), d.Point("C"))};
       }},
      {{4, 2},
       [](Drawing& d) {
         return Answer{"C", LineMeetsSphereFromA(d.Point("A"), d.Point("B"), d.Point("O"), d.Radius("R1\""))};
       }},
      // Vertical cylinder: the crossing in plan view, z along AB; it must lie between base and top.
      {{4, 3},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), g = d.Horizontal("G");
         const Vec flatA{a.x, a.y, 0}, flatB{b.x, b.y, 0};
         const Vec plan = LineMeetsSphereFromA(flatA, flatB, g, d.Radius("R1'"));
         const long double t = (plan.x - a.x) / (b.x - a.x);
         const Vec k = Along(a, b, t);
         EXPECT_GT(k.z, 0);
         EXPECT_LT(k.z, d.Frontal("U").z);
         return Answer{"C", k};
       }},
      // Horizontal plane of level through C" and D": z fixed.
      {{4, 4},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Frontal("C");
         EXPECT_EQ(c.z, d.Frontal("D").z);
         return Answer{"E", Along(a, b, (c.z - a.z) / (b.z - a.z))};
       }},
      // Frontal plane of level through C' and D': y fixed.
      {{4, 5},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Horizontal("C");
         EXPECT_EQ(c.y, d.Horizontal("D").y);
         return Answer{"E", Along(a, b, (c.y - a.y) / (b.y - a.y))};
       }},
      // The foot of the perpendicular from D.
      {{5, 1},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Point("C"), p = d.Point("D");
         const Vec n = Cross(b - a, c - a);
         return Answer{"F", p - (Dot(n, p - a) / Dot(n, n)) * n};
       }},
      // Equally far from H and V: y = z.
      {{5, 2},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B");
         return Answer{"C", Along(a, b, (a.z - a.y) / ((b.y - a.y) - (b.z - a.z)))};
       }},
      // Equally far from C and D: |A + t(B - A) - C|² = |A + t(B - A) - D|², linear in t.
      {{5, 3},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Point("C"), e = d.Point("D");
         const Vec dir = b - a;
         const long double t = (Dot(e - a, e - a) - Dot(c - a, c - a)) / (2 * Dot(dir, e - c));
         return Answer{"E", Along(a, b, t)};
       }},
      // Cylinder perpendicular to V: the crossing in the frontal view, y along AB; it must lie between the
      // bases.
      {{5, 4},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Frontal("C");
         const Vec flatA{a.x, 0, a.z}, flatB{b.x, 0, b.z};
         const Vec front = LineMeetsSphereFromA(flatA, flatB, {c.x, 0, c.z}, d.Radius("R1\""));
         const Vec k = Along(a, b, (front.x - a.x) / (b.x - a.x));
         EXPECT_GT(k.y, d.Horizontal("A1").y);
         EXPECT_LT(k.y, d.Horizontal("B1").y);
         return Answer{"D", k};
       }},
  };
  return solvers;
}

// The answer of a demo task that is a length (units), an angle (degrees) or several points.
struct KindSolution {
  AnswerKind kind = AnswerKind::kLength;
  long double value = 0;
  std::vector<Vec> points;
};

long double Length(Vec v) { return std::sqrt(Dot(v, v)); }
constexpr long double kDegreesPerRadian = 180 / 3.14159265358979323846L;

// Solutions of the demo tasks whose answer is not one point, worked out in space from the drawing alone.
using KindSolver = std::function<KindSolution(Drawing&)>;
const std::map<std::pair<int, int>, KindSolver>& KindSolvers() {
  static const std::map<std::pair<int, int>, KindSolver> solvers = {
      // The true length of AB.
      {{1, 8},
       [](Drawing& d) {
         return KindSolution{AnswerKind::kLength, Length(d.Point("B") - d.Point("A")), {}};
       }},
      // The angle of AB with H: its rise over its run in plan.
      {{1, 9},
       [](Drawing& d) {
         const Vec ab = d.Point("B") - d.Point("A");
         return KindSolution{
             AnswerKind::kAngle,
             std::atan2(std::fabs(ab.z), std::sqrt(ab.x * ab.x + ab.y * ab.y)) * kDegreesPerRadian,
             {}};
       }},
      // Both points where AB meets the sphere about O.
      {{4, 6},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), o = d.Point("O");
         const long double r = d.Radius("R1\"");
         EXPECT_EQ(r, d.Radius("R2'"));
         return KindSolution{
             AnswerKind::kPoints, 0, {LineMeetsSphereFromA(a, b, o, r), LineMeetsSphereFromA(b, a, o, r)}};
       }},
      // The distance from D to the plane ABC.
      {{5, 5},
       [](Drawing& d) {
         const Vec a = d.Point("A"), b = d.Point("B"), c = d.Point("C"), p = d.Point("D");
         const Vec n = Cross(b - a, c - a);
         return KindSolution{AnswerKind::kLength, std::fabs(Dot(n, p - a)) / Length(n), {}};
       }},
  };
  return solvers;
}

// What the student types: at most two decimals.
Fixed4 Typed(long double value) { return RoundFixed(std::nearbyintl(value * 100) * 100); }

class DemoTasks : public testing::WithDemoStore<> {
 protected:
  static fs::path AnswerFile(int variant) { return DemoAnswerFile(DemoStore(), variant); }
  static fs::path DrawingOf(int section, int task, int variant) {
    return DemoDrawingFile(DemoStore(), section, task, variant);
  }
  static fs::path AnswerTextFile(int variant) { return AnswerFile(variant).parent_path() / "answers.txt"; }
  static int Variants() { return DemoVariantCount(DemoStore()); }
  static void CheckWorkedOutAnswers(int variant);
};

TEST_F(DemoTasks, EveryTaskHasASolutionAndEverySolutionATask) {
  ASSERT_GE(Variants(), 10) << "the demo lesson gives ten workstations ten variants";
  for (int variant = 1; variant <= Variants(); ++variant) {
    const auto answers = ReadAnswers(AnswerFile(variant));
    const KindAnswerFile kinds = ReadAnswerText(AnswerTextFile(variant));
    EXPECT_TRUE(kinds.problems.empty());
    EXPECT_EQ(answers.size(), Solvers().size() + KindSolvers().size());
    for (const AnswerRecord& record : answers) {
      const bool kind = FindTaskAnswer(kinds, record.section, record.task).has_value();
      const std::pair<int, int> task{record.section, record.task};
      EXPECT_TRUE(kind ? KindSolvers().count(task) : Solvers().count(task))
          << "no solution for section " << record.section << " task " << record.task;
    }
  }
}

// A length or an angle typed as the measuring tool shows it passes, one past the tolerance fails; both
// points typed in the other order pass, one of them 2 units off fails.
TEST_F(DemoTasks, TheWorkedOutLengthAngleOrPointsPassAndAValuePastTheToleranceFails) {
  const KindAnswerFile kinds = ReadAnswerText(AnswerTextFile(1));
  for (const auto& [task, solver] : KindSolvers()) {
    SCOPED_TRACE("section " + std::to_string(task.first) + " task " + std::to_string(task.second));
    TestHome home;
    home.model.RedrawDrawing(ReadDrawingFile(DrawingOf(task.first, task.second, 1)),
                             {task.first, task.second});
    ASSERT_TRUE(home.errors.codes.empty()) << "the task drawing itself is refused";
    Drawing drawing(home.model);
    const KindSolution solution = solver(drawing);
    const std::optional<KindAnswer> stored = FindTaskAnswer(kinds, task.first, task.second);
    ASSERT_TRUE(stored.has_value()) << "answers.txt has no line for the task";
    ASSERT_EQ(stored->kind, solution.kind);
    if (solution.kind != AnswerKind::kPoints) {
      const long double tolerance = solution.kind == AnswerKind::kAngle ? 1 : 1.5;
      EXPECT_TRUE(CheckValueAnswer(*stored, Typed(solution.value)))
          << "worked out " << solution.value << ", stored " << ToReal(stored->value);
      EXPECT_FALSE(CheckValueAnswer(*stored, Typed(solution.value + tolerance + 0.01L)));
      EXPECT_FALSE(CheckValueAnswer(*stored, Typed(solution.value - tolerance - 0.01L)));
      continue;
    }
    std::vector<ModelPoint> typed;
    for (auto p = solution.points.rbegin(); p != solution.points.rend(); ++p)
      typed.push_back({Typed(p->x), Typed(p->y), Typed(p->z)});
    EXPECT_TRUE(CheckPointsAnswer(*stored, typed));
    typed.back().y += ToFixed(2);
    EXPECT_FALSE(CheckPointsAnswer(*stored, typed));
  }
}

// Each section has a task whose variants differ, in the drawing and in the answer.
TEST_F(DemoTasks, EverySectionHasATaskWithVariantsOfTheirOwn) {
  for (int section = 1; section <= 5; ++section) {
    bool varies = false;
    for (const AnswerRecord& record : ReadAnswers(AnswerFile(1))) {
      if (record.section != section) continue;
      std::set<std::string> drawings;
      std::set<std::tuple<Fixed4, Fixed4, Fixed4>> answers;
      for (int variant = 1; variant <= Variants(); ++variant) {
        drawings.insert(testing::ReadBytes(DrawingOf(record.section, record.task, variant)));
        for (const AnswerRecord& answer : ReadAnswers(AnswerFile(variant)))
          if (answer.section == record.section && answer.task == record.task)
            answers.insert({answer.x, answer.y, answer.z});
      }
      varies = varies || (static_cast<int>(drawings.size()) == Variants() &&
                          static_cast<int>(answers.size()) == Variants());
    }
    EXPECT_TRUE(varies) << "section " << section << " has no task with " << Variants()
                        << " different variants";
  }
}

TEST_F(DemoTasks, TheWorkedOutAnswerBuiltOnTheDrawingPassesAndAPointTwoUnitsOffFails) {
  for (int variant = 1; variant <= Variants(); ++variant) {
    SCOPED_TRACE("variant " + std::to_string(variant));
    CheckWorkedOutAnswers(variant);
  }
}

void DemoTasks::CheckWorkedOutAnswers(int variant) {
  for (const AnswerRecord& record : ReadAnswers(AnswerFile(variant))) {
    const auto solver = Solvers().find({record.section, record.task});
    if (solver == Solvers().end()) continue;
    SCOPED_TRACE("section " + std::to_string(record.section) + " task " + std::to_string(record.task));

    // The task is put on the screen as the task selection does it.
    TestHome home;
    home.state.AutomaticMode = true;
    home.model.RedrawDrawing(ReadDrawingFile(DrawingOf(record.section, record.task, variant)),
                             {record.section, record.task});
    ASSERT_TRUE(home.errors.codes.empty()) << "the task drawing itself is refused";
    Drawing drawing(home.model);
    const Answer answer = solver->second(drawing);
    EXPECT_TRUE(PickerOffersBase(answer.base)) << "the student cannot name the answer " << answer.base;

    // The missing projections, built as the point tool builds them from typed coordinates.
    const Fixed4 x = Typed(answer.point.x), y = Typed(answer.point.y), z = Typed(answer.point.z);
    const std::string frontal = answer.base + kFrontalMark, horizontal = answer.base + kHorizontalMark;
    for (const auto& [name, row] :
         {std::make_pair(frontal, ModelZToPixel(z)), std::make_pair(horizontal, ModelYToPixel(y))}) {
      if (!PointNameFree(home.model.ReadSessionDrawing(), ElementName::FromText(name)))
        continue;  // given by the task
      home.state.SnapshotPending = true;
      home.model.AddPoint(false, ElementName::FromText(name), ModelXToPixel(x), row, ModelXToPixel(x) + 50000,
                          row);
      ASSERT_TRUE(home.errors.codes.empty()) << name << " refused with error " << home.errors.codes.front();
    }

    // The solution test: the point is offered, its coordinates read off its two projections.
    const DrawingRecord& session = home.model.ReadSessionDrawing();
    const std::vector<std::string> candidates = ListCandidates(session);
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), answer.base), candidates.end());
    const FoundPoint f = FindPoint(session, ElementName::FromText(frontal)),
                     h = FindPoint(session, ElementName::FromText(horizontal));
    const Fixed4 ax = PixelToModelX(f.x), ay = PixelToModelY(h.y), az = PixelToModelZ(f.y);
    EXPECT_TRUE(CheckAnswer(AnswerFile(variant), record.section, record.task, ax, ay, az))
        << "worked out " << ToReal(ax) << " " << ToReal(ay) << " " << ToReal(az) << ", stored "
        << ToReal(record.x) << " " << ToReal(record.y) << " " << ToReal(record.z);
    const Fixed4 off = ToFixed(2);
    EXPECT_FALSE(CheckAnswer(AnswerFile(variant), record.section, record.task, ax + off, ay, az));
    EXPECT_FALSE(CheckAnswer(AnswerFile(variant), record.section, record.task, ax, ay - off, az));
    EXPECT_FALSE(CheckAnswer(AnswerFile(variant), record.section, record.task, ax, ay, az + off));
  }
}

}  // namespace
}  // namespace epure
