#pragma once
// The three modal name pickers: the indexed picker (a grid of base names
// plus a projection index) for new elements, the plain picker (the grid
// alone) for renaming, and the candidate picker for several points under
// one click. Each gives its choice, the PickedName, back to its caller and
// closes; a picker closed without a choice answers nothing.
#include <QDialog>
#include <QPoint>
#include <optional>
#include <string>

#include "model/elements.h"

class QTableWidget;
class QRadioButton;

namespace epure {

// The cream panel with a navy border that each picker fills itself with.
class PickerDialog : public QDialog {
  Q_OBJECT
 public:
  PickerDialog(QSize size, bool draggable);

  // The name chosen, if any; the dialog is accepted when there is one.
  const std::optional<std::string>& PickedName() const { return chosen_; }

 protected:
  // A grid of cells `columns` x `rows`, 50 x 34 pixels each, that chooses
  // the cell the selection moves to (also the current one when clicked or
  // taken with Space or Enter).
  QTableWidget* MakeGrid(int columns, int rows, QRect geometry);
  // Point names when `PickPointNames`, else circle names.
  void FillNameGrid(QTableWidget* grid, bool PickPointNames);
  virtual std::string NameOfCell(const QString& cellText) const;

  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Choose(QTableWidget* grid, int row, int column);

  std::optional<std::string> chosen_;
  bool draggable_;
  bool dragging_ = false;
  QPoint dragStart_;
};

// "CHOISENAME_FORM": point names A..F2, 1..9 (or circle names R1..R9 when
// PickPointNames is false) and the index: frontal or horizontal mark, or "*".
class TCHOISENAME_FORM : public PickerDialog {
  Q_OBJECT
 public:
  TCHOISENAME_FORM(bool frontal, bool PickPointNames);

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
  explicit TCHOISENAME2_FORM(bool PickPointNames);
};

// "VISUALPIXEL_FORM": the points a click hit (PickPoint's hit list), three to a row.
class TVISUALPIXEL_FORM : public PickerDialog {
  Q_OBJECT
 public:
  explicit TVISUALPIXEL_FORM(const PointHitList& hits);
};

// Shows a picker modally with its top-left corner at `topLeft` (kept on the
// screen) and gives the choice.
std::optional<std::string> ChooseIndexedName(QPoint topLeft, bool frontal, bool PickPointNames);
std::optional<std::string> ChoosePlainName(QPoint topLeft, bool PickPointNames);
std::optional<std::string> ChooseCandidate(const PointHitList& hits, QPoint topLeft);

}  // namespace epure
