/*
 * Carries out a construction statement of a task source by driving the same tool a user would work
 * with. The table gives each keyword its tool and the kinds of its words; Driver sorts the words
 * into queues, then answers the tool step by step with a pick position and text, or with a timer
 * tick for a bare click. The tool works on the scratch drawing and its shared state, and the
 * outcome is gathered from error codes, step changes and element counts. Callers find the
 * statement, check the number of words against WordCount, and only then call RunConstruction.
 */
#include "tasks/construction_statements.h"

#include <algorithm>
#include <deque>

#include "model/elements.h"
#include "model/projection.h"
#include "tasks/refusals.h"
#include "tools/control_line.h"
#include "tools/measurements.h"
#include "tools/tool_number.h"
#include "tools/tool_table.h"

namespace epure::tasks {
namespace {

// The control line of a tool run from a task source: it only holds the text.
class SourceView : public ControlLineView {
 public:
  // Driver writes here what a user would type, and the tool reads it back through Text().
  std::string text;
  void SetPrompt(const std::string&) override {}
  void SetText(const std::string& t) override { text = t; }
  std::string Text() const override { return text; }
  // The caret is reported at the end of the text, counted in characters, which differ from bytes
  // for Cyrillic names.
  int Caret() const override { return CharacterCount(text); }
  void SetGrey(bool) override {}
  void SetReadOnly(bool) override {}
  void ShowEdit(bool) override {}
  void ShowNameButton(bool) override {}
  void ArmPicking(bool) override {}
  void FocusEdit() override {}
};

// Names are written into the field directly; no picker ever opens.
class NoPickers : public NamePickers {
 public:
  std::optional<std::string> ChooseNewName(bool, bool) override { return std::nullopt; }
  std::optional<std::string> ChooseCandidate(const PointHitList&) override { return std::nullopt; }
};

// One operand of a statement: two words for a line or a click, one for the other kinds.
struct Input {
  ArgKind kind;
  std::vector<std::string> words;
};

// Compared before and after a run to tell whether the tool added anything.
int ElementCount(const DrawingRecord& d) { return d.pointCount + d.lineCount + d.circleCount; }

// The line joining the two points (stored names), in the order the drawing names it.
const LineRec* FindLine(const DrawingRecord& d, const ElementName& a, const ElementName& b) {
  // Newest line first, with the ends accepted in either order. The pointer aims into the drawing
  // passed in, so it must not outlive that drawing.
  for (int i = d.lineCount - 1; i >= 0; --i) {
    const LineRec& l = d.lines[static_cast<std::size_t>(i)];
    if ((l.name1 == a && l.name2 == b) || (l.name1 == b && l.name2 == a)) return &l;
  }
  return nullptr;
}

const char* KindWord(ArgKind kind) {
  switch (kind) {
    case ArgKind::kPoint:
      return "точка";
    case ArgKind::kLine:
      return "прямая";
    case ArgKind::kCircle:
      return "окружность";
    case ArgKind::kClick:
      return "щелчок";
    case ArgKind::kNumber:
      return "число";
    default:
      return "имя";
  }
}

// Serves one run only: the queues, the last input and the outcome are not cleared for a second.
class Driver {
 public:
  Driver(ScratchDrawing& scratch, const StatementDef& def) : scratch_(scratch), def_(def) {}

