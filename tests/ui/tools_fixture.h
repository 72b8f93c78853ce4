#pragma once
// A program context on a temporary home with a stand-in main window, and
// helpers that wait for the event loop and drive modal pickers, so that tool
// windows are tested headless without hanging.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "canvas/qimage_canvas.h"
#include "support/test_home.h"
#include "ui/app_context.h"
#include "ui/tools/tool_windows.h"

namespace epure::testing {

// The prompt label of a control-line window.
inline QLabel* Prompt(QWidget* window) { return window->findChild<QLabel*>("prompt"); }

// Waits (pumping events) until `condition` holds; false after a generous time.
inline bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > milliseconds) return false;
    QTest::qWait(10);
  }
  return true;
}

// Runs `action` on the next modal window to appear; closes it should the
// action leave it open, so that no test waits for ever.
inline void WhenModal(std::function<void(QWidget*)> action) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, action] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    poll->stop();
    poll->deleteLater();
    QPointer<QWidget> guard(modal);
    action(modal);
    QTimer::singleShot(2000, [guard] {
      if (guard) guard->close();
    });
  });
  poll->start();
}

// Clicks a cell of a picker's grid.
inline void ClickCell(QWidget* picker, int row, int column) {
  auto* grid = picker->findChild<QTableWidget*>("grid");
  ASSERT_NE(grid, nullptr);
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

class ToolWindowTest : public ::testing::Test {
 protected:
  TempDir dir;
  RecordingErrorSink errors;
  RecordingHelpSink help;
  AppContext context{dir.path(), errors, help};
  QWidget mainWindow;

  ToolWindowTest() {
    context.home.CreateFolders();
    EmptyDrawingFile(context.home.SessionDrawing());
    mainWindow.setWindowFlags(Qt::FramelessWindowHint);
    mainWindow.setGeometry(20, 10, 752, 586);
    mainWindow.show();
    context.mainWindow = &mainWindow;
  }
  ~ToolWindowTest() override { CloseToolWindows(context); }

  QWidget* Window() { return OpenToolWindowWidget(); }
  QLineEdit* Edit() { return Window()->findChild<QLineEdit*>("edit"); }

  // The main window's part of a click on the drawing at image pixel (x, y).
  void ClickDrawing(int x, int y) {
    if (!context.state.PickPending) return;
    context.state.PickX = x;
    context.state.PickY = y;
    context.state.PickPending = false;
  }

  void GivenPoint(const std::string& name, int x, int y) {
    context.model.AddPoint(true, ElementName::FromText(name), ToFixed(x), ToFixed(y), ToFixed(x + 5),
                           ToFixed(y));
  }
};

}  // namespace epure::testing
