/*
 * Two sets of bodies chosen at compile time: on Windows the task bar's window is found by its
 * class and shown or hidden, elsewhere those functions do nothing and a calculator is searched for
 * by name.
 */
#include "app/platform.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#ifdef _WIN32
#include <windows.h>
#endif

namespace epure {

#ifdef _WIN32
namespace {
void SetTaskBarShown(bool shown) {
  if (HWND bar = FindWindowW(L"Shell_TrayWnd", nullptr)) ShowWindow(bar, shown ? SW_SHOW : SW_HIDE);
}
}  // namespace

void HideTaskBar() { SetTaskBarShown(false); }
void ShowTaskBar() { SetTaskBarShown(true); }

bool StartCalculator() { return QProcess::startDetached(QStringLiteral("calc"), {}); }

#else

void HideTaskBar() {}
void ShowTaskBar() {}

bool StartCalculator() {
  const QStringList calculators = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("mate-calc"), QStringLiteral("galculator"),
                                   QStringLiteral("xcalc")};
  // Tried in list order; a calculator that is found but fails to start gives way to the next name.
  for (const QString& name : calculators) {
    const QString program = QStandardPaths::findExecutable(name);
    if (!program.isEmpty() && QProcess::startDetached(program, {})) return true;
  }
  return false;
}

#endif

}  // namespace epure
