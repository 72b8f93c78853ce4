/*
 * Lets the student pick an archived solution and reopens it for correction. The constructor fills
 * the list from the archive index, and the button, a double click and Enter all lead to
 * RepairClick. That restores the solution, hides this dialog and the selection dialog it was
 * opened from, and goes on to the task condition. A failed reopening leaves both dialogs as they
 * were.
 */
#include "ui/assessment/solveagain_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>

#include "session/records/archive.h"
#include "ui/app_context.h"
#include "ui/assessment/pick_list.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {

namespace {
constexpr QSize kWindowSize{305, 395};
}

TSOLVEAGAIN_FORM::TSOLVEAGAIN_FORM(AppContext& context, QDialog& selection, QWidget* parent)
    : RoadDialog(kWindowSize, false, parent), context_(context), selection_(selection) {
  setWindowTitle(QStringLiteral("Исправление решения"));
  TitleStrip* strip = AddTitleStrip(Panel(), QStringLiteral("Исправление решения"), TitleStrip::kBothButtons);
  connect(strip, &TitleStrip::closeClicked, this, &QDialog::reject);
  auto* text =
      new QLabel(QStringLiteral("Из списка выберите задачу, решение которой Вы хотите исправить."), Panel());
  text->setWordWrap(true);
  text->setGeometry(12, 34, 281, 40);
  list_ = new PickList(Panel());
  // The filter sees the list's keys before the list does, which lets Enter act as the repair
  // button.
  list_->installEventFilter(this);
  list_->setGeometry(12, 80, 281, 255);
  repairButton_ = new QPushButton(QStringLiteral("Исправить"), Panel());
  repairButton_->setGeometry(12, 348, 130, 32);
  closeButton_ = new QPushButton(QStringLiteral("Закрыть"), Panel());
  closeButton_->setGeometry(163, 348, 130, 32);
  for (QPushButton* button : {repairButton_, closeButton_}) button->setAutoDefault(false);
  connect(repairButton_, &QPushButton::clicked, this, &TSOLVEAGAIN_FORM::RepairClick);
  connect(list_, &QListWidget::itemDoubleClicked, this, &TSOLVEAGAIN_FORM::RepairClick);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  try {
    const UsableArchiveIndex index = ReadArchiveIndexRebuilding(context_.home);
    // A damaged index is reported, but the records it still yields are listed.
    if (!index.damage.empty()) ShowFailureBox(QString::fromStdString(index.damage));
    // The row number alone is later passed to ReopenArchivedSolution, so the lines must keep the
    // order in which they are returned here.
    for (const std::string& line : ArchiveListLines(index.records))
      list_->addItem(QString::fromStdString(line));
  } catch (const std::runtime_error& failure) {
    // The dialog still opens, with nothing to pick; RepairClick then returns at once.
    ReportFailure(failure);
  }
  PlaceBelowMainTop(*this, context_);
  list_->setFocus();
}

void TSOLVEAGAIN_FORM::RepairClick() {
  const int row = list_->currentRow();
  // Testing the row first also guards currentItem, which is null when there is no current row. A
  // line can be current without being selected, and that does not count as a choice.
  if (row < 0 || !list_->currentItem()->isSelected()) return;
  try {
    ReopenArchivedSolution(context_.Services(), row);
  } catch (const std::runtime_error& failure) {
    context_.repaintDrawing();
    ReportFailure(failure);
    return;
  }
  context_.repaintDrawing();
  hide();
  // The state is set only after the reopening has succeeded, and before the condition window
  // opens.
  context_.state.TaskStarted = true;
  selection_.hide();
  // The picture viewer sets this flag to true and leaves it so; it must be false here for the
  // condition not to be taken as requested from there.
  context_.state.ConditionFromViewer = false;
  ShowTaskCondition(context_);
  accept();
}

bool TSOLVEAGAIN_FORM::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      RepairClick();
      // Returning true ends the key's handling, so neither the list nor the dialog acts on the
      // same Enter.
      return true;
    }
  }
  return RoadDialog::eventFilter(watched, event);
}

void ShowSolveAgain(AppContext& context, QDialog& selection) {
  // The selection dialog serves both as parent and as the window that RepairClick hides; it must
  // outlive this call.
  TSOLVEAGAIN_FORM window(context, selection, &selection);
  window.exec();
}

}  // namespace epure
