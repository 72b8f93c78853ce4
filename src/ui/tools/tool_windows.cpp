#include "ui/tools/tool_windows.h"

#include "ui/app_context.h"

namespace epure {

void OpenToolWindow(AppContext& context, int number) {
  CloseToolWindows(context);
  (void)number;
}

void CloseToolWindows(AppContext& context) { context.state.ActiveTool = 0; }

QWidget* OpenToolWindowWidget() { return nullptr; }

}  // namespace epure
