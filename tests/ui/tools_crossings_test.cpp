// The intersection and measuring windows work as a student meets them: clicks on the drawing pick the
// elements, the "..." button names the new points, Enter builds them, and a measured value stands in the
// prompt with the field pushed right of it.
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "model/elements.h"

#include "tools_fixture.h"

namespace epure::testing {
namespace {

// Drives the crossing, distance and angle tools from the first click to the stored or displayed
// result. The helpers put points, lines and circles straight into the model, then a test opens a
// tool by number and steps through its prompts with Pick and NameThroughThePicker. A click only
// leaves coordinates in the shared context state, so Pick waits until the expected name stands in
// the field before it sends Enter. The calls have to follow the order of the prompts; results are
// read back from the session drawing or from the prompt text.
class CrossingWindowTest : public ToolWindowTest {
 protected:
  // Adds an end point only while its name is free, so a line can start or end at a point that
  // already exists. The line takes the coordinates passed here, not those of the existing point,
  // so a reused name needs the same coordinates again.
  void GivenLine(const std::string& a, int ax, int ay, const std::string& b, int bx, int by) {
    if (PointNameFree(context.model.ReadSessionDrawing(), ElementName::FromText(a))) GivenPoint(a, ax, ay);
    if (PointNameFree(context.model.ReadSessionDrawing(), ElementName::FromText(b))) GivenPoint(b, bx, by);
    context.model.AddLine(ElementName::FromText(a), ElementName::FromText(b), true, ToFixed(ax), ToFixed(ay),
                          ToFixed(bx), ToFixed(by), 0, 1);
  }
  void GivenCircle(const std::string& name, const std::string& centre, int cx, int cy, int radius) {
    if (PointNameFree(context.model.ReadSessionDrawing(), ElementName::FromText(centre)))
      GivenPoint(centre, cx, cy);
    context.model.AddCircle(true, ElementName::FromText(name), ElementName::FromText(centre), ToFixed(cx),
                            ToFixed(cy), ToFixed(radius), ToFixed(cx + 40), ToFixed(cy), 0, 1);
  }
  // A click on the drawing, waiting for the name it brings, then Enter.
  void Pick(int x, int y, const std::string& expected) {
    ClickDrawing(x, y);
    // The name appears only once events have run; Enter sent straight after the click would come
    // too early. A failed assertion leaves this helper only, and the test carries on with its next
    // step.
    ASSERT_TRUE(WaitFor([&] { return Edit()->text().toStdString() == expected; }))
        << "got " << Edit()->text().toStdString();
    QTest::keyClick(Edit(), Qt::Key_Return);
  }
  // Chooses the base name at (row, column) of the picker through the "..." button, then Enter.
  void NameThroughThePicker(int row, int column) {
    auto* button = Window()->findChild<QPushButton*>("nameButton");
    ASSERT_TRUE(button->isVisible());
    // Armed before the button is clicked, because the picker is modal and holds that click until
    // it closes.
    WhenModal([row, column](QWidget* picker) { ClickCell(picker, row, column); });
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(Edit(), Qt::Key_Return);
  }
  // Searches a fresh copy of the drawing by full name, index mark included, so D" and D' are
  // different points. The result is empty when the point was not built, so tests assert it before
  // reading coordinates.
  std::optional<PointRec> Point(const std::string& name) {
    const DrawingRecord d = context.model.ReadSessionDrawing();
    for (int i = 0; i < d.pointCount; ++i)
      if (d.points[i].name.str() == name) return d.points[i];
    return std::nullopt;
  }
  void ExpectFieldRightOfThePrompt() {
    const QLabel* prompt = Prompt(Window());
    EXPECT_EQ(Edit()->x(), prompt->x() + prompt->width() + 5);
    // The right edge stays at 744, so a longer prompt narrows the field instead of pushing it out
    // of the window.
    EXPECT_EQ(Edit()->x() + Edit()->width(), 744);
  }
};

TEST_F(CrossingWindowTest, CrossLinesWindowAddsTheNamedCrossing) {
  GivenLine("A\"", 100, 100, "B\"", 300, 100);
  GivenLine("C\"", 200, 50, "D\"", 200, 150);
  OpenToolWindow(context, 8);
  EXPECT_EQ(Window()->windowTitle(), "CROSSLINES_FORM");
  EXPECT_EQ(context.state.ActiveTool, 8);
  EXPECT_EQ(Prompt(Window())->text(), "Укажите первую прямую: ");
  // Both clicks land one pixel beside their lines (y = 100 and x = 200), so this also checks that
  // a near miss still picks.
  Pick(150, 101, "A\"B\"");
  Pick(201, 70, "C\"D\"");
  EXPECT_EQ(Prompt(Window())->text(), "Введите имя новой точки: ");
  NameThroughThePicker(0, 2);  // A1
  const auto point = Point("A1\"");
  ASSERT_TRUE(point);
  EXPECT_EQ(point->x, ToFixed(200));
  EXPECT_EQ(point->y, ToFixed(100));
  EXPECT_EQ(Prompt(Window())->text(), "Укажите первую прямую: ");
  // The tool waits for a click again; ClickDrawing ignores clicks while this flag is false.
  EXPECT_TRUE(context.state.PickPending);
}

TEST_F(CrossingWindowTest, DistanceWindowShowsTheResultAndPushesTheFieldRight) {
  GivenPoint("A\"", 100, 100);
  GivenPoint("B\"", 120, 100);
  OpenToolWindow(context, 9);
  EXPECT_EQ(Window()->windowTitle(), "DISTANCE_FORM");
  const int before = Edit()->x();
  Pick(100, 100, "A\"");
  Pick(120, 100, "B\"");
  // The points are 20 pixels apart and the answer is 10,00: two pixels make one unit of the
  // displayed length.
  EXPECT_EQ(Prompt(Window())->text(), "Расстояние от A\" до B\" = 10,00. Укажите первую точку: ");
  EXPECT_GT(Edit()->x(), before);
  ExpectFieldRightOfThePrompt();
  EXPECT_EQ(context.model.ReadSessionDrawing().pointCount, 2);
}

TEST_F(CrossingWindowTest, AngleWindowShowsTheResult) {
  GivenLine("A\"", 100, 100, "B\"", 300, 100);
  GivenLine("C\"", 200, 50, "D\"", 200, 150);
  OpenToolWindow(context, 14);
  EXPECT_EQ(Window()->windowTitle(), "CORNER_FORM");
  Pick(150, 101, "A\"B\"");
  Pick(201, 70, "C\"D\"");
  EXPECT_EQ(Prompt(Window())->text(), "Угол между A\"B\" и C\"D\" = 90,00. Укажите первую прямую: ");
  ExpectFieldRightOfThePrompt();
  // Measuring goes on from the first step.
  Pick(150, 101, "A\"B\"");
  EXPECT_EQ(Prompt(Window())->text(), "Укажите вторую прямую: ");
}

TEST_F(CrossingWindowTest, LineCircleWindowNamesBothCrossings) {
  GivenCircle("R1\"", "A\"", 200, 150, 50);
  GivenLine("B\"", 230, 60, "C\"", 230, 240);
  OpenToolWindow(context, 11);
  EXPECT_EQ(Window()->windowTitle(), "CROSSLINCIR_FORM");
  Pick(231, 80, "B\"C\"");
  EXPECT_EQ(Prompt(Window())->text(), "Укажите окружность: ");
  Pick(250, 150, "R1\"");
  EXPECT_EQ(Prompt(Window())->text(), "Введите имя первой новой точки: ");
  NameThroughThePicker(0, 1);  // D
  EXPECT_EQ(Prompt(Window())->text(), "Введите имя второй новой точки: ");
  NameThroughThePicker(1, 1);  // E
  const auto lower = Point("D\"");
  const auto upper = Point("E\"");
  ASSERT_TRUE(lower && upper);
  // The line x = 230 passes 30 from the centre (200, 150) of a circle of radius 50, so the
  // crossings lie sqrt(2500 - 900) = 40 above and below it, at y = 190 and 110. The first name
  // goes to the larger y.
  EXPECT_EQ(lower->x, ToFixed(230));
  EXPECT_EQ(lower->y, ToFixed(190));
  EXPECT_EQ(upper->y, ToFixed(110));
  EXPECT_EQ(Prompt(Window())->text(), "Укажите прямую: ");
  EXPECT_FALSE(Window()->findChild<QPushButton*>("nameButton")->isVisible());
}

TEST_F(CrossingWindowTest, CirclesWindowNamesBothCrossings) {
  GivenCircle("R1'", "A'", 200, 350, 40);
  GivenCircle("R2'", "B'", 230, 350, 40);
  OpenToolWindow(context, 12);
  EXPECT_EQ(Window()->windowTitle(), "CROSSCIRCIR_FORM");
  // The clicks take the outermost left and right points of the two circles, where the other circle
  // is far away.
  Pick(160, 350, "R1'");
  Pick(270, 350, "R2'");
  NameThroughThePicker(2, 0);  // C
  NameThroughThePicker(0, 6);  // 1
  const auto upper = Point("C'");
  const auto lower = Point("1'");
  ASSERT_TRUE(upper && lower);
  // The centres are 30 apart, so the crossings lie at x = 215, and sqrt(1600 - 225) = 37.081 from
  // y = 350: 312.919 and 387.081, stored times 10000. Here the first name goes to the smaller y.
  EXPECT_EQ(upper->x, 2150000);
  EXPECT_EQ(upper->y, 3129190);
  EXPECT_EQ(lower->y, 3870810);
  EXPECT_EQ(Prompt(Window())->text(), "Укажите первую окружность: ");
}

}  // namespace
}  // namespace epure::testing
