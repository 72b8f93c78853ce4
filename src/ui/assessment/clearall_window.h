#pragma once
// TCLEARALL_FORM: asks whether to abandon the current task for another one.
// In automatic mode the abandoned task counts as a failed attempt.
#include "ui/session/road_dialog.h"

class QLabel;
class QPushButton;

namespace epure {

class TCLEARALL_FORM : public RoadDialog {
  Q_OBJECT
 public:
  explicit TCLEARALL_FORM(AppContext& context, QWidget* parent = nullptr);

  QPushButton* YesButton() const { return yesButton_; }
  QPushButton* NoButton() const { return noButton_; }
  QLabel* AttemptLine() const { return attemptLine_; }

  void YesClick();

 private:
  AppContext& context_;
  QPushButton* yesButton_;
  QPushButton* noButton_;
  QLabel* attemptLine_;
};

}  // namespace epure
