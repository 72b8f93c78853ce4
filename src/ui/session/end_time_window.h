#pragma once
// TENDTIME_FORM: announces that the session's time is over and offers, once
// per run, one more minute.
#include <QDialog>

class QPushButton;

namespace epure {

struct AppContext;

class TENDTIME_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TENDTIME_FORM(AppContext& context, QWidget* parent = nullptr);

  QPushButton* OkButton() const { return ok_; }
  QPushButton* ExtensionButton() const { return extend_; }

 private:
  void ExtendClick();

  AppContext& context_;
  QPushButton* ok_;
  QPushButton* extend_;
};

}  // namespace epure
