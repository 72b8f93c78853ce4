#pragma once
// What a wrong verdict adds when the teacher turned explanations on
// (Test/Explain = 1) and the store holds the task's solution: a line naming
// the first point of the teacher's solution the attempt lacks, and the
// button "Ход решения..." that opens the step list (TSTEPS_FORM). The window
// grows by a band under its text for them. Otherwise nothing changes.
class QLabel;
class QPushButton;

namespace epure {

struct AppContext;
class TVERDICT_FORM;

struct VerdictExplanation {
  QLabel* firstMissing = nullptr;
  QPushButton* stepsButton = nullptr;
};

// Called while the verdict is built, after its own buttons; the new button
// follows "OK" in the tab order and the focus stays on "OK".
VerdictExplanation AddVerdictExplanation(TVERDICT_FORM& verdict, AppContext& context);

}  // namespace epure
