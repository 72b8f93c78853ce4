#pragma once
// CHOISENAMEREPAIR_FORM: the small chooser every command of the corrections
// window opens first. It lists the names of the drawing's elements for its
// mode (points used by a line or a circle are left out where they could not
// be deleted or renamed) and answers the element chosen and, for a rename,
// the new name. Its grids grow and scroll, so every name of a full drawing
// can be reached.
#include <QDialog>
#include <string>

#include "model/corrections.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace epure {

struct AppContext;

// What the chooser answers: the element (empty when nothing was chosen) and,
// for a rename, the new name (empty when none was completed).
struct RepairChoice {
  std::string oldName;
  std::string newName;
};

// One rename panel: the old names, the new base name and, for points, the index.
struct RenamePanel {
  QWidget* panel = nullptr;
  QTableWidget* grid = nullptr;
  QLineEdit* newName = nullptr;
  QToolButton* pickButton = nullptr;
  QRadioButton* markButton = nullptr;  // points only
  QRadioButton* axisButton = nullptr;  // points only
  QPushButton* execute = nullptr;
  QPushButton* close = nullptr;
  char mark = 0;
  std::string oldName;
};

class TCHOISENAMEREPAIR_FORM : public QDialog {
  Q_OBJECT
 public:
  TCHOISENAMEREPAIR_FORM(RepairMode mode, const DrawingRecord& record, QWidget* parent = nullptr);

  const RepairChoice& Choice() const { return choice_; }
  RepairMode Mode() const { return mode_; }

  // The selection panel's grid and button.
  QTableWidget* SelectionGrid() const { return selectionGrid_; }
  QPushButton* CloseButton() const { return closeButton_; }
  // The point rename panel's toggles and its two sub-panels; the circle rename panel.
  QPushButton* FrontalToggle() const { return frontalToggle_; }
  QPushButton* HorizontalToggle() const { return horizontalToggle_; }
  RenamePanel& Frontal() { return frontal_; }
  RenamePanel& Horizontal() { return horizontal_; }
  RenamePanel& Circle() { return circle_; }

  // Names in a grid, read row by row.
  static QStringList GridNames(const QTableWidget* grid);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildSelectionPanel(const std::vector<std::string>& names);
  void BuildPointRenamePanel(const PointRenameLists& lists);
  void BuildCirclePanel(const std::vector<std::string>& names);
  RenamePanel BuildRenamePanel(QWidget* parent, const std::vector<std::string>& names, char mark);
  void ShowSubPanel(bool frontal);
  void PickNewName(RenamePanel& panel);
  void Execute(RenamePanel& panel);
  void ChooseCell(int row, int column);

  RepairMode mode_;
  RepairChoice choice_;
  QTableWidget* selectionGrid_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QPushButton* frontalToggle_ = nullptr;
  QPushButton* horizontalToggle_ = nullptr;
  RenamePanel frontal_;
  RenamePanel horizontal_;
  RenamePanel circle_;
};

// Reads the session drawing, shows the chooser modally with its top-left
// corner at `topLeft` and gives its answer.
RepairChoice OpenRepairChooser(AppContext& context, QPoint topLeft, RepairMode mode);

}  // namespace epure
