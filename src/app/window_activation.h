#pragma once
// Gives the keyboard to each window the student opens and, when it closes,
// back to the window beneath it. A desktop's window manager does this by
// itself; a bare X server in a kiosk session would leave every new window
// without the keyboard.
#include <QObject>

namespace epure {

struct AppContext;

class WindowActivation : public QObject {
 public:
  explicit WindowActivation(AppContext& context) : context_(context) {}

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ActivateTopmost();

  AppContext& context_;
};

// Enter on a focused push button presses it, as on the platform the program
// was made for; Qt leaves that to Space unless the button is a default one.
class EnterPressesFocusedButton : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace epure
