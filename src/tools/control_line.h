#pragma once
// The protocol every construction tool shares: a tool is a step machine
// driven through a one-line command window (the control line). It owns its
// step, the names and values gathered so far and its geometry; it reaches
// the window only through ControlLineView and the modal name pickers only
// through NamePickers, so it runs in tests without any window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/drawing_model.h"
#include "tools/geometry/pixel_point.h"

namespace epure {

// Texts shared by the tools.
inline constexpr std::string_view kNameHint = "Для выбора имени нажмите на кнопку [...]";
inline constexpr std::string_view kNewPointNamePrompt = "Введите имя новой точки: ";
// Shown instead of the step's prompt while the field holds text that is not a number.
inline constexpr std::string_view kNumberExpectedPrompt = "Введите число, например 12,5: ";
inline constexpr std::string_view kSignedNumberExpectedPrompt = "Введите число, например -12,5: ";

// Names the tools accept in naming steps: at most this many characters.
constexpr int kMaxNewNameLength = 3;

// The control line holds program text (UTF-8), names included: a picked name
// is converted from its stored bytes when it is shown, and a tool turns the
// field's text into a stored name with ElementName::FromText (a line's name
// with LineEndFromText) when it asks the drawing.

// What the control-line window does for a tool.
class ControlLineView {
 public:
  virtual ~ControlLineView() = default;
  // The window lays the edit field out after every prompt change.
  virtual void SetPrompt(const std::string& prompt) = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string Text() const = 0;
  // Caret position in characters, 0 before the first one.
  virtual int Caret() const = 0;
  // Grey text marks the name hint and a chosen name not yet accepted.
  virtual void SetGrey(bool grey) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void ShowEdit(bool visible) = 0;
  virtual void ShowNameButton(bool visible) = 0;
  // Starts or stops the pick timer that feeds captured clicks to the tool.
  virtual void ArmPicking(bool armed) = 0;
  virtual void FocusEdit() = 0;
};

// The modal name pickers. Each answers nothing when the student closed the
// picker without choosing, and the caller then changes nothing.
class NamePickers {
 public:
  virtual ~NamePickers() = default;
  // A new element's name (the PickedName) from the grid of base names plus
  // a projection index: the frontal mark when `frontal`, else the
  // horizontal mark (or the axis mark when the student checks it).
  // `PickPointNames` offers point names, else circle names.
  virtual std::optional<std::string> ChooseNewName(bool frontal, bool PickPointNames) = 0;
  // One of the points a click hit (PickPoint's hit list, its names as text),
  // after a click near several.
  virtual std::optional<std::string> ChooseCandidate(const PointHitList& hits) = 0;
};

// What a step takes from the keyboard.
enum class StepInput {
  kNone,          // only Enter
  kNumber,        // digits and the decimal comma under the number rule
  kSignedNumber,  // the same plus a leading minus sign
  kPointName,     // naming step of a new point (names come from the picker)
  kCircleName,    // naming step of a new circle
};

// What a captured click on the drawing does in a step (when picking is armed).
enum class StepClick {
  kFocus,     // nothing but giving the edit field the focus
  kPoint,     // the name of the point under the click
  kLine,      // the name of the line under the click
  kCircle,    // the name of the circle under the click
  kPosition,  // the tool takes the clicked position itself (OnPosition)
};

struct StepSpec {
  int number = 0;
  std::string_view prompt;
  StepInput input = StepInput::kNone;
  StepClick click = StepClick::kFocus;
};

// The services a tool works with: the session drawing's file shell, the
// state shared between windows and events (ActiveTool, PickPending, PickX,
// PickY, SnapshotPending), the error window, its control line and pickers.
struct ToolServices {
  DrawingModel& model;
  SharedState& state;
  ErrorSink& errors;
  ControlLineView& view;
  NamePickers& pickers;
};

class Tool {
 public:
  explicit Tool(const ToolServices& services);
  virtual ~Tool() = default;
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  // Called once when the window is shown: step 1, first prompt, picking
  // armed. `ctrlClick`: the tool was opened by a Ctrl+click on the drawing,
  // whose position is in PickX, PickY (only the point tool uses it).
  void Start(bool ctrlClick = false) { OnStart(ctrlClick); }

