#pragma once
// Moves a top-level window while the left mouse button is held on one of its
// handles (a title strip, its caption, a panel). Other buttons never drag.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace epure {

// The place nearest to `wanted` (the window's top left corner) at which
// `strip` (in the window's coordinates) lies whole within `screen`; a strip
// wider or taller than the screen keeps its left or top edge on it.
QPoint KeepStripOnScreen(QPoint wanted, const QRect& strip, const QRect& screen);

class WindowDrag : public QObject {
  Q_OBJECT
 public:
  // `allowed` is asked at every move; a refusal leaves the window where it is.
  explicit WindowDrag(QWidget* window, std::function<bool()> allowed = {});

  void AddHandle(QWidget* handle);
  // While dragged, the window keeps `strip` (one of its children, the title
  // strip it is dragged by) whole on the screen, so that it can always be
  // taken and brought back.
  void KeepOnScreen(QWidget* strip);
  bool Dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QWidget* keptStrip_ = nullptr;
  std::function<bool()> allowed_;
  bool dragging_ = false;
  QPoint pressGlobal_;
  QPoint windowAtPress_;
};

}  // namespace epure
