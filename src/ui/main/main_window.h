#pragma once
// DRAW_FORM: the main drawing window. It shows the drawing image, the palette
// of tools and service windows, the title strip with the time left, and the
// coordinate read-out; it captures clicks for the tools, runs the session
// clock once a second, and its closing ends the program.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "model/canvas_record.h"

class QAction;
class QMenu;
class QToolButton;

namespace epure {

struct AppContext;
class WindowDrag;
class TSPACE_FORM;
enum class Command;

// Image1: paints the drawing from the record of its paint calls at the
// screen's device pixel ratio and passes the mouse, in drawing pixels, to the
// window.
class DrawingImage : public QWidget {
  Q_OBJECT
 public:
  DrawingImage(const CanvasRecord& drawing, QWidget* parent);

 signals:
  void pressed(QPoint position, Qt::KeyboardModifiers modifiers);
  void moved(QPoint position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const CanvasRecord& drawing_;
};

class TDRAW_FORM : public QWidget {
  Q_OBJECT
 public:
  TDRAW_FORM(AppContext& context, QWidget* parent = nullptr);
  ~TDRAW_FORM() override;

  // Set when the answer file was missing at creation; the window must close.
  bool AnswerFileMissing() const { return answerFileMissing_; }
  // The task index could not be built from the store at the data path.
  bool TaskStoreUnusable() const { return taskStoreUnusable_; }

  QToolButton* SpeedButton(int number) const;
  QAction* MenuAction(const QString& name) const;
  QMenu* PopupMenu1() const { return popup_; }
  DrawingImage* Image1() const { return image_; }
  QWidget* Panel2() const { return titleStrip_; }
  QLabel* Label2() const { return workstation_; }
  QLabel* XPLabel1() const { return title_; }
  QLabel* XPLabel3() const { return timeLeft_; }
  QLabel* XPLabel4() const { return student_; }
  QLabel* KorLabel() const { return readout_; }
  QLabel* Memohelp() const { return bottom_; }
  QWidget* XPPanel2() const { return frame_; }
  QTimer& Timer1() { return clock_; }
  // The space model window while it is open; nullptr before it is first opened and after it closed.
  TSPACE_FORM* SpaceWindow() const;

  void TimerTimer();
  void UndoClick();
  // What palette button `number` does.
  void Run(int number);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void BuildTitleStrip();
  void BuildPalette();
  void BuildMenu();
  void ImagePressed(QPoint position, Qt::KeyboardModifiers modifiers);
  void Perform(Command command, int tool);
  void OpenTool(int tool);
  void RepaintDrawing();
  void PlaceStudentCaption(const QString& caption);
  void PlaceWorkstationNumber(const QString& number);
  void StartCalculator();
  void SaveDrawingPdf();

  AppContext& context_;
  QWidget* titleStrip_ = nullptr;
  QLabel* workstation_ = nullptr;
  QLabel* title_ = nullptr;
  QLabel* timeLeft_ = nullptr;
  QLabel* student_ = nullptr;
  QWidget* palette_ = nullptr;
  QLabel* readout_ = nullptr;
  QWidget* frame_ = nullptr;
  DrawingImage* image_ = nullptr;
  QLabel* bottom_ = nullptr;
  QMenu* popup_ = nullptr;
  WindowDrag* drag_ = nullptr;
  std::vector<QToolButton*> buttons_;  // the palette's, in the order of PaletteButtons()
  QPointer<TSPACE_FORM> space_;
  QTimer clock_;
  bool answerFileMissing_ = false;
  bool taskStoreUnusable_ = false;
  bool clockErrorShown_ = false;
};

// Creates and shows the main window over the background window. Returns
// nullptr when it closed at once: without an answer file, which ends the
// program, or when the task index could not be built (`taskStoreUnusable`
// then tells so, and the program goes on).
TDRAW_FORM* OpenMainWindow(AppContext& context, bool* taskStoreUnusable = nullptr);

// Puts the screen cursor back to the default.
void ResetScreenCursor();

}  // namespace epure
