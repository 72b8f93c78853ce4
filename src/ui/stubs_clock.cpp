// Placeholders until the clock and results windows exist.
#include "ui/windows.h"

namespace epure {
void ShowTimeWindow(AppContext&) {}
void ShowResults(AppContext&) {}
}  // namespace epure
