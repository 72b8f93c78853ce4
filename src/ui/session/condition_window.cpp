/*
 * Shows the text of one task in a read-only box, with its section and task numbers above it. The
 * constructor lays out the window from the shared state, and LoadCondition must then fill it
 * before it is shown. ShowTaskCondition keeps that order and reports a failed load instead of
 * opening the window. Enter in the text box closes the window, as the close button does.
 */
#include "ui/session/condition_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>

#include "session/records/archive.h"
#include "session/run/settings.h"
#include "session/store/store_variant.h"
#include "session/store/task_store.h"
#include "ui/app_context.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {

namespace {
constexpr QSize kWindowSize{281, 395};
const char kHelpTopic[] = "Menu";
constexpr int kAutomaticTextTop = 40;
// Both layouts of the text box end at the same height above the close button: 40 + 297 = 337 here,
// and 66 + 271 = 337 when the numbers are shown.
constexpr int kAutomaticTextHeight = 297;
// "Вариант k" on the title strip, between the caption and the strip's two buttons.
constexpr int kVariantLeft = 150;
constexpr int kStripButtonsWidth = 2 * (StripButton::kSide + 2) + 4;
}  // namespace

TMENUUSL_FORM::TMENUUSL_FORM(AppContext& context, QWidget* parent)
    : RoadDialog(kWindowSize, true, parent), context_(context) {
  setWindowTitle(QStringLiteral("Условие задачи"));
  TitleStrip* strip = AddTitleStrip(Panel(), QStringLiteral(" Условие задачи"), TitleStrip::kBothButtons);
  connect(strip, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  connect(strip, &TitleStrip::closeClicked, this, &QDialog::reject);
  // A store variant of 0 means there are no variants, and variant_ then stays null, so callers
  // must check VariantCaption before using it.
  if (context_.state.StoreVariant > 0) {
    variant_ = new QLabel(QStringLiteral("Вариант %1").arg(context_.state.StoreVariant), strip);
    variant_->setObjectName(QStringLiteral("variant"));
    variant_->setFont(PixelFont(14, true));
    variant_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The strip is 281 - 2 = 279 pixels wide, so the label gets 279 - 150 = 129 pixels less the
    // width kept for the two buttons.
    variant_->setGeometry(kVariantLeft, 0, strip->width() - kStripButtonsWidth - kVariantLeft,
                          strip->height());
  }
  const QFont big = PixelFont(16, true);
  sectionLabel_ = new QLabel(QStringLiteral("Раздел №"), Panel());
  sectionLabel_->setGeometry(12, 36, 92, 22);
  sectionNumber_ = new QLabel(Panel());
  sectionNumber_->setGeometry(106, 36, 36, 22);
  taskLabel_ = new QLabel(QStringLiteral("Задача №"), Panel());
  taskLabel_->setGeometry(146, 36, 92, 22);
  taskNumber_ = new QLabel(Panel());
  taskNumber_->setGeometry(240, 36, 36, 22);
  for (QLabel* label : {sectionLabel_, sectionNumber_, taskLabel_, taskNumber_}) label->setFont(big);
  text_ = new QPlainTextEdit(Panel());
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  text_->setFont(PixelFont(15));
  text_->setGeometry(10, 66, 261, 271);
  text_->installEventFilter(this);
  closeButton_ = new QPushButton(QStringLiteral("Закрыть"), Panel());
  closeButton_->setAutoDefault(false);
  closeButton_->setGeometry(75, 348, 130, 32);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  PlaceBelowMainTop(*this, context_);
  if (context_.state.AutomaticMode) {
    for (QLabel* label : {sectionLabel_, sectionNumber_, taskLabel_, taskNumber_}) label->hide();
    text_->setGeometry(10, kAutomaticTextTop, 261, kAutomaticTextHeight);
  }
  text_->setFocus();
}

void TMENUUSL_FORM::LoadCondition() {
  const SharedState& state = context_.state;
  int section = 0;
  int task = 0;
  int index = 0;
  // For a past attempt the viewer gives just section and task, so the index has to be looked up;
  // the settings hold all three for the current task. Whoever opens the window must set this flag
  // correctly first.
  if (state.ConditionFromViewer) {
    section = state.ViewerSection;
    task = state.ViewerTask;
    index = FindTaskIndex(context_.home, section, task);
  } else {
    const CurrentTask current = ReadCurrentTask(context_.settings);
    section = current.section;
    task = current.task;
    index = current.index;
  }
  sectionNumber_->setText(QString::number(section));
  taskNumber_->setText(QString::number(task));
  text_->clear();
  text_->setPlainText(
      QString::fromStdString(ConditionOfTask(context_.home, TaskStoreFolder(context_.state), index)));
}

bool TMENUUSL_FORM::eventFilter(QObject* watched, QEvent* event) {
  // The text box has the focus from the start and would receive Enter itself, so the key is caught
  // here before it arrives.
  if (watched == text_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      reject();
      return true;
    }
  }
  return RoadDialog::eventFilter(watched, event);
}

void ShowTaskCondition(AppContext& context) {
  TMENUUSL_FORM window(context, context.mainWindow);
  try {
    // Loading comes before exec, so a failure leaves a message and no half-filled window.
    window.LoadCondition();
  } catch (const std::runtime_error& failure) {
    ReportFailure(failure);
    return;
  }
  window.exec();
}

}  // namespace epure
