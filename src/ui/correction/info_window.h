#pragma once
// INFO_FORM: lists every point, line and circle of the session drawing with
// its model coordinates, each kind in a sorted list of its own. It only
// reads the drawing and does not follow later changes.
#include <QDialog>

class QListWidget;

namespace epure {

struct AppContext;
class TitleStrip;

class TINFO_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TINFO_FORM(AppContext& context, QWidget* parent = nullptr);

  QListWidget* Points() const { return points_; }
  QListWidget* Lines() const { return lines_; }
  QListWidget* Circles() const { return circles_; }
  TitleStrip* Strip() const { return strip_; }

  // Reads the session drawing, fills the lists and sets the title with the counts.
  void Fill();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AppContext& context_;
  TitleStrip* strip_;
  QListWidget* points_;
  QListWidget* lines_;
  QListWidget* circles_;
};

}  // namespace epure
