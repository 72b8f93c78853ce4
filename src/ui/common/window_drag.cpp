/*
 * Turns mouse events on registered handles into moves of a window by filtering those events. A
 * press stores the pointer and window positions, each move adds the pointer's travel to them, and
 * the release ends the drag.
 */
#include "ui/common/window_drag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace epure {

QPoint KeepStripOnScreen(QPoint wanted, const QRect& strip, const QRect& screen) {
  // The lower bound is applied last, so it wins when the strip does not fit. With a screen of 0 to
  // 1919 and a strip of 0 to 296, a wanted 1800 becomes 1623 and -50 becomes 0.
  const auto keep = [](int at, int first, int last, int low, int high) {
    return std::max(std::min(at, high - last), low - first);
  };
  return {keep(wanted.x(), strip.left(), strip.right(), screen.left(), screen.right()),
          keep(wanted.y(), strip.top(), strip.bottom(), screen.top(), screen.bottom())};
}

WindowDrag::WindowDrag(QWidget* window, std::function<bool()> allowed)
    : QObject(window), window_(window), allowed_(std::move(allowed)) {}

void WindowDrag::AddHandle(QWidget* handle) { handle->installEventFilter(this); }

void WindowDrag::KeepOnScreen(QWidget* strip) { keptStrip_ = strip; }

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
      const QPoint pointer = mouse->globalPosition().toPoint();
      // Measured from the press and not from the previous move, so clamped or refused moves leave
      // no lasting offset.
      QPoint target = windowAtPress_ + pointer - pressGlobal_;
      const QScreen* screen = QGuiApplication::screenAt(pointer);
      if (!screen) screen = window_->screen();
      if (keptStrip_ && screen) {
        // Cuts off what sticks out of the window, such as the pixel FrameWindow leaves on each
        // side of the strip.
        const QRect strip =
            QRect(keptStrip_->mapTo(window_, QPoint(0, 0)), keptStrip_->size()).intersected(window_->rect());
        target = KeepStripOnScreen(target, strip, screen->geometry());
      }
      if (!allowed_ || allowed_()) window_->move(target);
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
