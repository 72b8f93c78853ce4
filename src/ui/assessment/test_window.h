#pragma once
// TTEST_FORM: the solution test. The student picks the point of the drawing
// that answers the task; "Готово" judges it and opens the verdict.
#include <string>
#include <vector>

#include "ui/session/road_dialog.h"

class QListWidget;
class QPushButton;

namespace epure {

class TTEST_FORM : public RoadDialog {
  Q_OBJECT
 public:
  explicit TTEST_FORM(AppContext& context, QWidget* parent = nullptr);

  QListWidget* Candidates() const { return list_; }
  QPushButton* DoneButton() const { return doneButton_; }

  void DoneClick();

 private:
  AppContext& context_;
  QListWidget* list_;
  QPushButton* doneButton_;
  std::vector<std::string> bases_;  // the drawing's own names of the list lines
};

}  // namespace epure
