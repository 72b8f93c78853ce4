// Placeholders until the help browser and hints windows exist.
#include "ui/windows.h"

namespace epure {
void ShowHelpBrowser(AppContext&, const QString&) {}
void ShowHints(AppContext&) {}
}  // namespace epure
