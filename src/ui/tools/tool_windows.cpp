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
    case kSegmentTool:
      return new TOTREZOK_FORM(context);
    case kAngleLineTool:
      return new TCORNERLINE_FORM(context);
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
