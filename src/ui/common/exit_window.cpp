#include "ui/common/exit_window.h"

#include <QApplication>

#include <QLabel>
#include <QPushButton>

#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/common/window_drag.h"
#include "ui/windows.h"

namespace epure {
namespace {

constexpr QSize kExitWindowSize{327, 178};

QLabel* NavyLine(const QString& text, QPoint place, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(PixelFont(24));
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, kNavyColour);
  label->setPalette(colours);
  label->move(place);
  label->adjustSize();
  return label;
}

QPushButton* AnswerButton(const QString& text, QRect place, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setFont(PixelFont(16));
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(place);
  return button;
}

}  // namespace

TEXIT_FORM::TEXIT_FORM(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("EXIT_FORM"));
  setWindowTitle(QStringLiteral("EXIT_FORM"));
  setFixedSize(kExitWindowSize);

  auto* panel = new FramedPanel(this);
  panel->setGeometry(rect());
  auto* drag = new WindowDrag(this);
  drag->AddHandle(panel);

  drag->AddHandle(NavyLine(QStringLiteral("Вы действительно"), {54, 33}, panel));
  drag->AddHandle(NavyLine(QStringLiteral("хотите выйти?"), {78, 65}, panel));

  auto* help = new StripButton(StripButton::Sign::Help, panel, kNavyColour);
  help->setGeometry(290, 9, 28, 28);

  yes_ = AnswerButton(QStringLiteral("Да"), {66, 122, 85, 30}, panel);
  no_ = AnswerButton(QStringLiteral("Нет"), {176, 122, 85, 30}, panel);
  connect(yes_, &QPushButton::clicked, this, &QDialog::accept);
  connect(no_, &QPushButton::clicked, this, &QDialog::reject);
  // "Нет" is the answer Enter gives unless "Да" itself has the focus, so a
  // stray Enter never ends the program.
  no_->setDefault(true);
  no_->setFocus();

  CentreOnScreen(*this);
}

bool AskExit(AppContext& context) {
  TEXIT_FORM question;
  if (question.exec() != QDialog::Accepted) return false;
  QWidget* ending = context.mainWindow ? context.mainWindow : context.backgroundWindow;
  if (!ending) return true;
  // The question may come from deep inside nested dialogs (the results window
  // opened by the clock over the task selection, itself run from the start of
  // the session). Each of them ends first, innermost first, bypassing their
  // own refusals to close; the window that owns them closes only once their
  // loops have returned, from the loop below them.
  bool nested = false;
  while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    nested = true;
    dialog->QDialog::done(QDialog::Rejected);
  }
  if (nested)
    QMetaObject::invokeMethod(ending, &QWidget::close, Qt::QueuedConnection);
  else
    ending->close();
  return true;
}

}  // namespace epure
