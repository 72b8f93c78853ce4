#include "ui/tools/tool_windows.h"

#include <QPointer>

#include "tools/tool_table.h"
#include "ui/app_context.h"
#include "ui/tools/control_line_window.h"

namespace epure {
namespace {

QPointer<ControlLineWindow> openWindow;

// The window of a tool row that has a step machine.
ControlLineWindow* MakeToolWindow(AppContext& context, int number) {
  const ToolEntry* entry = FindToolEntry(number);
  if (!entry || !entry->make) return nullptr;
  return new ControlLineWindow(context, *entry);
}

}  // namespace

void OpenToolWindow(AppContext& context, int number, bool ctrlClick) {
  CloseToolWindows(context);
  ControlLineWindow* window = MakeToolWindow(context, number);
  if (!window) return;
  context.state.ActiveTool = number;
  openWindow = window;
  window->Start(ctrlClick);
  window->show();
  window->FocusEdit();
}

void CloseToolWindows(AppContext& context) {
  if (openWindow) openWindow->close();
  openWindow = nullptr;
  context.state.ActiveTool = 0;
}

QWidget* OpenToolWindowWidget() {
  return openWindow && openWindow->isVisible() ? openWindow.data() : nullptr;
}

}  // namespace epure
