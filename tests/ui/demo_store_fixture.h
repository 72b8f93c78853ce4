#pragma once
// The demo task store, built once per suite by epure-tasks from data/tasks, with a task put on the screen
// as the task selection puts it there, and the solution test run on the point a student built.
#include <QLabel>
#include <QPushButton>
#include <string>

#include "model/elements.h"
#include "model/projection.h"
#include "session/answers.h"
#include "session/session_drawing.h"
#include "support/demo_store.h"
#include "tools_fixture.h"

namespace epure::testing {

class DemoStoreWindowTest : public ToolWindowTest {
 protected:
  static void SetUpTestSuite() {
    store_ = new TempDir;
    BuildDemoStore(store_->path());
  }
  static void TearDownTestSuite() {
    delete store_;
    store_ = nullptr;
  }

  // Task `task` of section `section` on the screen.
  void Load(int section, int task) {
    section_ = section;
    task_ = task;
    const std::filesystem::path file = DemoDrawingFile(store_->path(), section, task);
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
    if (CheckAnswer(DemoAnswerFile(store_->path()), section_, task_, x, y, z))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << base << " at " << ToReal(x) << " " << ToReal(y) << " " << ToReal(z) << " is not the answer";
  }

  static inline TempDir* store_ = nullptr;
  int section_ = 0;
  int task_ = 0;
};

}  // namespace epure::testing
