// The segment and line-at-angle windows solve the demo tasks A6 and A7 as a student would, and show a
// refusal.
#include <cmath>
#include <iomanip>
#include <sstream>

#include "demo_store_fixture.h"

namespace epure::testing {
namespace {

namespace fs = std::filesystem;

// Cells of the point name picker, read down its columns.
struct Cell {
  int row, column;
};
constexpr Cell kC{2, 0};
constexpr Cell kOne{0, 6};

class DemoTaskWindows : public DemoStoreWindowTest {
 protected:
  void TypeAndEnter(const char* text) {
    QTest::keyClicks(Edit(), text);
    QTest::keyClick(Edit(), Qt::Key_Return);
  }

  // The name chosen in the picker behind "...", then Enter.
  void NameAndEnter(Cell cell, const std::string& expected) {
    auto* button = Window()->findChild<QPushButton*>("nameButton");
    ASSERT_TRUE(button->isVisible());
    WhenModal([cell](QWidget* picker) { ClickCell(picker, cell.row, cell.column); });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(Edit()->text().toStdString(), expected);
    QTest::keyClick(Edit(), Qt::Key_Return);
  }

  // A coordinate as the student copies it from the information window: two decimals, comma.
  static std::string Typed(Fixed4 model) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << ToReal(model);
    std::string text = out.str();
    text[text.find('.')] = ',';
    return text;
  }
};

TEST_F(DemoTaskWindows, A6LengthLaidOffAlongAFrontalLine) {
  Load(1, 6);
  OpenToolWindow(context, 10);
  EXPECT_EQ(Window()->windowTitle(), "OTREZOK_FORM");
  ClickPointAndEnter("A\"");
  EXPECT_EQ(PromptText(), "Укажите вторую точку: ");
  ClickPointAndEnter("B\"");
  EXPECT_EQ(PromptText(), "Введите длину отрезка: ");
  TypeAndEnter("40");
  EXPECT_EQ(PromptText(), "Введите имя новой точки: ");
  NameAndEnter(kC, "C\"");
  EXPECT_EQ(PromptText(), "Укажите первую точку: ");
  ASSERT_FALSE(PointNameFree(context.model.ReadSessionDrawing(), ElementName::FromText("C\"")));

  // C' on the link line, at the depth of the frontal line.
  OpenToolWindow(context, 1);
  TypeAndEnter(
      Typed(PixelToModelX(FindPoint(context.model.ReadSessionDrawing(), ElementName::FromText("C\"")).x))
          .c_str());
  TypeAndEnter("30");
  NameAndEnter(kC, "C'");
  EXPECT_TRUE(errors.codes.empty());
  EXPECT_TRUE(AnswerPasses("C"));
}

TEST_F(DemoTaskWindows, A7HorizontalLineAtThirtyDegrees) {
  Load(1, 7);
  OpenToolWindow(context, 13);
  EXPECT_EQ(Window()->windowTitle(), "CORNERLINE_FORM");
  ClickAndEnter(186, 331, "A'");
  EXPECT_EQ(PromptText(), "Укажите прямую: ");
  ClickAndEnter(305, 371, "A'B'");
  EXPECT_EQ(PromptText(), "Введите угол: ");
  TypeAndEnter("30");
  NameAndEnter(kOne, "1'");
  EXPECT_EQ(PromptText(), "Укажите точку: ");
  ASSERT_FALSE(PointNameFree(context.model.ReadSessionDrawing(), ElementName::FromText("1'")));
  const DrawingRecord drawing = context.model.ReadSessionDrawing();
  ASSERT_EQ(drawing.lineCount, 3);
  EXPECT_EQ(drawing.lines[2].name1.str() + drawing.lines[2].name2.str(), "A'1'");

  // 30 mm from A' along the new line.
  const FoundPoint one = FindPoint(context.model.ReadSessionDrawing(), ElementName::FromText("1'"));
  OpenToolWindow(context, 10);
  ClickAndEnter(185, 330, "A'");
  ClickAndEnter(RoundToPixel(one.x), RoundToPixel(one.y), "1'");
  TypeAndEnter("30");
  NameAndEnter(kC, "C'");

  // C" at the height of the horizontal line.
  OpenToolWindow(context, 1);
  TypeAndEnter(
      Typed(PixelToModelX(FindPoint(context.model.ReadSessionDrawing(), ElementName::FromText("C'")).x))
          .c_str());
  QTest::keyClick(Edit(), Qt::Key_Return);  // Z instead of Y
  TypeAndEnter("50");
  NameAndEnter(kC, "C\"");
  EXPECT_TRUE(errors.codes.empty());
  EXPECT_TRUE(AnswerPasses("C"));
}

TEST_F(ToolWindowTest, AngleLineRefusalIsSaidInThePromptAndTheFieldMovesRight) {
  GivenPoint("A\"", 100, 200);
  GivenPoint("P\"", 200, 100);
  context.model.AddLine(ElementName::FromText("A\""), ElementName::FromText("P\""), true, ToFixed(100),
                        ToFixed(200), ToFixed(200), ToFixed(100), 0, 1);
  GivenPoint("T\"", 300, 10);
  OpenToolWindow(context, 13);
  ClickDrawing(300, 10);
  ASSERT_TRUE(WaitFor([&] { return Edit()->text() == "T\""; }));
  QTest::keyClick(Edit(), Qt::Key_Return);
  ClickDrawing(150, 150);
  ASSERT_TRUE(WaitFor([&] { return Edit()->text() == "A\"P\""; }));
  QTest::keyClick(Edit(), Qt::Key_Return);
  QTest::keyClicks(Edit(), "45");
  QTest::keyClick(Edit(), Qt::Key_Return);
  Edit()->setText("K\"");
  QTest::keyClick(Edit(), Qt::Key_Return);
  auto* prompt = Window()->findChild<QLabel*>("prompt");
  EXPECT_EQ(prompt->text(), "Нет места для новой точки в поле чертежа. Укажите точку: ");
  EXPECT_TRUE(PointNameFree(context.model.ReadSessionDrawing(), ElementName::FromText("K\"")));
  EXPECT_EQ(Edit()->x(), prompt->x() + prompt->width() + 5);
  EXPECT_GE(Edit()->width(), 150);  // room left to see the next name
  EXPECT_TRUE(context.state.PickPending);
}

}  // namespace
}  // namespace epure::testing
