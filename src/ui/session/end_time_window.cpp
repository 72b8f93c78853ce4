/*
 * Tells the user that the working time is over, with a drawn hourglass, and offers to go on for a
 * little longer. The constructor builds the whole window, and the extension button is usable if
 * the shared state still allows it. ExtendClick lengthens the session, restarts the clock and
 * closes the window. Both buttons end in accept, so the dialog's result does not tell which one
 * was pressed.
 */
#include "ui/session/end_time_window.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "session/records/session_report.h"
#include "session/run/session_clock.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/common/window_drag.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{417, 177};
constexpr QRect kPicturePlace{18, 30, 64, 84};
constexpr int kTextLeft = 94;
constexpr int kHelpSide = 28;
const std::string kHelpTopic = "Messages";

// An hourglass whose sand has run out.
QPixmap HourglassPicture(QSize size) {
  QPixmap picture(size);
  // A new pixmap has undefined contents; the transparent fill lets the panel show around the
  // glass.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal w = size.width();
  const qreal h = size.height();
  const qreal cap = h * 0.08;
  const QColor wood(0x8B, 0x5A, 0x2B);
  painter.setPen(Qt::NoPen);
  painter.setBrush(wood);
  painter.drawRoundedRect(QRectF(0, 0, w, cap), 3, 3);
  painter.drawRoundedRect(QRectF(0, h - cap, w, cap), 3, 3);

  const qreal left = w * 0.15;
  const qreal right = w * 0.85;
  const qreal neck = w * 0.06;
  // The outline runs clockwise from the top left: across, down the right side through the neck,
  // back along the bottom and up the left side. For the 64 x 84 picture the sides are at 9.6 and
  // 54.4, and the neck is 7.68 wide, centred at 32, at height 42.
  QPainterPath glass;
  glass.moveTo(left, cap);
  glass.lineTo(right, cap);
  glass.cubicTo(right, h * 0.35, w / 2 + neck, h * 0.45, w / 2 + neck, h / 2);
  glass.cubicTo(w / 2 + neck, h * 0.55, right, h * 0.65, right, h - cap);
  glass.lineTo(left, h - cap);
  glass.cubicTo(left, h * 0.65, w / 2 - neck, h * 0.55, w / 2 - neck, h / 2);
  glass.cubicTo(w / 2 - neck, h * 0.45, left, h * 0.35, left, cap);
  painter.setBrush(QColor(0xDD, 0xEE, 0xFF));
  painter.setPen(QPen(kNavyColour, 2));
  painter.drawPath(glass);

  QPainterPath pile;
  pile.moveTo(left + 3, h - cap - 1);
  // The curve reaches halfway to its control point. At height 84 the base is at 76.28 and the
  // control point at 52.08, so the heap peaks at about 64.2.
  pile.quadTo(w / 2, h * 0.62, right - 3, h - cap - 1);
  pile.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xE8, 0xB8, 0x4A));
  // Intersecting with the glass cuts off any sand that would spill over its curved sides.
  painter.drawPath(pile.intersected(glass));
  return picture;
}

QLabel* LargeLine(const QString& text, int top, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(PixelFont(17, true));
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, kNavyColour);
  label->setPalette(colours);
  label->move(kTextLeft, top);
  // The size is taken from the text, so the bold font must be set before this.
  label->adjustSize();
  return label;
}

}  // namespace

TENDTIME_FORM::TENDTIME_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), context_(context) {
  setObjectName(QStringLiteral("TENDTIME_FORM"));
  setWindowTitle(QStringLiteral("TENDTIME_FORM"));
  setFixedSize(kWindowSize);

  auto* panel = new FramedPanel(this);
  panel->setGeometry(rect());
  auto* drag = new WindowDrag(this);
  drag->AddHandle(panel);

  auto* picture = new QLabel(panel);
  picture->setGeometry(kPicturePlace);
  picture->setPixmap(HourglassPicture(kPicturePlace.size()));
  // The text labels lie over the panel and take the mouse there, so they are made drag handles as
  // well.
  drag->AddHandle(LargeLine(QStringLiteral("Время работы истекло, "), 40, panel));
  drag->AddHandle(LargeLine(QStringLiteral("обратитесь к преподавателю!"), 70, panel));

  auto* help = new StripButton(StripButton::Sign::Help, panel, kNavyColour);
  help->setGeometry(kWindowSize.width() - kHelpSide - 8, 8, kHelpSide, kHelpSide);
  connect(help, &QAbstractButton::clicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });

  ok_ = new QPushButton(QStringLiteral("OK"), panel);
  ok_->setFont(PixelFont(14));
  ok_->setGeometry(96, 128, 90, 30);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  extend_ = new QPushButton(QStringLiteral("Добавить 1 минуту"), panel);
  extend_->setFont(PixelFont(14));
  extend_->setGeometry(204, 128, 160, 30);
  // Read once while the window is built; a later change of the flag does not reach an open window.
  extend_->setEnabled(context.state.ExtensionAvailable);
  connect(extend_, &QPushButton::clicked, this, &TENDTIME_FORM::ExtendClick);
  ok_->setFocus();

  CentreOnScreen(*this);
}

void TENDTIME_FORM::ExtendClick() {
  // The session is extended before the clock is started again, and the clock hook may be unset.
  ExtendSessionReopeningReport(context_.state, context_.settings, *context_.time);
  if (context_.setClockRunning) context_.setClockRunning(true);
  accept();
}

}  // namespace epure
