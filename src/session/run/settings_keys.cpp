// The keys of the settings file that windows read and write, each named here
// and nowhere else outside the session layer.
#include "session/run/settings.h"

namespace epure {
namespace {

constexpr const char* kTodaySection = "Today";
constexpr const char* kClockSection = "Clock";

// Section 3 gives "Pr3". The reader and the writer of the counts both build their key here, so
// they always agree on it.
std::string ProgrammeKey(int section) { return "Pr" + std::to_string(section); }

}  // namespace

void WriteSessionMinutesText(SettingsStore& settings, const std::string& text) {
  settings.Write("Work", "Time", text);
}

std::string ReadProgrammeCount(const SettingsStore& settings, int section) {
  return settings.ReadString("Test", ProgrammeKey(section), "0");
}

void WriteProgrammeCount(SettingsStore& settings, int section, const std::string& text) {
  settings.Write("Test", ProgrammeKey(section), text);
}

// A stored 1 means yes; an absent key reads as 0 and so means no, like any other number.
bool ReadExplainMistakes(const SettingsStore& settings) {
  return settings.ReadInteger("Test", "Explain", 0) == 1;
}

CurrentTask ReadCurrentTask(const SettingsStore& settings) {
  return {settings.ReadInteger(kTodaySection, "Razdel", 0), settings.ReadInteger(kTodaySection, "Task", 0),
          settings.ReadInteger(kTodaySection, "Num", 0)};
}

// Reads two of the keys ReadCurrentTask reads, but falls back to 1 instead of 0: with nothing
// stored this gives section 1, task 1, where ReadCurrentTask gives zeros.
TaskNumber ReadDrawingTaskNumber(const SettingsStore& settings) {
  return {settings.ReadInteger(kTodaySection, "Razdel", 1), settings.ReadInteger(kTodaySection, "Task", 1)};
}

// No default here or in ReadClockEnd: std::nullopt lets the caller tell a time that was never
// stored from an empty one.
std::optional<std::string> ReadClockBegin(const SettingsStore& settings) {
  return settings.Read(kClockSection, "Begin");
}

std::optional<std::string> ReadClockEnd(const SettingsStore& settings) {
  return settings.Read(kClockSection, "End");
}

int ReadHintPageCount(const SettingsStore& settings) { return settings.ReadInteger("Hint", "Kol", 0); }

void WriteHintPageCount(SettingsStore& settings, int count) { settings.WriteInteger("Hint", "Kol", count); }

Student ReadStudent(const SettingsStore& settings) {
  return {settings.ReadString("User", "Name", ""), settings.ReadString("User", "Group", "")};
}

void WriteStudent(SettingsStore& settings, const Student& student) {
  settings.Write("User", "Name", student.surname);
  settings.Write("User", "Group", student.group);
}

// The colours are read into a local first, so an exception while reading leaves `state` as it was.
// ClearDrawingArea fills the image with the background kept here.
void LoadDrawingColours(const SettingsStore& settings, SharedState& state) {
  const DrawingColours colours = ReadDrawingColours(settings);
  state.BackgroundColour = colours.background;
  state.AxisColour = colours.axis;
  state.ConditionColour = colours.condition;
  state.SolutionColour = colours.solution;
}

}  // namespace epure
