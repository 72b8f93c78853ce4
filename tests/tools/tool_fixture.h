#pragma once
// A control line without a window: records what a tool shows, lets a test
// type keys as a user would, and answers the name pickers from a script.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "model/elements.h"
#include "support/test_home.h"
#include "tools/a1_pixel.h"
#include "tools/control_line.h"

namespace epure::testing {

class RecordingView : public ControlLineView {
 public:
  std::string prompt;
  std::vector<std::string> prompts;
  std::string text;
  int caret = 0;
  bool grey = false;
  bool readOnly = false;
  bool editVisible = true;
  bool buttonVisible = false;
  bool timerRunning = false;
  int focusCount = 0;

  void SetPrompt(const std::string& p) override {
    prompt = p;
    prompts.push_back(p);
  }
  void SetText(const std::string& t) override {
    text = t;
    caret = static_cast<int>(t.size());
  }
  std::string Text() const override { return text; }
  int Caret() const override { return caret; }
  void SetGrey(bool g) override { grey = g; }
  void SetReadOnly(bool r) override { readOnly = r; }
  void ShowEdit(bool v) override { editVisible = v; }
  void ShowNameButton(bool v) override { buttonVisible = v; }
  void ArmPicking(bool armed) override { timerRunning = armed; }
  void FocusEdit() override { ++focusCount; }
};

class ScriptedPickers : public NamePickers {
 public:
  // Answers in order; nothing left means the picker was closed without a choice.
  std::deque<std::optional<std::string>> newNames;
  std::deque<std::optional<std::string>> candidates;
  std::vector<bool> frontalAsked;
  std::vector<bool> pointNamesAsked;
  int candidateCalls = 0;
  PointHitList lastHits;  // the hit list the latest candidate picker was offered

  std::optional<std::string> ChooseNewName(bool frontal, bool PickPointNames) override {
    frontalAsked.push_back(frontal);
    pointNamesAsked.push_back(PickPointNames);
    return Next(newNames);
  }
  std::optional<std::string> ChooseCandidate(const PointHitList& hits) override {
    ++candidateCalls;
    lastHits = hits;
    return Next(candidates);
  }

 private:
  static std::optional<std::string> Next(std::deque<std::optional<std::string>>& queue) {
    if (queue.empty()) return std::nullopt;
    auto answer = queue.front();
    queue.pop_front();
    return answer;
  }
};

// Types keys one by one as the window's key filter does: "\b" erases the
// character before the caret, "\n" presses Enter, '<' moves the caret left.
inline void TypeKeys(Tool& tool, RecordingView& view, const std::string& keys) {
  for (char key : keys) {
    if (key == '\n') {
      tool.Enter();
    } else if (key == '\b') {
      if (tool.EraseAllowed() && view.caret > 0) {
        view.text.erase(static_cast<std::size_t>(view.caret - 1), 1);
        --view.caret;
      }
    } else if (key == '<') {
      if (view.caret > 0) --view.caret;
    } else if (const auto insert = tool.Typed(static_cast<unsigned char>(key))) {
      view.text.insert(static_cast<std::size_t>(view.caret), *insert);
      view.caret += static_cast<int>(insert->size());
    }
  }
}

// Both projections of point `base` (A" and A') built with the point tool, the
// coordinates typed as a student types them: X, then an empty Enter that
// switches from Y to Z, Z and the frontal name; X, Y and the horizontal name.
inline void BuildPointWithPointTool(DrawingModel& model, SharedState& state, ErrorSink& errors,
                                    const std::string& base, const std::string& x, const std::string& y,
                                    const std::string& z) {
  RecordingView view;
  ScriptedPickers pickers;
  PixelTool tool(ToolServices{model, state, errors, view, pickers});
  tool.Start();
  TypeKeys(tool, view, x + "\n\n" + z + "\n");
  pickers.newNames.push_back(base + "\"");
  tool.NameButton();
  TypeKeys(tool, view, "\n");
  tool.Start();
  TypeKeys(tool, view, x + "\n" + y + "\n");
  pickers.newNames.push_back(base + "'");
  tool.NameButton();
  TypeKeys(tool, view, "\n");
}

class ToolTest : public ::testing::Test {
 protected:
  TestHome home;
  RecordingView view;
  ScriptedPickers pickers;
  ToolServices services{home.model, home.state, home.errors, view, pickers};

  // Types keys one by one as the window's key filter does (see TypeKeys).
  void Type(Tool& tool, const std::string& keys) { TypeKeys(tool, view, keys); }

  // A click on the drawing as the main window captures it, then the timer's tick.
  void Click(Tool& tool, int x, int y) {
    if (home.state.PickPending) {
      home.state.PickX = x;
      home.state.PickY = y;
      home.state.PickPending = false;
    }
    tool.TimerTick();
  }

  // A click on an element, then Enter.
  void Pick(Tool& tool, int x, int y) {
    Click(tool, x, y);
    Type(tool, "\n");
  }

  // Chooses `name` in the indexed picker through the "..." button.
  void ChooseName(Tool& tool, const std::string& name) {
    pickers.newNames.push_back(name);
    tool.NameButton();
  }
  // Chooses `name` and accepts it with Enter.
  void Name(Tool& tool, const std::string& name) {
    ChooseName(tool, name);
    Type(tool, "\n");
  }

  // A condition point given in whole pixels, as a task drawing would add it.
  void GivenPoint(const std::string& name, int x, int y) {
    home.model.AddPoint(true, ElementName::FromText(name), ToFixed(x), ToFixed(y), ToFixed(x + 5),
                        ToFixed(y));
  }
  // A condition line; an end point the drawing does not hold yet is given first.
  void GivenLine(const std::string& a, int ax, int ay, const std::string& b, int bx, int by) {
    if (PointNameFree(Drawing(), ElementName::FromText(a))) GivenPoint(a, ax, ay);
    if (PointNameFree(Drawing(), ElementName::FromText(b))) GivenPoint(b, bx, by);
    home.model.AddLine(ElementName::FromText(a), ElementName::FromText(b), true, ToFixed(ax), ToFixed(ay),
                       ToFixed(bx), ToFixed(by), 0, 1);
  }
  // A condition circle of `radius` pixels, its label 40 pixels right of the centre; the centre is given first
  // when the drawing does not hold it yet.
  void GivenCircle(const std::string& name, const std::string& centre, int cx, int cy, int radius) {
    if (PointNameFree(Drawing(), ElementName::FromText(centre))) GivenPoint(centre, cx, cy);
    home.model.AddCircle(true, ElementName::FromText(name), ElementName::FromText(centre), ToFixed(cx),
                         ToFixed(cy), ToFixed(radius), ToFixed(cx + 40), ToFixed(cy), 0, 1);
  }

  DrawingRecord Drawing() const { return home.model.ReadSessionDrawing(); }
  // The point of that name (as stored), or nothing.
  std::optional<PointRec> Point(const std::string& name) const {
    const DrawingRecord d = Drawing();
    for (int i = 0; i < d.pointCount; ++i)
      if (d.points[i].name.str() == name) return d.points[i];
    return std::nullopt;
  }
};

}  // namespace epure::testing
