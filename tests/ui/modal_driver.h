#pragma once
// Drives the modal window a step under test opens, so that no test waits for ever.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace epure::testing {

// Runs `action` on the modal window of type W once it is the active one; should it never come, the test
// fails and every open dialog is ended.
template <class W>
void WhenModal(std::function<void(W*)> action) {
  auto poll = std::make_shared<std::function<void()>>();
  auto tries = std::make_shared<int>(0);
  *poll = [poll, tries, action] {
    if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(window));
      action(window);
    } else if (++*tries < 1000) {
      QTimer::singleShot(5, *poll);
    } else {
      ADD_FAILURE() << "the expected window never opened: " << W::staticMetaObject.className();
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) dialog->done(0);
    }
  };
  QTimer::singleShot(0, *poll);
}

}  // namespace epure::testing
