#pragma once
// TSTEPS_FORM: the teacher's solution step by step against the attempt just
// judged wrong: every point the solution built, in its order, as built or
// not built, with the construction that gives it. Opened from the verdict
// when the teacher turned explanations on.
#include "model/solution_diagnosis.h"
#include "ui/session/road_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace epure {

class TSTEPS_FORM : public RoadDialog {
  Q_OBJECT
 public:
  TSTEPS_FORM(const AttemptDiagnosis& diagnosis, QWidget* parent = nullptr);

  QListWidget* Steps() const { return list_; }
  QPushButton* CloseButton() const { return closeButton_; }

 private:
  QListWidget* list_;
  QPushButton* closeButton_;
};

// Shows the step list modally over `owner` and returns when it is closed.
void ShowSolutionSteps(const AttemptDiagnosis& diagnosis, QWidget* owner);

}  // namespace epure
