/*
 * Gives the task windows a shared borderless frame, a draggable title strip, placing and failure
 * reports.
 */
#include "ui/session/road_dialog.h"

#include "ui/app_context.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/common/window_drag.h"

namespace epure {

RoadDialog::RoadDialog(const QSize& size, bool alwaysOnTop, QWidget* parent)
    : QDialog(parent), panel_(new FramedPanel(this)), drag_(new WindowDrag(this)) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::FramelessWindowHint;
  if (alwaysOnTop) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  // Callers keep these windows on the stack, so Qt must not delete them on closing.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setFixedSize(size);
  panel_->setGeometry(0, 0, size.width(), size.height());
}

TitleStrip* RoadDialog::AddTitleStrip(QWidget* panel, const QString& caption, int buttons) {
  auto* strip = new TitleStrip(caption, buttons, panel);
  // The width comes from the panel, so the panel needs its geometry before this call. A panel 433
  // wide gets a strip of 431.
  strip->setGeometry(1, 1, panel->width() - 2, kTitleStripHeight);
  drag_->AddHandle(strip);
  drag_->AddHandle(strip->Caption());
  return strip;
}

void PlaceBelowMainTop(QWidget& window, const AppContext& context) {
  PlaceBelowMainWindowTop(window, context.mainWindow);
}

void ReportFailure(const std::exception& failure) { ShowFailureBox(QString::fromUtf8(failure.what())); }

}  // namespace epure
