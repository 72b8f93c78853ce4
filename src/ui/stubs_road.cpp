// Placeholders until the task road's windows exist.
#include "ui/windows.h"

namespace epure {
void ShowTaskSelection(AppContext&) {}
void ShowTaskCondition(AppContext&) {}
void ShowSolutionTest(AppContext&) {}
void ShowEraseAll(AppContext&) {}
}  // namespace epure
