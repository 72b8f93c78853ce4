// The demo tasks that need the intersection and measuring tools are solved through the tool windows as a
// student solves them: the construction gives the answer's frontal projection, the link-line tool carries it
// down to the horizontal projection, and the solution test accepts the point.
#include "demo_store_fixture.h"
#include "tools/tool_number.h"

namespace epure::testing {
namespace {

class DemoCrossings : public DemoStoreWindowTest {
 protected:
  // Clicks on a drawn point, wherever the task put it.
  void PickPoint(const std::string& name) {
    const FoundPoint p = FindPoint(context.model.ReadSessionDrawing(), ElementName::FromText(name));
    ClickAndEnter(RoundToPixel(p.x), RoundToPixel(p.y), name);
  }
  // The base name at (row, column) of the name picker, chosen through "...", then Enter.
  void Name(int row, int column) {
    auto* button = Window()->findChild<QPushButton*>("nameButton");
    ASSERT_TRUE(button->isVisible()) << PromptText().toStdString();
    WhenModal([row, column](QWidget* picker) { ClickCell(picker, row, column); });
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(Edit(), Qt::Key_Return);
  }
  // Clicks the middle of a line and presses Enter.
  void PickLine(const std::string& a, const std::string& b) {
    const DrawingRecord drawing = context.model.ReadSessionDrawing();
    const FoundPoint p = FindPoint(drawing, ElementName::FromText(a)),
                     q = FindPoint(drawing, ElementName::FromText(b));
    ClickAndEnter(RoundToPixel((p.x + q.x) / 2), RoundToPixel((p.y + q.y) / 2), a + b);
  }
  // The horizontal projection of a frontal point, carried down its link line onto the line AB with the
  // vertical link-line menu and tool.
  void LinkDown(const std::string& frontal, const std::string& a, const std::string& b) {
    OpenToolWindow(context, kVerticalMenu);
    ASSERT_NE(OpenLinkMenuWidget(), nullptr);
    QTest::keyClicks(OpenLinkMenuWidget()->findChild<QLineEdit*>("entry"), "1");
    ASSERT_NE(Window(), nullptr) << "the menu opened no tool";
    PickPoint(frontal);
    PickLine(a, b);
    Name(BaseCell(frontal).first, BaseCell(frontal).second);
    ASSERT_TRUE(errors.codes.empty()) << "error " << errors.codes.front();
  }
  // The solution test on the point's two projections.
  void ExpectAccepted(const std::string& base) { EXPECT_TRUE(AnswerPasses(base)); }

  // The picker cell of a point's base name (the grid reads down its columns).
  static std::pair<int, int> BaseCell(const std::string& name) {
    static const char* const kBases[] = {"A",  "B",  "C",  "D",  "E",  "F",  "A1", "B1", "C1",
                                         "D1", "E1", "F1", "A2", "B2", "C2", "D2", "E2", "F2",
                                         "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9"};
    const std::string base = name.substr(0, name.size() - 1);
    for (int i = 0; i < 27; ++i)
      if (base == kBases[i]) return {i % 3, i / 3};
    ADD_FAILURE() << "no picker cell for " << name;
    return {0, 0};
  }
};

// C4: the upper crossing of the two frontal outlines is the highest point; its plan lies on the centres' y.
TEST_F(DemoCrossings, TwoSpheresThroughTheCirclesWindow) {
  Load(3, 4);
  OpenToolWindow(context, 12);
  const FoundCircle a = FindCircle(context.model.ReadSessionDrawing(), ElementName::FromText("R1\""));
  const FoundCircle b = FindCircle(context.model.ReadSessionDrawing(), ElementName::FromText("R3\""));
  ClickAndEnter(RoundToPixel(a.cx - a.radius), RoundToPixel(a.cy), "R1\"");  // the left end of A"'s outline
  ClickAndEnter(RoundToPixel(b.cx + b.radius), RoundToPixel(b.cy), "R3\"");  // the right end of B"'s outline
  Name(2, 0);                       // C: the first crossing, left of A" → B", is the upper one
  Name(0, 6);                       // 1
  ASSERT_TRUE(errors.codes.empty());
  ASSERT_LT(FindPoint(context.model.ReadSessionDrawing(), ElementName::FromText("C\"")).y,
            FindPoint(context.model.ReadSessionDrawing(), ElementName::FromText("1\"")).y);
  OpenToolWindow(context, kLineTool);
  PickPoint("A'");
  PickPoint("B'");
  LinkDown("C\"", "A'", "B'");
  ExpectAccepted("C");
}

// C5: the distance window reads the true length of the frontal AB, which becomes the radius of the sphere's
// outline; the crossing of the plane's trace with it farther from the profile plane is the answer.
TEST_F(DemoCrossings, SphereThroughAPointWithTheDistanceCircleAndLineCircleWindows) {
  Load(3, 5);
  OpenToolWindow(context, 9);
  PickPoint("A\"");
  PickPoint("B\"");
  const QString result = PromptText();
  ASSERT_TRUE(result.startsWith("Расстояние от A\" до B\" = ")) << result.toStdString();
  const QString radius = result.section(" = ", 1).section(". ", 0, 0);
  EXPECT_EQ(radius, "40,00");

  OpenToolWindow(context, 3);
  PickPoint("A\"");
  QTest::keyClicks(Edit(), radius + "\r");
  Name(0, 0);  // R1"
  ASSERT_FALSE(CircleNameFree(context.model.ReadSessionDrawing(), ElementName::FromText("R1\"")));

  OpenToolWindow(context, 11);
  ClickAndEnter(100, 90, "C\"D\"");
  ClickAndEnter(225, 210, "R1\"");  // the lowest point of the outline
  Name(0, 6);                       // 1: the crossing further right
  Name(1, 1);                       // E: the other one, larger x
  ASSERT_TRUE(errors.codes.empty());
  LinkDown("E\"", "A'", "B'");
  ExpectAccepted("E");
}

// E4: A"B" meets the cylinder's frontal projection where the line enters; its plan lies on A'B' on its link
// line.
TEST_F(DemoCrossings, LineIntoACylinderThroughTheLineCircleWindow) {
  Load(5, 4);
  OpenToolWindow(context, 11);
  ClickAndEnter(100, 38, "A\"B\"");
  ClickAndEnter(265, 190, "R1\"");  // the lowest point of the circle
  Name(0, 6);                       // 1: the crossing further right, farther from A
  Name(0, 1);                       // D: the entry, nearer A
  ASSERT_TRUE(errors.codes.empty());
  LinkDown("D\"", "A'", "B'");
  ExpectAccepted("D");
}

}  // namespace
}  // namespace epure::testing
