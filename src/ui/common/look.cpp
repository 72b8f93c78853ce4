/*
 * Makes pixel-sized fonts and places top-level windows, either at a fixed offset from the main
 * window's frame or centred on a screen.
 */
#include "ui/common/look.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace epure {

QFont PixelFont(int pixels, bool bold, const QString& family) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void CentreOnScreen(QWidget& window) {
  // A window with no screen is centred on the primary one, and with neither it stays put.
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

void PlaceBelowMainWindowTop(QWidget& window, const QWidget* mainWindow) {
  if (mainWindow) {
    window.move(mainWindow->frameGeometry().topLeft() + QPoint(0, kBelowMainWindowTop));
  } else {
    CentreOnScreen(window);
  }
}

}  // namespace epure
