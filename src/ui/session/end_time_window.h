#pragma once
// TENDTIME_FORM: announces that the session's time is over and offers, once
// per run, one more minute.
#include <QDialog>

class QPushButton;

namespace epure {

struct AppContext;
class TimeSource;

class TENDTIME_FORM : public QDialog {
  Q_OBJECT
 public:
  TENDTIME_FORM(AppContext& context, const TimeSource& time, QWidget* parent = nullptr);

  QPushButton* OkButton() const { return ok_; }
  QPushButton* ExtensionButton() const { return extend_; }

 private:
  void ExtendClick();

  AppContext& context_;
  const TimeSource& time_;
  QPushButton* ok_;
  QPushButton* extend_;
};

}  // namespace epure
