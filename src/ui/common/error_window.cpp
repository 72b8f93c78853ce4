/*
 * Shows refusals, unexpected failures and help topics on behalf of the rest of the program.
 * ProgramErrorSink turns a numeric code into its message and runs a TERROR_FORM, whose help button
 * goes to the HelpSink it was given; ProgramHelpSink passes a topic on to the help browser.
 * ShowFailureBox takes finished text and uses a plain message box without a code or help.
 */
#include "ui/common/error_window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kErrorWindowSize{481, 213};
constexpr QRect kMessageArea{24, 40, 433, 105};
constexpr QRect kOkPlace{200, 163, 81, 30};
constexpr int kHelpTopicLength = 20;
const QString kErrorCaption = QStringLiteral(" Ошибка!");
const std::string kErrorsTopic = "Errors";

}  // namespace

TERROR_FORM::TERROR_FORM(const QString& message, HelpSink& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("ERROR_FORM"));
  setWindowTitle(QStringLiteral("ERROR_FORM"));
  setFixedSize(kErrorWindowSize);

  const WindowFrame frame = FrameWindow(*this, kErrorCaption);
  auto* panel = frame.panel;
  strip_ = frame.strip;
  // The handler holds the sink by reference, so the sink must outlive the window.
  connect(strip_, &TitleStrip::helpClicked, this, [&help] { help.ShowHelpTopic(kErrorsTopic); });
  connect(strip_, &TitleStrip::closeClicked, this, &QDialog::reject);
  // The strip's buttons take no focus; F1 reaches the help, as in the main window.
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, strip_->HelpButton(),
          &QAbstractButton::click);


  message_ = new QLabel(message, panel);
  message_->setObjectName(QStringLiteral("message"));
  message_->setGeometry(kMessageArea);
  message_->setFont(PixelFont(16, true));
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  ok_ = new QPushButton(QStringLiteral("OK"), panel);
  ok_->setGeometry(kOkPlace);
  ok_->setFont(PixelFont(16));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setFocus();

  CentreOnScreen(*this);
}

QString TERROR_FORM::Message() const { return message_->text(); }

void ProgramHelpSink::ShowHelpTopic(const std::string& topic) {
  // Until Attach has supplied a context there is nothing to open the browser with, and the request
  // is dropped silently.
  if (!context_) return;
  // Shorter topics such as "Errors" pass unchanged, since left returns the whole string when it
  // has fewer characters than asked for.
  ShowHelpBrowser(*context_, QString::fromStdString(topic).left(kHelpTopicLength));
}

void ProgramErrorSink::ShowError(int code) {
  TERROR_FORM window(QString::fromStdString(ErrorMessage(code)), help_);
  window.exec();
}

void ShowFailureBox(const QString& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), text, QMessageBox::Ok);
  // The box has no parent window to keep it in front, so it asks to stay on top; otherwise it
  // could be hidden while it blocks the program's input.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace epure
