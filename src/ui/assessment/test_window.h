#pragma once
// TTEST_FORM: the solution test. The student picks the point of the drawing
// that answers the task; "Готово" judges it and opens the verdict. A task
// whose answer is a length or an angle asks for the number instead; one whose
// answer is several points lists the candidates with check boxes.
#include <optional>
#include <string>
#include <vector>

#include "session/store/answer_kinds.h"
#include "ui/session/road_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace epure {

class NumberField;
struct SolutionTestOutcome;

class TTEST_FORM : public RoadDialog {
  Q_OBJECT
 public:
  explicit TTEST_FORM(AppContext& context, QWidget* parent = nullptr);

  // The candidate list; none for a length or an angle.
  QListWidget* Candidates() const { return list_; }
  // The number field and its unit, only for a length or an angle.
  NumberField* Number() const { return number_; }
  QLabel* Unit() const { return unit_; }
  QLabel* Instruction() const { return instruction_; }
  QPushButton* DoneButton() const { return doneButton_; }

  void DoneClick();

 private:
  void AddCandidateList(bool checkBoxes);
  void AddNumberField(const QString& unit);
  void UpdateDoneButton();
  SolutionTestOutcome Judge();

  AppContext& context_;
  std::optional<KindAnswer> answer_;  // nothing for a point task
  QLabel* instruction_ = nullptr;
  QListWidget* list_ = nullptr;
  NumberField* number_ = nullptr;
  QLabel* unit_ = nullptr;
  QPushButton* doneButton_ = nullptr;
  std::vector<std::string> bases_;  // the drawing's own names of the list lines
};

}  // namespace epure
