#pragma once
// TForm4: the task selection window. It asks for the number of tasks when
// none is set, then offers the task list (list mode) or the five sections
// (automatic mode), and starts the chosen task. The student cannot close it
// before a task was started from it.
#include <QStringList>
#include <array>
#include <stdexcept>

#include "ui/session/road_dialog.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace epure {

class TForm4 : public RoadDialog {
  Q_OBJECT
 public:
  explicit TForm4(AppContext& context, QWidget* parent = nullptr);

  QWidget* CountPanel() const { return countPanel_; }
  QWidget* ListPanel() const { return listPanel_; }
  QWidget* SectionPanel() const { return sectionPanel_; }
  QComboBox* CountBox() const { return countBox_; }
  QPushButton* ChooseButton() const { return chooseButton_; }
  QListWidget* TaskList() const { return taskList_; }
  QPlainTextEdit* ConditionBox() const { return conditionBox_; }
  QPushButton* ListStartButton() const { return listStartButton_; }
  QPushButton* RepairButton() const { return repairButton_; }
  QPushButton* ListResultsButton() const { return listResultsButton_; }
  QRadioButton* SectionButton(int section) const { return sectionButtons_[section - 1]; }
  QPushButton* SectionStartButton() const { return sectionStartButton_; }
  QPushButton* SectionResultsButton() const { return sectionResultsButton_; }

  void FillTaskList();
  void ShowListedCondition(int index);
  void StartChosenTask();

 protected:
  void showEvent(QShowEvent* event) override;
  // Esc and the window manager's close do nothing before a task was started.
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildCountPanel();
  QWidget* BuildListPanel();
  QWidget* BuildSectionPanel();
  QWidget* NewPanel(const QString& caption);
  void PlaceOverDrawing();
  void ShowListPanel();
  void ChooseCountClick();
  void ApplySectionRules();
  void FocusFirstSection();
  void EndExhaustedSession();
  void RepairClick();
  void ResultsClick();
  bool MayClose() const;
  // After a failed start: an index that is no longer the store's is built
  // again; when the store gives none, the data path is chosen again, as at
  // the start.
  void RecoverFromFailedStart(const std::runtime_error& failure);
  // Empty when the index was built and lists a task; else what is wrong.
  QString RebuildTaskIndex();
  // No task in the store (or no usable index): nothing can be started, so
  // closing asks the exit question.
  bool StoreIsEmpty() const;
  void LeaveEmptyStore();

  AppContext& context_;
  QWidget* countPanel_;
  QComboBox* countBox_ = nullptr;
  QPushButton* chooseButton_ = nullptr;
  QWidget* listPanel_;
  QListWidget* taskList_ = nullptr;
  QPlainTextEdit* conditionBox_ = nullptr;
  QPushButton* listStartButton_ = nullptr;
  QPushButton* repairButton_ = nullptr;
  QPushButton* listResultsButton_ = nullptr;
  QWidget* sectionPanel_;
  std::array<QRadioButton*, 5> sectionButtons_{};
  QPushButton* sectionStartButton_ = nullptr;
  QPushButton* sectionResultsButton_ = nullptr;
  bool sectionRulesApplied_ = false;
  bool sessionEnded_ = false;
  bool askingExit_ = false;
  bool indexUnusable_ = false;
};

}  // namespace epure
