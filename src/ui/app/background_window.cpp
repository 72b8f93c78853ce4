/*
 * Covers the screen with a picture, or with black, and runs the program's start-up from behind it.
 * The first showing arms a one-shot timer, and its timeout runs the start window modally. If that
 * ends with no session begun, this window closes, gives the task bar back and emits closed().
 */
#include "ui/app/background_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include "model/file_error.h"
#include "session/records/jpeg.h"
#include "ui/app/start_window.h"
#include "ui/app_context.h"
#include "ui/common/error_window.h"

namespace epure {
namespace {
constexpr int kStartDelayMs = 500;
}  // namespace

TFON_FORM::TFON_FORM(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), context_(context) {
  setObjectName(QStringLiteral("FON_FORM"));
  setWindowTitle(QStringLiteral("Эпюр"));
  resize(435, 285);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
  context_.backgroundWindow = this;
  context_.setTaskBarShown(false);

  const auto file = context_.home.Background();
  std::error_code missing;
  // A missing picture is passed over in silence and one that cannot be decoded is reported; either
  // way picture_ stays null and paintEvent fills with black.
  if (std::filesystem::exists(file, missing)) {
    try {
      picture_ = DecodeJpeg(file);
    } catch (const FileError& error) {
      ShowFailureBox(QString::fromStdString(error.what()));
    }
  }

  timer_.setSingleShot(true);
  timer_.setInterval(kStartDelayMs);
  connect(&timer_, &QTimer::timeout, this, &TFON_FORM::TimerTimer);
}

TFON_FORM::~TFON_FORM() {
  if (context_.backgroundWindow == this) context_.backgroundWindow = nullptr;
}

void TFON_FORM::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull())
    painter.fillRect(rect(), Qt::black);
  else
    painter.drawImage(rect(), picture_);
}

void TFON_FORM::showEvent(QShowEvent*) {
  if (shownOnce_) return;
  shownOnce_ = true;
  timer_.start();
}

void TFON_FORM::closeEvent(QCloseEvent* event) {
  // Stopped first, so that the start window cannot open after this one has closed.
  timer_.stop();
  context_.setTaskBarShown(true);
  event->accept();
  emit closed();
}

void TFON_FORM::TimerTimer() {
  timer_.stop();
  TForm3 start(context_, this);
  // The same window is run again, so its fields still hold what the student typed.
  do {
    start.exec();
  } while (start.TakeRegistrationAgain());
  if (!start.SessionBegun()) close();
}

}  // namespace epure
