#pragma once
// TMENU_FORM: the attempts of the session from the results file, with the
// totals and the grade. Once the session has ended (time over or tasks
// exhausted) it can be left only through the exit question.
#include <QDialog>
#include <vector>

#include "session/records/results.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace epure {

struct AppContext;

class TMENU_FORM : public QDialog {
  Q_OBJECT
 public:
  // With TimeOver set, the end-of-time window is shown first.
  explicit TMENU_FORM(AppContext& context, QWidget* parent = nullptr);

  QLabel* TotalFigure() const { return total_; }
  QLabel* RightFigure() const { return right_; }
  QLabel* RequiredFigure() const { return required_; }
  QLabel* GradeFigure() const { return grade_; }
  QTableWidget* Grid() const { return grid_; }
  QPushButton* ViewButton() const { return view_; }
  QPushButton* CloseButton() const { return close_; }

  // Closes unless the session has ended; then asks the exit question.
  void reject() override;

 private:
  // Fills the figures and the grid; the figures of a session that has
  // ended are kept for the teacher's class report.
  void FillFromResults();
  void RecordShownFigures(const std::vector<ResultRecord>& records);
  void ViewClick();

  AppContext& context_;
  bool askingExit_ = false;
  QLabel* total_;
  QLabel* right_;
  QLabel* required_;
  QLabel* grade_;
  QTableWidget* grid_;
  QPushButton* view_;
  QPushButton* close_;
};

}  // namespace epure
