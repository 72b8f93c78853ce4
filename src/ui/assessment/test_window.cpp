/*
 * Runs the dialog in which the student answers a task, in one of three forms: a single choice from
 * a list, a list with check boxes, or a number field. The constructor reads the kind of answer
 * once into answer_, and that value, together with whether number_ was created, steers the later
 * methods. UpdateDoneButton keeps incomplete input from being submitted, DoneClick checks it again
 * and calls Judge, and Judge hands the input to the matching test routine. The outcome then
 * decides which failure boxes appear before the verdict and whether the verdict may offer a later
 * correction.
 */
#include "ui/assessment/test_window.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <stdexcept>

#include "model/cp1251.h"
#include "session/records/kind_answer_test.h"
#include "session/records/solution_test_record.h"
#include "session/store/answers.h"
#include "tools/number_rule.h"
#include "ui/app_context.h"
#include "ui/assessment/number_field.h"
#include "ui/assessment/pick_list.h"
#include "ui/assessment/verdict_window.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {
namespace {

// Appended directly to the archive failure text, so the leading space separates the two sentences.
const QString kAttemptRecordedAnyway =
    QStringLiteral(" Попытка записана в результаты, но исправить это решение позже не удастся.");

constexpr QSize kWindowSize{280, 395};
// A length or an angle needs no list: the window keeps its width and loses the list's height.
constexpr QSize kNumberWindowSize{280, 190};
constexpr QRect kInstructionPlace{12, 34, 256, 60};
constexpr QRect kListPlace{12, 100, 256, 236};
constexpr QRect kNumberPlace{12, 100, 120, 26};
constexpr QRect kUnitPlace{140, 100, 40, 26};
constexpr QRect kDonePlace{75, 348, 130, 32};
constexpr QRect kNumberDonePlace{75, 143, 130, 32};
const char kHelpTopic[] = "C6";

// An empty answer means the single choice form. The default branch serves the point lists and
// fills %1 with the number of points expected, so a task with three points ends in "Точек в
// ответе: 3."
QString InstructionText(const std::optional<KindAnswer>& answer) {
  if (!answer)
    return QStringLiteral(
        "Из предложенного списка выберите точку ,  координаты которой по Вашему мнению являются решением "
        "задачи. ");
  switch (answer->kind) {
    case AnswerKind::kLength:
      return QStringLiteral(
          "Введите длину (в миллиметрах), которая по Вашему мнению является решением задачи.");
    case AnswerKind::kAngle:
      return QStringLiteral("Введите угол (в градусах), который по Вашему мнению является решением задачи.");
    default:
      return QStringLiteral(
                 "Отметьте в списке все точки, координаты которых по Вашему мнению являются "
                 "решением задачи. Точек в ответе: %1.")
          .arg(answer->points.size());
  }
}

}  // namespace

