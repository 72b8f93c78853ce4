#pragma once
// Opening and closing the construction tools' control-line windows. The
// main window calls these; at most one tool window is open at a time.
class QWidget;

namespace epure {

struct AppContext;

// Closes any open tool window (ActiveTool becomes 0), then opens tool
// `number` (1..14 as the palette numbers them) over the main window's bottom
// strip. Tools whose row in the tool table has no step machine open
// nothing. `ctrlClick`: opened by a Ctrl+click on the drawing, whose place
// is in PickX, PickY (the point tool starts from it).
void OpenToolWindow(AppContext& context, int number, bool ctrlClick = false);

// Closes every open tool window.
void CloseToolWindows(AppContext& context);

// The open tool window, or nullptr.
QWidget* OpenToolWindowWidget();

}  // namespace epure
