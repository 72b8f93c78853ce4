#pragma once
// Moves a top-level window while the left mouse button is held on one of its
// handles (a title strip, its caption, a panel). Other buttons never drag.
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

namespace epure {

class WindowDrag : public QObject {
  Q_OBJECT
 public:
  // `allowed` is asked at every move; a refusal leaves the window where it is.
  explicit WindowDrag(QWidget* window, std::function<bool()> allowed = {});

  void AddHandle(QWidget* handle);
  bool Dragging() const { return dragging_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  std::function<bool()> allowed_;
  bool dragging_ = false;
  QPoint pressGlobal_;
  QPoint windowAtPress_;
};

}  // namespace epure
