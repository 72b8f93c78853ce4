#pragma once
// FON_FORM: the program's first and main window. It covers the screen with
// the picture img.jpg (black without it), hides the task bar while it lives,
// and half a second after it is shown opens the start window. The picture is
// as big as the screen: once painted it is let go (the window system keeps
// what the window shows) and read again only when the window must be painted
// anew.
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

  // The picture read at creation, until its first painting.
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
  bool hasPicture_ = false;  // img.jpg was read at creation
  QTimer timer_;
  bool shownOnce_ = false;
};

}  // namespace epure