  // Feeds the tool until the queues are empty or something stops it. A stop leaves either error
  // codes from the tool or a failure text in the outcome.
  ConstructionOutcome Run(const std::vector<std::string>& words) {
    Split(words);
    DrawingModel& model = scratch_.Model();
    SharedState& state = scratch_.State();
    // Drops codes left from earlier work, so that those seen below come from this tool.
    scratch_.TakeErrors();
    const int before = ElementCount(model.ReadSessionDrawing());
    const ToolEntry* entry = FindToolEntry(def_.tool);
    if (!entry) {
      outcome_.failure = "инструмент " + std::to_string(def_.tool) + " не построен";
      return outcome_;
    }
    SourceView view;
    NoPickers pickers;
    view_ = &view;
    // The tool is given the local view and pickers. It is declared after them and so destroyed
    // before them, which keeps them alive as long as it may use them.
    std::unique_ptr<Tool> tool = entry->make(ToolServices{model, state, scratch_.Errors(), view, pickers});
    state.ActiveTool = def_.tool;
    tool->Start();
    // Every step takes one input; a step that neither moves on nor refuses has not accepted it.
    while (!names_.empty() || !inputs_.empty()) {
      const int step = tool->Step();
      if (!Feed(*tool)) break;
      // Looked at before the step number: a refused input may also leave the step unchanged, and
      // the tool's own code says more than the general message below.
      if (auto codes = scratch_.TakeErrors(); !codes.empty()) {
        outcome_.errors = std::move(codes);
        break;
      }
      if (tool->Step() == step) {
        outcome_.failure = "шаг " + std::to_string(step) + " инструмента не принял «" + last_ + "»";
        break;
      }
    }
    // A tool that has finished is back at step 1. If the words ran out while it stood at another
    // step, it was still waiting for input.
    if (outcome_.errors.empty() && outcome_.failure.empty() && tool->Step() != 1)
      outcome_.failure = "инструменту не хватило данных";
    // Only tools derived from MeasuringTool have a result to give, and it is read while the tool
    // is still open.
    if (const auto* measuring = dynamic_cast<const MeasuringTool*>(tool.get()))
      outcome_.result = measuring->LastResult();
    tool->Close();
    view_ = nullptr;  // the view lives only for this run
    state.ActiveTool = 0;
    // Read again from the drawing after Close, and also set when the run failed, so a caller can
    // learn of elements left by a partial run.
    outcome_.createdSomething = ElementCount(model.ReadSessionDrawing()) > before;
    return outcome_;
  }

 private:
  // Needs at least WordCount words, as the ranges are cut without a check. For `parallel N P A B
  // 100 50` the widths are 1, 1, 2, 2: N goes to the names, and P, the line A B and the click 100
  // 50 go to the inputs. New names have their own queue because the step, and not the order of the
  // words, decides when the tool asks for one.
  void Split(const std::vector<std::string>& words) {
    std::size_t at = 0;
    for (ArgKind kind : def_.args) {
      const std::size_t width = kind == ArgKind::kLine || kind == ArgKind::kClick ? 2 : 1;
      std::vector<std::string> part(words.begin() + at, words.begin() + at + width);
      at += width;
      if (kind == ArgKind::kNewPoint || kind == ArgKind::kNewCircle) {
        names_.push_back(part[0]);
      } else {
        inputs_.push_back({kind, part});
      }
    }
  }

  // Returns false so that Feed can report and stop in one statement.
  bool Fail(std::string message) {
    outcome_.failure = std::move(message);
    return false;
  }

  // Looks only at the front, so operands must come in the order in which the tool asks for them.
  // On a mismatch nothing is removed, which lets Mismatch name what was given instead.
  std::optional<Input> Next(ArgKind wanted) {
    if (inputs_.empty() || inputs_.front().kind != wanted) return std::nullopt;
    Input input = inputs_.front();
    inputs_.pop_front();
    return input;
  }

  // The text must be in the view before Enter, since that is where the tool reads it. `last_`
  // keeps it for the message about an input that was not accepted.
  void EnterText(Tool& tool, const std::string& text) {
    last_ = text;
    view_->text = text;
    tool.Enter();
  }

