// Through the tool windows a name of the task drawing is picked into the control line as readable text, and
// the next tool finds the element by it, whatever its code page 1251 bytes would read as in UTF-8.
#include <QLabel>
#include <QPushButton>

#include "support/name_cases.h"
#include "tools_fixture.h"

namespace epure::testing {
namespace {

EPURE_PRINT_CASES_BY_NAME();

class NamesThroughTheWindows : public ToolWindowTest, public ::testing::WithParamInterface<LineNameCase> {
 protected:
  bool horizontal = GetParam().first.bytes.find('\'') != std::string::npos;
  int row = horizontal ? 300 : 100;
  std::string mark = horizontal ? "'" : "\"";

  NamesThroughTheWindows() {
    AddNamedLine(context.model, GetParam(), row);
    GivenPoint("C" + mark, 300, row);
  }

  QString PromptText() { return Window()->findChild<QLabel*>("prompt")->text(); }
  DrawingRecord Drawing() { return context.model.ReadSessionDrawing(); }

  // A click on the drawing, picked up by the tool's timer; the field's text once it shows.
  QString Picked(int x, int y) {
    Edit()->clear();
    ClickDrawing(x, y);
    WaitFor([&] { return !Edit()->text().isEmpty(); });
    return Edit()->text();
  }
};

TEST_P(NamesThroughTheWindows, ALinePickedInTheParallelToolThenItsEndInTheLineTool) {
  const LineNameCase& c = GetParam();
  OpenToolWindow(context, 4);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Picked(300, row), QString::fromStdString("C" + mark));
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(Picked(150, row + 25), QString::fromStdString(c.Text()));
  QTest::keyClick(Edit(), Qt::Key_Return);
  ASSERT_EQ(PromptText(), "Введите имя новой точки: ") << "the line's ends were not found";
  WhenModal([](QWidget* picker) { ClickCell(picker, 0, 1); });  // D
  QTest::mouseClick(Window()->findChild<QPushButton*>("nameButton"), Qt::LeftButton);
  QTest::keyClick(Edit(), Qt::Key_Return);
  ClickDrawing(400, row + 40);
  ASSERT_TRUE(WaitFor([&] { return Drawing().lineCount == 2; }));
  EXPECT_EQ(Drawing().lines[1].name2.str(), "D" + mark);
  CloseToolWindows(context);

  // The line tool joins the line's first end, picked by its text, to the new point.
  OpenToolWindow(context, 2);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Picked(100, row), QString::fromStdString(c.first.text));
  QTest::keyClick(Edit(), Qt::Key_Return);
  EXPECT_EQ(Picked(400, row + 50), QString::fromStdString("D" + mark));
  QTest::keyClick(Edit(), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return Drawing().lineCount == 3; }));
  EXPECT_EQ(Drawing().lines[2].name1.str(), c.first.bytes);
  EXPECT_EQ(Drawing().lines[2].name2.str(), "D" + mark);
  EXPECT_TRUE(errors.codes.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, NamesThroughTheWindows, ::testing::ValuesIn(LineNameCases()),
                         LineNameCaseName);

}  // namespace
}  // namespace epure::testing
