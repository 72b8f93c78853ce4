#include "ui/assessment/test_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>

#include "model/cp1251.h"
#include "session/answers.h"
#include "session/solution_image.h"
#include "ui/app_context.h"
#include "ui/assessment/pick_list.h"
#include "ui/assessment/verdict_window.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {
namespace {

const QString kAttemptRecordedAnyway =
    QStringLiteral(" Попытка записана в результаты, но исправить это решение позже не удастся.");

}  // namespace

namespace {
constexpr QSize kWindowSize{280, 395};
const char kHelpTopic[] = "C6";
}  // namespace

TTEST_FORM::TTEST_FORM(AppContext& context, QWidget* parent)
    : RoadDialog(kWindowSize, true, parent), context_(context) {
  setWindowTitle(QStringLiteral("Тестирование решения"));
  TitleStrip* strip =
      AddTitleStrip(Panel(), QStringLiteral(" Тестирование решения"), TitleStrip::kBothButtons);
  connect(strip, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(strip, &TitleStrip::closeClicked, this, &QDialog::reject);
  auto* text =
      new QLabel(QStringLiteral("Из предложенного списка выберите точку ,  координаты которой по Вашему "
                                "мнению являются решением задачи. "),
                 Panel());
  text->setWordWrap(true);
  text->setGeometry(12, 34, 256, 60);
  list_ = new PickList(Panel());
  list_->setGeometry(12, 100, 256, 236);
  doneButton_ = new QPushButton(QStringLiteral("Готово"), Panel());
  QFont bold = doneButton_->font();
  bold.setBold(true);
  doneButton_->setFont(bold);
  doneButton_->setAutoDefault(false);
  doneButton_->setGeometry(75, 348, 130, 32);
  connect(doneButton_, &QPushButton::clicked, this, &TTEST_FORM::DoneClick);
  PlaceBelowMainTop(*this, context_);

  bases_ = ListCandidates(context_.model.ReadSessionDrawing());
  for (const std::string& base : bases_) list_->addItem(QString::fromStdString(Cp1251ToUtf8(base)));
  list_->setFocus();
}

void TTEST_FORM::DoneClick() {
  const int row = list_->currentRow();
  if (row < 0 || !list_->currentItem()->isSelected()) return;
  SolutionTestOutcome outcome;
  try {
    outcome = RunSolutionTest(context_.Services(), context_.image, bases_[row], context_.time->Now());
  } catch (const std::runtime_error& failure) {
    context_.repaintDrawing();
    ReportFailure(failure);
    return;
  }
  context_.repaintDrawing();
  hide();
  if (!outcome.archiveRepair.empty()) ShowFailureBox(QString::fromStdString(outcome.archiveRepair));
  if (!outcome.archiveFailure.empty())
    ShowFailureBox(QString::fromStdString(outcome.archiveFailure) + kAttemptRecordedAnyway);
  ShowVerdict(context_, outcome.archiveFailure.empty());
  accept();
}

void ShowSolutionTest(AppContext& context) {
  std::unique_ptr<TTEST_FORM> window;
  try {
    window = std::make_unique<TTEST_FORM>(context, context.mainWindow);
  } catch (const std::runtime_error& failure) {
    ReportFailure(failure);
    return;
  }
  window->exec();
}

}  // namespace epure
