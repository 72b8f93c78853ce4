// The demo tasks answered by link-line constructions are solved through the tool windows as a student does
// it — menus, clicks on the drawing, names from the picker — and the point built passes the solution test.
#include "demo_store_fixture.h"
#include "tools/tool_number.h"

namespace epure::testing {
namespace {

// Clicks the cell of a picker's grid that shows `text`.
void ClickCellWithText(QWidget* picker, const QString& text) {
  auto* grid = picker->findChild<QTableWidget*>("grid");
  ASSERT_NE(grid, nullptr);
  for (int r = 0; r < grid->rowCount(); ++r)
    for (int c = 0; c < grid->columnCount(); ++c)
      if (grid->item(r, c) && grid->item(r, c)->text() == text) return ClickCell(picker, r, c);
  ADD_FAILURE() << "no cell " << text.toStdString();
}

class DemoTasksThroughWindows : public DemoStoreWindowTest {
 protected:
  void Menu(int menu, const char* key) {
    OpenToolWindow(context, menu);
    ASSERT_NE(OpenLinkMenuWidget(), nullptr);
    QTest::keyClicks(OpenLinkMenuWidget()->findChild<QLineEdit*>("entry"), key);
    ASSERT_NE(Window(), nullptr) << "the menu opened no tool";
  }

  void Point(const std::string& name) {
    const DrawingRecord drawing = context.model.ReadSessionDrawing();
    const FoundPoint p = FindPoint(drawing, ElementName::FromText(name));
    const int x = RoundToPixel(p.x), y = RoundToPixel(p.y);
    if (PickPoint(drawing, p.x, p.y).hits.count > 1)
      WhenModal([name](QWidget* picker) { ClickCellWithText(picker, QString::fromStdString(name)); });
    ClickAndEnter(x, y, name);
  }

  void Line(const std::string& a, const std::string& b) {
    const DrawingRecord drawing = context.model.ReadSessionDrawing();
    const FoundPoint p = FindPoint(drawing, ElementName::FromText(a)),
                     q = FindPoint(drawing, ElementName::FromText(b));
    // A quarter along from its first end, away from where the lines of a task cross.
    ClickAndEnter(RoundToPixel((3 * p.x + q.x) / 4), RoundToPixel((3 * p.y + q.y) / 4), a + b);
  }

  void Circle(const std::string& name) {
    const FoundCircle c = FindCircle(context.model.ReadSessionDrawing(), ElementName::FromText(name));
    ClickAndEnter(RoundToPixel(c.cx + c.radius), RoundToPixel(c.cy), name);
  }

  // A new name: its base from the picker's grid (the picker adds the projection mark).
  void Name(const std::string& base, const std::string& expected) {
    WhenModal([base](QWidget* picker) { ClickCellWithText(picker, QString::fromStdString(base)); });
    QTest::mouseClick(Window()->findChild<QPushButton*>("nameButton"), Qt::LeftButton);
    ASSERT_EQ(Edit()->text().toStdString(), expected);
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_TRUE(errors.codes.empty()) << "refused with error " << errors.codes.front();
  }

  // The point is offered to the solution test, which accepts it.
  void ExpectSolved(const std::string& base) {
    CloseToolWindows(context);
    const std::vector<std::string> candidates = ListCandidates(context.model.ReadSessionDrawing());
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), base), candidates.end());
    EXPECT_TRUE(AnswerPasses(base));
  }
};

TEST_F(DemoTasksThroughWindows, B5PointOnAPlaneOfTwoParallelLines) {
  Load(2, 5);
  Menu(kHorizontalMenu, "1");
  Point("E\"");
  Line("A\"", "B\"");
  Name("1", "1\"");
  Point("E\"");
  Line("C\"", "D\"");
  Name("2", "2\"");
  Menu(kVerticalMenu, "1");
  Point("1\"");
  Line("A'", "B'");
  Name("1", "1'");
  Point("2\"");
  Line("C'", "D'");
  Name("2", "2'");
  OpenToolWindow(context, kLineTool);
  Point("1'");
  Point("2'");
  ASSERT_EQ(context.model.ReadSessionDrawing().lineCount, 5);
  Menu(kVerticalMenu, "1");
  Point("E\"");
  Line("1'", "2'");
  Name("E", "E'");
  ExpectSolved("E");
}

TEST_F(DemoTasksThroughWindows, B6PointOnAVerticalCylinder) {
  Load(2, 6);
  Menu(kVerticalMenu, "2");
  Point("E\"");
  Circle("R1'");
  Name("E", "E'");
  Name("1", "1'");
  ExpectSolved("E");
}

TEST_F(DemoTasksThroughWindows, D4LineCrossingAHorizontalPlaneOfLevel) {
  Load(4, 4);
  Menu(kHorizontalMenu, "1");
  Point("C\"");
  Line("A\"", "B\"");
  Name("E", "E\"");
  Menu(kVerticalMenu, "1");
  Point("E\"");
  Line("A'", "B'");
  Name("E", "E'");
  ExpectSolved("E");
}

TEST_F(DemoTasksThroughWindows, D5LineCrossingAFrontalPlaneOfLevel) {
  Load(4, 5);
  Menu(kHorizontalMenu, "1");
  Point("C'");
  Line("A'", "B'");
  Name("E", "E'");
  Menu(kVerticalMenu, "1");
  Point("E'");
  Line("A\"", "B\"");
  Name("E", "E\"");
  ExpectSolved("E");
}

}  // namespace
}  // namespace epure::testing
