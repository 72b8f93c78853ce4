/*
 * Keeps track of the open tool window and link-line menu and keeps ActiveTool in step with them.
 * OpenToolWindow closes both before opening anything, while OpenLinkToolWindow replaces just the
 * tool window, because the menu calling it must survive.
 */
#include "ui/tools/tool_windows.h"

#include <QPointer>

#include "tools/tool_number.h"
#include "tools/tool_table.h"
#include "ui/app_context.h"
#include "ui/tools/control_line_window.h"
#include "ui/tools/link_menu_window.h"

namespace epure {
namespace {

// QPointers become null when their window is deleted, so a window that closes itself leaves no
// dangling pointer here.
QPointer<ControlLineWindow> openWindow;
QPointer<LinkMenuWindow> openMenu;

// The window of a tool row that has a step machine.
ControlLineWindow* MakeToolWindow(AppContext& context, int number) {
  const ToolEntry* entry = FindToolEntry(number);
  if (!entry || !entry->make) return nullptr;
  return new ControlLineWindow(context, *entry);
}

ControlLineWindow* ShowToolWindow(AppContext& context, int number, bool ctrlClick) {
  ControlLineWindow* window = MakeToolWindow(context, number);
  // Returns before any state changes, so a number without a step machine sets neither ActiveTool
  // nor openWindow.
  if (!window) return nullptr;
  context.state.ActiveTool = number;
  openWindow = window;
  window->Start(ctrlClick);
  window->show();
  window->FocusEdit();
  return window;
}

}  // namespace

void OpenToolWindow(AppContext& context, int number, bool ctrlClick) {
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
  ShowToolWindow(context, number, ctrlClick);
}

QWidget* OpenLinkToolWindow(AppContext& context, int number) {
  if (openWindow) openWindow->close();
  return ShowToolWindow(context, number, false);
}

void CloseToolWindows(AppContext& context) {
  // The menu goes first, so that its tool closing does not bring it back.
  if (openMenu) openMenu->close();
  openMenu = nullptr;
  if (openWindow) openWindow->close();
  openWindow = nullptr;
  // Reset last, since closing a window may itself change ActiveTool.
  context.state.ActiveTool = 0;
}

QWidget* OpenToolWindowWidget() {
  // A window that is closed but not yet deleted is hidden and so counts as not open.
  return openWindow && openWindow->isVisible() ? openWindow.data() : nullptr;
}

QWidget* OpenLinkMenuWidget() { return openMenu.data(); }

}  // namespace epure
