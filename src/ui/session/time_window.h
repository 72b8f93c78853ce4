#pragma once
// TMENUTIME_FORM: the session's begin, end and remaining time, on request and
// at the five-minute warning. After the warning the remaining time blinks.
#include <QDialog>

#include "ui/common/look.h"  // PlaceBelowMainWindowTop

class QLabel;
class QPushButton;
class QTimer;

namespace epure {

struct AppContext;

class TMENUTIME_FORM : public QDialog {
  Q_OBJECT
 public:
  explicit TMENUTIME_FORM(AppContext& context, QWidget* parent = nullptr);

  QLabel* Heading() const { return heading_; }
  QLabel* TimeLeft() const { return timeLeft_; }
  QLabel* BeginTime() const { return begin_; }
  QLabel* EndTime() const { return end_; }
  QPushButton* CloseButton() const { return close_; }

  // One tick of the window's own clock.
  void TimerTimer();

 private:
  void ShowTimeLeft();

  AppContext& context_;
  bool warned_;
  QLabel* heading_;
  QLabel* timeLeft_;
  QLabel* begin_;
  QLabel* end_;
  QPushButton* close_;
  QTimer* timer_;
};

}  // namespace epure
