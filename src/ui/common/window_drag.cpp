#include "ui/common/window_drag.h"

#include <QMouseEvent>
#include <QWidget>

namespace epure {

WindowDrag::WindowDrag(QWidget* window, std::function<bool()> allowed)
    : QObject(window), window_(window), allowed_(std::move(allowed)) {}

void WindowDrag::AddHandle(QWidget* handle) { handle->installEventFilter(this); }

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      dragging_ = true;
      pressGlobal_ = mouse->globalPosition().toPoint();
      windowAtPress_ = window_->pos();
      return true;
    }
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint shift = mouse->globalPosition().toPoint() - pressGlobal_;
      if (!allowed_ || allowed_()) window_->move(windowAtPress_ + shift);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (!dragging_) return false;
      dragging_ = false;
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace epure
