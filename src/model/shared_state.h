#pragma once
// The state that the windows, the tools and the model share for one run.
// One instance lives in the program's context; tests make their own.
#include <array>
#include <cstdint>
#include <string>

#include "model/colour.h"

namespace epure {

struct SharedState {
  // Tool hand-over between windows and events: the open tool, the click
  // captured for it and the undo snapshot its next addition takes. What one
  // call hands to the next (hits, picker names) travels as arguments.
  int ActiveTool = 0;
  bool PickPending = false;
  int PickX = 0;
  int PickY = 0;
  bool SnapshotPending = false;

  // Drawing colours, reloaded at every redraw.
  Colour BackgroundColour = colours::kWhite;
  Colour AxisColour = colours::kRed;
  Colour ConditionColour = colours::kBlack;
  Colour SolutionColour = colours::kBlue;

  // Registration and run mode.
  std::string DataPath;
  bool AutomaticMode = false;
  std::string StudentSurname;
  std::string StudentGroup;
  // The data path's variant folder this workstation uses; 0: none, the data
  // path is the store (session/store/store_variant.h).
  int StoreVariant = 0;

  // Task selection.
  int RequiredTaskCount = 0;
  std::array<std::uint8_t, 5> ProgrammeCounts{};
  std::array<std::uint8_t, 5> SectionTaskCounts{};
  std::string GivenTasks;
  std::string SolvedTasks;
  int ChosenTaskIndex = 0;
  bool TaskStarted = false;
  bool SessionFinished = false;

  // Session clock.
  bool TimeOver = false;
  std::string SessionEnd;
  bool FiveMinuteWarningPending = false;
  bool ExtensionAvailable = false;

  // Condition window opened from the solutions viewer.
  bool ConditionFromViewer = false;
  int ViewerSection = 0;
  int ViewerTask = 0;

  bool LastAnswerRight = false;
};

}  // namespace epure