  // Feeds the current step its input, as a click and Enter would.
  bool Feed(Tool& tool) {
    // Read anew at each step, because an earlier step may have changed the drawing.
    const DrawingRecord drawing = scratch_.Model().ReadSessionDrawing();
    SharedState& state = scratch_.State();
    const StepSpec& step = tool.CurrentStep();
    if (step.input == StepInput::kPointName || step.input == StepInput::kCircleName) {
      if (names_.empty()) return Fail("не хватает имени нового элемента");
      const std::string name = names_.front();
      names_.pop_front();
      const ElementName stored = ElementName::FromText(name);
      const bool point = step.input == StepInput::kPointName;
      // Tested before the tool sees the name, so that the failure can say what the name clashes
      // with.
      const std::string clash = point ? PointNameClash(drawing, stored) : CircleNameClash(drawing, stored);
      if (!clash.empty())
        return Fail((point ? "точка " : "окружность ") + name + " не принимается: " + clash);
      EnterText(tool, name);
      return true;
    }
    if (step.input == StepInput::kNumber || step.input == StepInput::kSignedNumber) {
      const auto input = Next(ArgKind::kNumber);
      if (!input) return Mismatch(ArgKind::kNumber);
      std::string text = input->words[0];
      // Sources may write 12.5, but the field is given the decimal comma: 12,5.
      std::replace(text.begin(), text.end(), '.', ',');
      EnterText(tool, text);
      return true;
    }
    switch (step.click) {
      case StepClick::kPoint: {
        const auto input = Next(ArgKind::kPoint);
        if (!input) return Mismatch(ArgKind::kPoint);
        const std::string& name = input->words[0];
        const ElementName stored = ElementName::FromText(name);
        // Unknown names stop here, before FindPoint is asked for a position. The pick is then set
        // as if the point had been clicked, and its name is entered.
        if (PointNameFree(drawing, stored)) return Fail("точка " + name + " не задана");
        const FoundPoint p = FindPoint(drawing, stored);
        state.PickX = RoundToPixel(p.x);
        state.PickY = RoundToPixel(p.y);
        EnterText(tool, name);
        return true;
      }
      case StepClick::kLine: {
        const auto input = Next(ArgKind::kLine);
        if (!input) return Mismatch(ArgKind::kLine);
        const LineRec* line =
            FindLine(drawing, ElementName::FromText(input->words[0]), ElementName::FromText(input->words[1]));
        if (!line) return Fail("прямая " + input->words[0] + " " + input->words[1] + " не задана");
        // The control line shows the picked line's name as text.
        const std::string name = line->name1.text() + line->name2.text();
        // Picks the middle of the line: ends at x 100 and 200 give 150. Both coordinates are set
        // before Enter, as a click would come first.
        state.PickX = RoundToPixel((line->x1 + line->x2) / 2);
        state.PickY = RoundToPixel((line->y1 + line->y2) / 2);
        EnterText(tool, name);
        return true;
      }
      case StepClick::kCircle: {
        const auto input = Next(ArgKind::kCircle);
        if (!input) return Mismatch(ArgKind::kCircle);
        const std::string& name = input->words[0];
        const ElementName stored = ElementName::FromText(name);
        if (CircleNameFree(drawing, stored)) return Fail("окружность " + name + " не задана");
        const FoundCircle c = FindCircle(drawing, stored);
        // Picks the rightmost point of the circle and not its centre: centre x 100 with radius 30
        // gives 130.
        state.PickX = RoundToPixel(c.cx + c.radius);
        state.PickY = RoundToPixel(c.cy);
        EnterText(tool, name);
        return true;
      }
      case StepClick::kPosition: {
        const auto input = Next(ArgKind::kClick);
        if (!input) return Mismatch(ArgKind::kClick);
        // Set by hand, since a position is not entered as text and so does not pass through
        // EnterText.
        last_ = input->words[0] + " " + input->words[1];
        // The words must already be known to be integers: std::stoi throws when a word does not
        // start with one or the number does not fit, and nothing here catches that.
        state.PickX = std::stoi(input->words[0]);
        state.PickY = std::stoi(input->words[1]);
        // A bare position reaches the tool through its timer tick and not through Enter, with the
        // pending mark cleared first.
        state.PickPending = false;
        tool.TimerTick();
        return true;
      }
      case StepClick::kFocus:
        break;
    }
    return Fail("шаг " + std::to_string(tool.Step()) + " инструмента ничего не ждёт");
  }

  bool Mismatch(ArgKind wanted) {
    const std::string got = inputs_.empty() ? "ничего" : KindWord(inputs_.front().kind);
    return Fail(std::string("инструмент ждёт: ") + KindWord(wanted) + ", а дано: " + got);
  }

