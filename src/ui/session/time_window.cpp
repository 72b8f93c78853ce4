/*
 * Builds and runs the modal window that shows when the session began, when it ends and how much
 * time is left. The begin text and the warned state are taken once in the constructor, while the
 * end and the remaining time are read from the settings again on each one-second tick. A tick goes
 * through TimerTimer, which swaps the colour when warned, and then ShowTimeLeft, which fills both
 * labels.
 */
#include "ui/session/time_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "session/run/session_clock.h"
#include "session/run/settings.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kWindowSize{302, 262};
constexpr int kTickMs = 1000;
constexpr int kMargin = 12;
const QString kCaption = QStringLiteral(" Время");
const QString kHeading = QStringLiteral("У Вас осталось времени:");
const QString kWarnedHeading = QStringLiteral("У Вас осталось меньше 5 минут!");
const QString kNoTime = QStringLiteral("Нет");
const std::string kHelpTopic = "Menu";

QLabel* TextLabel(const QString& text, int pixels, bool bold, QRect place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(PixelFont(pixels, bold));
  label->setGeometry(place);
  return label;
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, colour);
  label->setPalette(colours);
}

}  // namespace

// warned_ is fixed here: a warning that is no longer pending counts as given. If the flag changes
// while the window is open, its heading and colour stay as they were.
TMENUTIME_FORM::TMENUTIME_FORM(AppContext& context, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      context_(context),
      warned_(!context.state.FiveMinuteWarningPending) {
  setObjectName(QStringLiteral("TMENUTIME_FORM"));
  setWindowTitle(QStringLiteral("TMENUTIME_FORM"));
  setFixedSize(kWindowSize);

  const WindowFrame frame = FrameWindow(*this, kCaption);
  auto* panel = frame.panel;
  auto* strip = frame.strip;
  connect(strip, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(strip, &TitleStrip::closeClicked, this, &QDialog::reject);

  // 302 - 2 * 12 = 278 pixels, the row width shared by the labels.
  const int width = kWindowSize.width() - 2 * kMargin;
  heading_ = TextLabel(warned_ ? kWarnedHeading : kHeading, warned_ ? 14 : 16, true, {kMargin, 36, width, 22},
                       panel);
  heading_->setAlignment(warned_ ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
  timeLeft_ = TextLabel(QString(), 40, true, {kMargin, 62, width, 50}, panel);
  timeLeft_->setAlignment(Qt::AlignCenter);
  SetTextColour(timeLeft_, warned_ ? Qt::red : Qt::black);

  // An absent begin time shows as "Нет".
  const std::string beginText = ReadClockBegin(context.settings).value_or(kNoTime.toStdString());
  TextLabel(QStringLiteral("Вы начали работу в:"), 14, false, {kMargin, 124, width, 20}, panel);
  begin_ = TextLabel(QString::fromStdString(beginText), 16, true, {kMargin, 144, width, 22}, panel);
  begin_->setAlignment(Qt::AlignCenter);
  TextLabel(QStringLiteral("Работа с программой закончится в:"), 14, false, {kMargin, 170, width, 20}, panel);
  end_ = TextLabel(QString(), 16, true, {kMargin, 190, width, 22}, panel);
  end_->setAlignment(Qt::AlignCenter);

  close_ = new QPushButton(QStringLiteral("Закрыть"), panel);
  close_->setFont(PixelFont(14));
  close_->setGeometry((kWindowSize.width() - 90) / 2, 222, 90, 28);
  close_->setDefault(true);
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
  close_->setFocus();

  // Needs end_ and timeLeft_ to exist, and fills them at once, so the window does not stand empty
  // for the first second.
  ShowTimeLeft();
  timer_ = new QTimer(this);
  timer_->setInterval(kTickMs);
  connect(timer_, &QTimer::timeout, this, &TMENUTIME_FORM::TimerTimer);
  timer_->start();

  PlaceBelowMainWindowTop(*this, context.mainWindow);
}

void TMENUTIME_FORM::TimerTimer() {
  if (warned_) {
    // The label's own palette holds the blink state. It starts red when warned, so the first tick
    // turns it black and the second red again.
    const bool black = timeLeft_->palette().color(QPalette::WindowText) == QColor(Qt::black);
    SetTextColour(timeLeft_, black ? Qt::red : Qt::black);
  }
  ShowTimeLeft();
}

void TMENUTIME_FORM::ShowTimeLeft() {
  // Without an end time the same "Нет" goes on to TimeLeftText; when that returns nothing, the
  // large field shows "Нет" as well.
  const std::string endText = ReadClockEnd(context_.settings).value_or(kNoTime.toStdString());
  end_->setText(QString::fromStdString(endText));
  const std::optional<std::string> left = TimeLeftText(context_.settings, endText, *context_.time);
  timeLeft_->setText(left ? QString::fromStdString(*left) : kNoTime);
}

void ShowTimeWindow(AppContext& context) {
  TMENUTIME_FORM window(context, context.mainWindow);
  // exec() runs its own event loop, so the ticks go on while the caller waits.
  window.exec();
}

}  // namespace epure
