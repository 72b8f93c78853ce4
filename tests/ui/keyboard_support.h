#pragma once
// Keyboard checks shared by the window tests: a window shown and active, and
// the Tab order walked forward and back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <vector>

namespace epure::testing {

inline QWidget* Focused() { return QApplication::focusWidget(); }

// A field that passes its focus to an inner editor counts as focused too.
inline bool HasFocusIn(const QWidget* expected) {
  QWidget* focused = Focused();
  return focused && (focused == expected || expected->isAncestorOf(focused) || focused->focusProxy() == expected);
}

inline QString Describe(const QWidget* widget) {
  if (!widget) return QStringLiteral("<none>");
  if (auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  return QString::fromLatin1(widget->metaObject()->className()) + ' ' + widget->objectName();
}

inline void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QApplication::processEvents();
}

// The focus starts on cycle[0]; each Tab moves it to the next widget of the
// cycle and the last one leads back to the first. Shift+Tab walks it back.
inline void ExpectTabCycle(const std::vector<QWidget*>& cycle) {
  const size_t n = cycle.size();
  for (size_t i = 0; i <= n; ++i) {
    EXPECT_TRUE(HasFocusIn(cycle[i % n])) << "Tab " << i << ": expected " << Describe(cycle[i % n]).toStdString()
                                          << ", focus on " << Describe(Focused()).toStdString();
    if (i < n) QTest::keyClick(Focused(), Qt::Key_Tab);
  }
  for (size_t k = 1; k <= n; ++k) {
    QTest::keyClick(Focused(), Qt::Key_Backtab);
    EXPECT_TRUE(HasFocusIn(cycle[n - k])) << "Shift+Tab " << k << ": expected "
                                          << Describe(cycle[n - k]).toStdString() << ", focus on "
                                          << Describe(Focused()).toStdString();
  }
}

}  // namespace epure::testing
