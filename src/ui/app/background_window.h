#pragma once
// FON_FORM: the program's first and main window. It covers the screen with
// the picture img.jpg (black without it), hides the task bar while it lives,
// and half a second after it is shown opens the start window.
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace epure {

struct AppContext;

class TFON_FORM : public QWidget {
  Q_OBJECT
 public:
  explicit TFON_FORM(AppContext& context);
  ~TFON_FORM() override;

  const QImage& Picture() const { return picture_; }
  QTimer& Timer1() { return timer_; }

 signals:
  void closed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void TimerTimer();

  AppContext& context_;
  QImage picture_;
  QTimer timer_;
  bool shownOnce_ = false;
};

}  // namespace epure
