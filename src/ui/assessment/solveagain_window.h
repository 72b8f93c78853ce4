#pragma once
// TSOLVEAGAIN_FORM: the correction window. It lists the archived wrong
// solutions of the session and reopens the chosen one as the session drawing.
#include "ui/session/road_dialog.h"

class QListWidget;
class QPushButton;

namespace epure {

class TSOLVEAGAIN_FORM : public RoadDialog {
  Q_OBJECT
 public:
  // `selection` is the task selection window, hidden and closed once a
  // solution was reopened.
  TSOLVEAGAIN_FORM(AppContext& context, QDialog& selection, QWidget* parent = nullptr);

  QListWidget* List() const { return list_; }
  QPushButton* RepairButton() const { return repairButton_; }
  QPushButton* CloseButton() const { return closeButton_; }

  void RepairClick();

 protected:
  // Enter in the list reopens the selected solution, as a double-click does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppContext& context_;
  QDialog& selection_;
  QListWidget* list_;
  QPushButton* repairButton_;
  QPushButton* closeButton_;
};

// Shows the correction window modally over the task selection window.
void ShowSolveAgain(AppContext& context, QDialog& selection);

}  // namespace epure
