/*
 * Runs the window in which the user picks the next task, as three full-size panels laid over each
 * other: number of tasks, task list and, in automatic mode, sections. The constructor builds all
 * three and shows the one that the shared state calls for; choosing a number leads on to one of
 * the other two. Every way to start a new task ends in StartChosenTask, which closes the window on
 * success and hands failures to RecoverFromFailedStart. Until a task has started or the session
 * has ended, Esc and the close event are refused, except that an empty store leads to the exit
 * question.
 */
#include "ui/session/task_select.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "model/file_error.h"
#include "session/records/archive.h"
#include "session/records/results.h"
#include "session/records/session_report.h"
#include "session/store/store_variant.h"
#include "session/store/task_store.h"
#include "ui/app/setup_windows.h"
#include "ui/app_context.h"
#include "ui/assessment/solveagain_window.h"
#include "ui/common/error_window.h"
#include "ui/common/look.h"
#include "ui/common/panels.h"
#include "ui/windows.h"

namespace epure {

namespace {

constexpr QSize kWindowSize{433, 502};
const QString kStartHint = QStringLiteral("Начать решение выбранной задачи");
const QString kResultsHint = QStringLiteral("Посмотреть список решённых задач");
const char kHelpTopic[] = "Nachalo";
// Must lie between 1 and the maximum, since the box selects it by finding an entry with the same
// text.
constexpr int kDefaultTaskCount = 6;
constexpr int kMaxTaskCount = 20;
// Added after the failure's own text, hence the blank line in front.
const QString kIndexRebuilt =
    QStringLiteral("\n\nУказатель задач построен заново по базе задач. Выберите задачу ещё раз.");
const QString kChooseDataPathAgain = QStringLiteral("\n\nУкажите папку базы задач.");
const QString kNoTaskInStore = QStringLiteral("В базе задач «%1» нет ни одной задачи.");

QPushButton* NewButton(const QString& text, const QString& hint, QWidget* parent, const QRect& place) {
  auto* button = new QPushButton(text, parent);
  button->setToolTip(hint);
  button->setAutoDefault(false);
  button->setGeometry(place);
  return button;
}

// Unreadable results count as none, which leaves the results buttons disabled instead of stopping
// the window from opening.
bool HasResults(const HomeFolder& home) {
  try {
    return !ReadResults(home.Results()).empty();
  } catch (const std::runtime_error&) {
    return false;
  }
}

bool HasArchive(const HomeFolder& home) {
  try {
    return !ReadArchiveIndex(home).empty();
  } catch (const std::runtime_error&) {
    // A damaged index may hide archived drawings: the correction window rebuilds it and says so.
    return true;
  }
}

bool IsEnterKey(QEvent* event) {
  // The type is tested before the cast, because the filter passes events of every kind through
  // here. Return is the main key and Enter the one on the keypad.
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TForm4::TForm4(AppContext& context, QWidget* parent)
    : RoadDialog(kWindowSize, false, parent), context_(context) {
  setWindowTitle(QStringLiteral("Выбор задачи"));
  countPanel_ = BuildCountPanel();
  listPanel_ = BuildListPanel();
  sectionPanel_ = BuildSectionPanel();
  PlaceOverDrawing();

  SharedState& state = context_.state;
  const bool results = HasResults(context_.home);
  listResultsButton_->setEnabled(results);
  sectionResultsButton_->setEnabled(results);
  // MayClose and RepairClick read this flag, so a value left from the previous task would let the
  // window close with nothing chosen.
  state.TaskStarted = false;
  // In automatic mode the number of tasks is the sum of the programme's counts, so section counts
  // adding up to 4 require 4 tasks. A sum of 0 is treated like a number not yet chosen, and the
  // count panel asks for it.
  if (state.AutomaticMode) {
    state.RequiredTaskCount = 0;
    for (const auto count : state.ProgrammeCounts) state.RequiredTaskCount += count;
    RecordRequiredTasks(context_.settings, state.RequiredTaskCount);
  }
  countPanel_->setVisible(state.RequiredTaskCount == 0);
  if (state.RequiredTaskCount == 0) countBox_->setFocus();
  listPanel_->hide();
  sectionPanel_->hide();
  if (state.RequiredTaskCount != 0) {
    if (state.AutomaticMode) {
      sectionPanel_->show();
      FocusFirstSection();
    } else {
      ShowListPanel();
    }
  }
}

QWidget* TForm4::NewPanel(const QString& caption) {
  auto* panel = new FramedPanel(Panel());
  panel->setGeometry(0, 0, kWindowSize.width(), kWindowSize.height());
  TitleStrip* strip = AddTitleStrip(panel, caption, TitleStrip::kHelpButton);
  connect(strip, &TitleStrip::helpClicked, this, [this] { context_.help.ShowHelpTopic(kHelpTopic); });
  return panel;
}

QWidget* TForm4::BuildCountPanel() {
  QWidget* panel = NewPanel(QStringLiteral("Количество задач для решения"));
  auto* text =
      new QLabel(QStringLiteral("Уточните у преподавателя какое количество задач требуется решить за "
                                "сеанс работы с программой."),
                 panel);
  text->setWordWrap(true);
  text->setFont(PixelFont(16));
  text->setGeometry(20, 60, 393, 80);
  countBox_ = new QComboBox(panel);
  for (int n = 1; n <= kMaxTaskCount; ++n) countBox_->addItem(QString::number(n));
  countBox_->setCurrentText(QString::number(kDefaultTaskCount));
  countBox_->setGeometry(20, 160, 80, 26);
  countBox_->installEventFilter(this);
  chooseButton_ = NewButton(QStringLiteral("Выбрать"), kStartHint, panel, QRect(20, 210, 120, 30));
  connect(chooseButton_, &QPushButton::clicked, this, &TForm4::ChooseCountClick);
  return panel;
}

QWidget* TForm4::BuildListPanel() {
  QWidget* panel = NewPanel(QStringLiteral("Выбор задачи для решения"));
  taskList_ = new QListWidget(panel);
  taskList_->setGeometry(10, 35, 413, 250);
  taskList_->installEventFilter(this);
  connect(taskList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Clearing the list reports row -1, which has no condition to show.
    if (row >= 0) ShowListedCondition(row);
  });
  connect(taskList_, &QListWidget::itemDoubleClicked, this, [this] { StartChosenTask(); });
  auto* label = new QLabel(QStringLiteral("Условие задачи:"), panel);
  label->setGeometry(10, 292, 413, 18);
  conditionBox_ = new QPlainTextEdit(panel);
  conditionBox_->setReadOnly(true);
  conditionBox_->setGeometry(10, 312, 413, 130);
  conditionBox_->installEventFilter(this);
  listStartButton_ = NewButton(QStringLiteral("Решать"), kStartHint, panel, QRect(10, 456, 110, 32));
  repairButton_ = NewButton(QStringLiteral("Исправить решение"), QString(), panel, QRect(128, 456, 150, 32));
  listResultsButton_ =
      NewButton(QStringLiteral("Решённые задачи"), kResultsHint, panel, QRect(286, 456, 137, 32));
  repairButton_->setEnabled(false);
  connect(listStartButton_, &QPushButton::clicked, this, &TForm4::StartChosenTask);
  connect(repairButton_, &QPushButton::clicked, this, &TForm4::RepairClick);
  connect(listResultsButton_, &QPushButton::clicked, this, &TForm4::ResultsClick);
  return panel;
}

QWidget* TForm4::BuildSectionPanel() {
  QWidget* panel = NewPanel(QStringLiteral("Выбор раздела для решения"));
  // Sections are numbered from 1 but stored from 0, here and in the other section loops. Section 3
  // is kept at index 2 and placed at 45 + 2 * 32 = 109. The buttons share a parent, so Qt keeps at
  // most one of them checked.
  for (int section = 1; section <= kSectionCount; ++section) {
    auto* button = new QRadioButton(QString::fromStdString(SectionTitle(section)), panel);
    button->setGeometry(20, 45 + (section - 1) * 32, 400, 26);
    button->installEventFilter(this);
    sectionButtons_[section - 1] = button;
  }
  auto* text =
      new QLabel(QStringLiteral("Номер задачи выбирается автоматически.    Один раздел можно решать не "
                                "более 5 раз.        В скобках после названия каждого раздела указано "
                                "количество задач, которое необходимо решить из этого раздела."),
                 panel);
  text->setWordWrap(true);
  text->setGeometry(20, 220, 393, 120);
  sectionStartButton_ = NewButton(QStringLiteral("Решать"), kStartHint, panel, QRect(20, 456, 120, 32));
  sectionResultsButton_ =
      NewButton(QStringLiteral("Решённые задачи"), kResultsHint, panel, QRect(276, 456, 137, 32));
  connect(sectionStartButton_, &QPushButton::clicked, this, &TForm4::StartChosenTask);
  connect(sectionResultsButton_, &QPushButton::clicked, this, &TForm4::ResultsClick);
  return panel;
}

// Over the drawing image of the main window, 2 pixels further left.
void TForm4::PlaceOverDrawing() {
  QWidget* main = context_.mainWindow;
  if (!main) {
    CentreOnScreen(*this);
    return;
  }
  QWidget* drawing = main->findChild<QWidget*>(QStringLiteral("Image1"));
  // The drawing is looked up by object name first, then by its exact size; if both fail, the main
  // window's own corner is used.
  if (!drawing) {
    for (QWidget* child : main->findChildren<QWidget*>()) {
      if (child->size() == QSize(kImageWidth, kImageHeight)) {
        drawing = child;
        break;
      }
    }
  }
  const QPoint corner = drawing ? drawing->mapToGlobal(QPoint(0, 0)) : main->mapToGlobal(QPoint(0, 0));
  move(corner - QPoint(2, 0));
}

void TForm4::ShowListPanel() {
  countPanel_->hide();
  listPanel_->show();
  repairButton_->setEnabled(HasArchive(context_.home));
  FillTaskList();
  // With an empty list the condition box already holds FillTaskList's explanation, and loading a
  // condition would overwrite it.
  if (taskList_->count() > 0) {
    taskList_->setCurrentRow(0);
    ShowListedCondition(0);
  }
  taskList_->setFocus();
}

// Reloads the list and, when it ends up empty, puts the reason in the condition box and disables
// the start button. It does not enable the button again; RecoverFromFailedStart does that once a
// reload brings tasks.
void TForm4::FillTaskList() {
  taskList_->clear();
  QString problem;
  try {
    for (const std::string& line : TaskListLines(context_.home))
      taskList_->addItem(QString::fromStdString(line));
  } catch (const std::runtime_error& failure) {
    problem = QString::fromUtf8(failure.what());
  }
  if (taskList_->count() == 0) {
    // An empty store leaves nothing to start: say why instead of offering nothing.
    conditionBox_->setPlainText(
        problem.isEmpty()
            ? QStringLiteral("В базе задач нет ни одной задачи. Проверьте путь к базе данных: %1\n\n"
                             "Чтобы завершить работу программы, нажмите Esc.")
                  .arg(QString::fromStdString(TaskStoreFolder(context_.state)))
            : problem);
    listStartButton_->setEnabled(false);
  }
}

// The list row serves directly as the task index. A failed read is shown in the box itself, so
// moving through the list is not interrupted by message windows.
void TForm4::ShowListedCondition(int index) {
  conditionBox_->clear();
  try {
    conditionBox_->setPlainText(
        QString::fromStdString(ConditionOfTask(context_.home, TaskStoreFolder(context_.state), index)));
  } catch (const std::runtime_error& failure) {
    conditionBox_->setPlainText(QString::fromUtf8(failure.what()));
  }
}

void TForm4::ChooseCountClick() {
  context_.state.RequiredTaskCount = countBox_->currentText().toInt();
  RecordRequiredTasks(context_.settings, context_.state.RequiredTaskCount);
  countPanel_->hide();
  // Automatic mode comes this way too, when its programme adds up to 0 tasks.
  if (context_.state.AutomaticMode) {
    sectionPanel_->show();
    FocusFirstSection();
  } else {
    ShowListPanel();
  }
}

void TForm4::StartChosenTask() {
  SharedState& state = context_.state;
  // The choice is a section from 1 in automatic mode and a list row from 0 otherwise. Row 0 is
  // therefore valid, and -1 alone stands for nothing chosen.
  int choice = -1;
  if (state.AutomaticMode) {
    for (int section = 1; section <= kSectionCount; ++section) {
      const QRadioButton* button = sectionButtons_[section - 1];
      if (button->isChecked() && button->isEnabled()) choice = section;
    }
  } else {
    choice = taskList_->currentRow();
  }
  if (choice < 0) return;
  StartResult result = StartResult::Refused;
  try {
    // The qualifier is needed because this method has the same name and would hide the free
    // function.
    result = epure::StartChosenTask(context_.Services(), choice);
  } catch (const std::runtime_error& failure) {
    context_.repaintDrawing();
    RecoverFromFailedStart(failure);
    return;
  }
  context_.repaintDrawing();
  if (result == StartResult::SectionEmpty) {
    ShowFailureBox(QStringLiteral("В разделе «%1» нет ни одной задачи. Выберите другой раздел.")
                       .arg(QString::fromStdString(SectionTitle(choice))));
    return;
  }
  // Any other outcome leaves the window open for a new choice.
  if (result != StartResult::Started) return;
  hide();
  // LoadCondition reads this flag: cleared, it shows the current task from the settings and not
  // one from the viewer. It has to be set before the condition window opens.
  state.ConditionFromViewer = false;
  ShowTaskCondition(context_);
  accept();
}

// Separates a fault in one task from an index that no longer fits the store. In the second case
// the index is rebuilt; if that fails, the user is asked for the data folder and the rebuild is
// tried once more. The failed task is not restarted, so the user has to choose again.
void TForm4::RecoverFromFailedStart(const std::runtime_error& failure) {
  const QString what = QString::fromUtf8(failure.what());
  if (TaskIndexMatchesStore(context_.home, TaskStoreFolder(context_.state))) {
    // The task's own files failed: another task can be chosen.
    ShowFailureBox(what);
    return;
  }
  QString problem = RebuildTaskIndex();
  if (problem.isEmpty()) {
    ShowFailureBox(what + kIndexRebuilt);
  } else {
    ShowFailureBox(what + QStringLiteral("\n\n") + problem + kChooseDataPathAgain);
    ShowDataPathChooser(context_);
    problem = RebuildTaskIndex();
    if (!problem.isEmpty()) ShowFailureBox(problem);
  }
  // When both rebuilds fail, this makes StoreIsEmpty true, so Esc can bring up the exit question
  // instead of doing nothing.
  indexUnusable_ = !problem.isEmpty();
  if (listPanel_->isVisible()) {
    // Taken before the refill, which clears the selection. The clamp below fits it to the new
    // length: row 9 in a list of 5 becomes 4, and -1 becomes 0.
    const int row = taskList_->currentRow();
    FillTaskList();
    if (taskList_->count() > 0) {
      taskList_->setCurrentRow(std::clamp(row, 0, taskList_->count() - 1));
      listStartButton_->setEnabled(true);
    }
    taskList_->setFocus();
  }
}

// Returns an empty string on success and the text of the problem otherwise. An index that is built
// without error but has no entries also counts as a problem.
QString TForm4::RebuildTaskIndex() {
  try {
    BuildTaskIndex(context_.home, context_.state);
    if (ReadTaskIndex(context_.home.TaskIndex()).empty())
      return kNoTaskInStore.arg(QString::fromStdString(context_.state.DataPath));
  } catch (const std::runtime_error& failure) {
    return QString::fromUtf8(failure.what());
  }
  return {};
}

void TForm4::showEvent(QShowEvent* event) {
  RoadDialog::showEvent(event);
  // The rules run once per window, because they append the count to each caption; a second run
  // would turn " (2)" into " (2) (2)".
  if (context_.state.AutomaticMode && !sectionRulesApplied_) {
    sectionRulesApplied_ = true;
    // Outside the show event, since an exhausted session opens a modal window.
    QTimer::singleShot(0, this, &TForm4::ApplySectionRules);
  }
}

void TForm4::ApplySectionRules() {
  SharedState& state = context_.state;
  for (int section = 1; section <= kSectionCount; ++section) {
    QRadioButton* button = sectionButtons_[section - 1];
    button->setText(button->text() + QStringLiteral(" (%1)").arg(state.ProgrammeCounts[section - 1]));
  }
  SectionChoice choice;
  try {
    // The captions already carry their counts by now, so a failure here leaves them complete and
    // the buttons' enabled states unchanged.
    choice = EvaluateSections(context_.home, state);
  } catch (const std::runtime_error& failure) {
    ReportFailure(failure);
    return;
  }
  for (int section = 1; section <= kSectionCount; ++section) {
    sectionButtons_[section - 1]->setEnabled(choice.enabled[section - 1]);
  }
  // The count panel may be the one on show, and the focus must then stay there.
  if (sectionPanel_->isVisible()) FocusFirstSection();
  if (choice.exhausted) EndExhaustedSession();
}

// Disabled buttons cannot take the keyboard focus and are skipped; if all are disabled, the focus
// stays where it was.
void TForm4::FocusFirstSection() {
  for (QRadioButton* button : sectionButtons_) {
    if (button->isEnabled()) {
      button->setFocus();
      return;
    }
  }
}

void TForm4::EndExhaustedSession() {
  // The clock stops before the results open, since that call may hold the user for a while.
  // sessionEnded_ is set before accept so that MayClose agrees to the closing.
  context_.setClockRunning(false);
  context_.state.SessionFinished = true;
  ShowResults(context_);
  sessionEnded_ = true;
  accept();
}

void TForm4::RepairClick() {
  ShowSolveAgain(context_, *this);
  // Leaving the correction window without starting a task keeps this window open for another
  // choice.
  if (context_.state.TaskStarted) accept();
}

void TForm4::ResultsClick() { ShowResults(context_); }

bool TForm4::MayClose() const { return context_.state.TaskStarted || sessionEnded_; }

// True when every section count is 0 or when the index could not be rebuilt; either way there is
// nothing to start, so leaving the program must be possible.
bool TForm4::StoreIsEmpty() const {
  const auto& counts = context_.state.SectionTaskCounts;
  return indexUnusable_ ||
         std::all_of(counts.begin(), counts.end(), [](std::uint8_t count) { return count == 0; });
}

void TForm4::LeaveEmptyStore() {
  // Stops a second Esc or close event from opening another exit question while the first is still
  // open.
  if (askingExit_) return;
  askingExit_ = true;
  AskExit(context_);
  askingExit_ = false;
}

void TForm4::keyPressEvent(QKeyEvent* event) {
  // QDialog would reject the window on Esc, so the key is used up here while closing is not
  // allowed. With tasks in the store it has no effect.
  if (event->key() == Qt::Key_Escape && !MayClose()) {
    event->accept();
    if (StoreIsEmpty()) LeaveEmptyStore();
    return;
  }
  RoadDialog::keyPressEvent(event);
}

void TForm4::closeEvent(QCloseEvent* event) {
  if (MayClose()) {
    RoadDialog::closeEvent(event);
  } else {
    // Ignoring the event keeps the window open, even when the exit question follows.
    event->ignore();
    if (StoreIsEmpty()) LeaveEmptyStore();
  }
}

// Enter acts on the widget that has the focus: the count box confirms the number, while the list,
// the condition box and the section buttons start a task. Returning true keeps the key from being
// handled a second time by the widget or the dialog.
bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterKey(event)) {
    if (watched == countBox_) {
      ChooseCountClick();
      return true;
    }
    if (watched == taskList_ || watched == conditionBox_) {
      StartChosenTask();
      return true;
    }
    const auto section = std::find(sectionButtons_.begin(), sectionButtons_.end(), watched);
    if (section != sectionButtons_.end()) {
      // Arrow keys only move the focus between sections: Enter takes the focused one.
      if ((*section)->isEnabled()) (*section)->setChecked(true);
      StartChosenTask();
      return true;
    }
  }
  return RoadDialog::eventFilter(watched, event);
}

void ShowTaskSelection(AppContext& context) {
  TForm4 window(context, context.mainWindow);
  // The dialog's result is dropped; callers learn what happened from the shared state.
  window.exec();
}

}  // namespace epure
