#pragma once
// The windows that the main window, the start window and each other open.
// Each shows its window modally and returns when it has closed.
#include <QString>

namespace epure {

struct AppContext;

// Task road: selection, condition, solution test, abandoning a task.
void ShowTaskSelection(AppContext& context);
void ShowTaskCondition(AppContext& context);
void ShowSolutionTest(AppContext& context);
void ShowEraseAll(AppContext& context);

// Session clock and results.
void ShowTimeWindow(AppContext& context);
void ShowResults(AppContext& context);
// Keeps the session's figures and grade in the settings for the teacher's
// class report; a failure is shown in a box and never stops the caller.
void RecordEndOfSession(AppContext& context);

// Help and hints.
void ShowHelpBrowser(AppContext& context, const QString& topic);
void ShowHints(AppContext& context);

// The exit question; answers whether the program is ending.
bool AskExit(AppContext& context);

}  // namespace epure
