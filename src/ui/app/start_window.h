#pragma once
// TForm3: the start window where the student registers. On its first showing
// it settles the data path and the command-line switches; "Дальше" begins the
// session and opens the main drawing window.
#include <QDialog>
#include <utility>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace epure {

struct AppContext;
class StripButton;

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  TForm3(AppContext& context, QWidget* parent = nullptr);

  // The start-up sequence; runs once, on the first showing.
  void FormShow();
  void BeginSession();
  bool SessionBegun() const { return sessionBegun_; }
  // Whether the session could not begin on the task store and the window
  // must be shown again for another registration; asking clears it.
  bool TakeRegistrationAgain() { return std::exchange(registrationAgain_, false); }

  QComboBox* ComputerField() const { return computer_; }
  QComboBox* MinutesField() const { return minutes_; }
  QLineEdit* GroupField() const { return group_; }
  QLineEdit* SurnameField() const { return surname_; }
  QPushButton* NextButton() const { return next_; }
  QPushButton* ExitButton() const { return exit_; }
  StripButton* HelpButton() const { return help_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();

  AppContext& context_;
  QComboBox* computer_ = nullptr;
  QComboBox* minutes_ = nullptr;
  QLineEdit* group_ = nullptr;
  QLineEdit* surname_ = nullptr;
  QPushButton* next_ = nullptr;
  QPushButton* exit_ = nullptr;
  StripButton* help_ = nullptr;
  bool startedUp_ = false;
  bool sessionBegun_ = false;
  bool registrationAgain_ = false;
};

}  // namespace epure
