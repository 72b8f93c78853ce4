/*
 * Runs the step-by-step dialogue that the drawing and measuring tools share. A captured click is
 * turned by TimerTick and OnClick into an element name in the field, and Enter then hands the
 * field's text to the tool's OnEnter, or to EnterName in a naming step. The tools move on with
 * GoTo, BeginNaming and StartOver, and add points through the helpers here. The flags armed_ and
 * PickPending together decide whether a click is handled, and promptReplaced_ tells whether an
 * error text stands in place of the step's prompt.
 */
#include "tools/control_line.h"

#include <algorithm>

#include "model/cp1251.h"
#include "model/projection.h"
#include "tools/number_rule.h"

namespace epure {
namespace {

bool IsNumberInput(StepInput input) {
  return input == StepInput::kNumber || input == StepInput::kSignedNumber;
}

bool IsNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == kHorizontalMark ||
         c == kFrontalMark || c == kAxisMark;
}

}  // namespace

int CharacterCount(std::string_view text) {
  // In UTF-8 each byte of the form 10xxxxxx continues a character, so the other bytes are counted:
  // a Cyrillic word of 3 letters takes 6 bytes and gives 3.
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool IsAcceptableNewName(const std::string& name) {
  return !name.empty() && static_cast<int>(name.size()) <= kMaxNewNameLength &&
         std::all_of(name.begin(), name.end(), IsNameCharacter);
}

Tool::Tool(const ToolServices& services)
    : model_(services.model),
      state_(services.state),
      errors_(services.errors),
      view_(services.view),
      pickers_(services.pickers) {}

void Tool::OnStart(bool) { StartOver(); }

void Tool::StartOver() {
  // Step numbers must begin at 1 in each tool, since this is where a round starts.
  GoTo(1);
  Arm(true);
}

const StepSpec& Tool::CurrentStep() const {
  const auto& steps = Steps();
  const auto it =
      std::find_if(steps.begin(), steps.end(), [this](const StepSpec& s) { return s.number == step_; });
  // An unknown step number falls back to the first step, so Steps() must not be empty.
  return it != steps.end() ? *it : steps.front();
}

bool Tool::IsNamingStep() const {
  const StepInput input = CurrentStep().input;
  return input == StepInput::kPointName || input == StepInput::kCircleName;
}

void Tool::Enter() {
  // Done before the text is handled, so that a new failure in ReadNumber can put its own message
  // back.
  RestorePrompt();
  const std::string text = view_.Text();
  if (IsNamingStep()) {
    EnterName(text);
  } else if (text.empty()) {
    OnEmptyEnter();
  } else {
    OnEnter(text);
  }
}

void Tool::EnterName(const std::string& text) {
  // The hint itself and anything but a picker's name is not a name.
  if (CharacterCount(text) > kMaxNewNameLength || !IsAcceptableNewName(text)) return;
  const bool point = CurrentStep().input == StepInput::kPointName;
  const DrawingRecord drawing = Drawing();
  const ElementName name = ElementName::FromText(text);
  const bool free = point ? PointNameFree(drawing, name) : CircleNameFree(drawing, name);
  if (!free) {
    // Otherwise the refused name stays in the field. Either way the naming step goes on.
    if (TakenNameRestoresHint()) view_.SetText(hint_);
    errors_.ShowError(point ? refusal::kPointNameTaken : refusal::kCircleNameTaken);
    return;
  }
  // The grey text and the button are switched off before the tool is told, because OnNameAccepted
  // may call BeginNaming for a second name, which switches both on again.
  view_.SetGrey(false);
  view_.ShowNameButton(false);
  OnNameAccepted(text);
}

std::optional<std::string> Tool::Typed(char32_t character) {
  const StepInput input = CurrentStep().input;
  if (readOnly_ || !IsNumberInput(input)) return std::nullopt;
  // The rule sees the text and the caret, as whether a character fits depends on where it goes.
  // The character it returns is the one passed back for insertion.
  const auto accepted =
      NumberRuleAccepts(view_.Text(), view_.Caret(), character, input == StepInput::kSignedNumber);
  if (!accepted) return std::nullopt;
  RestorePrompt();
  return std::string(1, *accepted);
}

bool Tool::EraseAllowed() {
  // One numeric step allows erasing in every step of the tool: the segment tool allows it even
  // while naming, and the distance tool, which has none, refuses it.
  const auto& steps = Steps();
  const bool numericTool =
      std::any_of(steps.begin(), steps.end(), [](const StepSpec& s) { return IsNumberInput(s.input); });
  if (readOnly_ || !numericTool) return false;
  RestorePrompt();
  return true;
}

void Tool::TimerTick() {
  // PickPending stays set while the tool waits for a click; once it is cleared, PickX and PickY
  // are taken as a new click.
  if (!armed_ || State().PickPending) return;
  OnClick(State().PickX, State().PickY);
}

void Tool::OnClick(int x, int y) {
  switch (CurrentStep().click) {
    case StepClick::kPoint: {
      const PointPick pick = PickPoint(Drawing(), ToFixed(x), ToFixed(y));
      if (pick.hits.count < 2) {
        ShowPicked(Cp1251ToUtf8(pick.name));
        return;
      }
      // Set before the chooser opens, so that a tick arriving meanwhile does not handle the same
      // click again. If nothing is chosen, the field keeps its text.
      State().PickPending = true;
      // The picker shows the hits as the control line does: as text.
      PointHitList shown = pick.hits;
      for (std::string& name : shown.names) name = Cp1251ToUtf8(name);
      if (const auto chosen = pickers_.ChooseCandidate(shown)) view_.SetText(*chosen);
      view_.FocusEdit();
      return;
    }
    case StepClick::kLine:
      ShowPicked(Cp1251ToUtf8(PickLine(Drawing(), ToFixed(x), ToFixed(y))));
      return;
    case StepClick::kCircle:
      ShowPicked(Cp1251ToUtf8(PickCircle(Drawing(), ToFixed(x), ToFixed(y))));
      return;
    case StepClick::kPosition:
      // PickPending is not set here. Unless OnPosition sets it or disarms the tool, the next tick
      // delivers the same position again.
      OnPosition(x, y);
      return;
    case StepClick::kFocus:
      State().PickPending = true;
      view_.FocusEdit();
      return;
  }
}

void Tool::ShowPicked(const std::string& name) {
  // A pick just fills the field; the tool takes it when Enter is pressed, and until then another
  // click can replace it.
  view_.SetText(name);
  State().PickPending = true;
  view_.FocusEdit();
}

bool Tool::AddNewPoint(const std::string& name, PixelPoint at) {
  return AddNewPoint(name, at, LabelBeside(at));
}

bool Tool::AddNewPoint(const std::string& name, PixelPoint at, PixelPoint label) {
  state_.SnapshotPending = true;
  return model_.AddPoint(false, ElementName::FromText(name), at.x, at.y, label.x, label.y);
}

void Tool::AddNewPoints(const std::vector<std::string>& names, const std::vector<PixelPoint>& points) {
  // Leaving before SnapshotPending is raised means that an intersection without crossings changes
  // nothing.
  if (points.empty()) return;
  state_.SnapshotPending = true;
  // The shorter list sets the limit: one point with two names uses the first name.
  for (std::size_t i = 0; i < points.size() && i < names.size(); ++i) {
    const PixelPoint label = LabelBeside(points[i]);
    model_.AddPoint(false, ElementName::FromText(names[i]), points[i].x, points[i].y, label.x, label.y);
  }
}

void Tool::NameButton() {
  if (!IsNamingStep()) return;
  const bool PickPointNames = CurrentStep().input == StepInput::kPointName;
  if (const auto chosen = pickers_.ChooseNewName(NameIsFrontal(), PickPointNames)) {
    // The chosen name is not accepted yet; it is checked by EnterName like a typed one.
    view_.SetText(*chosen);
  } else if (view_.Text() == hint_) {
    // Closed before any choice: the field takes the empty name, and the hint goes.
    view_.SetText("");
  }
  view_.FocusEdit();
}

void Tool::Close() {
  State().ActiveTool = 0;
  // No click may stay captured for a tool that is gone: a Ctrl+click must
  // reach the main window's quick start at once.
  Arm(false);
}

void Tool::GoTo(int step) {
  step_ = step;
  // The prompt is written anew here, so an earlier error text needs no restoring. Capturing of
  // clicks is left as it was.
  promptReplaced_ = false;
  view_.SetPrompt(std::string(CurrentStep().prompt));
}

void Tool::BeginNaming(int step, std::string_view hint) {
  GoTo(step);
  Arm(false);
  // Kept so that NameButton can tell an untouched hint from typed text and EnterName can put the
  // hint back.
  hint_ = std::string(hint);
  view_.ShowNameButton(true);
  view_.SetText(hint_);
  view_.SetGrey(true);
}

void Tool::Arm(bool armed) {
  armed_ = armed;
  // Arming sets the flag too, so a position left from an earlier click is not used and the tool
  // waits for a fresh one.
  State().PickPending = armed;
  view_.ArmPicking(armed);
}

void Tool::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  view_.SetReadOnly(readOnly);
}

std::optional<Fixed4> Tool::ReadNumber(const std::string& text) {
  const auto value = ParseDecimalComma(text);
  if (!value) {
    const bool signedStep = CurrentStep().input == StepInput::kSignedNumber;
    view_.SetPrompt(std::string(signedStep ? kSignedNumberExpectedPrompt : kNumberExpectedPrompt));
    // The message stays until RestorePrompt is called by the next accepted key, an erasure or
    // Enter, or until a new step begins.
    promptReplaced_ = true;
  }
  return value;
}

void Tool::RestorePrompt() {
  // Texts that tools set directly, such as a measured result, do not raise the flag and so are not
  // wiped here.
  if (!promptReplaced_) return;
  promptReplaced_ = false;
  view_.SetPrompt(std::string(CurrentStep().prompt));
}

}  // namespace epure
