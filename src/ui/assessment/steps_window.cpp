/*
 * Fills a modal list with the construction points of a diagnosed attempt, one row per entry of
 * diagnosis.points and in that order, with the unbuilt ones in bold and a warning colour. The
 * constructor reads the diagnosis only while it builds the rows, so the window keeps no reference
 * to it. The title strip's close button and the button below the list both end the dialog through
 * reject, which lets the exec in ShowSolutionSteps return.
 */
#include "ui/assessment/steps_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "ui/common/look.h"
#include "ui/common/panels.h"

namespace epure {

namespace {
constexpr QSize kWindowSize{485, 330};
const QColor kMissingColour{0x99, 0x00, 0x00};
}  // namespace

TSTEPS_FORM::TSTEPS_FORM(const AttemptDiagnosis& diagnosis, QWidget* parent)
    : RoadDialog(kWindowSize, true, parent) {
  setWindowTitle(QStringLiteral("Ход решения"));
  TitleStrip* strip = AddTitleStrip(Panel(), QStringLiteral("Ход решения"), TitleStrip::kCloseButton);
  connect(strip, &TitleStrip::closeClicked, this, &QDialog::reject);
  auto* text = new QLabel(
      QStringLiteral("Точки решения преподавателя в порядке построения. Точка считается построенной, если на "
                     "Вашем чертеже есть проекция в том же месте, как бы она ни называлась."),
      Panel());
  text->setWordWrap(true);
  text->setGeometry(12, 34, 461, 44);
  list_ = new QListWidget(Panel());
  list_->setObjectName(QStringLiteral("steps"));
  list_->setGeometry(12, 84, 461, 190);
  list_->setWordWrap(true);
  for (const PointStepOutcome& step : diagnosis.points) {
    auto* item = new QListWidgetItem(QString::fromStdString(StepLineText(step)), list_);
    if (!step.built) {
      item->setForeground(kMissingColour);
      QFont bold = item->font();
      bold.setBold(true);
      item->setFont(bold);
    }
  }
  if (diagnosis.points.empty()) list_->addItem(QStringLiteral("Решение не строит ни одной точки."));
  // Row numbers equal indexes into points, so a firstMissing of 2 selects the third line. AllBuilt
  // is asked first because firstMissing is used only when something is missing.
  if (!diagnosis.AllBuilt()) list_->setCurrentRow(diagnosis.firstMissing);
  closeButton_ = new QPushButton(QStringLiteral("Закрыть"), Panel());
  closeButton_->setGeometry(177, 286, 130, 32);
  closeButton_->setAutoDefault(false);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  if (parent) {
    // move places the top left corner, hence half the window's own size is taken off the parent's
    // centre.
    move(parent->geometry().center() - QPoint(width() / 2, height() / 2));
  } else {
    CentreOnScreen(*this);
  }
  list_->setFocus();
}

void ShowSolutionSteps(const AttemptDiagnosis& diagnosis, QWidget* owner) {
  TSTEPS_FORM window(diagnosis, owner);
  window.exec();
}

}  // namespace epure