  // The Enter key. An empty field never completes a step.
  void Enter();
  // A typed character: the text to insert, or nothing when it is discarded.
  std::optional<std::string> Typed(char32_t character);
  // Backspace (or Delete): whether the field may delete a character.
  bool EraseAllowed();
  // The pick timer's tick: processes a captured click, if there is one.
  void TimerTick();
  // The "..." button of naming steps.
  void NameButton();
  // The window is closing: no tool is open any more and no click is awaited.
  virtual void Close();

  int Step() const { return step_; }
  const StepSpec& CurrentStep() const;
  // Every step of the tool with its prompt, keys and clicks.
  virtual const std::vector<StepSpec>& Steps() const = 0;
  bool PickingArmed() const { return armed_; }

 protected:
  // What Start does; the default goes to step 1 and arms picking.
  virtual void OnStart(bool ctrlClick);
  // Enter with text in the field, in a step that is not a naming step.
  virtual void OnEnter(const std::string& text) = 0;
  // Enter with an empty field; it must not complete the step.
  virtual void OnEmptyEnter() {}
  // A new name was accepted as free in a naming step.
  virtual void OnNameAccepted(const std::string& name) { (void)name; }
  // Whether the name picker offers the frontal index in the current naming step.
  virtual bool NameIsFrontal() const { return true; }
  // A captured click at image pixel (x, y); the default acts on the step's StepClick.
  virtual void OnClick(int x, int y);
  // A click in a kPosition step.
  virtual void OnPosition(int x, int y) {
    (void)x;
    (void)y;
  }
  // Whether a taken name restores the grey hint (else the chosen name stays).
  virtual bool TakenNameRestoresHint() const { return true; }

  DrawingModel& Model() { return model_; }
  // The session drawing as it is in its file now: read it once per command
  // and ask the lookups of elements.h on it.
  DrawingRecord Drawing() const { return model_.ReadSessionDrawing(); }
  SharedState& State() { return state_; }
  ErrorSink& Errors() { return errors_; }
  ControlLineView& View() { return view_; }
  NamePickers& Pickers() { return pickers_; }

  // Goes to a step and shows its prompt.
  void GoTo(int step);
  // Back to step 1 with picking armed, for the next command.
  void StartOver();
  // Goes to a naming step: picking stops, the "..." button and the grey hint show.
  void BeginNaming(int step, std::string_view hint = kNameHint);
  // Sets PickPending and starts or stops the pick timer.
  void Arm(bool armed);
  void SetReadOnly(bool readOnly);
  void ClearText() { view_.SetText(std::string()); }
  // The field's text read as a number with the decimal comma (a count of
  // 1/10000). Text that is not a number keeps the step, says in the prompt
  // what to type and gives nothing.
  std::optional<Fixed4> ReadNumber(const std::string& text);
  // Writes a picked name into the field and hands the next click back.
  void ShowPicked(const std::string& name);

  // A command's new point of the solution at `at`, its name written beside
  // it (LabelBeside) or at `label`; the undo snapshot is taken before it.
  // Whether the drawing took it (else the refusals have been shown).
  bool AddNewPoint(const std::string& name, PixelPoint at);
  bool AddNewPoint(const std::string& name, PixelPoint at, PixelPoint label);
  // The new points of one command, named in order by `names`, each with its
  // name beside it; one undo snapshot before the first the drawing takes.
  void AddNewPoints(const std::vector<std::string>& names, const std::vector<PixelPoint>& points);

 private:
  void EnterName(const std::string& text);
  void RestorePrompt();
  bool IsNamingStep() const;

  DrawingModel& model_;
  SharedState& state_;
  ErrorSink& errors_;
  ControlLineView& view_;
  NamePickers& pickers_;
  int step_ = 1;
  bool armed_ = false;
  bool readOnly_ = false;
  bool promptReplaced_ = false;
  std::string hint_ = std::string(kNameHint);
};

// A name the naming steps accept: 1 to 3 characters from the pickers' names
// (Latin letters, digits and the three projection marks).
bool IsAcceptableNewName(const std::string& name);

// Characters in a UTF-8 text.
int CharacterCount(std::string_view text);

}  // namespace epure
