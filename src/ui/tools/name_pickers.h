#pragma once
// The three modal name pickers: the indexed picker (a grid of base names
// plus a projection index) for new elements, the plain picker (the grid
// alone) for renaming, and the candidate picker for several points under
// one click. Each writes its choice into State().PickedName and closes; a
// picker closed without a choice answers nothing and changes nothing.
#include <QDialog>
#include <QPoint>
#include <optional>
#include <string>

#include "model/shared_state.h"

class QTableWidget;
class QRadioButton;

namespace epure {

// The cream panel with a navy border that each picker fills itself with.
class PickerDialog : public QDialog {
  Q_OBJECT
 public:
  PickerDialog(SharedState& state, QSize size, bool draggable);

  // The name chosen, if any; the dialog is accepted when there is one.
  const std::optional<std::string>& Chosen() const { return chosen_; }

 protected:
  // A grid of cells `columns` x `rows`, 50 x 34 pixels each, that chooses
  // the cell the selection moves to (also the current one when clicked or
  // taken with Space or Enter).
  QTableWidget* MakeGrid(int columns, int rows, QRect geometry);
  void FillNameGrid(QTableWidget* grid);
  virtual std::string NameOfCell(const QString& cellText) const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  SharedState& state_;

 private:
  void Choose(QTableWidget* grid, int row, int column);

  std::optional<std::string> chosen_;
  bool draggable_;
  bool dragging_ = false;
  QPoint dragStart_;
};

// "CHOISENAME_FORM": point names A..F2, 1..9 (or circle names R1..R9 when
// State().PickPointNames is false) and the index: frontal or horizontal mark, or "*".
class TCHOISENAME_FORM : public PickerDialog {
  Q_OBJECT
 public:
  TCHOISENAME_FORM(SharedState& state, bool frontal);

 protected:
  std::string NameOfCell(const QString& cellText) const override;

 private:
  QRadioButton* indexButton_;
  QRadioButton* axisButton_;
};

// "CHOISENAME2_FORM": the same grid without an index.
class TCHOISENAME2_FORM : public PickerDialog {
  Q_OBJECT
 public:
  explicit TCHOISENAME2_FORM(SharedState& state);
};

// "VISUALPIXEL_FORM": the points of State().PointHits, three to a row.
class TVISUALPIXEL_FORM : public PickerDialog {
  Q_OBJECT
 public:
  explicit TVISUALPIXEL_FORM(SharedState& state);
};

// Shows a picker modally with its top-left corner at `topLeft` (kept on the
// screen) and gives the choice.
std::optional<std::string> ChooseIndexedName(SharedState& state, QPoint topLeft, bool frontal);
std::optional<std::string> ChoosePlainName(SharedState& state, QPoint topLeft);
std::optional<std::string> ChooseCandidate(SharedState& state, QPoint topLeft);

}  // namespace epure
