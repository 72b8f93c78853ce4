#include "ui/tools/tool_windows.h"

#include <QPointer>

#include "tools/tool_registry.h"
#include "ui/app_context.h"
#include "ui/tools/tool_forms.h"

namespace epure {
namespace {

QPointer<ControlLineWindow> openWindow;

ControlLineWindow* MakeToolWindow(AppContext& context, int number) {
  switch (number) {
    case kPointTool:
      return new TPIXEL_FORM(context);
    case kLineTool:
      return new TLINE_FORM(context);
    case kCircleTool:
      return new TCIRCLE_FORM(context);
    case kCrossLinesTool:
      return new TCROSSLINES_FORM(context);
    case kDistanceTool:
      return new TDISTANCE_FORM(context);
    case kLineCircleTool:
      return new TCROSSLINCIR_FORM(context);
    case kCirclesTool:
      return new TCROSSCIRCIR_FORM(context);
    case kAngleTool:
      return new TCORNER_FORM(context);
  }
  return nullptr;
}

}  // namespace

void OpenToolWindow(AppContext& context, int number) {
  CloseToolWindows(context);
  ControlLineWindow* window = MakeToolWindow(context, number);
  if (!window) return;
  context.state.ActiveTool = number;
  openWindow = window;
  window->Start();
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
