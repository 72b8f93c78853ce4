#pragma once
// EXIT_FORM: asks before the program ends. "Да" accepts, "Нет" and Esc reject.
#include <QDialog>

class QPushButton;

namespace epure {

class TEXIT_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TEXIT_FORM(QWidget* parent = nullptr);

  QPushButton* YesButton() const { return yes_; }
  QPushButton* NoButton() const { return no_; }

 private:
  QPushButton* yes_;
  QPushButton* no_;
};

}  // namespace epure
