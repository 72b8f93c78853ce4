#pragma once
// ABOUT_FORM: the program's title, version, language and credits.
#include <QDialog>

class QPushButton;

namespace epure {

class TABOUT_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TABOUT_FORM(QWidget* parent = nullptr);

  QPushButton* OkButton() const { return ok_; }

 private:
  QPushButton* ok_;
};

// Shows the about window modally.
void ShowAbout();

}  // namespace epure