TTEST_FORM::TTEST_FORM(AppContext& context, QWidget* parent)
    : RoadDialog(kWindowSize, true, parent), context_(context) {
  // Read before any widget is made, because the window size, the instruction, the input control
  // and the place of the button all depend on it.
  answer_ = CurrentTaskKindAnswer(context_.Services());
  const bool number = answer_ && answer_->kind != AnswerKind::kPoints;
  if (number) {
    // The base class was constructed with the taller list size, so both the window and its panel
    // have to shrink to the number form.
    setFixedSize(kNumberWindowSize);
    Panel()->resize(kNumberWindowSize);
  }
  setWindowTitle(QStringLiteral("Тестирование решения"));
  TitleStrip* strip =
      AddTitleStrip(Panel(), QStringLiteral(" Тестирование решения"), TitleStrip::kBothButtons);
  connect(strip, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(strip, &TitleStrip::closeClicked, this, &QDialog::reject);
  instruction_ = new QLabel(InstructionText(answer_), Panel());
  instruction_->setWordWrap(true);
  instruction_->setGeometry(kInstructionPlace);
  if (number)
    AddNumberField(answer_->kind == AnswerKind::kLength ? QStringLiteral("мм") : QStringLiteral("°"));
  else
    AddCandidateList(answer_.has_value());
  doneButton_ = new QPushButton(QStringLiteral("Готово"), Panel());
  QFont bold = doneButton_->font();
  bold.setBold(true);
  doneButton_->setFont(bold);
  doneButton_->setAutoDefault(false);
  doneButton_->setGeometry(number ? kNumberDonePlace : kDonePlace);
  connect(doneButton_, &QPushButton::clicked, this, &TTEST_FORM::DoneClick);
  PlaceBelowMainTop(*this, context_);
  // Sets the button's first state: disabled for an empty number field or when points still have to
  // be ticked. It has to follow the creation of doneButton_, since the method returns at once
  // while that pointer is null.
  UpdateDoneButton();
  if (number)
    number_->setFocus();
  else
    list_->setFocus();
}

void TTEST_FORM::AddCandidateList(bool checkBoxes) {
  list_ = new PickList(Panel());
  list_->setGeometry(kListPlace);
  // bases_ and the list rows share their indexes, and Judge relies on this to get from a row back
  // to a name. The rows show a UTF-8 conversion, while bases_ keeps the names as the drawing
  // spells them, so sorting or filtering the list alone would submit the wrong points.
  bases_ = ListCandidates(context_.model.ReadSessionDrawing());
  for (const std::string& base : bases_) {
    auto* item = new QListWidgetItem(QString::fromStdString(Cp1251ToUtf8(base)), list_);
    if (checkBoxes) item->setCheckState(Qt::Unchecked);
  }
  // Connected after the loop, so that setting the initial check states does not call
  // UpdateDoneButton for every row.
  if (checkBoxes) connect(list_, &QListWidget::itemChanged, this, &TTEST_FORM::UpdateDoneButton);
}

void TTEST_FORM::AddNumberField(const QString& unit) {
  number_ = new NumberField(Panel());
  number_->setGeometry(kNumberPlace);
  unit_ = new QLabel(unit, Panel());
  unit_->setGeometry(kUnitPlace);
  unit_->setBuddy(number_);
  connect(number_, &QLineEdit::textChanged, this, &TTEST_FORM::UpdateDoneButton);
  connect(number_, &QLineEdit::returnPressed, this, &TTEST_FORM::DoneClick);
}

// In the single choice form answer_ is empty, so the button stays enabled and DoneClick checks the
// selection instead. A number must parse. For several points the count of ticks must match
// exactly: if two are expected, one tick or three ticks disable the button.
void TTEST_FORM::UpdateDoneButton() {
  if (!doneButton_ || !answer_) return;
  if (number_) {
    doneButton_->setEnabled(ParseDecimalComma(number_->text().toStdString()).has_value());
    return;
  }
  std::size_t ticked = 0;
  for (int row = 0; row < list_->count(); ++row) ticked += list_->item(row)->checkState() == Qt::Checked;
  doneButton_->setEnabled(ticked == answer_->points.size());
}

// Relies on the checks in DoneClick: the number is dereferenced without a test because an enabled
// button means that it parsed, and currentRow is used as an index because a row was found
// selected. Ticked names are passed on in list order, not in the order of ticking.
SolutionTestOutcome TTEST_FORM::Judge() {
  const SessionServices services = context_.Services();
  const QTime now = context_.time->Now();
  if (number_)
    return RunValueTest(services, context_.image, *ParseDecimalComma(number_->text().toStdString()), now);
  if (!answer_) return RunSolutionTest(services, context_.image, bases_[list_->currentRow()], now);
  std::vector<std::string> ticked;
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->checkState() == Qt::Checked) ticked.push_back(bases_[row]);
  return RunPointsTest(services, context_.image, ticked, now);
}

void TTEST_FORM::DoneClick() {
  // Return in the number field calls this method directly, without going through the button, so
  // the disabled state has to be tested here as well.
  if (!doneButton_->isEnabled()) return;
  if (!answer_) {
    const int row = list_->currentRow();
    // A list can have a current row that is not selected, so both are required. The row is tested
    // first because currentItem is null when there is no current row.
    if (row < 0 || !list_->currentItem()->isSelected()) return;
  }
  SolutionTestOutcome outcome;
  try {
    outcome = Judge();
  } catch (const std::runtime_error& failure) {
    // After a failed test the drawing is repainted and the window stays open with its input, so
    // the student can press the button again.
    context_.repaintDrawing();
    ReportFailure(failure);
    return;
  }
  context_.repaintDrawing();
  hide();
  // The two archive messages are independent and may both appear, the repair first. Only
  // archiveFailure withdraws the offer of correction from the verdict.
  if (!outcome.archiveRepair.empty()) ShowFailureBox(QString::fromStdString(outcome.archiveRepair));
  if (!outcome.archiveFailure.empty())
    ShowFailureBox(QString::fromStdString(outcome.archiveFailure) + kAttemptRecordedAnyway);
  ShowVerdict(context_, outcome.archiveFailure.empty());
  accept();
}

void ShowSolutionTest(AppContext& context) {
  // Declared outside the try block so that the window survives it. Only construction, which reads
  // the task's answer and the drawing, is covered by this handler; exec runs outside it.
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
