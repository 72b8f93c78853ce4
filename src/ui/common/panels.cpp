/*
 * Paints the cream panel, the navy title strip and its flat buttons, and assembles them into a
 * window frame. FrameWindow stacks a TitleStrip on a FramedPanel and hands the strip to a
 * WindowDrag. It measures the window once, so the window must have its final size before the call.
 * Button clicks leave the strip as its own signals, which the window connects.
 */
#include "ui/common/panels.h"

#include <QPainter>

#include "ui/common/look.h"
#include "ui/common/window_drag.h"

namespace epure {

// An invalid colour, which is the header's default argument, stands for cream.
FramedPanel::FramedPanel(QWidget* parent, const QColor& fill)
    : QWidget(parent), fill_(fill.isValid() ? fill : kCreamColour) {}

void FramedPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  painter.setPen(QPen(kNavyColour, 1));
  // A one-pixel outline is drawn one pixel past the rectangle's right and bottom, so without the
  // shrinking those two edges would be clipped away.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

StripButton::StripButton(Sign sign, QWidget* parent, const QColor& ink)
    : QAbstractButton(parent), sign_(sign), ink_(ink) {
  resize(kSide, kSide);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  setToolTip(sign == Sign::Help ? kHelpHint : kCloseHint);
}

void StripButton::enterEvent(QEnterEvent*) {
  hovered_ = true;
  update();
}

void StripButton::leaveEvent(QEvent*) {
  hovered_ = false;
  update();
}

void StripButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset centres the antialiased line on whole pixels, which keeps the frame
  // crisp.
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  if (hovered_ || isDown()) {
    painter.setPen(QPen(ink_, 1));
    painter.drawRect(box);
  }
  // For a side of 19 the inset is 5.7, so the cross runs from 5.7 to 13.3 both ways.
  const qreal inset = width() * 0.3;
  painter.setPen(QPen(ink_, 2, Qt::SolidLine, Qt::RoundCap));
  if (sign_ == Sign::Close) {
    painter.drawLine(QPointF(inset, inset), QPointF(width() - inset, height() - inset));
    painter.drawLine(QPointF(width() - inset, inset), QPointF(inset, height() - inset));
  } else {
    painter.setFont(PixelFont(height() * 4 / 5, true, QStringLiteral("Arial")));
    painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("?"));
  }
}

TitleStrip::TitleStrip(const QString& caption, int buttons, QWidget* parent)
    : QWidget(parent), caption_(new QLabel(caption, this)) {
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, kNavyColour);
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  caption_->setFont(PixelFont(16, true));
  caption_->move(4, 3);
  caption_->adjustSize();
  if (buttons & kHelpButton) {
    help_ = new StripButton(StripButton::Sign::Help, this);
    connect(help_, &QAbstractButton::clicked, this, &TitleStrip::helpClicked);
  }
  if (buttons & kCloseButton) {
    close_ = new StripButton(StripButton::Sign::Close, this);
    connect(close_, &QAbstractButton::clicked, this, &TitleStrip::closeClicked);
  }
}

void TitleStrip::resizeEvent(QResizeEvent*) {
  constexpr int kGap = 2;
  const int top = (height() - StripButton::kSide) / 2;
  // Places the buttons from the right end leftwards, so a lone help button takes the corner. For a
  // strip 299 wide, right starts at 296, the close button goes to 278 and the help button to 257.
  int right = width() - kGap - 1;
  for (StripButton* button : {close_, help_}) {
    if (!button) continue;
    button->move(right - StripButton::kSide + 1, top);
    right -= StripButton::kSide + kGap;
  }
}

WindowFrame FrameWindow(QWidget& window, const QString& caption, int buttons) {
  auto* panel = new FramedPanel(&window);
  panel->setGeometry(window.rect());
  auto* strip = new TitleStrip(caption, buttons, panel);
  strip->setGeometry(-1, -1, window.width() + 2, kTitleStripHeight);
  auto* drag = new WindowDrag(&window);
  drag->AddHandle(strip);
  drag->AddHandle(strip->Caption());
  return {panel, strip};
}

}  // namespace epure
