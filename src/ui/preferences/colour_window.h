#pragma once
// MENUOPTIONS_FORM: the four colours of the drawing area. A click on a swatch
// opens the colour dialog; "Применить" stores the four colours and redraws
// the drawing in them at once.
#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <array>

#include "session/run/settings.h"

class QColorDialog;
class QPushButton;

namespace epure {

struct AppContext;
class TitleStrip;

// A 40 x 40 square of one colour that can be clicked or pressed with Space.
class ColourSwatch : public QAbstractButton {
  Q_OBJECT
 public:
  explicit ColourSwatch(QWidget* parent);
  QColor Colour() const { return colour_; }
  void SetColour(const QColor& colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

class TMENUOPTIONS_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TMENUOPTIONS_FORM(AppContext& context, QWidget* parent = nullptr);

  // Background, axes, condition, solution.
  ColourSwatch* Swatch(int row) const { return swatches_[row]; }
  QPushButton* ApplyButton() const { return apply_; }
  QPushButton* CloseButton() const { return close_; }
  QColorDialog* ColourDialog() const { return dialog_; }
  TitleStrip* Strip() const { return strip_; }

  void SwatchClick(int row);
  void ApplyClick();

 private:
  AppContext& context_;
  TitleStrip* strip_;
  std::array<ColourSwatch*, 4> swatches_{};
  QPushButton* apply_;
  QPushButton* close_;
  QColorDialog* dialog_;
  QColor lastConfirmed_ = Qt::black;
};

}  // namespace epure