  ScratchDrawing& scratch_;
  const StatementDef& def_;
  std::deque<std::string> names_;
  std::deque<Input> inputs_;
  // Points at a local of Run, so EnterText may be called only while Run is feeding the tool.
  SourceView* view_ = nullptr;
  std::string last_;
  ConstructionOutcome outcome_;
};

}  // namespace

const std::vector<StatementDef>& ConstructionStatements() {
  using K = ArgKind;
  // Built once, on the first call, and kept until the program ends, so pointers to its entries
  // stay good. The argument kinds follow the order of words in the source, and apart from the new
  // names that must also be the order in which the tool asks.
  static const std::vector<StatementDef> statements = {
      {"parallel", kParallelTool, {K::kNewPoint, K::kPoint, K::kLine, K::kClick}, "parallel НОВАЯ P A B CX CY", ""},
      {"perpendicular",
       kPerpendicularTool,
       {K::kNewPoint, K::kPoint, K::kLine, K::kClick},
       "perpendicular НОВАЯ P A B CX CY",
       ""},
      {"vcross",
       kVerticalCrossTool,
       {K::kNewPoint, K::kPoint, K::kLine},
       "vcross НОВАЯ P A B",
       "прямая вертикальна, линия связи её не пересекает"},
      {"vcross-circle",
       kVerticalCrossCircleTool,
       {K::kNewPoint, K::kNewPoint, K::kPoint, K::kCircle},
       "vcross-circle НОВАЯ1 НОВАЯ2 P R",
       "линия связи не пересекает окружность"},
      {"hcross",
       kHorizontalCrossTool,
       {K::kNewPoint, K::kPoint, K::kLine},
       "hcross НОВАЯ P A B",
       "прямая горизонтальна, горизонталь её не пересекает"},
      {"hcross-circle",
       kHorizontalCrossCircleTool,
       {K::kNewPoint, K::kNewPoint, K::kPoint, K::kCircle},
       "hcross-circle НОВАЯ1 НОВАЯ2 P R",
       "горизонталь не пересекает окружность"},
      {"cross", kCrossLinesTool, {K::kNewPoint, K::kLine, K::kLine}, "cross НОВАЯ A B C D", "прямые параллельны"},
      {"cross-line-circle",
       kLineCircleTool,
       {K::kNewPoint, K::kNewPoint, K::kLine, K::kCircle},
       "cross-line-circle НОВАЯ1 НОВАЯ2 A B R",
       "прямая не пересекает окружность"},
      {"cross-circles",
       kCirclesTool,
       {K::kNewPoint, K::kNewPoint, K::kCircle, K::kCircle},
       "cross-circles НОВАЯ1 НОВАЯ2 R1 R2",
       "окружности не пересекаются, одна лежит внутри другой или у них общий центр"},
      {"distance", kDistanceTool, {K::kPoint, K::kPoint}, "distance A B", "", true},
      {"angle", kAngleTool, {K::kLine, K::kLine}, "angle A B C D", "", true},
      {"segment",
       kSegmentTool,
       {K::kNewPoint, K::kPoint, K::kPoint, K::kNumber},
       "segment НОВАЯ A B ДЛИНА",
       ""},
      {"angle-line",
       kAngleLineTool,
       {K::kNewPoint, K::kPoint, K::kLine, K::kNumber},
       "angle-line НОВАЯ P A B УГОЛ",
       "угол не между 0 и 180° или равен 90°, слишком мал, концы прямой совпадают либо новой точке нет места "
       "в поле"},
  };
  return statements;
}

// Matches the whole keyword exactly and returns null for an unknown one.
const StatementDef* FindConstructionStatement(std::string_view keyword) {
  for (const StatementDef& def : ConstructionStatements())
    if (def.keyword == keyword) return &def;
  return nullptr;
}

// Counts the words after the keyword: `cross` takes 1 + 2 + 2 = 5. The widths repeat those in
// Split, so the two must change together.
std::size_t WordCount(const StatementDef& def) {
  std::size_t count = 0;
  for (ArgKind kind : def.args) count += kind == ArgKind::kLine || kind == ArgKind::kClick ? 2 : 1;
  return count;
}

// Makes a new Driver for each statement, so nothing is carried over except what lives in the
// scratch drawing.
ConstructionOutcome RunConstruction(ScratchDrawing& scratch, const StatementDef& def,
                                    const std::vector<std::string>& words) {
  return Driver(scratch, def).Run(words);
}

}  // namespace epure::tasks
