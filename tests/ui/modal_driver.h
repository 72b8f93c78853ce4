#pragma once
// Drives the modal window a step under test opens, so that no test waits for ever.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace epure::testing {

// Calls `step` from the event loop, first at once and then every 5 ms, until
// it returns true or has run `tries` times; then `giveUp` runs if it never
// succeeded. The poller owns the functions and deletes itself when done, so
// nothing outlives the polling (a function that captured a pointer to itself
// would never be freed). A step may run nested event loops: the next call is
// scheduled only after it returned false.
class EventLoopPoller : public QObject {
 public:
  EventLoopPoller(std::function<bool()> step, std::function<void()> giveUp, int tries)
      : QObject(qApp), step_(std::move(step)), giveUp_(std::move(giveUp)), left_(tries) {}

  void Tick() {
    if (step_()) {
      deleteLater();
    } else if (--left_ > 0) {
      QTimer::singleShot(5, this, [this] { Tick(); });
    } else {
      if (giveUp_) giveUp_();
      deleteLater();
    }
  }

 private:
  std::function<bool()> step_;
  std::function<void()> giveUp_;
  int left_;
};

inline void PollEventLoop(std::function<bool()> step, std::function<void()> giveUp = {}, int tries = 1000) {
  auto* poller = new EventLoopPoller(std::move(step), std::move(giveUp), tries);
  QTimer::singleShot(0, poller, [poller] { poller->Tick(); });
}

// Runs `action` on the modal window of type W once it is the active one; should it never come, the test
// fails and every open dialog is ended.
template <class W>
void WhenModal(std::function<void(W*)> action) {
  PollEventLoop(
      [action] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!window) return false;
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        action(window);
        return true;
      },
      [] {
        ADD_FAILURE() << "the expected window never opened: " << W::staticMetaObject.className();
        for (QWidget* widget : QApplication::topLevelWidgets())
          if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->done(0);
      });
}

}  // namespace epure::testing
