#pragma once
// Opening and closing the construction tools' control-line windows. The
// main window calls these; at most one tool window is open at a time.
class QWidget;

namespace epure {

struct AppContext;

// Closes any open tool window (ActiveTool becomes 0), then opens tool
// `number` (the number of its row in the tool table; 6 and 7 open the
// link-line menus) over the main window's bottom strip. A number with no
// step machine opens nothing. `ctrlClick`: opened by a
// Ctrl+click on the drawing, whose place is in PickX, PickY (the point tool
// starts from it).
void OpenToolWindow(AppContext& context, int number, bool ctrlClick = false);

// Opens a link-line tool (61, 62, 71, 72) for its menu, which stays open
// but hidden; returns the window.
QWidget* OpenLinkToolWindow(AppContext& context, int number);

// Closes every open tool window and link-line menu.
void CloseToolWindows(AppContext& context);

// The open tool window, or nullptr.
QWidget* OpenToolWindowWidget();
// The open link-line menu (shown or hidden behind its tool), or nullptr.
QWidget* OpenLinkMenuWidget();

}  // namespace epure
