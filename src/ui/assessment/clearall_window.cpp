/*
 * Asks whether to drop the current task and, on consent, records the attempt, clears the drawing
 * and opens the task selection. ShowEraseAll runs the dialog modally and ignores its result:
 * YesClick does all the work itself. Recording comes first because it is handed the drawing image
 * that the next step clears.
 */
#include "ui/assessment/clearall_window.h"

#include <QLabel>
#include <QPushButton>
#include <stdexcept>

#include "session/records/solution_test_record.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {

namespace {
constexpr QSize kWindowSize{327, 178};
constexpr int kLinesTop = 28;
constexpr int kLinesTopAutomatic = 12;
constexpr int kLineHeight = 34;
}  // namespace

TCLEARALL_FORM::TCLEARALL_FORM(AppContext& context, QWidget* parent)
    : RoadDialog(kWindowSize, true, parent), context_(context) {
  setWindowTitle(QStringLiteral("Другая задача"));
  const bool automatic = context_.state.AutomaticMode;
  const int top = automatic ? kLinesTopAutomatic : kLinesTop;
  int row = 0;
  for (const QString& text : {QStringLiteral("Вы хотите решать "), QStringLiteral("другую задачу? ")}) {
    auto* line = new QLabel(text, Panel());
    line->setFont(PixelFont(26, true));
    line->setAlignment(Qt::AlignHCenter);
    line->setGeometry(10, top + row++ * kLineHeight, kWindowSize.width() - 20, kLineHeight);
  }
  // In automatic mode 12 + 2 * 34 + 16 puts the buttons at 96 and the attempt line at 136;
  // otherwise they stand at 112 and 152, with the attempt line hidden.
  const int buttonsTop = top + 2 * kLineHeight + 16;
  yesButton_ = new QPushButton(QStringLiteral("Да"), Panel());
  yesButton_->setGeometry(50, buttonsTop, 100, 32);
  noButton_ = new QPushButton(QStringLiteral("Нет"), Panel());
  noButton_->setGeometry(177, buttonsTop, 100, 32);
  // A focused button with auto-default on would be clicked by Enter; Space still clicks the
  // focused one.
  for (QPushButton* button : {yesButton_, noButton_}) button->setAutoDefault(false);
  connect(yesButton_, &QPushButton::clicked, this, &TCLEARALL_FORM::YesClick);
  connect(noButton_, &QPushButton::clicked, this, &QDialog::reject);
  attemptLine_ = new QLabel(QStringLiteral("Вам будет зачтена попытка решения."), Panel());
  attemptLine_->setAlignment(Qt::AlignHCenter);
  attemptLine_->setGeometry(10, buttonsTop + 40, kWindowSize.width() - 20, 20);
  attemptLine_->setVisible(automatic);
  CentreOnScreen(*this);
  // Abandoning the task cannot be undone: a stray Enter or Space must keep it.
  noButton_->setFocus();
}

void TCLEARALL_FORM::YesClick() {
  try {
    RecordAbandonedTask(context_.Services(), context_.image, context_.time->Now());
  } catch (const std::runtime_error& failure) {
    // After a failed recording the dialog stays open and nothing is cleared, so the student can
    // try again or keep the task.
    context_.repaintDrawing();
    ReportFailure(failure);
    return;
  }
  // Hidden before the selection opens, so the question does not stay on screen; exec returns only
  // once this handler has finished.
  hide();
  ClearDrawingArea(context_.Services(), context_.state.BackgroundColour);
  context_.repaintDrawing();
  ShowTaskSelection(context_);
  accept();
}

void ShowEraseAll(AppContext& context) {
  TCLEARALL_FORM window(context, context.mainWindow);
  window.exec();
}

}  // namespace epure
