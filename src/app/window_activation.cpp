/*
 * Two event filters meant for the whole application. The first sees windows being shown and hidden
 * and moves the keyboard focus one turn of the event loop later, letting every event through. The
 * second turns Enter into a click and swallows only the key press it acted on.
 */
#include "app/window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include "ui/app_context.h"
#include "ui/tools/tool_windows.h"

namespace epure {
namespace {

// Popups and tool tips are windows too, but of other types, so showing one does not take the
// keyboard away.
bool IsStudentWindow(const QWidget* widget) {
  if (!widget->isWindow()) return false;
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

void Activate(QWidget* window) {
  window->raise();
  window->activateWindow();
}

}  // namespace

bool WindowActivation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show && event->type() != QEvent::Hide) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !IsStudentWindow(widget)) return false;
  if (event->type() == QEvent::Show) {
    QPointer<QWidget> shown(widget);
    // The zero delay lets the show event finish first. By then the window may be hidden again,
    // hence the check.
    QTimer::singleShot(0, widget, [shown] {
      if (shown && shown->isVisible()) Activate(shown);
    });
  } else {
    // Tied to the filter, not to the hidden widget, which may be destroyed before the timer fires.
    QTimer::singleShot(0, this, [this] { ActivateTopmost(); });
  }
  return false;
}

// The open modal window, else the open tool's control line, else the main window.
void WindowActivation::ActivateTopmost() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) {
    Activate(modal);
  } else if (QWidget* tool = OpenToolWindowWidget(); tool != nullptr && tool->isVisible()) {
    Activate(tool);
  } else if (context_.mainWindow != nullptr && context_.mainWindow->isVisible()) {
    Activate(context_.mainWindow);
  }
}

bool EnterPressesFocusedButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  // Enter on the number pad carries the keypad modifier and still counts; with Shift, Ctrl or Alt
  // the key passes on.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  auto* button = qobject_cast<QPushButton*>(watched);
  if (button == nullptr || !button->hasFocus() || !button->isEnabled()) return false;
  button->animateClick();
  return true;
}

}  // namespace epure
