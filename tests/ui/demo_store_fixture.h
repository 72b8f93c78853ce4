#pragma once
// The demo task store, built once per suite by epure-tasks from data/tasks, with a task put on the screen
// as the task selection puts it there, the steps of a student in the tool windows (menus, clicks, names from
// the picker, typed numbers), and the solution test run on the point a student built.
#include <QLabel>
#include <QPushButton>
#include <string>

#include "model/elements.h"
#include "model/projection.h"
#include "session/run/session_drawing.h"
#include "session/store/answers.h"
#include "support/demo_store.h"
#include "tools/tool_number.h"
#include "tools_fixture.h"

namespace epure::testing {

class DemoStoreWindowTest : public WithDemoStore<ToolWindowTest> {
 protected:
  // Task `task` of section `section` on the screen.
  void Load(int section, int task) {
    section_ = section;
    task_ = task;
    const std::filesystem::path file = DemoDrawingFile(DemoStore(), section, task);
    RedrawSessionDrawing(context.Services(), ReadDrawingFile(file));
    ASSERT_TRUE(errors.codes.empty());
  }

  QString PromptText() { return Window()->findChild<QLabel*>("prompt")->text(); }

  // A click on the drawing at image pixel (x, y), then Enter once the field shows `expected`.
  void ClickAndEnter(int x, int y, const std::string& expected) {
    ClickDrawing(x, y);
    ASSERT_TRUE(WaitFor([&] { return Edit()->text().toStdString() == expected; }))
        << "at " << x << ", " << y << " wanted " << expected << ", field shows "
        << Edit()->text().toStdString();
    QTest::keyClick(Edit(), Qt::Key_Return);
  }

  // Opens a link-line menu (kHorizontalMenu, kVerticalMenu) and chooses its entry `key`.
  void Menu(int menu, const char* key) {
    OpenToolWindow(context, menu);
    ASSERT_NE(OpenLinkMenuWidget(), nullptr);
    QTest::keyClicks(OpenLinkMenuWidget()->findChild<QLineEdit*>("entry"), key);
    ASSERT_NE(Window(), nullptr) << "the menu opened no tool";
  }

  // A click on a drawn point, choosing it in the candidate picker when other points lie under the click.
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

  // Types `text` into a numeric step of the open tool and presses Enter.
  void Number(const char* text) {
    QTest::keyClicks(Edit(), text);
    QTest::keyClick(Edit(), Qt::Key_Return);
    ASSERT_TRUE(errors.codes.empty()) << "refused with error " << errors.codes.front();
  }

  // Clicks the cell of a picker's grid that shows `text`.
  static void ClickCellWithText(QWidget* picker, const QString& text) {
    auto* grid = picker->findChild<QTableWidget*>("grid");
    ASSERT_NE(grid, nullptr);
    for (int r = 0; r < grid->rowCount(); ++r)
      for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->item(r, c) && grid->item(r, c)->text() == text) return ClickCell(picker, r, c);
    ADD_FAILURE() << "no cell " << text.toStdString();
  }

  // A click on the point `name` wherever the task's variant put it, then Enter once the field shows it.
  void ClickPointAndEnter(const std::string& name) {
    const FoundPoint p = FindPoint(context.model.ReadSessionDrawing(), ElementName::FromText(name));
    ClickAndEnter(RoundToPixel(p.x), RoundToPixel(p.y), name);
  }

  // The solution test on point `base` of the loaded task: its coordinates read off its two projections.
  ::testing::AssertionResult AnswerPasses(const std::string& base) {
    const DrawingRecord drawing = context.model.ReadSessionDrawing();
    if (PointNameFree(drawing, ElementName::FromText(base + kFrontalMark)) ||
        PointNameFree(drawing, ElementName::FromText(base + kHorizontalMark)))
      return ::testing::AssertionFailure() << "the drawing lacks a projection of " << base;
    const FoundPoint f = FindPoint(drawing, ElementName::FromText(base + kFrontalMark));
    const FoundPoint h = FindPoint(drawing, ElementName::FromText(base + kHorizontalMark));
    const Fixed4 x = PixelToModelX(f.x), y = PixelToModelY(h.y), z = PixelToModelZ(f.y);
    if (CheckAnswer(DemoAnswerFile(DemoStore()), section_, task_, x, y, z))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << base << " at " << ToReal(x) << " " << ToReal(y) << " " << ToReal(z) << " is not the answer";
  }

  int section_ = 0;
  int task_ = 0;
};

}  // namespace epure::testing
