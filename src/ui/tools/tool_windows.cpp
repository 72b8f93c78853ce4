#include "ui/tools/tool_windows.h"

#include <QPointer>

#include "tools/tool_registry.h"
#include "ui/app_context.h"
#include "ui/tools/link_menu_window.h"
#include "ui/tools/tool_forms.h"

namespace epure {
namespace {

QPointer<ControlLineWindow> openWindow;
QPointer<LinkMenuWindow> openMenu;

ControlLineWindow* MakeToolWindow(AppContext& context, int number) {
  switch (number) {
    case kPointTool:
      return new TPIXEL_FORM(context);
    case kLineTool:
      return new TLINE_FORM(context);
    case kCircleTool:
      return new TCIRCLE_FORM(context);
    case kParallelTool:
      return new TPARALEL_FORM(context);
    case kPerpendicularTool:
      return new TPERPENDICULAR_FORM(context);
    case kVerticalCrossTool:
      return new TVERTICALCROSS_FORM(context);
    case kVerticalCrossCircleTool:
      return new TVERTICALCROSSCIRCLE_FORM(context);
    case kHorizontalCrossTool:
      return new TGORIZONTCROSS_FORM(context);
    case kHorizontalCrossCircleTool:
      return new TGORIZONTCROSSCIRCLE_FORM(context);
  }
  return nullptr;
}

ControlLineWindow* ShowToolWindow(AppContext& context, int number) {
  ControlLineWindow* window = MakeToolWindow(context, number);
  if (!window) return nullptr;
  context.state.ActiveTool = number;
  openWindow = window;
  window->Start();
  window->show();
  window->FocusEdit();
  return window;
}

}  // namespace

void OpenToolWindow(AppContext& context, int number) {
  CloseToolWindows(context);
  if (number == kVerticalMenu || number == kHorizontalMenu) {
    LinkMenuWindow* menu = number == kVerticalMenu ? static_cast<LinkMenuWindow*>(new TVERTICALCROSSMENU(context))
                                                   : new TGORIZONTCROSSMENU(context);
    context.state.ActiveTool = number;
    openMenu = menu;
    menu->Start();
    menu->show();
    menu->FocusEntry();
    return;
  }
  ShowToolWindow(context, number);
}

QWidget* OpenLinkToolWindow(AppContext& context, int number) {
  if (openWindow) openWindow->close();
  return ShowToolWindow(context, number);
}

void CloseToolWindows(AppContext& context) {
  // The menu goes first, so that its tool closing does not bring it back.
  if (openMenu) openMenu->close();
  openMenu = nullptr;
  if (openWindow) openWindow->close();
  openWindow = nullptr;
  context.state.ActiveTool = 0;
}

QWidget* OpenToolWindowWidget() {
  return openWindow && openWindow->isVisible() ? openWindow.data() : nullptr;
}

QWidget* OpenLinkMenuWidget() { return openMenu.data(); }

}  // namespace epure
